/*
 * Computes the stats that a robot part adds at a level. Each stat has its own growth curve, which
 * GetPartsStat evaluates at the same level, except attack speed, which is taken from the row as it
 * is.
 */
#include "tables/records/robots/TitanframePartsData.h"

#include <cmath>

namespace orvex {

REFLECT(PartsStatGrowValue)
{
    FIELDS(m_fUpgradeBase, m_fUpgradeMul);
}

REFLECT(TitanframePartsData, TableRow)
{
    FIELDS(m_iTitanframeId, m_iTitanframePartsId, m_bDefault, m_szPartName, m_szPartsIconPath, m_ePartsType,
           m_fAttackPhysic, m_fAttackMagic, m_fDefencePhysic, m_fDefenceMagic, m_fHP, m_fCriticalRate,
           m_fCriticalDamage, m_fPenetrate, m_fDmgReduce, m_fHitRate, m_fDodgeRate, m_fAttackSpeed);
}

float PartsStatGrowValue::GetGrowTitanframePartsValue(int iLevel) const
{
    // The power applies to the level alone: base 10 and exponent 2 at level 3 give 90. At level 1
    // the result is the base, whatever the exponent.
    return std::pow(float(iLevel), m_fUpgradeMul) * m_fUpgradeBase;
}

CharacterStats TitanframePartsData::GetPartsStat(int iPartsLevel) const
{
    const auto grown = [&](const PartsStatGrowValue& stat) { return stat.GetGrowTitanframePartsValue(iPartsLevel); };
    // Designated initializers must follow the declaration order of CharacterStats, so a new stat
    // has to go in at its place. The rates stay fractional, since rounding up would turn 0.05 into
    // 1.
    return {
        .m_fAttackPhysic = std::ceil(grown(m_fAttackPhysic)),
        .m_fAttackMagic = std::ceil(grown(m_fAttackMagic)),
        .m_fDefencePhysic = std::ceil(grown(m_fDefencePhysic)),
        .m_fDefenceMagic = std::ceil(grown(m_fDefenceMagic)),
        .m_fHP = std::ceil(grown(m_fHP)),
        .m_fCriticalRate = grown(m_fCriticalRate),
        .m_fCriticalDamage = grown(m_fCriticalDamage),
        .m_fDodgeRate = grown(m_fDodgeRate),
        .m_fPenetrate = grown(m_fPenetrate),
        .m_fDmgReduce = grown(m_fDmgReduce),
        .m_fHitRate = grown(m_fHitRate),
        .m_fAttackSpeed = float(m_fAttackSpeed),
    };
}

} // namespace orvex
