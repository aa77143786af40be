#include "tables/records/characters/CharacterStats.h"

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
static_assert(sizeof(CharacterStats) == AllStats.size() * sizeof(float));

template <class Operation>
CharacterStats Combine(const CharacterStats& a, const CharacterStats& b, Operation operation)
{
    CharacterStats result;
    for (const auto stat : AllStats)
        result.*stat = operation(a.*stat, b.*stat);
    return result;
}

} // namespace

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
