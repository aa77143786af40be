/*
 * Holds the events that the server sent and derives from them the converted event list, the stages
 * with a bonus and the periods of event quests. CollectInGameEvent replaces the raw list;
 * afterwards UpdateInGameEvent, which windows drive about once a second, starts due events and
 * removes ended ones. NotifyChanged rebuilds the converted list and the bonus stages before it
 * tells the listeners. Until it runs, the converted list can still hold an event that the raw one
 * has lost, so its readers compare times themselves or accept that.
 */
#include "state/events/InGameEventManager.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "protocol/quest/QuestRecords.h"
#include "startup/EngineManager.h"
#include "state/EventQuestInfo.h"
#include "state/UserManager.h"
#include "state/pass/PowerPassManager.h"
#include "tables/records/quests/EventQuestData.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/stages/MapAdventureData.h"

namespace orvex {

namespace {

using enum EInGameEventType;
using S_INGAME_EVENT = InGameEventManager::S_INGAME_EVENT;

/// A mission event with this difficulty, or a higher one, is for all of them.
constexpr int EveryDifficulty = 3;
constexpr float WindowUpdateSeconds = 1;

// The start belongs to the period and the end does not: an event from 100 to 200 runs at 100 and
// at 199, but not at 200. EndPastEvents removes by the same boundary.
bool IsRunning(const S_INGAME_EVENT& event)
{
    const int now = ServerClock::CurrentTimeStamp();
    return event.StartTime() <= now && now < event.EndTime();
}

// An event with difficulty 1 covers 1 alone; one with 3 covers 0, 1 and 2.
bool CoversDifficulty(const InGameEventData& event, int difficulty)
{
    return event.difficulty >= EveryDifficulty || event.difficulty == difficulty;
}

/// The events that the lobby's countdown passes over, since they have displays of their own.
bool HasOwnDisplay(EInGameEventType type)
{
    return type == EET_BM_PASS_EVENT || type == EET_EVENT_QUEST || type == EET_SPEACIAL_ATTENDANCE ||
           type == EET_PUSH_REWARD;
}

// Collects the reward packs once for an event, so that AddBonusStages needs only a set lookup for
// each stage and difficulty.
HashSet<int> PacksThatDrop(const List<InGameEventDropItem>& drops)
{
    HashSet<int> packIds;
    for (const auto& pack : RewardPackData::GetEnumerator()) {
        if (drops.Exists([&](InGameEventDropItem drop) { return pack->IsIncludedItem(drop.id); }))
            packIds.Add(pack->TID);
    }
    return packIds;
}

// Puts the chain back to its first quest with no progress. A sub type without a first quest
// changes nothing.
void RestartEventQuest(int subType)
{
    const auto first = EventQuestData::GetFirstQuestData(subType);
    if (!first)
        return;
    // The current time serves as the init time. SetEventQuest compares it with the event's start,
    // so a chain restarted while its event runs is not restarted again by the next call.
    const S_QUEST quest = S_QUEST::CreateBuilder()
                              .SetId(first->m_iQuestId)
                              .SetState(0)
                              .SetCurrCount(0)
                              .SetEventQuestInitTime(ServerClock::CurrentTimeStamp())
                              .Build();
    UserManager::SetServerEventQuestInfo(quest, false);
}

} // namespace

REFLECT(InGameEventManager, Component) {}

void InGameEventManager::OnAwake()
{
    EngineManager::onLogOut.Add(this, &InGameEventManager::Clear);
}

void InGameEventManager::OnQuit()
{
    // Has to name the same object and method as OnAwake, or the subscription would stay behind
    // after the component.
    EngineManager::onLogOut.Remove(this, &InGameEventManager::Clear);
}

void InGameEventManager::RequestInGameEvent()
{
    // The exchange sets the flag and yields its former value, so later calls send nothing until
    // Clear resets it.
    if (!std::exchange(isRequest, true))
        OrvexRPGNetwork::Instance()->SEND_P_INGAME_EVENT_REQ();
}

void InGameEventManager::CollectInGameEvent(const List<S_INGAME_EVENT>& events)
{
    inGameEventList = events;
    // Forgets which events have started, so the next notifying update does the start work for
    // those in the new list that are already under way.
    alreadyStartEventSet.Clear();
    // With false this only removes ended events; listeners are told once, at the end, when the
    // list is sorted.
    UpdateInGameEvent(false);

    // Emptied after the update, because removing an ended event may just have recorded its period.
    eventQuestDictionary.Clear();
    for (int i = inGameEventList.Count() - 1; i >= 0; --i)
        SetEventQuest(inGameEventList[i]);

    // The running events by their end, then the coming ones by their start.
    inGameEventList.SortBy([now = ServerClock::CurrentTimeStamp()](const S_INGAME_EVENT& event) {
        // False sorts before true, which puts running events first. At 100, events that end at 300
        // and at 200 and one that starts at 150 come out as 200, 300, 150. Both GetEventRemainTime
        // methods take the first match and so depend on this order.
        const bool isComing = event.StartTime() > now;
        return std::pair(isComing, isComing ? event.StartTime() : event.EndTime());
    });
    NotifyChanged();
}

void InGameEventManager::UpdateForWindow(float& elapsed)
{
    // The test comes before the counting: with frames of 0.5 seconds the calls leave 0.5, 1.0 and
    // 1.5, and the fourth one updates and returns to 0.
    if (elapsed > WindowUpdateSeconds) {
        if (IsInstantiated())
            Instance()->UpdateInGameEvent(true);
        elapsed = 0;
    } else {
        elapsed += Time::unscaledDeltaTime();
    }
}

void InGameEventManager::UpdateInGameEvent(bool notifyChanged)
{
    const int now = ServerClock::CurrentTimeStamp();
    // Starting goes before ending, so an event whose whole period fell between two updates still
    // gets its start work before it is removed. Without `notifyChanged` the start work is skipped
    // and the event is not marked as started, so a later update can do it.
    const bool hasAnyStarted = notifyChanged && StartDueEvents(now);
    const bool hasAnyEnded = EndPastEvents(now);
    if (notifyChanged && (hasAnyStarted || hasAnyEnded))
        NotifyChanged();
}

bool InGameEventManager::StartDueEvents(int now)
{
    bool hasAnyStarted = false;
    for (int i = inGameEventList.Count() - 1; i >= 0; --i) {
        const S_INGAME_EVENT event = inGameEventList[i];
        // The time is tested first: adding the Seq of a coming event would mark it as started, and
        // its start work would then be skipped when it is due. Add is true only for a Seq that is
        // new to the set.
        if (event.StartTime() <= now && alreadyStartEventSet.Add(event.Seq())) {
            RunStartWork(event);
            hasAnyStarted = true;
        }
    }
    return hasAnyStarted;
}

bool InGameEventManager::EndPastEvents(int now)
{
    const int countBefore = inGameEventList.Count();
    // Goes backwards so that RemoveAt does not shift the entries still to be visited.
    for (int i = countBefore - 1; i >= 0; --i) {
        const S_INGAME_EVENT event = inGameEventList[i];
        // Done at each update and not just at the start, so a PowerPassManager that appears while
        // the event runs is reached too. For this type the exp rate carries the pass id.
        if (event.Type() == EET_BM_PASS_EVENT && IsRunning(event) && PowerPassManager::IsInstantiated())
            PowerPassManager::Instance()->OpenPowerPass(event.UserExpBonusRate(), event.StartTime(), event.EndTime());
        if (event.EndTime() <= now) {
            // The ended event is still in the list here, but it no longer counts as running and so
            // cannot block itself in SetEventQuest.
            SetEventQuest(event);
            inGameEventList.RemoveAt(i);
        }
    }
    return inGameEventList.Count() != countBefore;
}

void InGameEventManager::RunStartWork(const S_INGAME_EVENT& event)
{
    // Attendance received before this event's start belongs to an earlier one and is wiped.
    // Attendance received since then stays, so logging in again during the event keeps the
    // progress.
    if (event.Type() == EET_SPEACIAL_ATTENDANCE && UserManager::EventAttendLastReceiveTime() < event.StartTime()) {
        UserManager::LastReceivedEventAttendDay().Value(0);
        UserManager::EventAttendLastReceiveTime().Value(0);
    }
    // A selection made since the start means that the player already takes part, and the cool time
    // is left as it is. Otherwise it is set from the exp rate, which carries it for this type.
    if (event.Type() == EET_PUSH_REWARD &&
        UserManager::LastPushRewardSelectTime() < VornDefines::GetDateTime(event.StartTime())) {
        if (OrvexRPGNetwork::IsInstantiated())
            OrvexRPGNetwork::Instance()->SEND_P_PUSH_REWARD_EVENT_INFO_REQ(UserManager::UserNo());
        UserManager::PushRewardCoolTime().Value(event.UserExpBonusRate());
    }
    SetEventQuest(event);
}

void InGameEventManager::SetEventQuest(const S_INGAME_EVENT& eventData)
{
    if (eventData.Type() != EET_EVENT_QUEST)
        return;

    // An event that is still to come, or is over, leaves the chain and the period of a running one alone.
    const int subType = eventData.UserExpBonusRate();
    const auto runsThisChain = [&](const S_INGAME_EVENT& event) {
        return event.Type() == EET_EVENT_QUEST && event.UserExpBonusRate() == subType && IsRunning(event);
    };
    // At 150, with one event of the chain from 100 to 200 and another from 300 to 400, the second
    // returns here. With none running, a coming or ended event goes on and records its own period.
    if (!IsRunning(eventData) && inGameEventList.Exists(runsThisChain))
        return;

    eventQuestDictionary.Set(subType, {eventData.StartTime(), eventData.EndTime()});
    const auto quest = UserManager::GetEventQuestInfoSubtype(subType);
    // With a start of 100, a quest initialised at 90 is replaced and one initialised at 120 is
    // kept.
    if (!quest || quest->m_ilastInitTime < eventData.StartTime()) {
        // Removed by its own id, since the player may have got past the quest that the restart
        // sets.
        if (quest)
            UserManager::RemoveEventQuestInfo(quest->m_questData->m_iQuestId);
        RestartEventQuest(subType);
    }
    UserManager::NoticeEventQuestRefresh();
}

void InGameEventManager::NotifyChanged()
{
    // The order matters: the bonus stages are made from the converted list, and listeners may read
    // both.
    MakeInGameEventDataList();
    MakeDropItemMapData();
    onInGameEventChanged.Raise();
}

void InGameEventManager::MakeInGameEventDataList()
{
    inGameEventDataList = inGameEventList.Map(&InGameEventData::From);
}

void InGameEventManager::MakeDropItemMapData()
{
    // Built anew each time, or the stages of an event that has ended would keep their mark.
    dropItemMapDictionary = {};
    for (const InGameEventData& event : inGameEventDataList) {
        if (event.eInGameEventType == EET_MISSION)
            AddBonusStages(event);
    }
}

void InGameEventManager::AddBonusStages(const InGameEventData& event)
{
    // A general rate applies wherever the event does, so the search through the packs is skipped.
    // An event with a gold rate of 20 and two drop items marks each mission stage of its
    // difficulties; with the drop items alone it marks just the stages whose pack includes one of
    // them.
    const bool coversEveryStage = event.goldRate > 0 || event.expRate > 0 || event.dropAllRate > 0;
    const HashSet<int> bonusPacks = coversEveryStage ? HashSet<int>() : PacksThatDrop(event.dropItemList);

    for (const auto& stage : MapAdventureData::GetEnumerator()) {
        for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; ++difficulty) {
            if (!stage->isMissionStage() || !CoversDifficulty(event, difficulty))
                continue;
            const auto info = stage->GetMapDiffInfo(difficulty);
            // An area is added only together with a stage, which lets IsInGameEventMapArea take
            // the area's mere presence as a bonus.
            if (coversEveryStage || (info && bonusPacks.Contains(info->m_iRewardPack)))
                dropItemMapDictionary[difficulty].GetOrAdd(stage->m_iArea).Add(stage->m_iStage);
        }
    }
}

