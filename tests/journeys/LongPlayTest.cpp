#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarManager.h"
#include "foundation/Observable.h"
#include "lobby/hub/UILobbyScene.h"
#include "modes/pve/AdventureScene.h"
#include "modes/pvp/ArenaScene.h"
#include "platform/render/Graphics.h"
#include "platform/runtime/Event.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Node.h"
#include "server/game/Guilds.h"
#include "server/game/Turn.h"
#include "state/AdventureDeck.h"
#include "tests/support/GameContent.h"
#include "tests/support/Journey.h"
#include "tests/support/League.h"
#include "tests/support/RaidingGuild.h"
#include "ui/UIFocusWindow.h"
#include "ui/WindowNames.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace orvex {
namespace {

constexpr float BattleSeconds = 400;
/// Three rounds of every mode: one that opens every screen, loads every asset and fills every cache, one that makes
/// the level, and one that is held to it, in under a minute of the dev build and four of the sanitized one.
/// scripts/long-play asks for 50 and 10.
constexpr int DefaultBattles = 33;
constexpr int DefaultLogOuts = 3;
/// Long enough for the level-up and quest banners to have gone.
constexpr float BannerSeconds = 5;
constexpr int MaxStamina = 100;
constexpr int RaidBoss = 2;
constexpr int64_t RaidBossHealth = 100'000'000;
constexpr int RaidStamina = 40;
constexpr int LeagueOpponents = 3;

int64_t FromEnvironment(const char* name, int64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoll(text, nullptr, 10) : fallback;
}

/// What a leak makes grow, taken in the lobby with nothing in flight.
struct Census {
    int objects = Object::liveCount();
    int nodes = Node::liveCount();
    int assets = Asset::liveCount();
    int listeners = AnyEvent::heldCount() + AnyObservable::heldCount();
};

std::string Describe(const Census& census)
{
    return Format("{0} objects, {1} nodes, {2} assets, {3} listeners", census.objects, census.nodes, census.assets,
                  census.listeners);
}

/// The least of each count over `count` censuses from `first` on.
Census LeastOf(const List<Census>& censuses, int first, int count)
{
    Census least = censuses[first];
    for (int at = first + 1; at < first + count; ++at) {
        least.objects = Math::Min(least.objects, censuses[at].objects);
        least.nodes = Math::Min(least.nodes, censuses[at].nodes);
        least.assets = Math::Min(least.assets, censuses[at].assets);
        least.listeners = Math::Min(least.listeners, censuses[at].listeners);
    }
    return least;
}

/// What a lobby that is warm may hold beyond its first level, and no leak can stay under for long: a few objects for
/// what a level-up adds to the hub (25 at level 41) and the skills that the last battle's meter holds; two nodes for
/// the singletons that a rare situation makes for good on first use (the first battle with a hidden skill makes
/// one), which may come as late as the second round; and a few of the listeners that a list drops only when it next
/// changes. Over 50 battles of every mode the levels of the listeners lay between 245 and 268 without growing; two
/// listeners left by each battle exceed their slack by the third round, and one by the fourth, which the 50 battles
/// of scripts/long-play reach. Assets have none.
constexpr Census Slack{.objects = 40, .nodes = 2, .assets = 0, .listeners = 16};

void ExpectLevel(const Census& now, const Census& warm)
{
    SCOPED_TRACE(Describe(now) + ", and once warm " + Describe(warm));
    EXPECT_LE(now.objects, warm.objects + Slack.objects);
    EXPECT_LE(now.nodes, warm.nodes + Slack.nodes);
    EXPECT_LE(now.assets, warm.assets + Slack.assets);
    EXPECT_LE(now.listeners, warm.listeners + Slack.listeners);
}

/// A kilobyte figure of this process from /proc/self/status, such as "VmHWM".
long StatusKilobytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":"))
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    }
    return 0;
}

/// A player who comes back to the game day after day and plays every mode in turn, each from the hub to its result
/// and back, now and then logging out and in again the next day. After each round of modes the hub holds as many
/// objects, nodes, assets and listeners as it did once it was warm.
///
/// `ORVEX_LONG_PLAY_BATTLES` and `ORVEX_LONG_PLAY_LOGOUTS` ask for a longer run. `ORVEX_LONG_PLAY_FIGURES` names a
/// file that gets a line of memory figures after each battle (scripts/long-play reads it); the game is then drawn
/// once a second, as a window would draw it, so that the figures hold what the renderer keeps.
class LongPlay : public Journey {
protected:
    static constexpr int FramesBetweenDrawings = 60;

