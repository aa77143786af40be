#include "battle/actors/ActorManager.h"
#include "battle/combat/DamageMeter.h"
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarManager.h"
#include "modes/TowerManager.h"
#include "modes/pve/AdventureScene.h"
#include "modes/pvp/ArenaScene.h"
#include "modes/raid/RaidScene.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Random.h"
#include "protocol/guild/GuildRaid.h"
#include "server/game/Guilds.h"
#include "server/game/Turn.h"
#include "state/AdventureDeck.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "tests/support/GameContent.h"
#include "tests/support/Journey.h"
#include "tests/support/League.h"
#include "tests/support/PlayerState.h"
#include "tests/support/RaidingGuild.h"
#include "tests/support/Recording.h"
#include "ui/GlobalTopUI.h"
#include "ui/WindowNames.h"

#include <bit>
#include <filesystem>

namespace orvex {
namespace {

using W = WindowNames;

constexpr float BattleSeconds = 400;
constexpr uint64_t Seed = 5;

/// What a game has come to at one moment: both sides' view of the player and of the modes' own records, and the
/// battle's fighters, where they stand and how much health they have left, to the bit.
struct Moment {
    PlayerState client;
    PlayerState server;
    PlayerState battle;
};

int64_t Bits(float value)
{
    return std::bit_cast<int32_t>(value);
}

void AddFighters(PlayerState& battle, const std::string& side, const List<Handle<ActorController>>& fighters)
{
    int index = 0;
    for (const auto& fighter : fighters) {
        if (!fighter)
            continue;
        const std::string name = Concat(side, ".", index++, ".");
        const auto& character = *fighter->character();
        battle[name + "id"] = character.charID();
        battle[name + "health"] = Bits(character.fCurHP.Value());
        battle[name + "x"] = Bits(fighter->position().x);
        battle[name + "z"] = Bits(fighter->position().z);
    }
}

/// The fighters of the battle that is on, if any.
PlayerState BattleState()
{
    PlayerState battle;
    AddFighters(battle, "party", ActorManager::partyMembers());
    AddFighters(battle, "enemy", ActorManager::enemies());
    // Blows beyond the health that is left count here too, so a won fight that went otherwise shows.
    for (const auto& [name, value] : {std::pair("meter.playerDeal", DmgMeterActor::AccumAllPlayerDeal()),
                                      {"meter.enemyDeal", DmgMeterActor::AccumAllEnemyDeal()},
                                      {"meter.playerTaken", DmgMeterActor::MaxPlayerDamage()},
                                      {"meter.playerHeal", DmgMeterActor::MaxPlayerHeal()}})
        battle[name] = Bits(value);
    if (AdventureScene::currentAdventureScene()) {
        battle["adventure.finish"] = ToInt(AdventureScene::requestedFinishType());
        battle["adventure.time"] = Bits(AdventureScene::playTime());
    }
    if (const auto raid = RaidScene::currentRaidScene())
        battle["raid.damage"] = raid->dealtDamage();
    return battle;
}

/// The records of the league, the rift, the towers and the guild's raid, as the client holds them. Only managers that
/// are there already are read, since making one would change the game that is compared.
void AddClientModes(PlayerState& client)
{
    if (DimWarManager::IsInstantiated())
        client["league.points"] = DimWarManager::Instance()->point().Value();
    if (DimRiftManager::IsInstantiated())
        client["rift.dEnergy"] = DimRiftManager::Instance()->CurrRiftDEnergy().Value();
    if (TowerManager::IsInstantiated())
        client["tower.floor"] = TowerManager::Instance()->CurUserStageNo();
    if (GuildManager::IsInstantiated()) {
        if (const auto raid = GuildManager::Instance()->GetRaidMonster(1))
            client["raid.health"] = raid->currentHp();
    }
}

void AddServerModes(PlayerState& server, const server::Account& account)
{
    for (const auto& [name, value] : PlayerState{{"league.points", account.league.points},
                                                 {"league.wins", account.league.wins},
                                                 {"league.losses", account.league.losses},
                                                 {"rift.normalWins", account.rift.normalWins},
                                                 {"rift.dEnergy", account.rift.dEnergy},
                                                 {"tower.floor", account.tower.floor},
                                                 {"seasonTower.floor", account.seasonTower.floor}})
        server[name] = value;
}

/// One launch of the game on a world of its own, which plays a battle of one mode by taps and is written down, or
/// plays such a record again.
class Game : public Journey {
public:
    using Route = void (Game::*)();

