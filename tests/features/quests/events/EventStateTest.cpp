/*
 * Checks the state behind timed events: which ones run, and what quests, push rewards, stamina
 * claims, the power pass and the power board make of them. Tests feed events to the shared event
 * manager with times relative to now, move the clock with Pass and call UpdateInGameEvent where a
 * start or an end has to be noticed. Server replies are handed straight to the managers. The
 * requests that would have gone out are counted with TakeRequests, which also empties the queue.
 */
#include "features/quests/events/OnTimeRewardManager.h"
#include "startup/EngineManager.h"
#include "state/EventQuestInfo.h"
#include "state/events/InGameEventManager.h"
#include "state/pass/PowerBoardManager.h"
#include "state/pass/PowerPassManager.h"
#include "support/ModelTest.h"
#include "tables/records/quests/EventQuestData.h"
#include "tables/records/quests/PowerPassData.h"
#include "tables/records/quests/PowerPassTierData.h"
#include "tables/records/stages/MapAdventureData.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::ElementsAre;
using enum EInGameEventType;

class EventState : public ModelTest {
protected:
    /// Start and end are seconds from now.
    InGameEventManager::S_INGAME_EVENT Event(EInGameEventType type, int value, int start, int end, int difficulty = 0)
    {
        // The value goes into the experience bonus field whatever the type. The tests use it as a
        // percentage, as a quest's condition type (1000), as a pass id (7) and as a cooldown in
        // seconds (Hour).
        auto event = InGameEventManager::CreateIngameEvent(type, NowPlus(end)).ToBuilder();
        // Each event gets a sequence number of its own, so two of the same type stay distinct.
        return event.SetSeq(++m_seq)
            .SetStartTime(Now() + start)
            .SetUserExpBonusRate(value)
            .SetDifficulty(difficulty)
            .Build();
    }

    Handle<InGameEventManager> events = InGameEventManager::Instance();

private:
    int m_seq = 0;
};

TEST_F(EventState, EventsRunFromTheirStartToJustBeforeTheirEnd)
{
    int changes = 0;
    events->onInGameEventChanged.Add(Forever, [&] { ++changes; });
    events->CollectInGameEvent({Event(EET_QUEST_REWARD, 50, 10, 20), Event(EET_MISSION_STAMINA, 150, -5, 90),
                                Event(EET_MISSION_STAMINA, 25, 0, 60), Event(EET_DOW, 10, -9, 0)});
    // The event that ends exactly now is already left out, while the one that starts in ten
    // seconds is listed but does not count as running.
    EXPECT_THAT(events->InGameEventDataList().Map([](auto& event) { return event.expRate; }), ElementsAre(25, 150, 50));
    EXPECT_EQ(events->GetIngameEventData(EET_MISSION_STAMINA).GetBonusRate(), 0);
    EXPECT_FALSE(events->HasInGameEvent(EET_QUEST_REWARD));

    Pass(10);
    // The start second belongs to the event. The rate of 50 percent becomes a factor of 1.5, read
    // here before the test calls an update.
    EXPECT_EQ(events->GetIngameEventData(EET_QUEST_REWARD).GetBonusRate(), 1.5f);
    events->UpdateInGameEvent();
    events->UpdateInGameEvent();
    // One collection and two updates make two changes, so an update alone does not raise the
    // event.
    EXPECT_EQ(changes, 2);
    // Now 20 seconds in, which is the quest reward's end. Only the two stamina events remain.
    Pass(10);
    events->UpdateInGameEvent();
    EXPECT_EQ(events->InGameEventDataList().Count(), 2);

    // The second call is held back while the first awaits its reply. Clear forgets that wait, so
    // the call after it sends again, which makes two requests in all.
    events->RequestInGameEvent();
    events->RequestInGameEvent();
    events->Clear();
    EXPECT_FALSE(events->HasInGameEvent(EET_MISSION_STAMINA));
    events->RequestInGameEvent();
    EXPECT_EQ(TakeRequests().size(), 2u);
}

TEST_F(EventState, AMissionEventMarksTheStagesOfItsDifficulty)
{
    for (const int area : {1, 601}) {
        const auto stage = AddRow<MapAdventureData>(area);
        stage->m_iArea = area;
        stage->m_iStage = 4;
    }
    // Collecting replaces the earlier events, otherwise the marks of one call would show up in the
    // next. Difficulty 1 marks only itself, 3 marks 0 to 2, and -1 marks nothing.
    const auto marks = [&](int difficulty) {
        events->CollectInGameEvent({Event(EET_MISSION, 20, 0, 9, difficulty)});
        EXPECT_FALSE(events->IsInGameEventMapArea(601, 1));
        return List<int>{-1, 0, 1, 2, 3}.FindAll([&](int d) { return events->IsInGameEventMapAreaStage(1, 4, d); });
    };
    EXPECT_THAT(marks(1), ElementsAre(1));
    EXPECT_THAT(marks(3), ElementsAre(0, 1, 2));
    EXPECT_TRUE(marks(-1).IsEmpty());
}

