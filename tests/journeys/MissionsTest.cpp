#include "net/OrvexRPGNetwork.h"
#include "screens/stages/MissionSweepItem.h"
#include "screens/stages/UIPanelMissionSelect.h"
#include "screens/stages/UIPopupMissionSweep.h"
#include "server/game/Turn.h"
#include "state/UserManager.h"
#include "tests/support/Journey.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {
namespace {

constexpr int SweepTicket = 1004;
/// The daily quests of the first visit and of three missions.
constexpr int RollCall = 720010001, OnPatrol = 720020001;

const Target SweepButton = ByMethod("UIStageInfo.OnClickUseSweep");

/// From the lobby to the mission map; the first visit of the day first takes the gift that greets the player.
void OpenMissionMap(Driver& player, bool isFirstToday)
{
    if (isFirstToday) {
        player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
        player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    }
    player.Tap(ByText("Adventure"));
    player.WaitFor(SweepButton);
}

int ClearsOf(const server::Account& account)
{
    int clears = 0;
    for (const auto& [id, stage] : account.stages)
        clears += stage.results[0].clears;
    return clears;
}

int SweepRows()
{
    const auto popup = UIWindowManager::Find<UIPopupMissionSweep>(WindowNames::MISSION_SWEEP_WINDOW_NAME);
    return popup ? popup->GetComponentsInChildren<MissionSweepItem>().Count() : 0;
}

} // namespace

/// A veteran sweeps a mastered stage, looks at its harder difficulties, and comes back without stamina.
TEST_F(Journey, Missions)
{
    EnterLobby(EAccount::VETERAN);
    OpenMissionMap(player, true);
    const server::Account before = server.AccountOf(userNumber);
    player.Wait(1);
    player.Screenshot("missions/map");

    // Three runs are three requests in a row, each sent once the one before is answered.
    player.Tap(SweepButton);
    player.Tap(ByText("Sweep ×3"));
    player.WaitUntil("three sweeps", [] { return SweepRows() == 3; });
    player.Wait(1);
    player.Screenshot("missions/sweep");
    const server::Account swept = server.AccountOf(userNumber);
    EXPECT_EQ(ClearsOf(swept), ClearsOf(before) + 3);
    EXPECT_LT(swept.stamina.value, before.stamina.value);
    EXPECT_EQ(CommonUI::GetUserItemAmount(SweepTicket), swept.items.Get(SweepTicket));
    player.Back();

    // A refusal halfway through shows its text, counts no run and ends the series.
    server.Spoil(EPacketID::PID_MISSION_SWEEP_ITEM_REQ, server::EFault::NONE);
    server.Refuse(EPacketID::PID_MISSION_SWEEP_ITEM_REQ, EResultCode::RC_DB_BUSY_RETRY);
    player.Tap(SweepButton);
    player.Tap(ByText("Sweep ×3"));
    player.WaitFor(ByText(OrvexRPGNetwork::GetErrorMsg(EResultCode::RC_DB_BUSY_RETRY)));
    player.Wait(1);
    player.Screenshot("missions/sweep-refused");
    EXPECT_EQ(SweepRows(), 1);
    const server::Account refused = server.AccountOf(userNumber);
    EXPECT_EQ(ClearsOf(refused), ClearsOf(swept) + 1);
    EXPECT_EQ(CommonUI::GetUserItemAmount(SweepTicket), refused.items.Get(SweepTicket));
    player.Tap(ByText("OK"));
    EXPECT_TRUE(player.CanTap(ByText("Sweep once")));
    player.Back();

    // Hard and hell show the same stages; hell is entered with the robot, and swept not at all.
    player.Tap(ByText("Hard"));
    player.WaitUntil("hard", [] {
        const auto map = UIWindowManager::Find<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME);
        return map && map->difficulty() == DIFFICULTY::HARD;
    });
    player.Wait(1);
    player.Screenshot("missions/hard");
    EXPECT_TRUE(player.CanTap(SweepButton));
    player.Tap(ByText("Hell"));
    player.WaitFor(ByField("UIStageInfo", "m_objBtnHellModeStart"));
    player.Wait(1);
    player.Screenshot("missions/hell");
    EXPECT_FALSE(player.Sees(SweepButton));
    // TODO(screens/team): tap the hell start and field the robot in the hell team setting.

    // A robot mission is swept with the robots' stamina.
    player.Back();
    player.Tap(ByText("Robot missions"));
    player.Tap(SweepButton);
    player.Tap(ByText("Sweep once"));
    player.WaitUntil("a robot sweep", [] { return SweepRows() == 1; });
    player.Wait(1);
    player.Screenshot("missions/robot-sweep");
    const server::Account flown = server.AccountOf(userNumber);
    EXPECT_LT(flown.robotStamina.value, refused.robotStamina.value);
    EXPECT_EQ(flown.stamina.value, refused.stamina.value);
    player.Back();

    // The sweeps finished the daily quest of three missions, and its reward is claimed.
    player.Back();
    player.Tap(ByText("Quests"));
    player.Tap(ByText("Daily"));
    player.Wait(1);
    player.Screenshot("missions/quests");
    player.Tap(InWindow(WindowNames::QUEST_RE_WINDOW_NAME, ByText("Claim")));
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    EXPECT_TRUE(UserManager::IsQuestComplete(RollCall) || UserManager::IsQuestComplete(OnPatrol));
    player.Back();

    // Without stamina for a run the map covers the sweep.
    server.Edit(userNumber, [](server::Turn& turn) {
        turn.account.stamina.value = 0;
        turn.account.stamina.time = turn.now;
    });
    Launch();
    WaitForLobby();
    OpenMissionMap(player, false);
    player.Wait(1);
    player.Screenshot("missions/no-stamina");
    EXPECT_FALSE(player.CanTap(SweepButton));
    // TODO(screens/team): start the stage, and meet the shortage popup in the team setting.
}

} // namespace orvex
