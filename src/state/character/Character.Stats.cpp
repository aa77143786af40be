/*
 * Computes a character's fighting stats in layers. InitStats takes the base values from the record
 * and brings growth, orbs and equipment, or a robot's parts, into m_statCharacter; RefreshStats
 * then lays the buffs on top and writes the final values, HP and combat power. A buff change needs
 * only RefreshStats, while a new level, rank or piece of equipment needs InitStats. Since
 * RefreshStats starts again from m_statCharacter, buffs do not pile up from one refresh to the
 * next.
 */
#include "state/character/Character.h"
#include "state/UserManager.h"
#include "tables/records/monsters/MonsterData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframePartsData.h"
#include "tables/records/skills/SkillData.h"

#include <algorithm>

namespace orvex {

namespace {

constexpr float MaxCriticalRate = 90;
constexpr float MaxMonsterDodgeRate = 50;
constexpr float FallbackAttackSpeed = 0.1f;
/// The defence that halves damage.
constexpr float HalvingDefence = 500;
constexpr float ShownPowerScale = 0.01f;

CharacterStats BaseStatsOf(const ICharacterData& record)
{
    return {
        .m_fAttackPhysic = float(record.m_iAtkPhysic),
        .m_fAttackMagic = float(record.m_iAtkMagic),
        .m_fDefencePhysic = float(record.m_iDefPhysic),
        .m_fDefenceMagic = float(record.m_iDefMagic),
        .m_fHP = float(record.m_lHP),
        .m_fCriticalRate = record.m_fCriticalRate,
        .m_fCriticalDamage = record.m_fCriticalDamage,
        .m_fDodgeRate = record.m_fDodgeRate,
        .m_fPenetrate = record.m_fPenetrate,
        .m_fDmgReduce = record.m_fDmgReduce,
        .m_fHitRate = record.m_fHitRate,
        .m_fSpeed = record.m_fSpeed,
        .m_fAttackSpeed = 1,
    };
}

// A defence of 500 gives 0.5 and 1500 gives 0.75, so further points are worth less and less.
float ReduceRateOf(float defence)
{
    return defence / (defence + HalvingDefence);
}

// A higher maximum keeps the filled share, while a lower one only caps: 500 of 1000 becomes 600 of
// 1200, but 900 of 1000 becomes 800 of 800. An old maximum of 0 has no share to keep, so health
// starts full.
float HealthAfterNewMaximum(float health, float oldMaximum, float newMaximum)
{
    if (newMaximum > oldMaximum)
        return oldMaximum > 0 ? health * newMaximum / oldMaximum : newMaximum;
    return std::min(health, newMaximum);
}

} // namespace

void Character::InitStats()
{
    m_statCharacter = BaseStatsOf(*m_characterData);
    if (Cast<const TitanframeData>(m_characterData)) {
        m_statDefaultChracter = m_statCharacter;
        AddRobotParts();
    } else {
        m_statCharacter.GrowStat(m_iEvolution, m_iUpgrade, m_iLevel, m_characterData->m_iGrowID);
        m_statDefaultChracter = m_statCharacter;
        // Before anything is added: an orb's percentage is one of the grown base value.
        RebuildOrbLayer();
        m_statCharacter += m_statOrb;
        if (m_heroData)
            m_statCharacter += m_heroData->GetEquipAdjustStats(m_lstEquipUpgrade);
    }
    RefreshStats();
    // RefreshStats only scales or caps the health it finds, so a full bar has to be set here.
    SetCurHP(fMaxHP);
    InitSkills();
}

// The UID is the robot's ID. If the user has no such robot the base stats stand, and a part ID
// below 1 counts as an empty slot.
void Character::AddRobotParts()
{
    const auto robot = UserManager::GetUserTitanframeInfo(int(m_lUID));
    if (!robot)
        return;
    for (const auto& [slot, partId] : robot->DicEquipPartsId()) {
        const auto part =
            partId >= 1 ? robot->GetPartsTypeByEquipParts(TitanframePartsData::PARTS_TYPE(slot)) : nullptr;
        if (const auto record = part ? TitanframePartsData::GetTableData(part->PartsId()) : nullptr)
            m_statCharacter += record->GetPartsStat(part->PartsLevel());
    }
}

void Character::RefreshStats()
{
    // Both are read before fMaxHP is overwritten, since rescaling the health needs the old share.
    const float health = fCurHP;
    const float oldMaximum = fMaxHP;
    // Multipliers are fractions on top of 1, and flat bonuses are not multiplied: 1000 with 0.2
    // and 50 added gives 1250.
    const Stats total = m_statCharacter * (Stats::one() + m_statBuffMul) + m_statBuffAdd;
    const bool isMonster = bool(Cast<const MonsterData>(m_characterData));

    fAttackPhysic.Value(total.m_fAttackPhysic);
    fAttackMagic.Value(total.m_fAttackMagic);
    fDefencePhysic.Value(total.m_fDefencePhysic);
    fDefenceMagic.Value(total.m_fDefenceMagic);
    fMaxHP.Value(total.m_fHP);
    fCriticalRate.Value(std::clamp(total.m_fCriticalRate, 0.0f, MaxCriticalRate));
    fCriticalDamage.Value(std::max(total.m_fCriticalDamage, 0.0f));
    fDodgeRate.Value(isMonster ? std::min(total.m_fDodgeRate, MaxMonsterDodgeRate) : total.m_fDodgeRate);
    fPenetrate.Value(total.m_fPenetrate);
    fDmgReduce.Value(total.m_fDmgReduce);
    fHitRate.Value(total.m_fHitRate);
    fSpeed.Value(total.m_fSpeed);
    fAttackSpeed.Value(total.m_fAttackSpeed > 0 ? total.m_fAttackSpeed : FallbackAttackSpeed);
    fPhysicDmgReduceRate.Value(ReduceRateOf(total.m_fDefencePhysic));
    fMagicDmgReduceRate.Value(ReduceRateOf(total.m_fDefenceMagic));

    SetCurHP(HealthAfterNewMaximum(health, oldMaximum, total.m_fHP));
    m_fCombatPower = total.GetCombatPower(m_iLevel, m_characterData->m_fNormalAttackSpeed);
}

void Character::ApplyBuffStats(const Stats& statAdd, const Stats& statMultiply)
{
    m_statBuffAdd += statAdd;
    m_statBuffMul += statMultiply;
    RefreshStats();
}

// Needs the same values that ApplyBuffStats was given, because only the sums are kept, not the
// separate buffs.
void Character::RestoreBuffStats(const Stats& statAdd, const Stats& statMultiply)
{
    m_statBuffAdd = m_statBuffAdd - statAdd;
    m_statBuffMul = m_statBuffMul - statMultiply;
    RefreshStats();
}

// Replaces the running buffs, so one applied earlier must not be passed to RestoreBuffStats
// afterwards, or it would be subtracted from sums that no longer hold it. The final stats change
// only at the next RefreshStats.
void Character::ClearBuffStats(float fAttack, float fDefence, float fHP)
{
    m_statBuffAdd.MakeZero();
    m_statBuffMul = {
        .m_fAttackPhysic = fAttack,
        .m_fAttackMagic = fAttack,
        .m_fDefencePhysic = fDefence,
        .m_fDefenceMagic = fDefence,
        .m_fHP = fHP,
    };
}

void Character::RestartGame(float fAttackAmplifiier, float fHealthAmplifier, bool bInitHP)
{
    m_fSummonCoolEndTime = 0;
    m_fSummonDurationEndTime = 0;
    m_iSummonRemainCount = m_characterData->m_iSummonCount;
    ClearBuffStats(fAttackAmplifiier, 0, fHealthAmplifier);
    RefreshStats();
    if (bInitHP)
        SetCurHP(fMaxHP);
}

void Character::ResetStats()
{
    ClearBuffStats();
    RefreshStats();
    SetCurHP(fMaxHP);
}

// Scales m_statCharacter itself, so calls multiply until InitStats rebuilds it: 0.5 twice leaves
// 0.25. The factors follow the member order, which keeps speed and attack speed last.
void Character::SetCloneStat(float fStatMul)
{
    const float k = fStatMul;
    m_statCharacter = m_statCharacter * Stats{k, k, k, k, k, k, k, k, k, k, k, /*speed*/ 1, /*attack speed*/ 1};
    RestartGame(0, 0, true);
}

// Only the stat part is scaled: a raw power of 12000 counts as 120 before the skill and orb shares
// are added.
float Character::combatPower() const
{
    return m_fCombatPower * ShownPowerScale + m_fSkillCombatPower + m_fOrbBuffCombatPower;
}

// Works from m_statCharacter, so running buffs do not show in the result.
float Character::restingCombatPower() const
{
    const float base = m_statCharacter.GetCombatPower(m_iLevel, m_characterData->m_fNormalAttackSpeed);
    return base * ShownPowerScale + m_fSkillCombatPower + m_fOrbBuffCombatPower;
}

// The normal attack and the clone skill add nothing, as TrainableSkills leaves them out. Without
// hero data it returns 0 and does not touch the stored sum.
float Character::RefreshTotalSkillCombatPower()
{
    if (!m_heroData)
        return 0;
    m_fSkillCombatPower = 0;
    for (const auto& skill : TrainableSkills(false))
        m_fSkillCombatPower += skill->m_fSkillCombatPower;
    return m_fSkillCombatPower;
}

} // namespace orvex