    /// `prepare` does what the mode needs on the server before the first launch.
    Game(std::string name, Route prepare) : m_name(std::move(name)), m_prepare(prepare) {}

    void TestBody() override {}

    /// The mode's battle from `seed`, from the first launch to the hub after it, written down in `record`.
    Moment Record(Route route, uint64_t seed, Recording& record)
    {
        Prepare(seed);
        record.seed = seed;
        m_record = &record;
        world.recording = &record;
        record.AddAction("launch");
        Launch();
        WaitForLobby();
        if (player.Sees(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim"))))
            player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
        AnswerGreetings();
        (this->*route)();
        world.recording = nullptr;
        m_record = nullptr;
        return Now();
    }

    /// The record played again from `seed`, on a world that stands where the recorded one started.
    Moment Replay(const Recording& record, uint64_t seed)
    {
        Prepare(seed);
        record.Play(world, {{"launch", [&] { Launch(); }}, {"result", [&] { result = Now(); }}});
        return Now();
    }

    /// Where the game stood when the battle's result was shown.
    Moment result;

    // The battles of each mode, each from the hub to its result and back to the hub.

    void PlayMission()
    {
        player.Tap(ByText("Adventure"));
        player.Tap(ByMethod("UIStageInfo.OnClickStart"));
        OpenedWindow(W::TEAM_SETTING_WINDOW_NAME);
        player.Tap(ByMethod("OnClickStartMission"));
        FightToTheResult(PLAY_MODE::MISSION);
    }

    void PlayHellMission()
    {
        ChooseFirstHellStage();
        player.Tap(ByMethod("UIStageInfo.OnClickStart"));
        OpenedWindow(W::HELLMODE_TEAMSET_WINDOW_NAME);
        player.Tap(ByMethod("UIPanelHellModeTeamSet.OnClickStart"));
        WaitForBattle(PLAY_MODE::MISSION);
        player.WaitUntil("the hell stage", &AdventureScene::IsEnterHellMode, BattleSeconds);
        FightToTheResult(PLAY_MODE::MISSION);
    }

    void PlayRobotMission()
    {
        player.Tap(ByText("Robot missions"));
        player.Tap(ByMethod("UIStageInfo.OnClickStart"));
        OpenedWindow(W::SERIES_TEAM_SETTING_WINDOW_NAME);
        player.Tap(ByMethod("UIPanelTeamSetSeries.OnClickStart"));
        WaitForBattle(PLAY_MODE::TITANFRAME_MISSION);
        WaitForTheFight();
        player.Tap(ByMethod("UITitanframeIcon.OnClickIcon"));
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
        player.Tap(ByMethod("UIPanelEventDungeon.OnClickStart"));
        ASSERT_NO_FATAL_FAILURE(PickFirstHeroes(player, 2));
        player.Tap(ByMethod("OnClickEventDungeon"));
        FightToTheResult(PLAY_MODE::ENVENT_DUNGEON);
    }

    void PlayTower()
    {
        OpenTile("Tower");
        FightFromTheTeamScreen("UIPanelTowerSelect.OnClickReady", "OnClickTowerStart", PLAY_MODE::TOWER);
    }

    void PlaySeasonTower()
    {
        OpenTile("Season tower");
        player.Tap(InWindow(W::SEASON_TOWER_LIST_WINDOW_NAME, ByMethod("UIPanelSeasonTowerItem.OnClickEnter")));
        player.WaitUntil("no wait", [] { return !GlobalTopUI::isWaiting(); });
        FightFromTheTeamScreen("UIPanelSeasonTowerSelect.OnClickStart", "OnClickTowerStart", PLAY_MODE::SEASON_TOWER);
    }

    void PlayLeague()
    {
        OpenLeague();
        player.Tap(ByText("Find opponents"));
        player.TapFirstOnceSettled(InWindow(W::DIM_WAR_MATCH_WINDOW_NAME, ByText("Fight")));
        FillTeam(player, AdventureDeck::SIZE);
        player.Tap(InWindow(W::TEAM_SETTING_WINDOW_NAME, ByMethod("OnClickStart")));
        player.WaitUntil(
            "the arena", [] { return ArenaScene::playStatus() == ArenaScene::PLAY_STATUS::POSITIONING; }, 30);
        player.Tap(ByMethod("UIArenaHUD.OnClickStart"));
        WaitForArenaResult(player, "UIPanelArenaResult.OnClickContinue");
        Checkpoint();
        player.Tap(ByMethod("UIPanelArenaResult.OnClickContinue"));
        WaitForLobby();
    }

    /// The league's defence team placed in the arena, where a hero is dragged to another cell.
    void PlaceInTheArena()
    {
        OpenLeague();
        player.Tap(ByText("Defence team"));
        FillTeam(player, AdventureDeck::SIZE);
        player.Tap(InWindow(W::TEAM_SETTING_WINDOW_NAME, ByText("Positions")));
        WaitForScene(GameConstants::SCENE_NAME_ARENA);
        player.WaitFor(ByMethod("UIArenaPositioningHUD.OnClickSave"));
        player.Wait(2);
        const Vector3 leader = Camera::main()->WorldToScreenPoint(ActorManager::enemies().First()->position());
        player.DragBetween({leader.x, leader.y}, {leader.x - 120, leader.y + 40}, 0.5f);
        player.Wait(1);
        Checkpoint();
        player.Tap(ByMethod("UIArenaPositioningHUD.OnClickSave"));
        player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
        WaitForLobby();
    }

    void PlayRift()
    {
        player.ScrollTo(ByText("Rift"));
        player.Tap(ByText("Rift"));
        player.TapFirstOnceSettled(InWindow(W::DIM_RIFT_SELECT_WINDOW_NAME, ByText("Enter")));
        player.WaitFor(ByWindow(W::DIM_RIFT_LOBBY_WINDOW_NAME));
        player.Wait(1);
        FightRift(player);
        Checkpoint();
        player.Tap(ByMethod("UIPanelDimRiftResult.OnClickContinue"));
        WaitForLobby();
    }

    /// On Auto against the guild's boss for a while, then given up from the pause panel.
    void PlayGuildRaid()
    {
        player.ScrollTo(ByMethod("UILobbyScene.OnClickGuildRaid"));
        player.Tap(ByMethod("UILobbyScene.OnClickGuildRaid"));
        player.TapFirstOnceSettled(ByMethod("UIPanelGuildRaid.OnClickRaidSlot"));
        player.Tap(ByMethod("UIPanelGuildRaidReady.OnClickRaidReady"));
        player.WaitFor(ByMethod("UIPanelTeamSet.OnClickStartGuildRaid"));
        ASSERT_NO_FATAL_FAILURE(PickFirstHeroes(player, AdventureDeck::SIZE));
        StartGuildRaidOnAuto();
        player.Wait(RaidSeconds);
        player.Tap(ByMethod("UIIngameHUD.OnClickOption"));
        player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
        player.WaitFor(ByText("Attempt over"));
        Checkpoint();
        player.Tap(ByMethod("UIRaidPanel.OnClickExit"));
        WaitForLobby();
    }

    /// The player's guild, founded two days ago, with a boss opened in its first raid slot.
    void FoundRaidingGuild()
    {
        server.Edit(userNumber, [](server::Turn& turn) {
            FoundGuild(turn, "Ember Wardens", [&](server::Guild& guild) {
                guild.raidStamina = 40;
                OpenRaid(guild.raids[0], turn.now, RaidBoss, RaidBossHealth);
            });
        });
    }

private:
    static constexpr int RaidBoss = 2;
    static constexpr int64_t RaidBossHealth = 400'000;
    static constexpr float RaidSeconds = 20;

    void Prepare(uint64_t seed)
    {
        Random::Seed(seed);
        PrepareReturningPlayer(EAccount::VETERAN);
        if (m_prepare)
            (this->*m_prepare)();
        GameContent::FillBundleCache();
    }

    Moment Now()
    {
        const server::Account account = server.AccountOf(userNumber);
        Moment moment{ClientState(), ServerState(account), BattleState()};
        AddClientModes(moment.client);
        AddServerModes(moment.server, account);
        if (account.guild != 0) {
            server.Edit(userNumber, [&](server::Turn& turn) {
                const server::GuildRaidSlot raid = server::Guilds(turn).Get(account.guild).raids[0];
                moment.server["raid.health"] = raid.health;
                moment.server["raid.damage"] = raid.damage.Get(userNumber);
            });
        }
        moment.client["random.next"] = static_cast<int64_t>(Random::source().NextBits() >> 1);
        return moment;
    }

    /// Marks the moment of the result in the record, so that a replay compares it too.
    void Checkpoint()
    {
        server.Settle();
        m_record->AddAction("result");
        result = Now();
        // Drawn in the recorded game alone: what is drawn changes nothing that a replay compares.
        player.Screenshot(Concat("replays/", m_name, "-result"));
    }

    void OpenedWindow(const std::string& window)
    {
        player.WaitUntil(window, [&] { return IsWindowShown(window); });
        player.Wait(1);
    }

    void WaitForBattle(PLAY_MODE mode)
    {
        Journey::WaitForBattle();
        EXPECT_EQ(AdventureScene::playMode(), mode);
    }

    /// From a mode's own window: `toTeam` opens its team screen, whose `start` begins the fight.
    void FightFromTheTeamScreen(const std::string& toTeam, const std::string& start, PLAY_MODE mode)
    {
        player.Tap(ByMethod(toTeam));
        player.Wait(1);
        player.Tap(ByMethod(start));
        FightToTheResult(mode);
    }

    void FightToTheResult(PLAY_MODE mode)
    {
        WaitForBattle(mode);
        player.WaitUntil("the result", &IsBattleResultShown, BattleSeconds);
        player.Wait(1);
        Checkpoint();
        player.Tap(ByMethod("UIPanelResult.OnClickLobby"));
        WaitForLobby();
        AnswerGreetings();
    }

    /// The league's first visit of the week asks for the hero whose pieces the week pays.
    void OpenLeague()
    {
        player.ScrollTo(ByText("League"));
        player.Tap(ByText("League"));
        ChooseRewardHero(player);
        player.WaitFor(ByText("Find opponents"));
        player.Wait(1);
    }

    const std::string m_name;
    const Route m_prepare;
    Recording* m_record = nullptr;
};

struct Mode {
    const char* name;
    Game::Route play;
    Game::Route prepare = nullptr;
    /// Placing heroes draws no number: another seed leaves it as it is.
    bool isLeftToChance = true;
};

void PrintTo(const Mode& mode, std::ostream* out)
{
    *out << mode.name;
}

const Mode Modes[] = {
    {"Mission", &Game::PlayMission},
    {"HellMission", &Game::PlayHellMission},
    {"RobotMission", &Game::PlayRobotMission},
    {"WeekdayDungeon", &Game::PlayWeekdayDungeon},
    {"EventDungeon", &Game::PlayEventDungeon},
    {"Tower", &Game::PlayTower},
    {"SeasonTower", &Game::PlaySeasonTower},
    {"League", &Game::PlayLeague},
    {"Arena", &Game::PlaceInTheArena, nullptr, false},
    {"Rift", &Game::PlayRift},
    {"GuildRaid", &Game::PlayGuildRaid, &Game::FoundRaidingGuild},
};

class RecordedBattle : public testing::TestWithParam<Mode> {};

/// The battle of a mode, recorded by taps, its record saved and read back and played again in a second launch, ends as
/// the recorded one did on the client and on the server, field by field, and so does the moment of its result; played
/// again from another seed, its battle goes otherwise, so the comparison sees what is left to chance.
TEST_P(RecordedBattle, EndsAsItDidWhenPlayedAgain)
{
    const Mode& mode = GetParam();
    const std::string path = Concat(ORVEX_BUILD_DIR, "/replays/", mode.name, ".txt");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    Moment recordedResult, recordedEnd;
    {
        Game game(mode.name, mode.prepare);
        Recording record;
        recordedEnd = game.Record(mode.play, Seed, record);
        recordedResult = game.result;
        ASSERT_FALSE(testing::Test::HasFailure());
        ASSERT_FALSE(recordedResult.battle.empty()) << "The result was not reached";
        record.Save(path);
    }
    const Recording record = Recording::Load(path);

    {
        SCOPED_TRACE("played again from the same seed");
        Game game(mode.name, mode.prepare);
        const Moment end = game.Replay(record, Seed);
        EXPECT_EQ(StateChanges(recordedResult.battle, game.result.battle), "") << "at the result";
        EXPECT_EQ(StateChanges(recordedResult.client, game.result.client), "") << "at the result";
        EXPECT_EQ(StateChanges(recordedResult.server, game.result.server), "") << "at the result";
        EXPECT_EQ(StateChanges(recordedEnd.client, end.client), "") << "at the end";
        EXPECT_EQ(StateChanges(recordedEnd.server, end.server), "") << "at the end";
    }
    if (mode.isLeftToChance) {
        SCOPED_TRACE("played again from another seed");
        Game game(mode.name, mode.prepare);
        game.Replay(record, Seed + 1);
        EXPECT_NE(StateChanges(recordedResult.battle, game.result.battle), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, RecordedBattle, testing::ValuesIn(Modes),
                         [](const testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvex
