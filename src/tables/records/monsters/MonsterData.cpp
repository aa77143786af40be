/*
 * Describes a monster row for reflection. Of the listed fields, `MonsterData` itself declares just
 * `m_szAI` and `m_fHellModeScale`; the others are inherited.
 */
#include "tables/records/monsters/MonsterData.h"

namespace orvex {

REFLECT(MonsterData, TableRow)
{
    FIELDS(m_szName, m_szAI, m_iAtkPhysic, m_iAtkMagic, m_iDefPhysic, m_iDefMagic, m_lHP, m_fCriticalRate,
           m_fCriticalDamage, m_fDodgeRate, m_fPenetrate, m_fDmgReduce, m_fHitRate, m_fSpeed, m_fSight, m_arrSkillIDs,
           m_szIconPath, m_szModelName, m_szModelPath, m_fModelScale, m_fHellModeScale, m_iDefaultAnimation, m_iGrowID,
           m_fNormalAttackSpeed, m_szDieEffectPath);
}

} // namespace orvex
