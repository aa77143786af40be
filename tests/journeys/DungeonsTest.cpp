#include "foundation/ServerClock.h"
#include "lobby/hub/UILobbyScene.h"
#include "modes/EventDungeonManager.h"
#include "modes/TowerManager.h"
#include "modes/pve/AdventureScene.h"
#include "screens/stages/UIPanelDailyMapSelect.h"
#include "screens/stages/UIPanelEventDungeon.h"
#include "screens/stages/UIPanelSeasonTowerSelect.h"
#include "screens/stages/UIPanelTowerSelect.h"
#include "screens/stages/UIPopupTowerRoulette.h"
#include "server/game/Turn.h"
#include "state/UserManager.h"
#include "tests/support/Journey.h"
#include "tests/support/League.h"
#include "tests/support/PlayerState.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {
namespace {

constexpr int SweepTicket = 1004;
// The sample event dungeon, which starts over daily, its difficulties and the entries of each.
constexpr int EventDungeonId = 1;
constexpr int EventDifficulties = 3;
constexpr int EventEntriesEachDifficulty = 1;
constexpr const char* NoEntriesLeft = "No entries left.";

} // namespace

/// A veteran plays today's day-of-week dungeon and sweeps it, enters the event dungeon, climbs a season tower floor
/// and a tower floor, spins the roulette and looks at the ranking; a day later the next weekday's dungeon is open, and
/// the event dungeon, all of whose difficulties were cleared the day before, is open again from its first.
TEST_F(Journey, Dungeons)
{
    // From the team screen to the result and back to the lobby.
    const auto fight = [&](const std::string& startMethod, PLAY_MODE mode, const std::string& picture) {
        player.Wait(3);
        player.Screenshot("dungeons/" + picture + "-team");
        player.Tap(ByMethod(startMethod));
        EnterBattle("dungeons/" + picture, mode);
        FinishBattle("dungeons/" + picture);
    };
    // After a fresh login the client shows what the server keeps.
    const auto expectTheServersState = [&](const std::string& picture) {
        Launch();
        WaitForLobby();
        player.Wait(1);
        player.Screenshot("dungeons/" + picture);
        server.Settle();
        EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    };
    // The home button, which closes every window over the hub.
    const auto backToLobby = [&] {
        // The hub's own buttons can be tapped only while no window covers them.
        const auto isHub = [&] { return player.CanTap(ByMethod("UILobbyScene.OnClickQuest")); };
        for (const auto* popup : {WindowNames::MISSION_SWEEP_WINDOW_NAME, WindowNames::TOWER_RANKING_WINDOW_NAME}) {
            if (ShownWindow<UIFocusWindow>(popup)) {
                player.Back();
                player.Wait(0.5f);
            }
        }
        if (!isHub())
            player.Tap(ByMethod("UILobbyScene.OnClickHomeButton"));
        player.WaitUntil("the hub", isHub);
        player.Wait(0.5f);
    };
    // After a battle the first tap only fetches the event dungeon's progress.
    const auto openEventDungeon = [&] {
        for (int tap = 0; tap < 2 && !ShownWindow<UIPanelEventDungeon>(WindowNames::EVENT_DUNGEON); ++tap)
            OpenTile("Event dungeon");
        const auto screen = ShownWindow<UIPanelEventDungeon>(WindowNames::EVENT_DUNGEON);
        if (screen)
            player.WaitUntil("the event dungeon's load", [&] { return !screen->isLoading(); });
        player.Wait(1);
        return screen;
    };
    // A tap on an entry hero that the player owns opens the hero, and the back key returns to the screen.
    const auto openOwnedEntryHero = [&](const std::string& screen, const std::string& window) {
        const auto grid = ByField(screen, "m_gridEntryKestrel").Shown();
        ASSERT_EQ(grid.Count(), 1);
        const auto owned = grid[0]->GetComponentsInChildren<UIKestrelIcon>().Find(
            [](const Handle<UIKestrelIcon>& icon) { return icon->IconKestrelID() > 0; });
        ASSERT_TRUE(owned) << screen << " lists no owned hero";
        player.Tap(Target(owned->node()));
        player.WaitFor(ByWindow(WindowNames::CHARACTER_WINDOW_NAME));
        player.Back();
        player.Wait(0.5f);
        EXPECT_TRUE(player.Sees(ByWindow(window)));
    };
    const auto todaysEntries = [&] {
        const int today = int(ServerClock::currentLocalTime().dayOfWeek());
        const auto account = server.AccountOf(userNumber);
        return account.weekdayDungeons.ContainsKey(today) ? account.weekdayDungeons.Get(today).entriesToday : 0;
    };

    EnterGreetedLobby();

    // Today's day-of-week dungeon: one battle, then the sweep that its three stars allow.
    OpenTile("Daily dungeons");
    player.ScreenshotShapes("dungeons/dow");
    const auto dow = ShownWindow<UIPanelDailyMapSelect>(WindowNames::DOW_SELECT_WINDOW_NAME);
    ASSERT_TRUE(dow);
    const int weekday = int(dow->dailyNo());
    player.Tap(ByMethod("UIPanelDailyMapSelect.OnClickStart"));
    player.Wait(1);
    fight("OnClickStartDOW", PLAY_MODE::DAY_OF_WEEK, "dow");
    EXPECT_EQ(todaysEntries(), 1);
    OpenTile("Daily dungeons");
    if (player.CanTap(ByMethod("UIPanelDailyMapSelect.OnClickUseSweep"))) {
        const int tickets = CommonUI::GetUserItemAmount(SweepTicket);
        player.Tap(ByMethod("UIPanelDailyMapSelect.OnClickUseSweep"));
        player.Tap(ByText("Sweep once"));
        server.Settle();
        player.Wait(1);
        player.Screenshot("dungeons/dow-sweep");
        EXPECT_EQ(todaysEntries(), 2);
        EXPECT_EQ(CommonUI::GetUserItemAmount(SweepTicket), tickets - 1);
    }
    EXPECT_EQ(UserManager::GetDowEntryCount(StageDailyDungeonData::DAILY_NO(weekday)), todaysEntries());
    backToLobby();

    // The event dungeon, from its own tile.
    player.WaitFor(ByText("Event dungeon"));
    OpenTile("Event dungeon");
    ASSERT_TRUE(ShownWindow<UIPanelEventDungeon>(WindowNames::EVENT_DUNGEON));
    player.ScreenshotShapes("dungeons/event");
    player.WaitUntil("the entry heroes", [] {
        const auto screen = ShownWindow<UIPanelEventDungeon>(WindowNames::EVENT_DUNGEON);
        return screen && !screen->isLoading();
    });
    player.Wait(1);
    ASSERT_NO_FATAL_FAILURE(openOwnedEntryHero("UIPanelEventDungeon", WindowNames::EVENT_DUNGEON));
    // Entered from its screen: its team takes two heroes from the list, and the fight is the event dungeon's.
    player.Tap(ByMethod("UIPanelEventDungeon.OnClickStart"));
    ASSERT_NO_FATAL_FAILURE(PickFirstHeroes(player, 2));
    fight("OnClickEventDungeon", PLAY_MODE::ENVENT_DUNGEON, "event");

    // Every difficulty cleared today: the last one shows that none has an entry left until tomorrow.
    server.Edit(userNumber, [](server::Turn& turn) {
        server::DungeonProgress& progress = turn.account.eventDungeons.GetOrAdd(EventDungeonId);
        progress.clearedDifficulty = progress.entriesToday = EventDifficulties;
    });
    const auto usedUp = openEventDungeon();
    ASSERT_TRUE(usedUp);
    player.Screenshot("dungeons/event-used-up");
    EXPECT_EQ(usedUp->difficultyTab(), EventDifficulties);
    EXPECT_EQ(EventDungeonManager::Instance()->GetRemainEntryCount(), 0);
    EXPECT_TRUE(player.Sees(ByText(NoEntriesLeft)));
    backToLobby();

    // The running season's first floor, from the list.
    OpenTile("Season tower");
    player.Tap(InWindow(WindowNames::SEASON_TOWER_LIST_WINDOW_NAME, ByMethod("UIPanelSeasonTowerItem.OnClickEnter")));
    player.WaitUntil("no wait", [] { return !GlobalTopUI::isWaiting(); });
    player.ScreenshotShapes("dungeons/season-floors");
    player.Wait(1);
    ASSERT_NO_FATAL_FAILURE(
        openOwnedEntryHero("UIPanelSeasonTowerSelect", WindowNames::SEASON_TOWER_SELECT_WINDOW_NAME));
    player.Tap(ByMethod("UIPanelSeasonTowerSelect.OnClickStart"));
    player.Wait(1);
    fight("OnClickTowerStart", PLAY_MODE::SEASON_TOWER, "season");
    EXPECT_EQ(server.AccountOf(userNumber).seasonTower.floor, 1);

    // The tower's next floor, then its roulette and its ranking.
    OpenTile("Tower");
    player.ScreenshotShapes("dungeons/tower");
    const int floor = TowerManager::Instance()->CurUserStageNo();
    player.Tap(ByMethod("UIPanelTowerSelect.OnClickReady"));
    player.Wait(1);
    fight("OnClickTowerStart", PLAY_MODE::TOWER, "tower");
    EXPECT_EQ(server.AccountOf(userNumber).tower.floor, floor);
    OpenTile("Tower");
    player.Tap(ByMethod("UIPanelTowerSelect.OnClickRoulette"));
    player.Tap(ByMethod("UIPopupTowerRoulette.OnClickStartRoulette"));
    player.WaitFor(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")), 60);
    player.Screenshot("dungeons/roulette");
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    player.Tap(ByMethod("UIPopupTowerRoulette.OnClickClose"));
    player.Tap(ByMethod("UIPanelTowerSelect.OnClickRanking"));
    player.WaitFor(ByField("UITowerRankingItem", "m_txtTopRankerLevelName"));
    player.Wait(1);
    player.ScreenshotShapes("dungeons/ranking");
    backToLobby();
    expectTheServersState("after-login");

    // A day on, the new day's dungeon shows with its entries full again.
    WallClock::Advance(TimeSpan::FromDays(1));
    server.Edit(userNumber, [](server::Turn&) {});
    expectTheServersState("next-day");
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    OpenTile("Daily dungeons");
    player.Screenshot("dungeons/dow-next-day");
    const auto next = ShownWindow<UIPanelDailyMapSelect>(WindowNames::DOW_SELECT_WINDOW_NAME);
    ASSERT_TRUE(next);
    EXPECT_NE(int(next->dailyNo()), weekday);
    EXPECT_EQ(todaysEntries(), 0);
    backToLobby();

    // The event dungeon starts over from its first difficulty, with its entries back.
    const auto nextEvent = openEventDungeon();
    ASSERT_TRUE(nextEvent);
    player.Screenshot("dungeons/event-next-day");
    EXPECT_EQ(nextEvent->difficultyTab(), 1);
    EXPECT_EQ(nextEvent->myDifficulty(), 0);
    EXPECT_EQ(EventDungeonManager::Instance()->GetRemainEntryCount(), EventEntriesEachDifficulty);
    EXPECT_FALSE(player.Sees(ByText(NoEntriesLeft)));
}

} // namespace orvex
