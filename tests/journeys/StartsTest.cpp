#include "battle/actors/ActorManager.h"
#include "modes/pve/AdventureScene.h"
#include "modes/pvp/ArenaScene.h"
#include "modes/raid/RaidScene.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "tests/support/AnsweredRequests.h"
#include "tests/support/Journey.h"
#include "tests/support/League.h"
#include "tests/support/PlayerState.h"
#include "tests/support/RaidingGuild.h"
#include "ui/GlobalTopUI.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

/// A battle's start button, the way to it from the hub, and the request that it sends.
struct StartCase {
    const char* name;
    std::function<void(Driver&)> toTheTeam;
    Target start;
    EPacketID request;
    /// The scene of the battle, and whether its fight, or its placing, has begun there.
    const char* scene;
    std::function<bool()> begun;
    /// What the account has besides the veteran's.
    std::function<void(server::Turn&)> account = {};
};

/// Whether the battle against monsters of that mode is fought.
std::function<bool()> Fighting(PLAY_MODE mode)
{
    return
        [mode] { return AdventureScene::playMode() == mode && AdventureScene::playStatus() == PLAY_STATUS::FIGHTING; };
}

constexpr const char* Adventure = GameConstants::SCENE_NAME_ADVENTURE;

void PrintTo(const StartCase& start, std::ostream* out)
{
    *out << start.name;
}

void UntilNoWait(Driver& player)
{
    player.WaitUntil("no wait", [] { return !GlobalTopUI::isWaiting(); });
    player.Wait(1);
}

/// The hub's tile with that text, scrolled into view and tapped.
void OpenTile(Driver& player, const char* text)
{
    player.ScrollTo(ByText(text));
    player.Tap(ByText(text));
    UntilNoWait(player);
}

const StartCase StartCases[] = {
    {"Tower",
     [](Driver& player) {
         OpenTile(player, "Tower");
         player.Tap(ByMethod("UIPanelTowerSelect.OnClickReady"));
     },
     ByMethod("UIPanelTeamSet.OnClickTowerStart"), EPacketID::PID_TOWER_START_REQ, Adventure,
     Fighting(PLAY_MODE::TOWER)},
    {"SeasonTower",
     [](Driver& player) {
         OpenTile(player, "Season tower");
         player.Tap(
             InWindow(WindowNames::SEASON_TOWER_LIST_WINDOW_NAME, ByMethod("UIPanelSeasonTowerItem.OnClickEnter")));
         UntilNoWait(player);
         player.Tap(ByMethod("UIPanelSeasonTowerSelect.OnClickStart"));
     },
     ByMethod("UIPanelTeamSet.OnClickTowerStart"), EPacketID::PID_SEASON_TOWER_START_REQ, Adventure,
     Fighting(PLAY_MODE::SEASON_TOWER)},
    {"Mission",
     [](Driver& player) {
         player.Tap(ByText("Adventure"));
         player.Tap(ByMethod("UIStageInfo.OnClickStart"));
     },
     ByMethod("UIPanelTeamSet.OnClickStartMission"), EPacketID::PID_MISSION_START_REQ, Adventure,
     Fighting(PLAY_MODE::MISSION)},
    {"DayOfWeekDungeon",
     [](Driver& player) {
         OpenTile(player, "Daily dungeons");
         player.Tap(ByMethod("UIPanelDailyMapSelect.OnClickStart"));
     },
     ByMethod("UIPanelTeamSet.OnClickStartDOW"), EPacketID::PID_DOW_START_REQ, Adventure,
     Fighting(PLAY_MODE::DAY_OF_WEEK)},
    {"EventDungeon",
     [](Driver& player) {
         OpenTile(player, "Event dungeon");
         player.Tap(ByMethod("UIPanelEventDungeon.OnClickStart"));
         PickFirstHeroes(player, 2);
     },
     ByMethod("UIPanelTeamSet.OnClickEventDungeon"), EPacketID::PID_EVENT_DUNGEON_START_REQ, Adventure,
     Fighting(PLAY_MODE::ENVENT_DUNGEON)},
    {"League",
     [](Driver& player) {
         OpenTile(player, "League");
         ChooseRewardHero(player);
         player.Tap(ByText("Find opponents"));
         player.TapFirstOnceSettled(InWindow(WindowNames::DIM_WAR_MATCH_WINDOW_NAME, ByText("Fight")));
         FillTeam(player, AdventureDeck::SIZE);
     },
     InWindow(WindowNames::TEAM_SETTING_WINDOW_NAME, ByMethod("OnClickStart")), EPacketID::PID_DIM_WAR_START_REQ,
     GameConstants::SCENE_NAME_ARENA, [] { return ArenaScene::playStatus() == ArenaScene::PLAY_STATUS::POSITIONING; }},
    {"GuildRaid",
     [](Driver& player) {
         player.ScrollTo(ByMethod("UILobbyScene.OnClickGuildRaid"));
         player.Tap(ByMethod("UILobbyScene.OnClickGuildRaid"));
         UntilNoWait(player);
         player.TapFirstOnceSettled(ByMethod("UIPanelGuildRaid.OnClickRaidSlot"));
         player.Tap(ByMethod("UIPanelGuildRaidReady.OnClickRaidReady"));
         player.WaitFor(ByMethod("UIPanelTeamSet.OnClickStartGuildRaid"));
         PickFirstHeroes(player, AdventureDeck::SIZE);
     },
     ByMethod("UIPanelTeamSet.OnClickStartGuildRaid"), EPacketID::PID_GUILD_RAID_START_REQ,
     GameConstants::SCENE_NAME_RAID, [] { return RaidScene::playStatus() == RaidScene::PLAY_STATUS::FIGHTING; },
     [](server::Turn& turn) {
         constexpr int Boss = 2;
         constexpr int64_t BossHealth = 400'000;
         FoundGuild(turn, "Ember Wardens", [&](server::Guild& guild) {
             guild.raidStamina = 40;
             OpenRaid(guild.raids[0], turn.now, Boss, BossHealth);
         });
     }},
};