    ~LongPlay() override
    {
        if (m_figures)
            world.beforeFrame = m_formerBeforeFrame;
    }

    void DrawNowAndThen()
    {
        m_formerBeforeFrame = world.beforeFrame;
        world.beforeFrame = [this] {
            if (m_formerBeforeFrame)
                m_formerBeforeFrame();
            if (++m_framesSinceDrawing >= FramesBetweenDrawings) {
                m_framesSinceDrawing = 0;
                Graphics::DrawFrame();
            }
        };
    }

public:
    // The modes, each by the taps of its journey from the hub to its result and back to the lobby.

    void PlayNormalMission()
    {
        player.Tap(ByText("Adventure"));
        player.WaitFor(ByMethod("UIStageInfo.OnClickStart"));
        player.Tap(ByText("Normal"));
        player.Wait(0.5f);
        player.Tap(ByMethod("UIStageInfo.OnClickStart"));
        TapOnceShown(ByMethod("OnClickStartMission"));
        FightToTheResult(PLAY_MODE::MISSION, DIFFICULTY::NORMAL);
    }

    void PlayHellMission()
    {
        ChooseFirstHellStage();
        player.Tap(ByMethod("UIStageInfo.OnClickStart"));
        TapOnceShown(ByMethod("UIPanelHellModeTeamSet.OnClickStart"));
        FightToTheResult(PLAY_MODE::MISSION, DIFFICULTY::HELL);
    }

    void PlayRobotMission()
    {
        player.Tap(ByText("Robot missions"));
        TapOnceShown(ByMethod("UIStageInfo.OnClickStart"));
        TapOnceShown(ByMethod("UIPanelTeamSetSeries.OnClickStart"));
        FightToTheResult(PLAY_MODE::TITANFRAME_MISSION);
    }

    void PlayWeekdayDungeon()
    {
        OpenTile("Daily dungeons");
        FightFromTheTeamScreen("UIPanelDailyMapSelect.OnClickStart", "OnClickStartDOW", PLAY_MODE::DAY_OF_WEEK);
    }

    void PlayEventDungeon()
    {
        OpenTile("Event dungeon");
        // The client counts a cleared tier's entries as used until its own daily reset, which a new day on the
        // server does not always bring: such a visit is no battle.
        if (player.Sees(ByText("No entries left."))) {
            m_hasFought = false;
            return;
        }
        player.Tap(ByMethod("UIPanelEventDungeon.OnClickStart"));
        player.WaitFor(ByMethod("OnClickEventDungeon"));
        FillTeam(player, 2);
        player.Tap(ByMethod("OnClickEventDungeon"));
        FightToTheResult(PLAY_MODE::ENVENT_DUNGEON);
    }

    void PlaySeasonTower()
    {
        OpenTile("Season tower");
        player.Tap(
            InWindow(WindowNames::SEASON_TOWER_LIST_WINDOW_NAME, ByMethod("UIPanelSeasonTowerItem.OnClickEnter")));
        TapOnceShown(ByMethod("UIPanelSeasonTowerSelect.OnClickStart"));
        TapOnceShown(ByMethod("OnClickTowerStart"));
        FightToTheResult(PLAY_MODE::SEASON_TOWER);
    }

    void PlayTower()
    {
        OpenTile("Tower");
        FightFromTheTeamScreen("UIPanelTowerSelect.OnClickReady", "OnClickTowerStart", PLAY_MODE::TOWER);
    }

    /// Into the league's lobby; its first visit of a week chooses the week's reward hero, and the first of all sets
    /// the defence team.
    void OpenLeague()
    {
        OpenTile("League");
        player.WaitUntil("the league's lobby", [&] {
            return player.Sees(ByText("Find opponents")) ||
                   player.Sees(ByWindow(WindowNames::DIM_WAR_REWARD_SELECT_POPUP_NAME)) ||
                   player.Sees(ByWindow(WindowNames::DIM_WAR_SEASON_REWARD_NAME));
        });
        // A new week first pays the last one.
        if (player.Sees(ByWindow(WindowNames::DIM_WAR_SEASON_REWARD_NAME))) {
            TapOnceShown(InWindow(WindowNames::DIM_WAR_SEASON_REWARD_NAME, ByText("OK")));
            player.WaitFor(ByWindow(WindowNames::DIM_WAR_REWARD_SELECT_POPUP_NAME));
        }
        if (player.Sees(ByWindow(WindowNames::DIM_WAR_REWARD_SELECT_POPUP_NAME)))
            ChooseRewardHero(player);
        player.WaitFor(ByText("Find opponents"));
        player.Wait(1);
        if (DimWarManager::Instance()->GetDefenceDeck()->charUIDs().Contains(0)) {
            player.Tap(ByText("Defence team"));
            FillTeam(player, AdventureDeck::SIZE);
            player.Back();
            server.Settle();
            player.Wait(1);
        }
    }