void InGameEventManager::Clear()
{
    // Lets the next login ask for the events again.
    isRequest = false;
    inGameEventList.Clear();
    inGameEventDataList.Clear();
    eventQuestDictionary.Clear();
}

bool InGameEventManager::HasInGameEvent(EInGameEventType eInGameEventType) const
{
    // Tests the period itself, so an event that has ended but awaits removal does not count.
    return inGameEventList.Exists(
        [&](const S_INGAME_EVENT& event) { return event.Type() == eInGameEventType && IsRunning(event); });
}

InGameEventData InGameEventManager::GetIngameEventData(EInGameEventType eType, int iDifficulty) const
{
    const DateTime now = ServerClock::currentServerTime;
    // Searches from the end, so of several matches the last in the list wins. Without a match the
    // caller gets a default value, not an error.
    for (int i = inGameEventDataList.Count() - 1; i >= 0; --i) {
        const InGameEventData& event = inGameEventDataList[i];
        if (event.eInGameEventType == eType && (eType != EET_MISSION || CoversDifficulty(event, iDifficulty)) &&
            event.startTime <= now && now <= event.endTime)
            return event;
    }
    return {};
}

int InGameEventManager::GetEventRemainTime(EInGameEventType eType) const
{
    for (const InGameEventData& event : inGameEventDataList) {
        // By the list's order this is the running event that ends soonest or, if none runs, the
        // coming one that starts first.
        if (event.eInGameEventType == eType)
            return Math::TruncateToInt(VornDefines::GetRemainTime(event.endTime, ServerClock::currentServerTime));
    }
    return 0;
}

