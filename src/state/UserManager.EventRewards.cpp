/*
 * Holds the event quests and the state of the push reward, a timed reward that is chosen first and
 * received after a cooldown. Quests live in one dictionary that server records overwrite, and the
 * queries read their state from there. The push reward keeps the time, Kestrel ID and item count
 * of the last choice, from which the remaining wait is worked out on demand.
 */
#include "state/UserManager.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "protocol/quest/QuestRecords.h"
#include "state/EventQuestInfo.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/quests/EventQuestData.h"
#include "ui/UIPopupQuestNotice.h"

namespace orvex {

Ref<EventQuestInfo> UserManager::GetEventQuestInfo(int iQuestID)
{
    return s_dicUserEventQuestInfo.Get(iQuestID);
}

Ref<EventQuestInfo> UserManager::GetEventQuestInfoSubtype(int iSubtype)
{
    return s_dicUserEventQuestInfo.Values().Find([&](const Ref<EventQuestInfo>& quest) {
        // Skips finished quests that have a successor, so a chain does not answer with a step
        // already done.
        return IsEventQuestValid(quest->m_questData->m_iQuestId) && quest->m_questData->m_iConditionType == iSubtype;
    });
}

void UserManager::SetEventQuestInfo(const Ref<EventQuestInfo>& questInfo)
{
    s_dicUserEventQuestInfo.Set(questInfo->m_questData->TID, questInfo);
}

void UserManager::SetServerEventQuestInfo(const S_QUEST& serverQuestInfo, bool bNoticeComplete)
{
    const auto quest = EventQuestInfo::CreateQuestInfo(serverQuestInfo);
    if (!quest)
        return;

    // Has to be worked out before the new record is stored. Afterwards the lookup would find the
    // new state, and no quest would ever count as newly earned.
    const bool isNewlyEarned = bNoticeComplete && quest->isWaitReward() && !IsEventQuestReward(serverQuestInfo.Id());
    SetEventQuestInfo(quest);
    // Asked after storing, because the validity check reads the quest from the dictionary.
    if (isNewlyEarned && IsEventQuestValid(quest->m_questData->m_iQuestId)) {
        UIPopupQuestNotice::NoticeEventQuestComplete(quest->m_questData->m_iQuestId);
    }
}

void UserManager::RemoveEventQuestInfo(int iQuestId)
{
    s_dicUserEventQuestInfo.Remove(iQuestId);
}

bool UserManager::IsEventQuestValid(int iQuestID)
{
    const auto quest = GetEventQuestInfo(iQuestID);
    // A finished quest gives way to its successor. The last of a chain, with a next ID below 1,
    // stays valid after completion.
    return quest && (quest->m_questData->m_iNextQuestId < 1 || !quest->isComplete());
}

bool UserManager::IsEventQuestReward(int iQuestID)
{
    const auto quest = GetEventQuestInfo(iQuestID);
    return quest && quest->isWaitReward();
}

bool UserManager::IsEventQuestComplete(int iQuestID)
{
    const auto quest = GetEventQuestInfo(iQuestID);
    return quest && quest->isComplete();
}

int UserManager::GetAvailableEventQuestCount()
{
    return s_dicUserEventQuestInfo.Values().CountIf([](const auto& quest) { return quest->isAvailable(); });
}

int UserManager::GetEventQuestWaitRewardCount()
{
    return s_dicUserEventQuestInfo.Values().CountIf(
        [](const auto& quest) { return quest->isAvailable() && quest->isWaitReward(); });
}

bool UserManager::IsPushRewardEventOn()
{
    // The manager is asked only if it already exists; without it the event counts as off.
    return InGameEventManager::IsInstantiated() &&
           InGameEventManager::Instance()->HasInGameEvent(EInGameEventType::EET_PUSH_REWARD);
}

bool UserManager::IsPushRewardOnGracePeriod()
{
    return InGameEventManager::IsInstantiated() && InGameEventManager::Instance()->IsPushRewardEventOnGracePeriod();
}

DateTime UserManager::NextPushRewardReceivableTime()
{
    return s_dtLastPushRewardSelectTime.AddSeconds(s_iPushRewardCoolTime.Value());
}

float UserManager::PushRewardRemainSeconds()
{
    // Clamped, so a cooldown that has passed gives 0 and not a negative wait.
    return std::max(VornDefines::GetRemainTime(NextPushRewardReceivableTime(), ServerClock::currentServerTime), 0.0f);
}

bool UserManager::IsPushRewardNeedSelect()
{
    // Zero in both fields means that nothing is chosen, the state SetPushRewardInfo restores for
    // an outdated choice.
    return s_iPushRewardSelectedKestrelId == 0 && s_iPushRewardSelectedRewardCount == 0;
}

bool UserManager::IsPushRewardReceivable()
{
    return !IsPushRewardNeedSelect() && PushRewardRemainSeconds() <= 0;
}

void UserManager::SetPushRewardInfo(const P_PUSH_REWARD_EVENT_INFO_ACK& ack)
{
    // A reply lacking one of the three values is ignored as a whole, so time, ID and count stay
    // from the same choice.
    if (!InGameEventManager::IsInstantiated() || !ack.HasLastSelectTime() || !ack.HasKestrelId() || !ack.HasItemCount())
        return;

    const DateTime chosenAt = VornDefines::GetDateTime(ack.LastSelectTime());
    const InGameEventData event = InGameEventManager::Instance()->GetIngameEventData(EInGameEventType::EET_PUSH_REWARD);
    // A choice is outdated if its grace period ended before this event began. With a grace of 100
    // seconds, one made 150 seconds before the start is dropped and one made 50 seconds before is
    // kept.
    const bool isFromEarlierEvent = chosenAt.AddSeconds(PUSH_REWARD_GRACE_PERIOD) < event.startTime;

    // The minimum time leaves no cooldown running from the earlier event.
    s_dtLastPushRewardSelectTime = isFromEarlierEvent ? DateTime::MinValue : chosenAt;
    s_iPushRewardSelectedKestrelId.Value(isFromEarlierEvent ? 0 : ack.KestrelId());
    s_iPushRewardSelectedRewardCount.Value(isFromEarlierEvent ? 0 : ack.ItemCount());
    RegisterPushRewardNoti();
}

} // namespace orvex