class BattleStarts : public Journey, public testing::WithParamInterface<StartCase> {
protected:
    /// From the hub to the start button, which has settled there; from then on the server's starts are counted.
    Vector2 ReachTheStart()
    {
        EnterGreetedLobby(GetParam().account);
        Screen::Resize(1280, 720);
        GetParam().toTheTeam(player);
        const auto button = player.WaitFor(GetParam().start);
        player.Wait(1);
        server.WatchAnswers([this](EPacketID request) {
            AnsweredRequests::Note(request);
            m_starts += request == GetParam().request;
        });
        return Canvas::ScreenRectOf(*button).center();
    }

    /// The battle has begun with its party, and the server has been asked for it once.
    void ExpectOneBattle(const std::string& picture)
    {
        WaitForScene(GetParam().scene);
        player.WaitUntil("the battle", GetParam().begun);
        player.Wait(2);
        player.Screenshot("starts/" + picture + "-" + GetParam().name);
        server.Settle();
        server.WatchAnswers(&AnsweredRequests::Note);
        EXPECT_FALSE(ActorManager::partyMembers().IsEmpty()) << "the battle has no party";
        EXPECT_EQ(m_starts, 1) << "the server was asked for " << m_starts << " starts";
        EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    }

private:
    int m_starts = 0;
};

/// Start tapped twice, as a finger that bounces does, and the window widened to an ultrawide one while the battle
/// loads: the server is asked for one start, which takes its price once, and the battle begins with its party. The
/// tower's and the season tower's second tap, four frames after the first, paid the floor again and entered it again,
/// and the second entry's loading screen loaded the battle's scene anew under the running battle: a black world with
/// no party, and a clock that counted on; the guild raid's fought on in a black world without its ground.
TEST_P(BattleStarts, TappedTwiceBeginOneBattleThroughALiveResize)
{
    // Between the two releases: the reply to the first start has come, and the team screen is still up.
    constexpr int FramesBetweenTaps = 3;
    constexpr int FramesBeforeTheResize = 2;
    const Vector2 start = ReachTheStart();
    player.TapAt(start);
    player.Step(FramesBetweenTaps);
    player.TapAt(start);
    player.Step(FramesBeforeTheResize);
    Screen::Resize(2560, 1080);
    ExpectOneBattle("tapped-twice");
}

/// Start tapped on and on while its reply is slow to come, under the network's wait and then as the reply has come:
/// the server is asked for one start. A tap after the taps' gate had opened again, in the frames between the reply and
/// the loading screen, was asked for and paid again.
TEST_P(BattleStarts, TappedOnUnderASlowReplyBeginOneBattle)
{
    constexpr int TapsUnderTheWait = 10;
    constexpr int FramesBetweenTapsUnderTheWait = 8;
    constexpr int TapsAfterTheReply = 4;
    const Vector2 start = ReachTheStart();
    // The server answers nothing for a second and a half.
    const std::function<void()> serverFrame = world.beforeFrame;
    world.beforeFrame = nullptr;
    for (int tap = 0; tap < TapsUnderTheWait; ++tap) {
        player.TapAt(start);
        player.Step(FramesBetweenTapsUnderTheWait);
    }
    world.beforeFrame = serverFrame;
    for (int tap = 0; tap < TapsAfterTheReply; ++tap)
        player.TapAt(start);
    ExpectOneBattle("tapped-on");
}

INSTANTIATE_TEST_SUITE_P(Starts, BattleStarts, testing::ValuesIn(StartCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvex
