/*
 * Grows a character's stats through its growth row, combines stat blocks member by member and
 * condenses a block into one combat power figure. Two tables of member pointers drive the loops,
 * so a stat takes part in growth or arithmetic only if it is listed there.
 */
#include "tables/records/characters/CharacterStats.h"

#include "foundation/VornDefines.h"
#include "tables/records/characters/CharGrowData.h"

#include <algorithm>
#include <array>
#include <functional>

namespace orvex {

namespace {

constexpr std::array AllStats = {
    &CharacterStats::m_fAttackPhysic,   &CharacterStats::m_fAttackMagic, &CharacterStats::m_fDefencePhysic,
    &CharacterStats::m_fDefenceMagic,   &CharacterStats::m_fHP,          &CharacterStats::m_fCriticalRate,
    &CharacterStats::m_fCriticalDamage, &CharacterStats::m_fDodgeRate,   &CharacterStats::m_fPenetrate,
    &CharacterStats::m_fDmgReduce,      &CharacterStats::m_fHitRate,     &CharacterStats::m_fSpeed,
    &CharacterStats::m_fAttackSpeed,
};
// Catches a float added to the struct but not to the list; Combine would otherwise leave that stat
// at 0 in every result.
static_assert(sizeof(CharacterStats) == AllStats.size() * sizeof(float));

// Critical damage, speed and attack speed have no growth entry, so GrowStat leaves them at their
// base values.
constexpr std::pair<float CharacterStats::*, StatGrowValue CharGrowData::*> GrowingStats[] = {
    {&CharacterStats::m_fAttackPhysic, &CharGrowData::m_growPAtk},
    {&CharacterStats::m_fAttackMagic, &CharGrowData::m_growMAtk},
    {&CharacterStats::m_fDefencePhysic, &CharGrowData::m_growPDef},
    {&CharacterStats::m_fDefenceMagic, &CharGrowData::m_growMDef},
    {&CharacterStats::m_fHP, &CharGrowData::m_growHP},
    {&CharacterStats::m_fCriticalRate, &CharGrowData::m_growCritical},
    {&CharacterStats::m_fDodgeRate, &CharGrowData::m_growDodge},
    {&CharacterStats::m_fPenetrate, &CharGrowData::m_growPenetrate},
    {&CharacterStats::m_fDmgReduce, &CharGrowData::m_growResist},
    {&CharacterStats::m_fHitRate, &CharGrowData::m_growHit},
};

template <class Operation>
CharacterStats Combine(const CharacterStats& a, const CharacterStats& b, Operation operation)
{
    CharacterStats result;
    for (const auto stat : AllStats)
        result.*stat = operation(a.*stat, b.*stat);
    return result;
}

} // namespace

void CharacterStats::GrowStat(int iEvolution, int iUpgrade, int iLevel, int iGrowID)
{
    const auto row = CharGrowData::GetTableData(iGrowID);
    if (!row)
        return;
    const int grade = VornDefines::GetEnchantGrade(iEvolution, iUpgrade);
    // Each stat's current value serves as the base and is then overwritten. Call this once on base
    // values, since a second call would grow the already grown numbers.
    for (const auto& [stat, growth] : GrowingStats)
        this->*stat = ((*row).*growth).GetGrowValue(grade, iEvolution, iLevel, this->*stat);
}

float CharacterStats::GetCombatPower(int iLevel, float fAttackSpeed) const
{
    // The last level stops one step short of the maxima. Rift matching relies on it, as on the order of the sum.
    const float progress = float(iLevel - MIN_LEVEL) / MAX_LEVEL;
    // Interpolates a weight by level. At level 31 progress is 30 / 60 = 0.5, so defence weighs 15
    // + 285 * 0.5 = 157.5; at level 60 it weighs 295.25 instead of 300.
    const auto atLevel = [&](float min, float max) { return min + (max - min) * progress; };

    // An interval of 0 or less counts as 1 second, which avoids a division by zero.
    const float interval = fAttackSpeed > 0 ? fAttackSpeed : 1;
    // Only the stronger attack type counts: 100 attack at an interval of 2 seconds gives 100 / 2 *
    // 200 = 10000.
    float power = std::max(m_fAttackPhysic, m_fAttackMagic) / interval * ATTACK_VALUE;
    power += m_fHP * HP_VALUE;
    power += m_fPenetrate * PENETRATE_VALUE;
    power += m_fDmgReduce * RESIST_VALUE;
    power += atLevel(DEFENCE_MIN_VALUE, DEFENCE_MAX_VALUE) * std::max(m_fDefencePhysic, m_fDefenceMagic);
    // Critical, dodge and hit rates count from 1: a rate of exactly 1 adds nothing, and a lower
    // one reduces the power.
    power += atLevel(CRITICAL_MIN_VALUE, CRITICAL_MAX_VALUE) * (m_fCriticalRate - 1);
    power += atLevel(DODGE_MIN_VALUE, DODGE_MAX_VALUE) * (m_fDodgeRate - 1);
    power += atLevel(HIT_MIN_VALUE, HIT_MAX_VALUE) * (m_fHitRate - 1);
    return power;
}

CharacterStats operator+(const CharacterStats& a, const CharacterStats& b)
{
    return Combine(a, b, std::plus());
}

CharacterStats operator-(const CharacterStats& a, const CharacterStats& b)
{
    return Combine(a, b, std::minus());
}

CharacterStats operator*(const CharacterStats& a, const CharacterStats& b)
{
    return Combine(a, b, std::multiplies());
}

} // namespace orvex
