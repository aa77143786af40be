/*
 * Describes the guide's steps and their rewards, and turns a step id into the table key for the
 * account's series.
 */
#include "tables/records/quests/GuideQuestData.h"

#include "tables/records/RecordContext.h"

namespace orvex {

REFLECT(GuideQuestData::RewardData)
{
    FIELDS(eRewardType, rewardId, rewardCount);
}

REFLECT(GuideQuestData, TableRow)
{
    FIELDS(m_iSeries_Number, m_iID, m_iNextQuestId, m_szComment, m_iStep, m_eType, m_iGoalValue, m_szName, m_szDesc,
           m_iQuestTableId, rewardDatas);
}

Ref<const GuideQuestData> GuideQuestData::GetTableData(int iQuestId, bool isNewGuideQuest)
{
    constexpr int KeysPerSeries = 100;
    // Step 12 of series 3 has key 312, so step ids must stay below 100. Without the flag, the id
    // is already the full key.
    return GetTableData(isNewGuideQuest ? iQuestId + RecordContext::AccountSeriesNo() * KeysPerSeries : iQuestId);
}

} // namespace orvex