bool InGameEventManager::GetEventRemainTime(TimeSpan& outRemainTime)
{
    outRemainTime = INVALID_EVENT_TIMESPAN;
    for (const InGameEventData& event : inGameEventDataList) {
        if (HasOwnDisplay(event.eInGameEventType))
            continue;
        const DateTime now = ServerClock::currentServerTime;
        // Kept in a member for HasStartEvent, which therefore speaks of the latest call that found
        // an event. For a period from 100 to 200, a call at 80 gives 20 seconds and false, and one
        // at 150 gives 50 seconds and true.
        hasStartEvent = event.startTime <= now;
        outRemainTime = (hasStartEvent ? event.endTime : event.startTime) - now;
        return true;
    }
    return false;
}

bool InGameEventManager::IsPushRewardEventOnGracePeriod() const
{
    const int remaining = GetEventRemainTime(EET_PUSH_REWARD);
    // The remaining time alone would not do, because it is also given for an event that has yet to
    // begin.
    return HasInGameEvent(EET_PUSH_REWARD) && remaining > 0 && remaining <= UserManager::PUSH_REWARD_GRACE_PERIOD;
}

const HashSet<int>* InGameEventManager::FindBonusStages(int areaNum, int difficulty) const
{
    // The range is checked before the array is indexed. Null stands for a difficulty out of range
    // as well as for an area without a bonus. The pointer leads into the dictionary, so it must
    // not be kept across NotifyChanged.
    return difficulty >= 0 && difficulty < DIFFICULTY_COUNT ? dropItemMapDictionary[difficulty].Find(areaNum) : nullptr;
}