TEST_F(EventState, ARunningQuestChainIsDisturbedByNeitherAComingNorAnEndedEvent)
{
    const auto row = AddRow<EventQuestData>(1);
    row->m_iQuestId = 1;
    row->m_iConditionType = 1000;
    row->m_iConditionValue = 10;
    row->IsAccure = true;
    // Progress 10 meets the condition value of 10, so the reward is waiting. The time, five
    // seconds ago, lies within the running event and after the ended one.
    UserManager::SetEventQuestInfo(MakeRef<EventQuestInfo>(row, EventQuestInfo::STATE::PROGRESS, 10, Now() - 5));

    // In order: a coming event, the running one and an ended one, all for condition type 1000. The
    // coming one starts in the second the running one ends.
    events->CollectInGameEvent({Event(EET_EVENT_QUEST, 1000, 50, 99), Event(EET_EVENT_QUEST, 1000, -9, 50),
                                Event(EET_EVENT_QUEST, 1000, -99, -9)});
    EXPECT_EQ(UserManager::GetEventQuestWaitRewardCount(), 1);

    // The next event takes over here, and the update starts the quest afresh with progress 0.
    Pass(50);
    events->UpdateInGameEvent();
    EXPECT_EQ(UserManager::GetAvailableEventQuestCount(), 1);
    EXPECT_EQ(UserManager::GetEventQuestInfoSubtype(1000)->m_iProgress, 0);
}

TEST_F(EventState, APushRewardCoolsDownAndAChoiceFromAnEarlierEventIsDropped)
{
    // The cooldown is an hour, and the event lasts one second more than seven days. The grace
    // period is off at its start and on an hour later.
    events->CollectInGameEvent({Event(EET_PUSH_REWARD, Hour, 0, 7 * Day + 1)});
    events->UpdateInGameEvent();
    events->UpdateInGameEvent();
    EXPECT_THAT(TakeRequests(), ElementsAre(EPacketID::PID_PUSH_REWARD_EVENT_INFO_REQ));
    EXPECT_FALSE(UserManager::IsPushRewardOnGracePeriod());

    const auto choose = [](int time) {
        auto reply = P_PUSH_REWARD_EVENT_INFO_ACK::CreateBuilder();
        UserManager::SetPushRewardInfo(
            reply.SetResult(EResultCode::RC_SUCCESS).SetKestrelId(5).SetItemCount(3).SetLastSelectTime(time).Build());
    };
    // This choice was made before the event began, so a new one is asked for.
    choose(Now() - 7 * Day - 1);
    EXPECT_TRUE(UserManager::IsPushRewardNeedSelect());
    choose(Now());
    // One second short of the cooldown the reward is still held back; the full hour releases it.
    Pass(Hour - 1);
    EXPECT_FALSE(UserManager::IsPushRewardReceivable());
    Pass(1);
    EXPECT_TRUE(UserManager::IsPushRewardReceivable());
    EXPECT_TRUE(UserManager::IsPushRewardOnGracePeriod());
}

TEST_F(EventState, TheStaminaRowFollowsTheWindowsAndTheLastClaim)
{
    constexpr int Midday = OnTimeRewardManager::ID_ON_TIME_REWARD_LAUNCH;
    constexpr int Evening = OnTimeRewardManager::ID_ON_TIME_REWARD_EVENING;
    // Times are seconds from local midnight, and a negative claim lies on the day before. Both
    // ends of a window belong to it: 15:00 is open, one second later the evening row shows. A
    // claim at 11:59 already counts as the midday one.
    const struct {
        int now, claimed, row;
        bool isOpen;
    } cases[] = {
        {12 * Hour - 1, -Day, Midday, false},
        {12 * Hour, -4 * Hour, Midday, true},
        {15 * Hour, -Day, Midday, true},
        {15 * Hour + 1, -Day, Evening, false},
        {13 * Hour, 12 * Hour - 60, Evening, false},
        {21 * Hour, 13 * Hour, Evening, true},
        {19 * Hour, 18 * Hour, Midday, false},
        {21 * Hour + 1, -Day, Midday, false},
    };
    ServerClock::localTimeGap = TimeSpan::FromHours(2);
    const DateTime midnight = World::StartTime().date();
    for (const auto& [now, claimed, row, isOpen] : cases) {
        SCOPED_TRACE(now);
        // Server time runs ahead of local time by the gap, so the gap is added here. The claim
        // below is saved in local time, without it.
        ServerClock::currentServerTime = midnight.AddSeconds(now) + ServerClock::localTimeGap;
        OnTimeRewardManager::SaveLastRewardTime(midnight.AddSeconds(claimed));
        EXPECT_EQ(OnTimeRewardManager::CreateCustomQuestData()->TID, row);
        EXPECT_EQ(UserManager::GetQuestInfo(row)->isWaitReward(), isOpen);
        EXPECT_EQ(OnTimeRewardManager::IsReceivable(), isOpen);
    }
}

