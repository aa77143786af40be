/*
 * Sends mission requests as a client would, then checks both the answer and the account it leaves
 * behind. Start and Win build the requests, Terms reads the expected costs and rewards from the
 * game tables, and Granted, ResultOf and ExpectRefusals examine the answers. The steps inside a
 * test depend on their order, because one shared account carries clears, tickets, entries and
 * stamina from one request to the next. Limits that renew with the day are reached by moving the
 * local clock forward.
 */
#include "protocol/mission/HellMission.h"
#include "protocol/mission/Mission.h"
#include "protocol/robot/Robot.h"
#include "protocol/robot/RobotMission.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

// A fresh account can start First, while Second opens once First has been won.
constexpr int First = 601010000;
constexpr int Second = 601020000;
constexpr int RobotStage = 660010001;
constexpr int SweepTicket = 1004;
constexpr int EntryTicket = 1005;

class MissionRules : public RulesFixture {
protected:
    // Returns the request unfinished, so that a test can overwrite one field before Whole, as
    // Start(First).SetKestrelId1(0) does for an empty team.
    auto Start(int stage, int difficulty = 0)
    {
        auto request = New<P_MISSION_START_REQ>();
        request.SetMapId(stage).SetDifficult(difficulty).SetKestrelId1(leader());
        return request;
    }

    static WireMessage Win(int stage, int difficulty = 0, int grade = 3)
    {
        return Whole(
            New<P_MISSION_END_REQ>().SetMapId(stage).SetDifficult(difficulty).SetIsWin(true).SetClearGrade(grade));
    }

    Row Terms(int stage, int difficulty)
    {
        return local.tables()["CONTENT_STAGE"].Get(stage).Records("m_dicDiffInfo")[difficulty];
    }
};

TEST_F(MissionRules, OnlyAWinIsPaidForAndOnlyTheFirstGivesTheFirstClearReward)
{
    EXPECT_EQ(Granted<P_MISSION_START_ACK>(Start(First)).MapId(), First);
    // IsWin is left unset, so this end counts as a loss. It has to come before the first win,
    // since the checks after it expect untouched stamina and no stage record at all.
    EXPECT_FALSE(Granted<P_MISSION_END_ACK>(New<P_MISSION_END_REQ>().SetMapId(First)).IsWin());
    EXPECT_EQ(client.account().stamina.value, login.Stamina());
    EXPECT_TRUE(client.account().stages.IsEmpty());

    // The first win is a level-up, whose stamina is part of the reported total.
    const auto won = Granted<P_MISSION_END_ACK>(Win(First));
    const int levelUpStamina = local.tables()["CONTENT_USER_EXP"].Get(2).Int("m_iRewardStamina");
    EXPECT_EQ(won.Stamina(), login.Stamina() - Terms(First, 0).Int("m_iEntryStamina") + levelUpStamina);
    EXPECT_EQ(client.account().gold, login.Gold() + won.RewardGold());
    EXPECT_EQ(client.account().exp, Terms(First, 0).Int("m_iRewardUserExp"));
    EXPECT_GT(won.FirstClearRewardCount(), 0);

    // A repeat with grade 1 raises the clear count to 2 but must not lower the best grade of 3.
    EXPECT_EQ(Granted<P_MISSION_END_ACK>(Win(First, 0, 1)).FirstClearRewardCount(), 0);
    const auto record = Granted<P_MISSION_LIST_ACK>(New<P_MISSION_LIST_REQ>()).GetMissionList(0);
    EXPECT_EQ(record.Diff1ClearCount(), 2);
    EXPECT_EQ(record.ClearGrade(), 3);
    Granted<P_MISSION_START_ACK>(Start(Second));
}