    void PlayLeague()
    {
        OpenLeague();
        player.Tap(ByText("Find opponents"));
        const Target fight = InWindow(WindowNames::DIM_WAR_MATCH_WINDOW_NAME, ByText("Fight"));
        player.WaitFor(fight);
        player.Wait(1);
        // A beaten opponent is not fought again; once all three are, the list is refreshed.
        if (!FirstUnbeatenOpponent()) {
            player.Tap(ByMethod("UIPanelDimWarMatch.OnClickRefresh"));
            player.Wait(0.5f);
            if (player.CanTap(ByMethod("UIPopup.OnClickYesEvent")))
                player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
            server.Settle();
            player.WaitUntil("new opponents", [&] { return FirstUnbeatenOpponent() != 0; });
            player.Wait(1);
        }
        player.Tap(fight.Shown()[FirstUnbeatenOpponent() - 1]);
        player.WaitFor(InWindow(WindowNames::TEAM_SETTING_WINDOW_NAME, ByMethod("OnClickStart")));
        FillTeam(player, AdventureDeck::SIZE);
        player.Tap(InWindow(WindowNames::TEAM_SETTING_WINDOW_NAME, ByMethod("OnClickStart")));
        FightLeague(player, false, [] { EXPECT_EQ(ArenaScene::playMode(), ArenaScene::PLAY_MODE::DIMENSION_WAR); });
        WaitForLobby();
    }

    /// The number of the first opponent offered that the player has not beaten, from 1; 0 for none.
    static int FirstUnbeatenOpponent()
    {
        for (int enemyNo = 1; enemyNo <= LeagueOpponents; ++enemyNo) {
            const auto enemy = DimWarManager::Instance()->GetEnemyUser(enemyNo);
            if (enemy && enemy->enemyState() != EDimWarEnemyState::DES_BATTLE_WIN)
                return enemyNo;
        }
        return 0;
    }

    /// The defence team placed on the arena and saved.
    void PlaceDefenceOnTheArena()
    {
        OpenLeague();
        player.Tap(ByText("Defence team"));
        TapOnceShown(ByMethod("UIPanelDimWarTeam.OnClickPositionSetting"));
        WaitForScene(GameConstants::SCENE_NAME_ARENA);
        EXPECT_EQ(ArenaScene::playMode(), ArenaScene::PLAY_MODE::DWAR_POSITIONING);
        TapOnceShown(ByMethod("UIArenaPositioningHUD.OnClickSave"));
        player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
        WaitForLobby();
    }

    void PlayRift()
    {
        OpenTile("Rift");
        const Target enter = InWindow(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME, ByText("Enter"));
        const Target reward = InWindow(WindowNames::DIM_RIFT_REWARD_POPUP_NAME, ByMethod("OnClickConfirm"));
        player.WaitUntil("the rifts", [&] { return player.Sees(enter) || player.Sees(reward); });
        // A new rift first pays the last one.
        if (player.Sees(reward)) {
            TapOnceShown(reward);
            player.Wait(1);
            while (player.CanTap(ByText("OK"))) {
                player.Tap(ByText("OK"));
                player.Wait(1);
            }
        }
        player.TapFirstOnceSettled(enter);
        player.WaitUntil("the rift's opponents", [] { return !DimRiftManager::Instance()->listEnemies().IsEmpty(); });
        player.Wait(1);
        player.Tap(ByMethod("OnClickStartBattle"));
        player.Wait(1);
        // Opponents offered before the rift began again are refused, and new ones are found.
        if (player.Sees(ByText("Your team's power has changed. New opponents will be found."))) {
            player.Tap(ByText("OK"));
            server.Settle();
            player.Wait(2);
            TapOnceShown(ByMethod("OnClickStartBattle"));
            player.Wait(1);
        }
        AnswerYesIfAsked(player);
        WaitForArenaResult(player, "UIPanelDimRiftResult.OnClickContinue");
        EXPECT_EQ(ArenaScene::playMode(), ArenaScene::PLAY_MODE::DIM_RIFT);
        TapOnceShown(ByMethod("UIPanelDimRiftResult.OnClickContinue"));
        WaitForLobby();
    }

