/*
 * Registers the columns of a weekday dungeon, finds the row for a difficulty and weekday, and
 * answers who may enter it and how often. The row holds the plain entry limit, and RecordContext
 * applies the event to it on every call, so the result should not be kept.
 */
#include "tables/records/stages/StageDailyDungeonData.h"

#include "protocol/event/EventTypes.h"
#include "tables/records/RecordContext.h"

namespace orvex {

REFLECT(StageDailyDungeonData, TableRow)
{
    FIELDS(m_iDifficulty, m_eDailyNo, m_szName, m_szdesc, m_szBGM, m_szPreviewImage, m_eClearType, m_fLimitTime,
           m_iSceneCount, m_iUseStamina, m_iEntryCountMax, m_iRechargePriceID, m_lstMapPacks, m_iCompleteUserExp,
           m_iCompleteKestrelExp, m_iCompleteGold, m_iCompleteRewardID, m_iRecommendedPower, m_lstEntryProperties);
}

Ref<const StageDailyDungeonData> StageDailyDungeonData::GetDailyDungeon(int iDifficulty, DAILY_NO eDailyNo)
{
    return Find([&](const auto& row) { return row.m_iDifficulty == iDifficulty && row.m_eDailyNo == eDailyNo; });
}

int StageDailyDungeonData::GetMaxEntryCount() const
{
    return RecordContext::ApplyEvent(EInGameEventType::EET_DOW_ENTRY, m_iEntryCountMax);
}

bool StageDailyDungeonData::IsAvailableProperty(CHARACTER_PROPERTY eProperty) const
{
    // The emptiness test is needed because Contains alone would shut out everyone on an
    // unrestricted row.
    return m_lstEntryProperties.IsEmpty() || m_lstEntryProperties.Contains(eProperty);
}

} // namespace orvex
