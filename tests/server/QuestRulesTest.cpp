/*
 * Drives quests, attendance boards and timed gifts to the point where they pay, then checks that
 * they pay once and in order. Progress comes either from real requests or from Edit, which sets
 * account fields or calls AdvanceQuests, AdvanceGuide or Charge on a Turn; claims then show the
 * result through their code, and ChainOf reads the count that stays behind. Guide and event quests
 * also push their change to the client, which the tests wait for with Await. Days and hours pass
 * by advancing the local clock.
 */
#include "protocol/account/Account.h"
#include "protocol/event/Attendance.h"
#include "protocol/event/InGameEvent.h"
#include "protocol/hero/HeroGrowth.h"
#include "protocol/mission/Mission.h"
#include "protocol/quest/Quest.h"
#include "protocol/research/Research.h"
#include "protocol/shop/ItemShop.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

class QuestRules : public RulesFixture {
protected:
    EResultCode Claim(int quest) { return ResultOf(New<P_QUEST_REWARD_REQ>().SetQuestId(quest)); }

    /// The current quest of the chain that a quest belongs to.
    QuestProgress ChainOf(int quest)
    {
        // Progress is kept under the row's m_iConditionKey and not under the quest id, so any
        // quest of a chain finds the one now running, even after a claim has moved it on.
        return client.account().quests.Get(local.tables()["CONTENT_QUEST_RE"].Get(quest).Int("m_iConditionKey"));
    }

    // Goes to that hour of the following day, even if the hour is still to come today: from 10:00,
    // MoveToHour(13) advances 27 hours.
    void MoveToHour(int hour)
    {
        const int now = local.clock().now();
        local.clock().Advance(TimeSpan::FromSeconds(StartOfDay(now) + SecondsPerDay + hour * SecondsPerHour - now));
    }
};

TEST_F(QuestRules, ALevelQuestCountsExperience)
{
    EXPECT_EQ(Claim(710010002), RC_NOT_IN_PROGRESS_QUEST);
    EXPECT_EQ(Claim(710010001), RC_NOT_ENOUGH_FINISH_COUNT_QUEST);
    // Setting exp to the table's total for level 2 meets the first quest without any quest event
    // being raised.
    Edit([](Turn& turn) { turn.account.exp = turn.tables["CONTENT_USER_EXP"].Get(2).Int("m_iExpTotal"); });
    EXPECT_EQ(Claim(710010001), RC_SUCCESS);
    EXPECT_GT(client.account().crystals, login.Gem());
    EXPECT_EQ(Claim(710010001), RC_NOT_IN_PROGRESS_QUEST);
    EXPECT_EQ(Claim(710010002), RC_NOT_ENOUGH_FINISH_COUNT_QUEST);
    Edit([](Turn& turn) { turn.account.exp = turn.tables["CONTENT_USER_EXP"].Get(4).Int("m_iExpTotal"); });
    EXPECT_EQ(Claim(710010002), RC_SUCCESS);
}

TEST_F(QuestRules, AClaimCarriesTheCountOverByTheRowsRule)
{
    Edit([](Turn& turn) {
        turn.AdvanceQuests("CONTENT_MISSION_CLEAR", 7);
        turn.AdvanceQuests("CONTENT_MISSION_REPEAT_CLEAR_NORMAL", 12, 1);
    });
    // Three rules appear here. The first chain moves to its next quest and keeps all 7; the second
    // repeats the same quest and takes its goal off, 12 becoming 2; the third stays where it is
    // with a count of 3 and is marked done.
    const struct {
        int claimed, next, count;
        bool isDone;
    } cases[] = {{710020001, 710020002, 7, false}, {740010001, 740010001, 2, false}, {720020001, 720020001, 3, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.claimed);
        EXPECT_EQ(Claim(each.claimed), RC_SUCCESS);
        EXPECT_EQ(ChainOf(each.claimed).id, each.next);
        EXPECT_EQ(ChainOf(each.claimed).count, each.count);
        EXPECT_EQ(ChainOf(each.claimed).isDone, each.isDone);
    }
    EXPECT_EQ(Claim(720020001), RC_ALREADY_FINISH_QUEST);
    // Of the three, one was a daily quest and none a weekly one.
    EXPECT_EQ(ChainOf(720000001).count, 1);
    EXPECT_EQ(ChainOf(730000001).count, 0);
}