    void PlayGuildRaid()
    {
        player.ScrollTo(ByMethod("UILobbyScene.OnClickGuildRaid"));
        player.Tap(ByMethod("UILobbyScene.OnClickGuildRaid"));
        TapOnceShown(ByMethod("UIPanelGuildRaid.OnClickRaidSlot"));
        TapOnceShown(ByMethod("UIPanelGuildRaidReady.OnClickRaidReady"));
        player.WaitFor(ByMethod("UIPanelTeamSet.OnClickStartGuildRaid"));
        player.Wait(1);
        FillTeam(player, AdventureDeck::SIZE);
        StartGuildRaidOnAuto();
        player.WaitFor(ByMethod("UIRaidPanel.OnClickExit"), BattleSeconds);
        TapOnceShown(ByMethod("UIRaidPanel.OnClickExit"));
        WaitForLobby();
    }

protected:
    /// From a mode's own window: `toTeam` opens its team screen, whose `start` begins the fight.
    void FightFromTheTeamScreen(const std::string& toTeam, const std::string& start, PLAY_MODE mode)
    {
        player.Tap(ByMethod(toTeam));
        TapOnceShown(ByMethod(start));
        FightToTheResult(mode);
    }

    /// From the start on a team screen to the result, and back to the lobby.
    void FightToTheResult(PLAY_MODE mode, std::optional<DIFFICULTY> difficulty = std::nullopt)
    {
        WaitForBattle();
        EXPECT_EQ(AdventureScene::playMode(), mode);
        if (difficulty)
            EXPECT_EQ(AdventureScene::currentMapDifficulty(), ToInt(*difficulty));
        player.WaitUntil("the result", &IsBattleResultShown, BattleSeconds);
        player.Wait(3);
        player.Tap(ByMethod("UIPanelResult.OnClickLobby"));
        WaitForLobby();
    }

    /// The window that holds it has come in and has what it shows.
    void TapOnceShown(const Target& target)
    {
        player.WaitFor(target);
        player.Wait(1);
        player.Tap(target);
    }

    /// The home button, or the back key where there is none, until the hub's own buttons can be tapped.
    void BackToHub()
    {
        const auto isHub = [&] { return player.CanTap(ByMethod("UILobbyScene.OnClickQuest")); };
        for (int tries = 0; tries < 8 && !isHub(); ++tries) {
            if (player.CanTap(ByMethod("UILobbyScene.OnClickHomeButton")))
                player.Tap(ByMethod("UILobbyScene.OnClickHomeButton"));
            else
                player.Back();
            player.Wait(1);
        }
        player.WaitUntil("the hub", isHub);
        AnswerGreetings();
    }

    void LogOutAndIn()
    {
        player.Tap(ByMethod("UILobbyScene.OnClickOption"));
        player.Tap(ByText("Account"));
        player.Tap(ByText("Log out"));
        // The player comes back the next day.
        WallClock::Advance(TimeSpan::FromDays(1));
        player.Tap(player.WaitFor(ByText("Play as a guest")));
        WaitForLobby();
        AnswerGreetings();
    }

    /// Answers the lobby's greetings and lets the lobby settle.
    void AnswerGreetings()
    {
        orvex::AnswerGreetings(player);
        player.Wait(BannerSeconds);
        server.Settle();
    }

    /// Stamina for the next battle, heroes fit for the raid and a guild boss that stands: more than a day of play uses
    /// up, so that a day can hold any number of battles. The entries of the day's dungeons and towers come back with
    /// the next day.
    void Refill()
    {
        server.Edit(userNumber, [](server::Turn& turn) {
            server::Account& account = turn.account;
            account.stamina = account.robotStamina = {MaxStamina, turn.now};
            for (auto& [id, hero] : account.heroes)
                hero.raidHealth = server::Hero::FullRaidHealth;
            if (account.guild == 0)
                return;
            server::Guilds guilds(turn);
            server::Guild guild = guilds.Get(account.guild);
            OpenRaid(guild.raids[0], turn.now, RaidBoss, RaidBossHealth);
            guild.raids[0].isScored = false;
            guild.raidStamina = RaidStamina;
            guilds.Save(guild);
        });
    }

    /// A guild of the player's own, old enough for its raid; `Refill` puts a boss in its first raid slot.
    void FoundGuild()
    {
        server.Edit(userNumber, [](server::Turn& turn) { orvex::FoundGuild(turn, "Long Road"); });
    }

