/*
 * Maps the columns of a robot row, adds values that are not among them, and registers the row's
 * effects and sounds ahead of use. The attack interval is derived in a separate pass over the
 * loaded rows, so code that needs it must run after that pass.
 */
#include "tables/records/robots/TitanframeData.h"

#include "foundation/VornDefines.h"
#include "tables/records/RecordContext.h"

namespace orvex {

REFLECT(TitanframeData, TableRow)
{
    FIELDS(m_szName, m_szCallDesc, m_eJobClass, m_iSeriesID, m_szAI, m_iAtkPhysic, m_iAtkMagic, m_iDefPhysic,
           m_iDefMagic, m_lHP, m_fCriticalRate, m_fCriticalDamage, m_fDodgeRate, m_fPenetrate, m_fDmgReduce, m_fHitRate,
           m_fSpeed, m_fHellSpeed, m_fSight, m_fWeight, m_eSkillTiming, m_arrSkillIDs, m_szIconPath, m_szHellIconPath,
           m_szModelPath, m_szModelName, m_fModelScale, m_fHellModelScale, m_iDefaultAnimation, m_iGrowID,
           m_fNormalAttackSpeed, m_fSummonCooltime, m_fSummonDuration, m_iSummonCount, m_iOpenStarCount,
           m_iOpenKestrelCount, m_szTitanframeStory, m_szTitanframeInfoDesc, m_fDashSpeed, m_fDashDuration,
           m_fJumpCoolTime, m_fAttackSpeed, m_szDieEffectPath, m_szSummonFxPath, m_szSummonSoundPath, m_szDropFxPath,
           m_szDropSoundPath, m_szLandingSymbolFxPath, m_szLandingFxPath, m_szLandingSoundPath, m_szRiseFxPath,
           m_szRiseSoundPath, m_szCameraAniController, m_dicDefaultEquip);
}

TitanframeData::TitanframeData()
{
    // The move sound is not in the field list, so each robot starts with this same path.
    m_szMoveSoundPath = VornDefines::PATH_TITANFRAME_MOVE_SOUND_RES;
}

void TitanframeData::PostProcessAfterTables()
{
    for (const auto& [id, robot] : dataDictionary())
        robot->DeriveNormalAttackSpeed();
}

int TitanframeData::GetSeriesTitanframeId(int seriesId)
{
    const auto robot = Find([&](const TitanframeData& row) { return row.m_iSeriesID == seriesId; });
    // The sign test keeps a negative series from matching a row that carries the same number, so
    // -1 gives 0 and not a robot.
    return seriesId >= 0 && robot ? robot->TID : 0;
}

int TitanframeData::manualSkillIndex() const
{
    // APPEAR gives index 1; both LEAVE and NONE give index 4.
    return m_eSkillTiming == SKILL_TIMING::APPEAR ? SKILL_INDEX_START_SKILL : SKILL_INDEX_FINISH_SKILL;
}

void TitanframeData::Precaching() const
{
    // This override replaces the base version, so without this call the base class's own
    // precaching would be skipped.
    ICharacterData::Precaching();
    // Effects go to Precache and sounds to Preload, so a new path has to join the list of its
    // kind.
    for (const auto& effect :
         {m_szSummonFxPath, m_szDropFxPath, m_szLandingSymbolFxPath, m_szLandingFxPath, m_szRiseFxPath})
        RecordContext::Precache(effect);
    for (const auto& sound : {m_szSummonSoundPath, m_szDropSoundPath, m_szLandingSoundPath, m_szRiseSoundPath})
        RecordContext::Preload(sound);
}

} // namespace orvex