TEST_F(QuestRules, TheGuideIsPushedStepByStepToItsEnd)
{
    const auto claim = [](int step) { return Whole(New<P_GUIDE_QUEST_REWARD_REQ>().SetQuestId(step)); };
    const auto pushedCount = [&] { return client.Await<P_GUIDE_QUEST_CHANGED_INFO>().Count(); };
    EXPECT_EQ(ResultOf(claim(1)), RC_NOT_ENOUGH_FINISH_COUNT_QUEST);
    Granted<P_MISSION_END_ACK>(New<P_MISSION_END_REQ>().SetMapId(601010000).SetIsWin(true));
    // For step 1 the count is the id of the stage that was won, not a number of wins.
    EXPECT_EQ(pushedCount(), 601010000);

    // What was done early completes its step as soon as the step comes.
    Edit([](Turn& turn) { turn.AdvanceQuests("EQUIP_UPGRADE_COUNT"); });
    EXPECT_EQ(Granted<P_GUIDE_QUEST_REWARD_ACK>(claim(1)).NextQuestId(), 2);
    EXPECT_EQ(pushedCount(), 1);
    EXPECT_EQ(ResultOf(claim(1)), RC_NOT_IN_PROGRESS_QUEST);

    // Step 14 is the last one: its answer names 0 as the next. The ordinary quest 711410001 waits
    // for the end of the guide, so it is short before this claim and payable after it.
    Edit([](Turn& turn) {
        turn.account.guideQuest = {.id = 14};
        turn.AdvanceGuide("START_RESEARCH");
    });
    EXPECT_EQ(Claim(711410001), RC_NOT_ENOUGH_FINISH_COUNT_QUEST);
    EXPECT_EQ(Granted<P_GUIDE_QUEST_REWARD_ACK>(claim(14)).NextQuestId(), 0);
    EXPECT_EQ(Claim(711410001), RC_SUCCESS);
}

TEST_F(QuestRules, AHeroUpgradeAPurchaseAndAResearchEachCompleteTheirGuideStepAndQuests)
{
    BecomeVeteran();
    Edit([this](Turn& turn) {
        turn.account.gold = 1'000'000;
        turn.account.heroes[leader()].step = 0;
        for (const auto& [id, hero] : turn.account.heroes)
            turn.account.items.Set(turn.tables["CONTENT_KESTREL"].Get(id).Int("m_iKestrelPieceID"), 100);
    });
    const int shopGroup =
        Granted<P_ITEM_SHOP_REFRESH_ACK>(New<P_ITEM_SHOP_REFRESH_REQ>().SetRefreshType(ERefreshType::RT_FREE_REFRESH))
            .Group();
    const List<int> heroes = client.account().heroes.Keys();
    const auto research = [&] {
        auto request = New<P_RESEARCH_START_REQ>().SetSlot(1).SetResearchId(1);
        return Whole(request.SetKestrelId1(heroes[0]));
    };
    const struct {
        const char* name;
        int guideStep, quest;
        std::function<WireMessage()> request;
    } cases[] = {
        {"a hero's upgrade", 5, 710030001, [&] { return Whole(New<P_KESTREL_ENCHANT_REQ>().SetKestrelId(leader())); }},
        {"a purchase in the item shop", 10, 720050001,
         [&] { return Whole(New<P_ITEM_SHOP_BUY_REQ>().SetGroup(shopGroup).SetBuySlot(1)); }},
        {"a research", 14, 720070001, research},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Only the id is named, so the count starts from its default. This has to precede the
        // request, because the pushed change belongs to the step that is current at that moment.
        Edit([&](Turn& turn) { turn.account.guideQuest = {.id = each.guideStep}; });
        EXPECT_EQ(ChainOf(each.quest).count, 0);
        EXPECT_EQ(ResultOf(each.request()), RC_SUCCESS);
        EXPECT_EQ(client.Await<P_GUIDE_QUEST_CHANGED_INFO>().Count(), 1);
        EXPECT_EQ(ChainOf(each.quest).count, 1);
    }
}

