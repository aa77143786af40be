/*
 * Selects the quests of the report bar, collects the experience thresholds at which quests open,
 * and derives a quest's shortcut and sub type from its condition. The thresholds live in one
 * static list, so `SetOpenExpList` must run after the table is loaded and before anyone reads
 * them.
 */
#include "tables/records/quests/QuestData.h"

#include "tables/records/RecordContext.h"

namespace orvex {

REFLECT(QuestData, TableRow)
{
    FIELDS(m_eType, m_szName, m_szDesc, m_eCondition, m_iConditionKey, m_iConditionValue, m_iQuestRewardID,
           m_iQuestRewardID2, m_eReset, m_iNextQuestID, m_eAccurType, m_iOpenExp);
}

List<Ref<const QuestData>> QuestData::GetAccumReportQuest(TYPE type)
{
    // Read once, so that the whole scan compares against the same experience.
    const int accountExp = RecordContext::AccountExp();
    return FindAll([&](const QuestData& quest) {
        return quest.m_iOpenExp <= accountExp && quest.m_eType == type &&
               quest.m_eCondition == CONDITION::DAILY_QUEST_COMPLETE;
    });
}

bool QuestData::SetOpenExpList()
{
    // Clearing first lets a repeated call rebuild the list instead of adding to it.
    s_lstNewIconShowExp.Clear();
    for (const auto& [id, quest] : dataDictionary()) {
        // Quests opening at 500, 200, 500 and 0 leave 200 and 500: duplicates collapse, and 0 is
        // no threshold to reach.
        if (quest->m_iOpenExp > 0 && !s_lstNewIconShowExp.Contains(quest->m_iOpenExp))
            s_lstNewIconShowExp.Add(quest->m_iOpenExp);
    }
    s_lstNewIconShowExp.Sort();
    return !s_lstNewIconShowExp.IsEmpty();
}

bool QuestData::isMovable() const
{
    switch (m_eCondition) {
    // Unlike the fixed answers below, this one can change between calls, so it should not be
    // cached.
    case CONDITION::WATCH_AD: return RecordContext::IsLobbyAdAvailable();
    case CONDITION::LINK_ACCOUNT:
    case CONDITION::CONTENT_MISSION_CLEAR:
    case CONDITION::CONTENT_MISSION_CLEAR_NORMAL:
    case CONDITION::CONTENT_MISSION_CLEAR_HARD:
    case CONDITION::CONTENT_MISSION_CLEAR_HELL:
    case CONDITION::CONTENT_DOW_CLEAR:
    case CONDITION::CONTENT_DIM_WAR_TRY:
    case CONDITION::CONTENT_DIM_WAR_WIN:
    case CONDITION::CONTENT_RESEARCH:
    case CONDITION::CONTENT_DIM_RIFT_TRY:
    case CONDITION::CONTENT_DIM_RIFT_TRY_ACHIEVE:
    case CONDITION::KESTREL_UPGRADE_COUNT:
    case CONDITION::KESTREL_EVOLVE_COUNT:
    case CONDITION::EQUIP_UPGRADE_COUNT:
    case CONDITION::ITEM_BUY_COUNT:
    case CONDITION::GACHA_BUY_COUNT: return true;
    default: return false;
    }
}

int QuestData::GetSubType() const
{
    constexpr int OncePrefix = 1'000'000;
    constexpr int DailyPrefix = 2'000'000;
    constexpr int WeeklyPrefix = 3'000'000;
    constexpr int GuidePrefix = 7'000'000;

    // A daily key of 2,002,503 with condition 2500 leaves 2,000,003 here, and removing the daily
    // prefix gives sub type 3.
    const int withoutCondition = m_iConditionKey - int(m_eCondition);
    switch (m_eReset) {
    // Guide quests share this reset kind with one-time quests, so only the type tells which prefix
    // the key carries.
    case RESET::NONE: return withoutCondition - (m_eType == TYPE::GUIDE_QUEST ? GuidePrefix : OncePrefix);
    case RESET::DAILY: return withoutCondition - DailyPrefix;
    case RESET::WEEKLY: return withoutCondition - WeeklyPrefix;
    }
    // Reached by a reset outside the three kinds, such as the initial 0 of a quest made without
    // `SetReset`; the key plays no part then.
    return -int(m_eCondition);
}

} // namespace orvex