TEST_F(MissionRules, RefuseWhatThePlayerIsNotEntitledTo)
{
    // Grade 2 clears First and uses up its first-clear reward, yet stays below the three stars a
    // sweep needs. Several refusals below rest on exactly this state.
    Granted<P_MISSION_END_ACK>(Win(First, 0, 2));
    const auto sweep = [](int stage) { return Whole(New<P_MISSION_SWEEP_ITEM_REQ>().SetMapId(stage)); };
    const auto firstClear = Whole(New<P_MISSION_FIRST_CLEAR_REWARD_REQ>().SetMapId(First));
    // A row may end with an edit of the account that sets up its refusal. The missing-ticket row
    // raises the best grade to 3 first; otherwise the sweep would be refused for its two stars and
    // the ticket would not be tested.
    ExpectRefusals({
        {"unknown stage", Whole(Start(7)), RC_NOT_EXIST_MAP},
        {"unknown difficulty", Win(First, -1), RC_NOT_EXIST_MAP},
        {"hell without a robot", Win(First, 2), RC_NOT_EXIST_MAP},
        {"a robot stage", Whole(Start(RobotStage)), RC_NOT_EXIST_MAP},
        {"locked stage", Whole(Start(601030000)), RC_NOT_ENOUGH_OPEN_CON},
        {"win of a locked difficulty", Win(First, 1), RC_NOT_ENOUGH_OPEN_CON},
        {"empty team", Whole(Start(First).SetKestrelId1(0)), RC_NO_KESTREL_ENTRY},
        {"hero twice", Whole(Start(First).SetKestrelId4(leader())), RC_SAME_KESTREL_ENTRY},
        {"foreign hero", Whole(Start(First).SetKestrelId2(5)), RC_NOT_OWN_KESTREL},
        {"a stranger's help", Whole(Start(First).SetFGuid(3)), RC_NOT_FRIEND},
        {"no stamina", Whole(Start(First)), RC_NOT_ENOUGH_STAMINA, [](Account& a) { a.stamina.value = 1; }},
        {"impossible grade", Win(First, 0, 4), RC_INVALID_PACKET},
        {"sweep of two stars", sweep(First), RC_NOT_ENOUGH_CLEAR_GRADE},
        {"sweep before a clear", sweep(Second), RC_IS_NOT_CLEARED_MAP},
        {"sweep without a ticket", sweep(First), RC_NOT_ENOUGH_MISSION_SWEEP_ITEM,
         [](Account& a) {
             a.stages[First].results[0].bestGrade = 3;
             a.items.Remove(SweepTicket);
         }},
        {"first clear again", firstClear, RC_ALREADY_RECV_REWARD},
        {"reset without a limit", Whole(New<P_MISSION_ENTRY_INIT_REQ>().SetMapId(First)), RC_NOT_ENABLE_INIT_MISSION},
        {"foreign robot", Whole(New<P_TITANFRAME_MISSION_START_REQ>().SetMapId(RobotStage)), RC_NOT_OWN_TITANFRAME},
        {"foreign robot summoned", Whole(New<P_TITANFRAME_SUMMON_REQ>().SetId(303200000)), RC_NOT_OWN_TITANFRAME},
    });

    // With the mark at 2 the reward can be claimed separately. The claim has to change the mark,
    // or the same message would be paid a second time.
    Edit([](Turn& turn) { turn.account.stages[First].results[0].firstClearReward = 2; });
    EXPECT_GT(Granted<P_MISSION_FIRST_CLEAR_REWARD_ACK>(firstClear).RewardCount(), 0);
    EXPECT_EQ(ResultOf(firstClear), RC_ALREADY_RECV_REWARD);
}

TEST_F(MissionRules, TheDailyLimitYieldsToATicketAResetOrTheNextDay)
{
    BecomeVeteran();
    Edit([](Turn& turn) { turn.account.items.Set(EntryTicket, 1); });
    const auto sweep = Whole(New<P_MISSION_SWEEP_ITEM_REQ>().SetMapId(First).SetDifficult(1));
    const auto reset = Whole(New<P_MISSION_ENTRY_INIT_REQ>().SetMapId(First).SetDifficult(1));
    // The limit comes from the table, so the loop runs as often as the row allows. The used items
    // must be one sweep ticket and nothing else, which shows that the entry ticket is left alone
    // while daily entries remain.
    const auto useUpEntries = [&] {
        for (int run = 0; run < Terms(First, 1).Int("m_iEntryLimitCount"); ++run)
            EXPECT_EQ(Granted<P_MISSION_SWEEP_ITEM_ACK>(sweep).UseItemListList(), List{MakeItem(SweepTicket, 1)});
    };

    EXPECT_EQ(ResultOf(reset), RC_EXIST_ENTRY_COUNT);
    useUpEntries();
    EXPECT_EQ(Granted<P_MISSION_END_ACK>(Win(First, 1)).UseItemListList(), List{MakeItem(EntryTicket, 1)});
    EXPECT_EQ(ResultOf(Start(First, 1)), RC_NOT_ENOUGH_ENTRY_COUNT);

    const int firstPrice = Granted<P_MISSION_ENTRY_INIT_ACK>(reset).Price().PriceCount();
    useUpEntries();
    const auto second = Granted<P_MISSION_ENTRY_INIT_ACK>(reset);
    EXPECT_GT(second.Price().PriceCount(), firstPrice);
    EXPECT_EQ(second.ResetCount(), 2);
    // The entries are spent again so that the start below can succeed through the change of day
    // alone.
    useUpEntries();
    PassDays(1);
    EXPECT_EQ(ResultOf(Start(First, 1)), RC_SUCCESS);
}

TEST_F(MissionRules, AFriendsHeroHelpsOnceAndThenRests)
{
    BecomeVeteran();
    const auto started = Granted<P_MISSION_START_ACK>(Start(First).SetFGuid(12));
    EXPECT_EQ(started.FGuid(), 12);
    EXPECT_EQ(started.HelperTime(), local.clock().now());
    EXPECT_EQ(ResultOf(Start(First).SetFGuid(12)), RC_HELPER_USE_TIME);
    PassDays(1);
    EXPECT_EQ(ResultOf(Start(First).SetFGuid(12)), RC_SUCCESS);
}

TEST_F(MissionRules, HellTakesTheRobotsEnergyEvenInALoss)
{
    BecomeVeteran();
    const int robot = client.account().equippedRobot;
    const auto start =
        Whole(New<P_HELL_MISSION_START_REQ>().SetMapId(First).SetKestrelId1(leader()).SetTitanframeId(robot));
    const auto summon = Whole(New<P_HELL_MISSION_TITANFRAME_SUMMON_REQ>().SetTitanframeId(robot));
    const auto end = [&](bool isWin, int energy) {
        return Granted<P_HELL_MISSION_END_ACK>(
            New<P_HELL_MISSION_END_REQ>().SetMapId(First).SetTitanframeId(robot).SetIsWin(isWin).SetUseEnergy(energy));
    };

    EXPECT_EQ(Granted<P_HELL_MISSION_START_ACK>(start).TitanframeId(), robot);
    EXPECT_EQ(end(true, -50).RewardGold(), Terms(First, 2).Int("m_iRewardGold"));
    // A negative use must not lift the energy above 100: after the reported -50, a use of 90
    // leaves 10, and a further 90 stops at 0 instead of -80.
    EXPECT_EQ(end(false, 90).TitanframeEnergy(), 10);
    EXPECT_EQ(Granted<P_HELL_MISSION_TITANFRAME_SUMMON_ACK>(summon).TitanframeEnergy(), 10);
    // Energy of 10 is still enough to summon the robot but too little to start; the summon is
    // refused once the energy is at 0.
    EXPECT_EQ(ResultOf(start), RC_NOT_ENOUGH_ENTRY_CONDITION);
    EXPECT_EQ(end(false, 90).TitanframeEnergy(), 0);
    EXPECT_EQ(ResultOf(summon), RC_NOT_ENOUGH_TF_SUMMON_COUNT);
}

TEST_F(MissionRules, RobotMissionsTakeRobotStamina)
{
    BecomeVeteran();
    // A copy taken before the start, so the difference covers start and end together: the pair
    // costs the entry stamina once.
    const Account before = client.account();
    const int cost = Terms(RobotStage, 0).Int("m_iEntryStamina");
    Granted<P_TITANFRAME_MISSION_START_ACK>(
        New<P_TITANFRAME_MISSION_START_REQ>().SetMapId(RobotStage).SetTitanframeId(before.equippedRobot));
    const auto won =
        Granted<P_TITANFRAME_MISSION_END_ACK>(New<P_TITANFRAME_MISSION_END_REQ>().SetMapId(RobotStage).SetIsWin(true));
    EXPECT_EQ(won.TitanframeStamina(), before.robotStamina.value - cost);
    EXPECT_EQ(won.Stamina(), before.stamina.value);

    const auto sweep = Whole(New<P_TITANFRAME_MISSION_SWEEP_ITEM_REQ>().SetMapId(RobotStage));
    Granted<P_TITANFRAME_MISSION_SWEEP_ITEM_ACK>(sweep);
    EXPECT_EQ(Granted<P_TITANFRAME_MISSION_SWEEP_ITEM_ACK>(sweep).TitanframeStamina(),
              won.TitanframeStamina() - 2 * cost);
    Granted<P_TITANFRAME_MISSION_ENTRY_INIT_ACK>(New<P_TITANFRAME_MISSION_ENTRY_INIT_REQ>().SetMapId(RobotStage));
    EXPECT_EQ(client.account().stages[RobotStage].results[0].entriesToday, 0);
}

} // namespace
} // namespace orvex::server