TEST_F(QuestRules, EventQuestsCountSpendingWithinTheirEvent)
{
    const auto claim = [&](int quest) { return ResultOf(New<P_EVENT_QUEST_REWARD_REQ>().SetQuestId(quest)); };
    const auto events = client.Ask<P_INGAME_EVENT_ACK>(New<P_INGAME_EVENT_REQ>()).IngameEventListList();
    // The event is picked by its bonus rate, so the test does not depend on the order of the list.
    const auto event = events.Find([](const auto& each) { return each.UserExpBonusRate() == 3000; });
    EXPECT_EQ(event.Type(), EInGameEventType::EET_EVENT_QUEST);

    Edit([](Turn& turn) { turn.Charge(EPriceType::PT_GOLD, 25'000); });
    const S_QUEST pushed = client.Await<P_EVENT_QUEST_CHANGED_LIST>().GetQuestList(0);
    EXPECT_EQ(pushed.CurrCount(), 25'000);
    EXPECT_GE(pushed.EventQuestInitTime(), event.StartTime());
    EXPECT_EQ(claim(90801), RC_SUCCESS);
    EXPECT_EQ(claim(90801), RC_NOT_IN_PROGRESS_QUEST);
    EXPECT_EQ(claim(90802), RC_NOT_ENOUGH_FINISH_COUNT_QUEST);

    // Stops exactly at EndTime; the event must be over in that very second.
    local.clock().Advance(TimeSpan::FromSeconds(event.EndTime() - local.clock().now()));
    EXPECT_EQ(Granted<P_EVENT_QUEST_LIST_ACK>(New<P_EVENT_QUEST_LIST_REQ>()).QuestListCount(), 0);
}

TEST_F(QuestRules, EveryAttendanceBoardTakesOneClaimADayInOrder)
{
    const std::function<WireMessage(int)> boards[] = {
        [](int day) { return Whole(New<P_ATTENDANCE_REWARD_REQ>().SetAttendanceDay(day)); },
        [](int day) { return Whole(New<P_ATTENDANCE_EVENT_REWARD_REQ>().SetAttendanceDay(day)); },
        [](int day) {
            return Whole(New<P_ATTENDANCE_REWARD_NEW_RETURN_USER_REQ>().SetAttendanceId(1).SetAttendanceDay(day));
        },
    };
    for (int day = 1; day <= 2; ++day) {
        for (const auto& attend : boards) {
            SCOPED_TRACE(attend(day).ToString());
            // The same request for the next day gets two answers. Before today's claim it is out
            // of order; after it, the claim already made today is reported first.
            EXPECT_EQ(ResultOf(attend(day + 1)), RC_ATTENDANCE_DAY_IS_NOT_VALID);
            EXPECT_EQ(ResultOf(attend(day)), RC_SUCCESS);
            EXPECT_EQ(ResultOf(attend(day + 1)), RC_ALREADY_RECV_REWARD);
        }
        // This quest is claimed on both passes of the loop, so its progress has to start anew with
        // the day.
        EXPECT_EQ(Claim(720010001), RC_SUCCESS);
        PassDays(1);
    }

    // Eight days are marked as done so that day 9 is next without claiming the days between.
    Edit([](Turn& turn) { turn.account.newcomerAttendance.days = 8; });
    EXPECT_EQ(ResultOf(boards[2](9)), RC_SUCCESS);
    // After 31 days away the newcomer board is gone, a returning player's board is named instead,
    // and the monthly board begins at day 1 because the month has changed.
    PassDays(31);
    const P_LOGIN_ACK back = client.LogIn();
    EXPECT_EQ(back.NewUserAttendanceId(), 0);
    EXPECT_EQ(back.ReturnUserAttendanceId(), 51);
    EXPECT_EQ(ResultOf(boards[0](1)), RC_SUCCESS);
}

TEST_F(QuestRules, TheMonthsBoardStartsAgainInTheSameMonthOfALaterYear)
{
    const auto attend = [](int day) { return Whole(New<P_ATTENDANCE_REWARD_REQ>().SetAttendanceDay(day)); };
    ASSERT_EQ(ResultOf(attend(1)), RC_SUCCESS);
    PassDays(365);
    // Had the board compared month numbers alone, the claim of a year ago would still count and
    // day 2 would be accepted.
    EXPECT_EQ(ResultOf(attend(2)), RC_ATTENDANCE_DAY_IS_NOT_VALID);
    EXPECT_EQ(ResultOf(attend(1)), RC_SUCCESS);
}

TEST_F(QuestRules, TheOnTimeGiftComesOnceInItsWindow)
{
    const auto gift = [](int window) { return Whole(New<P_ON_TIME_STAMINA_REQ>().SetOnTimeStaminaId(window)); };
    MoveToHour(13);
    EXPECT_EQ(ResultOf(gift(2)), RC_CANNOT_BUY_TIME_LIMIT);
    const Account before = client.account();
    const auto gained = Granted<P_ON_TIME_STAMINA_ACK>(gift(1));
    // Each stamina of the pack that the quest's row shows, and nothing else.
    EXPECT_EQ(gained.GainStamina(), 50);
    EXPECT_EQ(gained.GainTitanframeStamina(), 50);
    EXPECT_EQ(client.account().stamina.value, before.stamina.value + 50);
    EXPECT_EQ(client.account().robotStamina.value, before.robotStamina.value + 50);
    EXPECT_EQ(ResultOf(gift(1)), RC_ALREADY_RECV_REWARD);
    // Five hours after 13:00 is 18:00, inside the window that refused the claim earlier in the
    // day.
    local.clock().Advance(TimeSpan::FromHours(5));
    EXPECT_EQ(ResultOf(gift(2)), RC_SUCCESS);
}

TEST_F(QuestRules, ThePushRewardGivesTheServersCountAfterItsWait)
{
    const auto receive = Whole(New<P_PUSH_REWARD_EVENT_RECV_REQ>().SetKestrelId(leader()));
    // The client's 9999 is ignored; the server's count of 10 is answered here and paid later.
    const auto chosen = Granted<P_PUSH_REWARD_EVENT_SELECT_ACK>(
        New<P_PUSH_REWARD_EVENT_SELECT_REQ>().SetKestrelId(leader()).SetItemCount(9999));
    EXPECT_EQ(chosen.ItemCount(), 10);
    EXPECT_EQ(Granted<P_PUSH_REWARD_EVENT_INFO_ACK>(New<P_PUSH_REWARD_EVENT_INFO_REQ>()).KestrelId(), leader());
    EXPECT_EQ(ResultOf(receive), RC_CANNOT_BUY_TIME_LIMIT);

    PassDays(1);
    // The piece is known only from the answer below, so the whole account is copied to compare its
    // count before and after.
    const Account before = client.account();
    const int piece = Granted<P_PUSH_REWARD_EVENT_RECV_ACK>(receive).ItemId();
    EXPECT_EQ(client.account().items[piece], before.items[piece] + 10);
    EXPECT_EQ(ResultOf(receive), RC_NOT_EXIST_REWARD_INFO);
}

} // namespace
} // namespace orvex::server
