/*
 * Joins the server's record of a quest with its table row. A record without a row yields no quest,
 * which lets the methods use m_questData unchecked. Waiting for the reward is not a stored state
 * but follows from the progress.
 */
#include "state/EventQuestInfo.h"

#include "foundation/ServerClock.h"
#include "protocol/quest/QuestRecords.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/quests/EventQuestData.h"

namespace orvex {

Ref<EventQuestInfo> EventQuestInfo::CreateQuestInfo(const S_QUEST& serverQuestInfo)
{
    const auto quest = EventQuestData::GetTableData(serverQuestInfo.Id());
    if (!quest)
        return nullptr;
    return MakeRef<EventQuestInfo>(quest, STATE(serverQuestInfo.State()), serverQuestInfo.CurrCount(),
                                   serverQuestInfo.EventQuestInitTime());
}

bool EventQuestInfo::isWaitReward() const
{
    return !isComplete() && m_iProgress >= m_questData->m_iConditionValue;
}

float EventQuestInfo::m_fProgressRate() const
{
    const int goal = m_questData->m_iConditionValue;
    // A goal of 0 counts as reached and is never divided by. Progress 15 towards a goal of 10
    // gives 1.5.
    return goal != 0 ? static_cast<float>(m_iProgress) / static_cast<float>(goal) : 1;
}

bool EventQuestInfo::isAvailable() const
{
    if (!InGameEventManager::IsInstantiated())
        return false;
    const EventQuestTime period = InGameEventManager::Instance()->GetEventQuestTime(m_questData->m_iConditionType);
    const int now = ServerClock::CurrentTimeStamp();
    // The start belongs to the period and the end does not, so of two adjoining periods only one
    // holds at their border.
    return period.StartTime <= now && now < period.EndTime;
}

void EventQuestInfo::SetQuestInfoState(STATE eState)
{
    m_eState = eState;
    if (isComplete())
        m_iProgress = m_questData->m_iConditionValue;
}

} // namespace orvex