TEST_F(EventState, OneStaminaClaimIsInFlightAtATime)
{
    Pass(3 * Hour);
    const auto rewards = OnTimeRewardManager::Instance();
    List<int> completed;
    rewards->RequestOnTimeStamina(1, {Forever, [&] { completed.Add(1); }});
    // The second claim is dropped, not queued: its callback does not run when the reply arrives.
    rewards->RequestOnTimeStamina(1, {Forever, [&] { completed.Add(2); }});
    EXPECT_EQ(TakeRequests().size(), 1u);

    // A refusal because the reward was already taken still completes the claim and records a time,
    // an hour back and not the present one.
    rewards->RecvOnTimeStamina(EResultCode::RC_ALREADY_RECV_REWARD);
    EXPECT_THAT(completed, ElementsAre(1));
    EXPECT_EQ(OnTimeRewardManager::GetLastRewardTime(), NowPlus(-Hour));

    // A claim whose reply never came is forgotten at log-out.
    rewards->RequestOnTimeStamina(1, {});
    EXPECT_EQ(TakeRequests().size(), 1u);
    EngineManager::onLogOut.Raise();
    rewards->RequestOnTimeStamina(1, {});
    EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(EventState, ThePassTakesEarlyPointsAndWalksEachTrack)
{
    AddRow<PowerPassData>(7)->m_iPassId = 7;
    for (int tier = 1; tier <= 5; ++tier) {
        const auto row = AddRow<PowerPassTierData>(tier);
        row->m_iPassId = 7;
        row->m_iTier = tier;
        row->m_iTierPointTotal = tier * 100;
        // Only odd tiers have a free reward, since the remainder is 0 for even ones. The mega
        // track has one at each tier.
        row->m_rewardType = row->m_rewardCount = tier % 2;
        row->m_megaReward1Type = row->m_megaReward1Count = 1;
    }
    const auto pass = PowerPassManager::Instance();
    // The points arrive before the pass event does. 300 points complete tier 3, which puts the
    // player on tier 4 once the pass is known, without a tier-up being shown.
    pass->SetTierPoint(300);
    pass->SetLastRewardReceivedTier(3, false);
    events->CollectInGameEvent({Event(EET_BM_PASS_EVENT, 7, 0, Day)});
    EXPECT_EQ(pass->Tier(), 4);
    EXPECT_FALSE(pass->ShowTierUp());
    EXPECT_EQ(pass->GetPassRewardReceivableCount(), 0);

    pass->SetTierPoint(9999);
    pass->SetMegaPass(true);
    EXPECT_TRUE(pass->ShowTierUp());
    // Tracks are counted, not tiers: the free track has tier 5 left and the mega track all five,
    // which makes 2. Claiming the free track up to 5 leaves 1.
    EXPECT_EQ(pass->GetPassRewardReceivableCount(), 2);
    pass->SetLastRewardReceivedTier(5, false);
    EXPECT_EQ(pass->GetPassRewardReceivableCount(), 1);

    Pass(Day);
    EXPECT_TRUE(pass->CheckPassEnd());
    EXPECT_EQ(pass->Tier(), 1);
}

TEST_F(EventState, ABoardSlotKeepsItsFirstReward)
{
    const auto pick = [](int slot, int rewardId) {
        auto reward = S_GACHA_REWARD::CreateBuilder();
        reward.SetRewardType(1).SetRewardId(rewardId).SetRewardCount(1).SetRewardEvolution(0).SetOriginalKestrelId(0);
        return PowerBoardManager::S_POWER_BOARD_SELECT::CreateBuilder().SetSlot(slot).SetReward(reward.Build()).Build();
    };
    const auto board = PowerBoardManager::Instance();
    board->RecvRewardInfo(P_POWER_BOARD_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).Build());
    EXPECT_FALSE(board->CheckNeedInfoRequest());

    board->ReceiveSelectedRewards({pick(7, 70)});
    // Slot 7 is taken, so only slot 4 counts as new and the reward 70 stays.
    EXPECT_EQ(board->ReceiveSelectedRewards({pick(4, 40), pick(7, 71)})->Count(), 1);
    EXPECT_EQ(board->GetReceivedReward(7)->RewardId(), 70);

    board->OnLogout();
    EXPECT_FALSE(board->GetReceivedReward(7));
    EXPECT_TRUE(board->CheckNeedInfoRequest());
}

} // namespace
} // namespace orvex