bool InGameEventManager::IsInGameEventMapArea(int areaNum, int difficulty) const
{
    return FindBonusStages(areaNum, difficulty) != nullptr;
}

bool InGameEventManager::IsInGameEventMapAreaStage(int areaNum, int stage, int difficulty) const
{
    const HashSet<int>* stages = FindBonusStages(areaNum, difficulty);
    return stages && stages->Contains(stage);
}

S_INGAME_EVENT InGameEventManager::CreateIngameEvent(EInGameEventType eType, DateTime end)
{
    // Goes into the exp rate, the only rate that is not 0. A mission event made this way covers
    // difficulty 0 and, as that rate is above 0, all of its mission stages.
    constexpr int TestRate = 50;
    // clang-format off
    return S_INGAME_EVENT::CreateBuilder()
        .SetSeq(0).SetType(eType).SetDifficulty(0)
        .SetStartTime(ServerClock::CurrentTimeStamp()).SetEndTime(OrvexRPGNetwork::DateTimeToServerTime(end))
        .SetUserExpBonusRate(TestRate).SetGoldBonusRate(0).SetDropAllBonusRate(0)
        .SetDrop1ItemId(0).SetDrop1BonusRate(0).SetDrop2ItemId(0).SetDrop2BonusRate(0)
        .SetDrop3ItemId(0).SetDrop3BonusRate(0).SetDrop4ItemId(0).SetDrop4BonusRate(0)
        .SetDrop5ItemId(0).SetDrop5BonusRate(0).SetDrop6ItemId(0).SetDrop6BonusRate(0)
        .SetDrop7ItemId(0).SetDrop7BonusRate(0)
        .Build();
    // clang-format on
}

} // namespace orvex
