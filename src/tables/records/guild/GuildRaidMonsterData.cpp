/*
 * Describes the raid boss record to the reflection system and adds the scene's music to what a
 * character preloads.
 */
#include "tables/records/guild/GuildRaidMonsterData.h"

#include "tables/records/RecordContext.h"

namespace orvex {

REFLECT(GuildRaidMonsterData, TableRow)
{
    FIELDS(m_szName, m_szAI, m_iAtkPhysic, m_iAtkMagic, m_iDefPhysic, m_iDefMagic, m_lHP, m_fCriticalRate,
           m_fCriticalDamage, m_fDodgeRate, m_fPenetrate, m_fDmgReduce, m_fHitRate, m_fSpeed, m_fSight, m_fWeight,
           m_arrSkillIDs, m_szIconPath, m_szModelPath, m_szModelName, m_fModelScale, m_iDefaultAnimation,
           m_fNormalAttackSpeed, m_fSummonCooltime, m_fSummonDuration, m_iSummonCount, m_arrCastingAction,
           m_szDieEffectPath, m_szCameraAniController, m_iLevel, m_iGrade, m_szListIconPath, m_szAppearEffectPath,
           m_szSceneBGM);
}

void GuildRaidMonsterData::Precaching() const
{
    // The override replaces the base version, so without this call the preloading shared by
    // characters would be skipped for raid bosses.
    ICharacterData::Precaching();
    RecordContext::Preload(m_szSceneBGM);
}

} // namespace orvex