    /// A line of figures after a battle: the battle, the heap in use (bytes), the resident set and its peak (kB), and
    /// the round of modes that the battle belongs to.
    ///
    /// The heap after a battle depends on its mode by a fifth (after a league battle the lobby keeps the league's
    /// windows, after a hell mission little), so one battle's figure cannot be held against another's: the growth
    /// is the median of the last round's worth of battles against the median of the second round. The first round is
    /// left out, as the software renderer compiles the shaders of each mode and fills its cache of them at the mode's
    /// first battle, and the game fills its own caches: until every mode has been played once, the heap climbs by
    /// what is new, not by what leaks. A leak still grows every mode's figure, and so the median.
    void WriteFigures(int battle, int round)
    {
        if (!m_figures)
            return;
        // What the program holds: the chunks in use in the arenas, and the blocks mapped on their own.
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(m_figures, "%d %zu %ld %ld %d\n", battle, heap.uordblks + heap.hblkhd, StatusKilobytes("VmRSS"),
                     StatusKilobytes("VmHWM"), round);
        std::fflush(m_figures);
    }

    std::FILE* m_figures = nullptr;
    std::function<void()> m_formerBeforeFrame;
    int m_framesSinceDrawing = 0;
    /// Whether the last mode came to a battle.
    bool m_hasFought = true;
};

struct Mode {
    const char* name;
    void (LongPlay::*play)();
};

/// Every mode that the prepared account plays, in the order of a round. scripts/long-play refuses fewer battles than
/// three rounds of them.
const List<Mode> Modes{
    {"normal mission", &LongPlay::PlayNormalMission},
    {"weekday dungeon", &LongPlay::PlayWeekdayDungeon},
    {"league", &LongPlay::PlayLeague},
    {"hell mission", &LongPlay::PlayHellMission},
    {"event dungeon", &LongPlay::PlayEventDungeon},
    {"rift", &LongPlay::PlayRift},
    {"tower", &LongPlay::PlayTower},
    {"guild raid", &LongPlay::PlayGuildRaid},
    {"arena placing", &LongPlay::PlaceDefenceOnTheArena},
    {"season tower", &LongPlay::PlaySeasonTower},
    {"robot mission", &LongPlay::PlayRobotMission},
};

} // namespace

TEST_F(LongPlay, CountsReturnToTheirLevel)
{
    const int battles = static_cast<int>(FromEnvironment("ORVEX_LONG_PLAY_BATTLES", DefaultBattles));
    const int logOuts = static_cast<int>(FromEnvironment("ORVEX_LONG_PLAY_LOGOUTS", DefaultLogOuts));
    const char* figures = std::getenv("ORVEX_LONG_PLAY_FIGURES");
    m_figures = figures && *figures ? std::fopen(figures, "w") : nullptr;
    if (m_figures)
        DrawNowAndThen();

    PrepareReturningPlayer(EAccount::VETERAN);
    FoundGuild();
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    AnswerGreetings();
    List<Census> afterBattles;
    List<Census> afterLogOuts;
    const int battlesBetweenLogOuts = Math::Max(battles / (logOuts + 1), 1);
    int modesPlayed = 0;
    for (int battle = 1; battle <= battles && !HasFailure(); ++battle) {
        const Mode& mode = Modes[modesPlayed++ % Modes.Count()];
        Refill();
        m_hasFought = true;
        (this->*mode.play)();
        BackToHub();
        if (!m_hasFought) {
            std::printf("No battle in the %s\n", mode.name);
            --battle;
            continue;
        }
        WriteFigures(battle, (battle - 1) / Modes.Count() + 1);
        afterBattles.Add(Census());
        std::printf("After battle %d (%s): %s\n", battle, mode.name, Describe(afterBattles.Last()).c_str());
        if (battle % battlesBetweenLogOuts == 0 && afterLogOuts.Count() < logOuts) {
            LogOutAndIn();
            afterLogOuts.Add(Census());
            std::printf("After log-out %d: %s\n", afterLogOuts.Count(), Describe(afterLogOuts.Last()).c_str());
        }
    }
    // A round plays every mode once; the least count that a round left is its level, as every mode returns to the
    // hub, and a window that one mode keeps open until the next does not raise it. The first round warms up, the
    // second makes the level. What a log-out leaves is counted after the battle that follows it: in the lobby just
    // after a login the counts depend on the last mode played and on the day's greetings.
    const int round = Modes.Count();
    ASSERT_GE(afterBattles.Count(), 3 * round) << "too short a play to tell a level";
    const Census warm = LeastOf(afterBattles, round, round);
    for (int first = 2 * round; first + round <= afterBattles.Count(); first += round) {
        SCOPED_TRACE(Format("battles {0} to {1}", first + 1, first + round));
        ExpectLevel(LeastOf(afterBattles, first, round), warm);
    }
    if (m_figures)
        std::fclose(m_figures);
}

} // namespace orvex
