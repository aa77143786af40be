/*
 * Plays typical days by sending real requests to the local server, and compares both sides after
 * the reply. A test logs in, sends a request and at once calls ExpectBothChange, which waits for
 * the network to settle; Win does the same for a battle's end. The steps build on each other,
 * since rewards and sweeps need the wins before them.
 */
#include "LoginFixture.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/mission/HellMission.h"
#include "protocol/mission/Mission.h"
#include "protocol/robot/RobotMission.h"
#include "state/GuideQuestManager.h"

namespace orvex {
namespace {

constexpr int FirstStage = 601010000;

/// The client and the server each do their own arithmetic. After every request they must agree.
class PlayAgainstServer : public LoginFixture {
protected:
    server::Account account() { return server.AccountOf(user.userNumber); }

    /// The request that has just been sent changes the account, and the client's state alike.
    void ExpectBothChange(const char* step)
    {
        SCOPED_TRACE(step);
        // Taken while the reply is still to come, so the request must be sent just before this
        // call, with no frames run in between. Both checks below are needed: a request that did
        // nothing would leave the two sides equal and pass the second one alone.
        const PlayerState before = ClientState();
        ASSERT_TRUE(world.RunUntil([&] { return !network->isWaitingAck() && !network->isBusy(); }));
        EXPECT_NE(StateChanges(before, ClientState()), "");
        EXPECT_EQ(StateChanges(ServerState(account()), ClientState()), "");
    }

    /// Stands in for the battle.
    void Win(const char* step, auto request)
    {
        const WireMessage end = server::Completed(request.SetIsWin(true).SetClearGrade(3).BuildPartial());
        const EPacketID id = PacketIdOf(end).value();
        // The reply awaited is the packet whose id is one above the request's.
        network->SendPacketGameAndWait(id, end, EPacketID(ToInt(id) + 1));
        ExpectBothChange(step);
    }

    const int64_t me = user.userNumber;
};

TEST_F(PlayAgainstServer, ANewcomersFirstDay)
{
    LogIn();
    network->SEND_P_INGAME_EVENT_REQ();
    network->SEND_P_ATTENDANCE_REWARD_REQ(me, 1);
    ExpectBothChange("attendance");
    network->SEND_P_ATTENDANCE_REWARD_NEW_RETURN_USER_REQ(me, 1, 1);
    ExpectBothChange("the newcomer's board");
    // The maps are 601010000, 601020000 and 601030000. These wins also complete the guide step and
    // the daily quests claimed below.
    for (int stage = 0; stage < 3; ++stage)
        Win("a mission", P_MISSION_END_REQ::CreateBuilder().SetMapId(FirstStage + 10'000 * stage));
    EXPECT_GT(UserManager::UserLevel().Value(), 2);

    EXPECT_TRUE(GuideQuestManager::Instance()->IsCurrentGuideQuestComplete());
    network->SEND_P_GUIDE_QUEST_REWARD_REQ(me, 1);
    ExpectBothChange("the guide's first step");
    for (const int quest : {720020001, 720010001, 720000001}) {
        EXPECT_TRUE(UserManager::IsQuestWaitReward(quest, true)) << quest;
        network->SEND_P_QUEST_REWARD_REQ(me, quest, 0);
        ExpectBothChange("a daily quest");
    }

    network->SEND_P_MISSION_SWEEP_ITEM_REQ(me, FirstStage, 0);
    ExpectBothChange("a sweep");
    network->SEND_P_KESTREL_GET_REQ(me, 103240000);
    ExpectBothChange("the fourth hero");
    network->SEND_P_SHOP_BUY_REQ(me, 21);
    ExpectBothChange("stamina");
}

TEST_F(PlayAgainstServer, AVeteransOtherModes)
{
    constexpr int WednesdayDungeon = 610000301;
    PrepareAccount();
    LogIn();
    // Read from the server's account, so the hell request names the robot that the server has
    // equipped.
    const int robot = account().equippedRobot;
    Win("hell", P_HELL_MISSION_END_REQ::CreateBuilder().SetMapId(FirstStage).SetTitanframeId(robot).SetUseEnergy(30));
    Win("a robot mission", P_TITANFRAME_MISSION_END_REQ::CreateBuilder().SetMapId(660010001));
    Win("a weekday dungeon", P_DOW_END_REQ::CreateBuilder().SetMapId(WednesdayDungeon));
    // Sweeps the dungeon that was won just above.
    network->SEND_P_DOW_SWEEP_ITEM_REQ(me, WednesdayDungeon);
    ExpectBothChange("its sweep");
    network->SEND_P_TOWER_SWEEP_ITEM_REQ(me, 1);
    ExpectBothChange("a tower sweep");
    network->SEND_P_TOWER_ROULETTE_REQ(me);
    ExpectBothChange("the roulette");
}

} // namespace
} // namespace orvex
