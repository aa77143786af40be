#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/Drawers.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "battle/stage/cameras/HellModeCamera.h"
#include "battle/stage/maps/MapBase.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/maps/SceneMonsters.h"
#include "battle/stage/scenario/ScenarioStep.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "battle/stage/tutorial/TutorialSteps.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "foundation/SoundManager.h"
#include "foundation/VornDefines.h"
#include "hud/HudContext.h"
#include "hud/UIAdventureHUD.h"
#include "hud/UIControlHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/cards/UICharacterControl.h"
#include "hud/floating/UIActorFloating.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "hud/results/UIPanelResult.h"
#include "modes/AutoMissionManager.h"
#include "modes/SeasonTowerManager.h"
#include "modes/dev/HellModeScene.h"
#include "modes/pve/AdventureScene.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/animation/CameraRail.h"
#include "platform/device/Screen.h"
#include "platform/device/WindowFocus.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/GroupOpacity.h"
#include "server/game/StartingAccounts.h"
#include "startup/EngineManager.h"
#include "startup/LoadingScene.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/CameraRig.h"
#include "support/GameContent.h"
#include "support/Journey.h"
#include "support/Pictures.h"
#include "support/PlayerState.h"
#include "support/ScreenFaults.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/skills/TargetCondition.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "ui/EventSystemManager.h"
#include "ui/utilities/ResizeFollow.h"

#include <array>
#include <cmath>
#include <map>
#include <ranges>
#include <set>

namespace orvex {
namespace {

constexpr int FirstStage = 601010000;
constexpr int OrchardStage = 601020000;
constexpr int HedgeStage = 601030000;
constexpr int PondStage = 601040000;
constexpr int JuniperHero = 103540000;
constexpr int StandingStone = 602060000;
constexpr int FirstRobotStage = 660010001;
constexpr int WednesdayDungeon = 610000301;
constexpr int EventDungeon = 1;
constexpr int TopFloor = 20;
constexpr float BattleSeconds = 400;

using DECK_NO = AdventureDeck::DECK_NO;

/// The last enemy of the list that still stands, if any.
Handle<ActorController> LastStandingEnemy()
{
    Handle<ActorController> enemy;
    for (const auto& candidate : ActorManager::enemies()) {
        if (candidate && !candidate->IsDead())
            enemy = candidate;
    }
    return enemy;
}

/// A finger dragged across the battle's view from one point of the world to another, as an aimed skill is let go.
void DragInBattle(Driver& player, const Vector3& from, const Vector3& to)
{
    const auto camera = HudContext::BattleCamera();
    const Vector3 start = camera->WorldToScreenPoint(from);
    const Vector3 end = camera->WorldToScreenPoint(to);
    player.DragBetween({start.x, start.y}, {end.x, end.y}, 0.5f);
}

/// Fails for each foot and head of the party, and of the foes within `reach` of its leader, that stands outside the
/// band between the cards and the HUD's top row or outside the window, or on the mark that gives up an aim.
void ExpectTheFightFramed(int width, float reach)
{
    constexpr float Height = 1.6f;
    const Rect cancel =
        Canvas::ScreenRectOf(*SceneManager::FindComponent<UIControlHUD>()->node()->FindDescendant("Cancel"));
    ExpectBetweenTheCardsAndTheTopRow(FightersNearTheLeader(reach), width, Height, cancel);
}

/// Every battle against monsters, entered as the screens enter it, to its result and back to the lobby. After each,
/// the client and the server agree on the player.
class Battles : public Journey {
protected:
    static Handle<UIPanelResult> ResultPanel() { return SceneManager::FindComponent<UIPanelResult>(); }

    /// Reads the lines of the mission's story and of its guide as they come, with Auto on, and double speed too where
    /// `doubleSpeed`, until the battle's result.
    void FightOnAutoToTheResult(bool doubleSpeed = false)
    {
        const Target nextLine = ByMethod("OnTapNext");
        const Target autoPlay = ByMethod("OnClickAutoPlay");
        const Target speedUp = ByMethod("OnClickSpeedUp");
        player.WaitUntil("the Auto button", [&] {
            if (SceneObject::IsAutoPlay() && (!doubleSpeed || SceneObject::IsSpeedUp()))
                return true;
            if (player.CanTap(nextLine))
                player.Tap(nextLine);
            else if (!SceneObject::IsAutoPlay() && player.CanTap(autoPlay))
                player.Tap(autoPlay);
            else if (doubleSpeed && !SceneObject::IsSpeedUp() && player.CanTap(speedUp))
                player.Tap(speedUp);
            return false;
        });
        player.WaitUntil(
            "the result",
            [&] {
                if (player.CanTap(nextLine))
                    player.Tap(nextLine);
                return IsBattleResultShown();
            },
            BattleSeconds);
    }

    /// Until the result panel has shown all it has to show.
    void WaitForResult(const std::string& picture)
    {
        player.WaitUntil("the result", &IsBattleResultShown, BattleSeconds);
        player.Wait(3);
        player.Screenshot("battle/" + picture);
    }

    void ExpectSameState(const char* step)
    {
        SCOPED_TRACE(step);
        server.Settle();
        EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    }

    void BackToLobby()
    {
        player.Tap(ByMethod("UIPanelResult.OnClickLobby"));
        WaitForLobby();
        EXPECT_EQ(AdventureScene::playMode(), PLAY_MODE::NONE);
        EXPECT_FALSE(AdventureScene::currentAdventureScene());
    }

    /// A new account that has cleared the stages before `stage`, in `stage`'s battle in a window of that shape.
    /// A newcomer who has cleared the stages before `stage`, and is yet to see the guides of `untaught`.
    void StartAsNewcomerIn(int stage, int width, int height, int64_t untaught = 0)
    {
        PrepareReturningPlayer(EAccount::NEWCOMER);
        server.Edit(userNumber, [&](server::Turn& turn) {
            for (const int cleared : {FirstStage, OrchardStage, HedgeStage}) {
                if (cleared < stage)
                    turn.account.stages.GetOrAdd(cleared).results[0].clears = 1;
            }
            turn.account.tutorials &= ~untaught;
        });
        GameContent::FillBundleCache();
        Launch();
        WaitForLobby();
        Screen::Resize(width, height);
        StartMission(stage);
        WaitForBattle();
    }

    static void StartMission(int stage = FirstStage, int difficulty = 0)
    {
        NetworkManager::RequestGameStart(stage, uint8_t(AdventureDeck::CurrentDeckNo()), uint8_t(difficulty), 0);
    }

    /// Each fighter's figure, its bar above it included, stands inside the window and clear of the HUD's top row and
    /// of the hell stage's cards.
    static void ExpectWholeInSight(std::initializer_list<std::pair<Handle<ActorController>, const char*>> fighters,
                                   int width, int height)
    {
        const auto camera = HudContext::BattleCamera();
        ASSERT_TRUE(camera);
        for (const auto& [fighter, who] : fighters) {
            ASSERT_TRUE(fighter) << "no " << who;
            const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*camera, *fighter);
            ASSERT_TRUE(seen) << who << " is behind the camera";
            const std::string where =
                std::string(who) + ", from " + seen->min().ToString() + " to " + seen->max().ToString();
            EXPECT_TRUE(seen->xMin() >= 0 && seen->yMin() >= 0 && seen->xMax() <= float(width) &&
                        seen->yMax() <= float(height))
                << where << ", leaves the window";
            for (const char* piece : {"Stage", "Meter", "Options", "Hell"}) {
                for (const auto& shown : ByName(piece).Shown())
                    EXPECT_FALSE(seen->Overlaps(Canvas::ScreenRectOf(*shown)))
                        << where << ", lies under " << piece << " at " << Canvas::ScreenRectOf(*shown).min().ToString();
            }
        }
    }

    /// The first hell mission, with the mission deck's heroes and the equipped robot, until its battle is set up.
    void StartHellMission()
    {
        CopyMissionDeck(AdventureDeck::GetDeck(DECK_NO::HELL));
        NetworkManager::RequestHellMissionStart(FirstStage, UserManager::GetEquippedTitanframeId());
        WaitForBattle();
    }

    /// The first stage, watched from the camera's rail or through the follow camera, until its battle is set up.
    void StartMissionWatched(bool onTheRail)
    {
        StartMission();
        WaitForBattle();
        if (!onTheRail)
            AdventureScene::currentAdventureScene()->CameraSwichSetting(true);
    }

    /// The first hell mission until its hell stage has begun.
    void ReachTheHellStage()
    {
        StartHellMission();
        player.WaitUntil("the hell stage", &AdventureScene::IsEnterHellMode, BattleSeconds);
    }

    /// The same until the robot has come to fight the hell stage.
    void ReachTheRobotInTheHellStage()
    {
        ReachTheHellStage();
        player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, BattleSeconds);
    }

    /// The tower's sixth floor, with the lobby's team as the tower's, started in a window of this shape, until its
    /// fight is on.
    void StartTheTowersSixthFloorAt(int width, int height)
    {
        PrepareReturningPlayer();
        server.Edit(userNumber, [](server::Turn& turn) { turn.account.tower.floor = 5; });
        GameContent::FillBundleCache();
        Launch();
        WaitForLobby();
        const auto deck = AdventureDeck::GetDeck(DECK_NO::TOWER);
        for (int slot = 0; slot < AdventureDeck::SIZE; ++slot)
            deck->SetCharacter(slot, AdventureDeck::GetDeck()->GetCharacterId(slot));
        Screen::Resize(width, height);
        NetworkManager::RequestTowerStart(6);
        WaitForBattle();
        WaitForTheFight();
    }

    /// The first robot mission, with the mission deck's heroes and the player's first robot, until its fight is on.
    void StartRobotMission()
    {
        const auto robot = UserManager::InitTitanframe();
        ASSERT_TRUE(robot);
        CopyMissionDeck(AdventureDeck::GetDeck(DECK_NO::TITANFRAME_MISSION));
        NetworkManager::RequestStartTitanframeMission(FirstRobotStage, ToInt(DECK_NO::TITANFRAME_MISSION), 0,
                                                      robot->charID());
        WaitForBattle();
        EXPECT_EQ(AdventureScene::playMode(), PLAY_MODE::TITANFRAME_MISSION);
        WaitForTheFight();
    }
};

TEST_F(Battles, AMissionIsWonRetriedAndRepeatedByItself)
{
    EnterLobby();
    StartMission();
    WaitForBattle();
    WaitForTheFight();
    player.Wait(2);
    player.Screenshot("battle/mission-fight");

    // The last monster falls in slow motion, for a moment of real time.
    player.WaitUntil("the last monster", &AdventureScene::isNoMoreMonsters, BattleSeconds);
    const float slowSince = Time::unscaledTime();
    EXPECT_LT(EngineManager::playTimeScale.Value(), 1);
    player.WaitUntil(
        "the end of the slow motion", [] { return EngineManager::playTimeScale.Value() == 1; }, 10);
    EXPECT_LT(Time::unscaledTime() - slowSince, 3);
    WaitForResult("mission-won");
    EXPECT_TRUE(ResultPanel()->isClear());
    EXPECT_EQ(AdventureScene::requestedFinishType(), FINISH_TYPE::WIN);
    ExpectSameState("a won mission");

    // A retry starts the same mission again without the lobby.
    player.Tap(ByMethod("UIPanelResult.OnClickRetry"));
    WaitForBattle();
    EXPECT_EQ(AdventureScene::currentMapData()->TID, FirstStage);
    WaitForResult("mission-retried");
    ExpectSameState("a retried mission");

    // In auto-repeat the panel counts down and starts the next run by itself, until the player stops it.
    AutoMissionManager::Instance()->SetAutoMode(true);
    player.Tap(ByMethod("UIPanelResult.OnClickRetry"));
    EXPECT_FALSE(UserManager::MissionAutoMode()) << "A retry by hand ends auto-repeat";
    AutoMissionManager::Instance()->SetAutoMode(true);
    WaitForBattle();
    EXPECT_TRUE(SceneObject::IsAutoPlay());
    player.WaitUntil("the result", &IsBattleResultShown, BattleSeconds);
    EXPECT_FLOAT_EQ(ResultPanel()->autoRemainTime(), UIPanelResult::AutoRepeatSeconds);
    EXPECT_FALSE(player.Sees(ByMethod("UIPanelResult.OnClickLobby")));
    player.Wait(2);
    player.Screenshot("battle/mission-auto-repeat");
    player.WaitUntil(
        "the next run", [] { return !IsBattleResultShown(); }, 10);
    WaitForBattle();
    player.WaitUntil("the result", &IsBattleResultShown, BattleSeconds);
    player.Tap(ByMethod("UIPanelResult.OnClickCancelAuto"));
    EXPECT_FALSE(UserManager::MissionAutoMode());
    EXPECT_EQ(ResultPanel()->autoRemainTime(), 0);
    ExpectSameState("repeated missions");
    BackToLobby();
}

/// The three series that a new account may start with.
class FirstMission : public Battles, public testing::WithParamInterface<int> {};

/// A new account's team wins the first mission on Auto with all its heroes standing, whichever series it chose.
TEST_P(FirstMission, IsWonOnAutoByTheStartingTeam)
{
    PrepareReturningPlayer(EAccount::NEWCOMER);
    server.Edit(userNumber, [&](server::Turn& turn) {
        turn.account = {};
        server::StartAccount(turn, userNumber, GetParam());
    });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    StartMission();
    WaitForBattle();
    // A fallen hero leaves the party's list, so the team is counted while it stands on the field.
    const int startingTeam = ActorManager::partyMembers().Count();
    ASSERT_GT(startingTeam, 0) << "no party on the field";
    FightOnAutoToTheResult();
    EXPECT_TRUE(ResultPanel()->isClear());
    // Far from being nearly killed: nobody falls, and the one who takes the blows keeps a fifth of its health.
    const auto& party = ActorManager::partyMembers();
    EXPECT_EQ(party.CountIf([](const auto& hero) { return hero && !hero->IsDead(); }), startingTeam)
        << "heroes standing of the team that started";
    for (const auto& hero : party) {
        const auto& character = *hero->character();
        EXPECT_GE(character.fCurHP.Value(), character.fMaxHP.Value() / 5) << character.charID();
    }
    player.Wait(3);
    player.Screenshot(Format("battle/first-mission-{0}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Series, FirstMission, testing::Values(32, 27, 35));

/// The three series, each from a few seeds of the game's chance, for the guide's third mission.
class GuidedThirdMission : public Battles, public testing::WithParamInterface<std::tuple<int, int>> {};

/// A newcomer who did what the guide asked before its third mission, "Into the Hedge", wins it on Auto at double speed,
/// whichever series they chose and however the battle's chance falls: the hero that the guide upgraded has the level,
/// the step and the weapon's enchantment that its steps gave, the others are as they came. With its monsters at full
/// strength the Tide Runners lost it from four seeds of five and the Ember Watch from all five, the boss untouched.
TEST_P(GuidedThirdMission, IsWonOnAutoByTheGuidedTeam)
{
    // One level, as the guide's refining step gives.
    constexpr int GuidedHeroExp = 50;
    const auto [series, seed] = GetParam();
    Random::Seed(uint64_t(seed));
    PrepareReturningPlayer(EAccount::NEWCOMER);
    server.Edit(userNumber, [&](server::Turn& turn) {
        turn.account = {};
        server::StartAccount(turn, userNumber, series);
        for (const int cleared : {FirstStage, OrchardStage})
            turn.account.stages.GetOrAdd(cleared).results[0].clears = 1;
        server::Hero& guided = turn.account.heroes[turn.account.leader];
        guided.exp = GuidedHeroExp;
        guided.step = 1;
        guided.equipment[int(KESTREL_EQUIP::WEAPON)] = 1;
    });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    StartMission(HedgeStage);
    WaitForBattle();
    FightOnAutoToTheResult(true);
    EXPECT_TRUE(ResultPanel()->isClear());
    player.Wait(3);
    player.Screenshot(Format("battle/guided-third-mission-{0}-{1}", series, seed));
}

INSTANTIATE_TEST_SUITE_P(SeriesAndSeeds, GuidedThirdMission,
                         testing::Combine(testing::Values(32, 27, 35), testing::Range(1, 6)));

/// The three series, each from a few seeds of the game's chance, for the guide's first four missions in a row.
class GuidedFirstMissions : public Battles, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    /// The hero that the guide summons: the one of the account's series whose pieces a new account holds in full.
    static int TheGuidesSummon(const server::Turn& turn)
    {
        for (const server::Row hero : turn.tables["CONTENT_KESTREL"].Where("m_iSeriesID", turn.account.series)) {
            const int* held = turn.account.items.Find(hero.Int("m_iKestrelPieceID"));
            if (!turn.account.heroes.ContainsKey(hero.id()) && held && *held >= hero.Int("m_iKestrelPiece"))
                return hero.id();
        }
        return 0;
    }

    /// The guide's summon, which asks nothing of the team: the team that fought the missions before goes on without it.
    void Summon(int hero)
    {
        ASSERT_NE(hero, 0) << "no hero's pieces held in full";
        NetworkManager::RequestKestrelGet(hero);
        player.WaitUntil("the summoned hero", [&] { return UserManager::GetCharacterID(hero) != nullptr; });
    }
};

/// A newcomer who did what the guide asked wins its missions one after another on Auto up to the fourth, "Watcher's
/// Pond", whichever series they chose and however the chance falls: the upgraded hero as the guide's steps left it,
/// the others as they came, and the hero that the guide summons after the third mission left out of the team, as the
/// guide does not ask for it there. Missions give the heroes no experience, so they are at their first levels still:
/// with its monsters at full strength the fourth mission's bats wiped such a team of the Ember Watch from two seeds
/// of five and of the Tide Runners from all five.
TEST_P(GuidedFirstMissions, AreWonOnAutoByTheGuidedTeam)
{
    constexpr int GuidedHeroExp = 50;
    const auto [series, seed] = GetParam();
    Random::Seed(uint64_t(seed));
    PrepareReturningPlayer(EAccount::NEWCOMER);
    int summoned = 0;
    server.Edit(userNumber, [&](server::Turn& turn) {
        turn.account = {};
        server::StartAccount(turn, userNumber, series);
        server::Hero& guided = turn.account.heroes[turn.account.leader];
        guided.exp = GuidedHeroExp;
        guided.step = 1;
        guided.equipment[int(KESTREL_EQUIP::WEAPON)] = 1;
        summoned = TheGuidesSummon(turn);
    });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    for (const int stage : {FirstStage, OrchardStage, HedgeStage, PondStage}) {
        SCOPED_TRACE(stage);
        if (stage == PondStage)
            Summon(summoned);
        StartMission(stage);
        WaitForBattle();
        const int team = ActorManager::partyMembers().Count();
        FightOnAutoToTheResult(true);
        EXPECT_TRUE(ResultPanel()->isClear()) << "a team of " << team;
        player.Wait(3);
        player.Screenshot(Format("battle/guided-missions-{0}-{1}-{2}", series, seed, stage));
        BackToLobby();
    }
}

INSTANTIATE_TEST_SUITE_P(SeriesAndSeeds, GuidedFirstMissions,
                         testing::Combine(testing::Values(32, 27, 35), testing::Range(1, 6)));

/// The default view frames the fight between the HUD's top row and the cards, in each shape of window, and the mark on
/// which an aim is given up lies where no one stands.
/// A won mission left by "Continue" keeps its heroes in sight behind the result until the loading cover comes up over
/// them: for some frames before it the view showed an empty field.
TEST_F(Battles, LeavingByContinueKeepsTheFightInSightUntilTheCoverComesUp)
{
    constexpr int MostFrames = 600;
    EnterLobby();
    StartMission();
    WaitForBattle();
    WaitForResult("mission-won-left-by-continue");
    List<Handle<Node>> heroes;
    for (const auto& hero : ActorManager::partyMembers())
        heroes.Add(hero->node());
    ASSERT_FALSE(heroes.IsEmpty());
    player.Tap(ByMethod("UIPanelResult.OnClickContinue"));
    int frame = 0;
    for (; frame < MostFrames && !SceneManager::FindComponent<LoadingScene>(); ++frame) {
        for (const auto& hero : heroes)
            ASSERT_TRUE(hero && hero->activeInHierarchy())
                << "a hero left the view " << frame << " frames after the tap, before the cover";
        player.Step();
    }
    EXPECT_LT(frame, MostFrames) << "the loading cover never came";
}

TEST_F(Battles, TheFightIsFramedBetweenTheTopRowAndTheCards)
{
    constexpr float FightReach = 6;
    constexpr float MeleeReach = 4;
    EnterLobby(EAccount::NEWCOMER);
    StartMission();
    WaitForBattle();
    const Target nextLine = ByMethod("OnTapNext");
    player.WaitUntil("the fight", [&] {
        if (player.CanTap(nextLine))
            player.Tap(nextLine);
        if (player.CanTap(nextLine) || !ActorManager::partyLeader())
            return false;
        // The party has met the first monsters.
        return ActorManager::enemies().Exists([](const Handle<ActorController>& enemy) {
            return enemy && !enemy->IsDead() &&
                   Vector3::Distance(enemy->position(), ActorManager::partyLeader()->position()) < MeleeReach;
        });
    });
    const auto framed = [](int width, int) { ExpectTheFightFramed(width, FightReach); };
    player.ScreenshotShapes("battle/framed", {{1280, 720}, {1920, 1080}, {720, 1280}}, framed, 3);
}

/// A tower floor's first view, from behind the leader, keeps the party between the cards and the HUD's top row in each
/// shape of window as the fight begins, where it held its distance for seconds with the heroes who fight from behind
/// under the cards.
TEST_F(Battles, TheTowersFirstViewKeepsThePartyBetweenTheTopRowAndTheCards)
{
    constexpr float NoFoes = 0;
    constexpr int SpreadFrames = 20;
    StartTheTowersSixthFloorAt(1280, 720);
    // The heroes who fight from behind have taken their places.
    player.Step(SpreadFrames);
    const auto camera = FollowCamera::currentCamera();
    ASSERT_TRUE(camera);
    const auto framed = [&](int width, int) {
        ASSERT_TRUE(camera->IsCameraWork()) << "the first view has ended";
        ExpectTheFightFramed(width, NoFoes);
    };
    player.ScreenshotShapes("battle/tower-first-view",
                            {{1280, 720}, {432, 768}, {2560, 1080}, {720, 1280}, {1024, 768}, {1280, 720}}, framed, 2);
}

/// A tower floor's fight, once its first view has ended, keeps the party between the cards and the HUD's top row
/// through live resizes from a tall window to an ultrawide one and back, and as the fight goes on after them.
TEST_F(Battles, TheTowersFightKeepsThePartyBetweenTheTopRowAndTheCardsThroughLiveResizes)
{
    constexpr float NoFoes = 0;
    StartTheTowersSixthFloorAt(720, 1280);
    const auto camera = FollowCamera::currentCamera();
    ASSERT_TRUE(camera);
    player.WaitUntil(
        "the first view's end", [&] { return !camera->IsCameraWork(); }, BattleSeconds);
    player.Wait(1);
    const auto framed = [&](int width, int) { ExpectTheFightFramed(width, NoFoes); };
    player.ScreenshotShapes("battle/tower-fight",
                            {{720, 1280},
                             {2560, 1080, "2560x1080-from-720x1280"},
                             {432, 768},
                             {2560, 1080, "2560x1080-from-432x768"},
                             {1024, 768},
                             {1280, 720}},
                            framed, 4);
    // And as the fight goes on there, its heroes who fight from behind moving round it.
    Screen::Resize(720, 1280);
    player.Step(4);
    Screen::Resize(2560, 1080);
    for (int look = 0; look < 12 && !IsBattleResultShown(); ++look) {
        player.Wait(0.5f);
        SCOPED_TRACE("a look " + std::to_string(look) + " half seconds after the resize");
        // A skill's own look, and the moment that it holds the camera still, frame what the skill shows.
        if (!camera->IsCameraWork() && !camera->freezeAction())
            framed(2560, 1080);
    }
}

/// The first mission's story, which holds the battle still, speaks from a box that leaves the hero cards, their skills,
/// the buttons that steer the party and the heroes that it speaks of in sight, in each shape of window.
TEST_F(Battles, TheStoryStandsClearOfTheCardsAndTheParty)
{
    constexpr float Height = 1.2f;
    EnterLobby(EAccount::NEWCOMER);
    StartMission();
    WaitForBattle();
    player.WaitUntil("the story", [] { return ScenarioStep::currentDialog() != nullptr; });
    player.Wait(0.5f);
    const auto clear = [](int width, int height) {
        List<Handle<Node>> boxes = ByName("Boxleft").Shown();
        boxes.AddRange(ByName("Boxright").Shown());
        ASSERT_EQ(boxes.Count(), 1) << "the story is not in one box";
        const Rect box = Canvas::ScreenRectOf(*boxes.First());
        EXPECT_TRUE(Rect(0, 0, float(width), float(height)).Contains(box.min()) &&
                    Rect(0, 0, float(width), float(height)).Contains(box.max()))
            << "the box runs off the window";
        for (const auto& cards : ByName("Strip").Shown())
            EXPECT_FALSE(box.Overlaps(Canvas::ScreenRectOf(*cards))) << "the story hides the hero cards";
        for (const char* top : {"Stage", "Options"}) {
            for (const auto& row : ByName(top).Shown())
                EXPECT_FALSE(box.Overlaps(Canvas::ScreenRectOf(*row))) << "the story hides the top row's " << top;
        }
        for (const auto& button : ByName("Controls").Shown().First()->GetComponentsInChildren<Control>()) {
            if (button->isUsable())
                EXPECT_FALSE(box.Overlaps(Canvas::ScreenRectOf(*button->node())))
                    << "the story hides " << button->node()->name();
        }
        for (const auto& hero : ActorManager::partyMembers()) {
            for (const Vector3 point : {hero->position(), hero->position() + Vector3{0, Height, 0}}) {
                const Vector3 spot = HudContext::BattleCamera()->WorldToScreenPoint(point);
                EXPECT_FALSE(box.Contains(Vector2(spot.x, spot.y))) << "the story hides " << hero->node()->name();
            }
        }
    };
    player.ScreenshotShapes("battle/story", {{1280, 720}, {432, 768}, {1024, 768}, {720, 1280}, {2560, 1080}}, clear,
                            3);
}

/// How a figure whose corners stand at `corners` leaves the window, or stands with a corner on one of the battle HUD's
/// pieces; empty where it stands whole in sight.
std::string OutOfSight(const std::optional<List<Vector2>>& corners, int width, int height)
{
    if (!corners)
        return "partly behind the camera";
    Rect seen(corners->First(), Vector2::zero);
    for (const Vector2 corner : *corners)
        seen = seen.Union(Rect(corner, Vector2::zero));
    const std::string where = "from " + seen.min().ToString() + " to " + seen.max().ToString();
    if (seen.xMin() < 0 || seen.yMin() < 0 || seen.xMax() > float(width) || seen.yMax() > float(height))
        return where + ", out of the window";
    for (const char* piece : {"Stage", "Meter", "Options", "Strip", "Controls"}) {
        for (const auto& shown : ByName(piece).Shown()) {
            const Rect place = Canvas::ScreenRectOf(*shown);
            if (corners->Exists([&](Vector2 corner) { return place.Contains(corner); }))
                return where + ", under " + piece + " at " + place.min().ToString();
        }
    }
    return {};
}

/// The party's living heroes, the foes that they strike and the foes that strike them.
List<Handle<ActorController>> FightersOfTheParty()
{
    List<Handle<ActorController>> fighters;
    const auto& party = ActorManager::partyMembers();
    const auto isHero = [&](const Handle<IActorController>& actor) {
        return actor && party.Exists([&](const auto& hero) { return Handle<IActorController>(hero) == actor; });
    };
    for (const auto& hero : party) {
        if (hero && !hero->IsDead())
            fighters.Add(hero);
    }
    for (const auto& enemy : ActorManager::enemies()) {
        const bool struck = party.Exists([&](const auto& hero) {
            return hero && !hero->IsDead() && hero->targetController() == Handle<IActorController>(enemy);
        });
        if (enemy && !enemy->IsDead() && (struck || isHero(enemy->targetController())))
            fighters.Add(enemy);
    }
    return fighters;
}

/// Fails for each fighter of the party's fight whose figure the battle's view shows out of the window or with a corner
/// on one of the HUD's pieces, and, with `belowTheTopRow`, above the lowest of the HUD's top row. A close-up on a hero
/// who casts a skill keeps in sight only the fighters whom its window shows.
void ExpectTheFightInSight(int width, int height, bool belowTheTopRow)
{
    float topRow = float(height);
    for (const char* piece : {"Stage", "Options"}) {
        for (const auto& shown : ByName(piece).Shown())
            topRow = Math::Min(topRow, Canvas::ScreenRectOf(*shown).yMin());
    }
    const auto camera = FollowCamera::currentCamera();
    const bool isCloseUp = camera && camera->freezeAction() && camera->Camera() == HudContext::BattleCamera();
    const Rect window(0, 0, float(width), float(height));
    for (const auto& fighter : FightersOfTheParty()) {
        const auto corners = FollowCamera::FigureCornersOnScreen(*HudContext::BattleCamera(), *fighter);
        const std::string who = fighter->node()->name() + " at " + fighter->position().ToString();
        if (isCloseUp && (!corners || !corners->Exists([&](Vector2 corner) { return window.Contains(corner); })))
            continue;
        EXPECT_EQ(OutOfSight(corners, width, height), "") << who;
        if (belowTheTopRow && corners) {
            for (const Vector2 corner : *corners)
                EXPECT_LE(corner.y, topRow) << who << " reaches above the top row";
        }
    }
}

/// Until the party has met the first wave, the lines of the mission's story read as they come.
void ReachTheFirstWave(Driver& player)
{
    constexpr float MeleeReach = 4;
    const Target nextLine = ByMethod("OnTapNext");
    player.WaitUntil("the first wave", [&] {
        if (player.CanTap(nextLine))
            player.Tap(nextLine);
        const auto leader = ActorManager::partyLeader();
        return !player.CanTap(nextLine) && leader &&
               ActorManager::enemies().Exists([&](const Handle<ActorController>& enemy) {
                   return enemy && !enemy->IsDead() &&
                          Vector3::Distance(enemy->position(), leader->position()) < MeleeReach;
               });
    });
}

/// Until a wave has fallen and the party is told to move on, with `seen` the camera that shows it; the lines of the
/// story read as they come.
void ReachTheEndOfAWave(Driver& player, const std::function<bool()>& seen)
{
    const Target nextLine = ByMethod("OnTapNext");
    player.WaitUntil(
        "the end of a wave",
        [&] {
            if (player.CanTap(nextLine))
                player.Tap(nextLine);
            return !player.CanTap(nextLine) && !ByName("MoveOn").Shown().IsEmpty() && seen();
        },
        BattleSeconds);
}

bool IsTheRailShown()
{
    const auto scene = AdventureScene::currentAdventureScene();
    const auto rail = scene ? scene->currentCameraPath() : nullptr;
    return rail && rail->rider() == HudContext::BattleCamera()->node();
}

/// The shapes of window that a battle's views are judged at, each reached by a live resize.
const std::vector<WindowShape> BattleShapes{{1280, 720}, {432, 768},   {720, 1280},
                                            {1024, 768}, {2560, 1080}, {1280, 720}};

/// The box round the party's fight on the screen, and the band between the cards and the HUD's top row, or the boss's
/// bar below it, that a view of the fight frames it in.
struct FightInTheBand {
    Rect fight;
    float cards = 0;
    float top = 0;

    float Off() const { return fight.center().y - (cards + top) / 2; }
    std::string Describe() const
    {
        return Format(
            "the fight, from {0} to {1}, has its middle {2} pixels off the middle of the band from {3} to {4}",
            fight.yMin(), fight.yMax(), Off(), cards, top);
    }
};

std::optional<FightInTheBand> TheFightInTheBand()
{
    FightInTheBand seen{{}, 0, float(Screen::height())};
    for (const Target& piece : {ByName("Stage"), ByName("Options"), ByField("UIBossGauge", "m_objHP")}) {
        for (const auto& shown : piece.Shown())
            seen.top = Math::Min(seen.top, Canvas::ScreenRectOf(*shown).yMin());
    }
    for (const auto& shown : ByName("Strip").Shown())
        seen.cards = Math::Max(seen.cards, Canvas::ScreenRectOf(*shown).yMax());
    std::optional<Rect> fight;
    for (const auto& fighter : FightersOfTheParty()) {
        if (const auto figure = FollowCamera::FigureOnScreen(*HudContext::BattleCamera(), *fighter))
            fight = fight ? fight->Union(*figure) : *figure;
    }
    if (!fight)
        return std::nullopt;
    seen.fight = *fight;
    return seen;
}

/// Fails where the middle of the fight stands outside the middle third of the band between the cards and the HUD's top
/// row, as a view of someone else than the fighters, or one that keeps the fight high over an empty floor, shows it.
void ExpectTheFightAboutTheBandsMiddle()
{
    const auto seen = TheFightInTheBand();
    ASSERT_TRUE(seen) << "no fighter in sight";
    EXPECT_LT(Math::Abs(seen->Off()), (seen->top - seen->cards) / 6) << seen->Describe();
}

/// The frames after a live resize in which a rail's view has come to its new framing, half a second.
constexpr int ResizeSettleFrames = 30;
/// How near a rail's view keeps the middle of the fight to the middle of the band, as a share of the band's height.
constexpr float CentredReach = 1.0f / 40;

/// Fails where the middle of the fight stands farther from the middle of the band than `CentredReach` of its height,
/// unless it stands higher only as far as keeps a fighter above the buttons beside the cards, within the twentieth of
/// the window's height that a view keeps between them.
void ExpectTheFightInTheBandsMiddle()
{
    constexpr float KeptClear = 1.0f / 20;
    const auto seen = TheFightInTheBand();
    ASSERT_TRUE(seen) << "no fighter in sight";
    const float reach = CentredReach * (seen->top - seen->cards);
    if (Math::Abs(seen->Off()) <= reach)
        return;
    bool onTheButtons = false;
    for (const auto& buttons : ByName("Controls").Shown()) {
        const Rect column = Canvas::ScreenRectOf(*buttons);
        for (const auto& fighter : FightersOfTheParty()) {
            const auto figure = FollowCamera::FigureOnScreen(*HudContext::BattleCamera(), *fighter);
            onTheButtons |= figure && figure->xMax() > column.xMin() && figure->xMin() < column.xMax() &&
                            figure->yMin() <= column.yMax() + KeptClear * float(Screen::height()) + reach;
        }
    }
    EXPECT_TRUE(seen->Off() > 0 && onTheButtons) << seen->Describe();
}

/// The first mission's road rail keeps the whole party, and the foes that it fights, inside the window, clear of the
/// HUD, below its top row and about the middle of the room between the top row and the cards at every shape and after
/// each live resize, as the party meets the first wave and as it waits to move on once the wave has fallen: the rail
/// kept its place behind the leader, so that a hero fighting from behind stood under the cards or the steering buttons,
/// and the fight stood against the window's top edge; a fight that stood in the room kept to its upper half.
TEST_F(Battles, TheRoadRailKeepsTheWholeFightInSight)
{
    EnterLobby();
    StartMission();
    WaitForBattle();
    const auto onTheRail = [](int width, int height) {
        ASSERT_TRUE(IsTheRailShown()) << "the rail is not shown";
        ExpectTheFightInSight(width, height, true);
        ExpectTheFightAboutTheBandsMiddle();
    };
    ReachTheFirstWave(player);
    player.ScreenshotShapes("battle/rail-fight", BattleShapes, onTheRail, 2);
    ReachTheEndOfAWave(player, &IsTheRailShown);
    player.ScreenshotShapes("battle/rail-wave-won", BattleShapes, onTheRail, 2);
}

/// The living boss of the battle, if any.
Handle<ActorController> StandingBoss()
{
    for (const auto& enemy : ActorManager::enemies()) {
        if (enemy && !enemy->IsDead() && enemy->bornType() == BORN_TYPE::ENEMY_BOSS)
            return enemy;
    }
    return nullptr;
}

/// Until `reached`, on Auto, the lines of the story read as they come; a line that comes as it is reached stays.
void PlayOnAutoUntil(Driver& player, const std::string& what, const std::function<bool()>& reached)
{
    const Target nextLine = ByMethod("OnTapNext");
    const Target autoPlay = ByMethod("OnClickAutoPlay");
    player.WaitUntil(
        what,
        [&] {
            if (reached())
                return true;
            if (player.CanTap(nextLine))
                player.Tap(nextLine);
            else if (!SceneObject::IsAutoPlay() && player.CanTap(autoPlay))
                player.Tap(autoPlay);
            return reached();
        },
        BattleSeconds);
}

/// Until the boss's entrance is over and the party is to fight it, on Auto, or with `toItsEntrance` until the entrance
/// begins; the lines of the story read as they come.
void ReachTheBoss(Driver& player, bool toItsEntrance = false)
{
    PlayOnAutoUntil(player, "the boss", [&] {
        const auto boss = StandingBoss();
        if (toItsEntrance)
            return boss && HudContext::IsBossAppearing();
        return boss && !HudContext::IsBossAppearing() && AdventureScene::playStatus() == PLAY_STATUS::FIGHTING;
    });
}

/// The second mission begun on a narrow phone and widened to an ultrawide window as the first wave is met: as the next
/// wave comes at the party, the road rail keeps it and the party inside the window, clear of the HUD, below its top row
/// and in the middle of the room between the top row and the cards, there and at every shape half a second after a
/// live resize: the next wave stood at the window's top edge with the party in its upper third, on a squarer screen
/// the fight stood in its top third, and in a tall window a hero's bar that reached over the buttons beside the cards
/// kept the whole fight above them, in the window's upper half over an empty floor.
TEST_F(Battles, TheRoadRailKeepsTheNextWaveInSightAfterALiveResize)
{
    constexpr int SettleFrames = 20;
    StartAsNewcomerIn(OrchardStage, 432, 768);
    ReachTheFirstWave(player);
    Screen::Resize(2560, 1080);
    ReachTheEndOfAWave(player, &IsTheRailShown);
    // Some of the next wave has set upon the party, or the party upon it, before the two have met.
    player.WaitUntil(
        "the next wave", [] { return FightersOfTheParty().Count() > ActorManager::partyMembers().Count(); },
        BattleSeconds);
    player.Step(SettleFrames);
    const auto onTheRail = [](int width, int height) {
        ASSERT_TRUE(IsTheRailShown()) << "the rail is not shown";
        ExpectTheFightInSight(width, height, true);
        ExpectTheFightInTheBandsMiddle();
    };
    player.ScreenshotShapes("battle/rail-next-wave",
                            {{2560, 1080}, {1024, 768}, {432, 768}, {720, 1280}, {1280, 720}, {2560, 1080}}, onTheRail,
                            ResizeSettleFrames);
}

/// With the leader and the next hero down and one hero left to fight the third mission's boss, the road rail keeps
/// that hero and the boss in sight, in the middle of the room between the boss's bar and the cards, at every shape
/// half a second after each live resize: the rail went on following the fallen leader and showed an empty floor, with
/// the fight at the window's top edge or above it, and in a tall window a fighter whose bar reached over the buttons
/// beside the cards kept the whole fight above them.
TEST_F(Battles, TheRoadRailFollowsTheLastHeroStanding)
{
    constexpr float FightSeconds = 3;
    StartAsNewcomerIn(HedgeStage, 1280, 720);
    ReachTheBoss(player);
    const auto party = ActorManager::partyMembers();
    ASSERT_GT(party.Count(), 1);
    for (int fallen = 0; fallen + 1 < party.Count(); ++fallen)
        party[fallen]->Die();
    ASSERT_EQ(ActorManager::partyLeader(), party.Last());
    // The last hero goes on to the boss and its guards, and leaves the fallen behind.
    player.Wait(FightSeconds);
    const auto onTheRail = [&](int width, int height) {
        ASSERT_TRUE(IsTheRailShown()) << "the rail is not shown";
        ASSERT_TRUE(StandingBoss() && !party.Last()->IsDead()) << "the fight is over";
        ExpectTheFightInSight(width, height, true);
        ExpectTheFightInTheBandsMiddle();
    };
    player.ScreenshotShapes("battle/rail-last-hero", BattleShapes, onTheRail, ResizeSettleFrames);
}

/// On the third mission's rail, a hero's skill whose close-up holds the world still, after the boss has come in at an
/// ultrawide window and a live resize to a narrow phone, leaves the scenery drawn under the fighters: the rail's view
/// does not close in, and the scenery was hidden as for a close-up, so that for half a second or more the field was a
/// flat wash of the sky's colour with the fighters over it.
TEST_F(Battles, ASkillsCloseUpOnTheRailLeavesTheScenery)
{
    constexpr float MostOfOneShade = 0.25f;
    StartAsNewcomerIn(HedgeStage, 2560, 1080);
    ReachTheBoss(player, true);
    Screen::Resize(432, 768);
    ReachTheBoss(player);
    // A close-up hides the scenery once it has settled and its hero moves on alone.
    player.WaitUntil(
        "a skill's close-up",
        [] {
            const auto focused = ActorController::focusedActor();
            return focused && focused->isUnscaledTime();
        },
        BattleSeconds);
    player.Step(1);
    ASSERT_TRUE(ActorController::focusedActor()) << "the close-up is over";
    ASSERT_TRUE(IsTheRailShown()) << "the rail is not shown";
    player.Screenshot("battle/rail-close-up");
    // The scenery is drawn in many shades; without it, most of the field is one colour.
    const List<Color> picture = PixelsWithin(Rect(0, 0, float(Screen::width()), float(Screen::height())));
    std::map<std::array<long, 3>, int> shades;
    for (const Color& pixel : picture)
        ++shades[{std::lround(pixel.r * 255), std::lround(pixel.g * 255), std::lround(pixel.b * 255)}];
    const int commonest = std::ranges::max(shades | std::views::values);
    EXPECT_LT(float(commonest), MostOfOneShade * float(picture.Count()))
        << commonest << " of the picture's " << picture.Count() << " pixels are of one colour";
}

/// On a tower floor, whose foes stand clear of the HUD's boxes as a raid's towering boss cannot, a hero's close-up,
/// caught once it has settled and again after a live resize to the next shape, closes in on its hero at its own
/// distance and hides the scenery and the sky behind it. It guards ordinary close-ups against the raid's rule, which
/// draws a close-up back where a part of a foe stands in front of the HUD's boxes: a fight with no such foe keeps its
/// close-ups.
TEST_F(Battles, ACloseUpAmongFoesThatStandClearClosesInAndHidesTheSky)
{
    constexpr int CloseUps = 4;
    const std::pair<int, int> shapes[] = {{2560, 1080}, {432, 768}, {1920, 1080}, {1280, 720}};
    StartTheTowersSixthFloorAt(1280, 720);
    const auto settled = [] {
        const auto focused = ActorController::focusedActor();
        return focused && focused->isUnscaledTime();
    };
    int closeViews = 0;
    for (int closeUp = 0; closeUp < CloseUps && !HasFailure() && !IsBattleResultShown(); ++closeUp) {
        player.WaitUntil("a settled close-up", settled, BattleSeconds);
        // Through a resize the view is framed again in two frames, and the scenery follows in the next.
        for (const bool resized : {false, true}) {
            if (resized) {
                const auto [width, height] = shapes[closeUp % std::size(shapes)];
                Screen::Resize(width, height);
                player.Step(ResizeFollow::Frames + 1);
            }
            const auto camera = FollowCamera::currentCamera();
            if (!settled() || camera->isCloseUpDrawnBack())
                continue;
            SCOPED_TRACE(Format("{0}x{1}{2}", Screen::width(), Screen::height(), resized ? ", resized" : ""));
            ++closeViews;
            EXPECT_EQ(camera->Camera()->clearMode(), ClearMode::Color) << "the sky shows behind a close view";
            if (resized)
                player.Screenshot(Format("battle/tower-close-up-{0}", closeUp));
        }
        player.WaitUntil(
            "the close-up's end", [] { return !ActorController::focusedActor(); }, 30);
    }
    EXPECT_GT(closeViews, 0) << "every close-up was drawn back";
}

/// Once the first mission's story has handed the view to the follow camera, the slow close view of a wave's last
/// monster, and the wait after it, keep the whole party inside the window and clear of the HUD at every shape and after
/// each live resize: the view closed in on the leader with the hero at the back under the cards or below the window.
TEST_F(Battles, AWaveWonInTheStoryKeepsThePartyInSight)
{
    constexpr int SeriesWithAHeroAtTheBack = 35;
    constexpr int CloseViewFrames = 6;
    PrepareReturningPlayer(EAccount::NEWCOMER);
    server.Edit(userNumber, [&](server::Turn& turn) {
        turn.account = {};
        server::StartAccount(turn, userNumber, SeriesWithAHeroAtTheBack);
    });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    StartMission();
    WaitForBattle();
    const auto onTheFollowCamera = [] {
        const auto camera = FollowCamera::currentCamera();
        return camera && camera->Camera() == HudContext::BattleCamera();
    };
    ReachTheEndOfAWave(player, onTheFollowCamera);
    player.Step(CloseViewFrames);
    const auto inSight = [&](int width, int height) {
        ASSERT_TRUE(onTheFollowCamera()) << "the follow camera is not shown";
        ExpectTheFightInSight(width, height, false);
    };
    player.ScreenshotShapes("battle/story-wave-won", BattleShapes, inSight, 2);
}

/// A skill that is aimed by hand: its button starts the aim, the time crawls while the finger drags it to an enemy,
/// and the hero casts it where the finger let go.
TEST_F(Battles, ASkillIsAimedByHand)
{
    EnterLobby();
    StartMission();
    WaitForBattle();
    WaitForTheFight();
    ASSERT_NO_FATAL_FAILURE(AimTheFirstReadySkill());
    const auto caster = Cast<ActorController>(SkillCastManager::Instance()->OwnerController());
    ASSERT_TRUE(caster);
    EXPECT_TRUE(EngineManager::isTimeStopped()) << "Time stands still for the aim";

    const Handle<ActorController> enemy = LastStandingEnemy();
    ASSERT_TRUE(enemy);
    DragInBattle(player, caster->cachedTransform()->position(), enemy->position());
    EXPECT_FALSE(IsAiming());
    player.WaitUntil(
        "the cast", [&] { return caster->isActiveSkillCasting(); }, 5);
    player.Screenshot("battle/aimed-skill");
    WaitForResult("aimed-skill-won");
    ExpectSameState("a mission with an aimed skill");
    BackToLobby();
}

/// A skill that lands on an area, pressed on its card and dragged out to a foe in one stroke, as the first battle
/// teaches it, is aimed where the finger holds it.
TEST_F(Battles, AnAreaSkillDraggedFromItsCardIsAimedUnderTheFinger)
{
    EnterLobby();
    StartMission();
    WaitForBattle();
    WaitForTheFight();
    if (SceneObject::IsAutoPlay())
        player.Tap(ByMethod("OnClickAutoPlay"));
    const auto areaSkillOf = [](const Handle<ActorController>& hero) {
        const auto skill = hero->GetSkillObject(hero->SkillIndexToID(int(KestrelData::SKILLSLOT::SKILL1)));
        return skill && skill->mainEffect() && !skill->IsOneTargetSkill() &&
               skill->mainEffect()->m_targetCondition.m_eRangePoint == TargetCondition::RANGE_POINT::TARGET;
    };
    Handle<Node> button;
    Handle<ActorController> caster;
    player.WaitUntil("a ready skill that lands on an area", [&] {
        for (const auto& card : SceneManager::FindComponents<UICharacterControl>()) {
            const auto hero = card->actorCtrl();
            if (hero && areaSkillOf(hero) &&
                hero->IsSkillReservable(hero->SkillIndexToID(int(KestrelData::SKILLSLOT::SKILL1)), true)) {
                button = card->node()->Find("Skills/Skill1");
                caster = hero;
            }
        }
        return bool(caster);
    });
    const Handle<ActorController> enemy = LastStandingEnemy();
    ASSERT_TRUE(enemy);
    const auto camera = HudContext::BattleCamera();
    const Vector2 from = Canvas::ScreenRectOf(*button).center();
    const Vector3 at = camera->WorldToScreenPoint(enemy->position());
    const Vector2 to{at.x, at.y};
    // The back key, pressed while the finger still leads the aim, pauses the fight and gives the aim up: nothing of it
    // stays drawn after the release, where it waited on at the window's corner, and the skill is not cast.
    player.DragBetween(from, to, 10 * World::FrameSeconds, [&] {
        player.Step(3);
        ASSERT_TRUE(IsAiming());
        player.Back();
    });
    player.Step(3);
    EXPECT_FALSE(IsAiming()) << "the aim outlived the back key";
    EXPECT_FALSE(caster->GetComponentInChildren<DrawerBase>()) << "the aim's circle is still drawn";
    EXPECT_EQ(caster->GetReservedSkill(), 0) << "the given-up aim cast its skill";
    ASSERT_TRUE(EngineManager::isGamePaused());
    player.Tap(ByMethod("UIPanelPause.OnClickClose"));
    ASSERT_FALSE(EngineManager::isGamePaused());

    player.DragBetween(from, to, 10 * World::FrameSeconds, [&] {
        player.Step(3);
        ASSERT_TRUE(IsAiming());
        const auto aimed = caster->targetController();
        ASSERT_TRUE(aimed);
        const Vector3 expected = SkillCastManager::Instance()->GetDummyPosition(enemy->position());
        EXPECT_LT(Vector3::Distance(aimed->position().WithY(0), expected.WithY(0)), 0.5f);
    });
    EXPECT_FALSE(IsAiming());
}

TEST_F(Battles, TheRobotIsSummonedInARobotMission)
{
    EnterLobby();
    ASSERT_NO_FATAL_FAILURE(StartRobotMission());
    AdventureScene::ToggleReserveTitanframe();
    ASSERT_TRUE(AdventureScene::isTitanframeReserved());
    player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, 60);
    EXPECT_EQ(AdventureScene::titanframeSummonCount, 1);
    player.Wait(2);
    player.Screenshot("battle/robot-summoned");
    WaitForResult("robot-mission");
    EXPECT_EQ(ResultPanel()->playMode(), PLAY_MODE::TITANFRAME_MISSION);
    ExpectSameState("a robot mission");
    BackToLobby();
}

/// The robot called by its button lands under the battle camera's move, and its blows are shown in their own moves of
/// the camera, each of which gives the view back when it ends.
TEST_F(Battles, TheRobotCalledByItsButtonMovesTheBattleCamera)
{
    EnterLobby();
    ASSERT_NO_FATAL_FAILURE(StartRobotMission());
    player.Tap(ByMethod("UITitanframeIcon.OnClickIcon"));
    ASSERT_TRUE(AdventureScene::isTitanframeReserved());
    const auto camera = FollowCamera::currentCamera();
    ASSERT_TRUE(camera && camera->Camera());
    int moves = 0;
    bool moving = false;
    player.WaitUntil("the landing's move and two of the blows'", [&] {
        moves += camera->isAnimating() && !moving;
        moving = camera->isAnimating();
        return moves == 3 && !moving;
    });
    EXPECT_TRUE(AdventureScene::isTitanframeSummoned());
    player.Step(1);
    const Vector3 eye = camera->Camera()->node()->localPosition().normalized();
    EXPECT_NEAR(Vector3::Distance(eye, camera->originalDirection()), 0, 0.01f) << "the eye is back on the rig's view";
}

/// The robot called while a hero's skill takes its aim and cast: time stands still for the aim and the caster's close
/// view, and runs again once the robot stands in the party's place.
TEST_F(Battles, TheRobotCalledDuringASkillLetsTimeRunAgain)
{
    EnterLobby();
    ASSERT_NO_FATAL_FAILURE(StartRobotMission());
    ASSERT_NO_FATAL_FAILURE(AimTheFirstReadySkill());
    AdventureScene::ToggleReserveTitanframe();
    const auto caster = Cast<ActorController>(SkillCastManager::Instance()->OwnerController());
    const Handle<ActorController> enemy = LastStandingEnemy();
    ASSERT_TRUE(caster && enemy);
    DragInBattle(player, caster->cachedTransform()->position(), enemy->position());
    player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, 60);
    player.WaitUntil(
        "time to run again", [] { return !EngineManager::isTimeStopped(); }, 30);
    WaitForResult("robot-called-during-a-skill");
    BackToLobby();
}

/// The hell stage at the end of a hell mission is fought by the robot alone, which drains its energy.
TEST_F(Battles, TheRobotFightsTheHellStageAlone)
{
    EnterLobby();
    ReachTheRobotInTheHellStage();
    player.Wait(8);
    player.Screenshot("battle/hell-stage");
    WaitForResult("hell-mission");
    ExpectSameState("a hell mission");
    BackToLobby();
}

/// When the party's leader falls in a hell mission, the battle's view turns to the next leader and the fight, where it
/// kept looking at the fallen one and showed an empty field until the next step.
TEST_F(Battles, TheHellMissionsViewTurnsToTheNextLeaderWhenTheLeaderFalls)
{
    EnterLobby();
    StartHellMission();
    WaitForTheFight();
    player.Wait(3);
    const auto fallen = ActorManager::partyLeader();
    ASSERT_TRUE(fallen);
    fallen->Die();
    player.Wait(4);
    const auto leader = ActorManager::partyLeader();
    ASSERT_TRUE(leader && leader != fallen);
    const auto rail = AdventureScene::currentAdventureScene()->currentCameraPath();
    ASSERT_TRUE(rail);
    EXPECT_EQ(rail->lookTarget(), leader->transformCenter());
    const Vector3 seen = Camera::main()->WorldToScreenPoint(leader->position());
    const Vector2 screen = Screen::size();
    EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < screen.x && seen.y > 0 && seen.y < screen.y)
        << "the new leader stands at " << seen.x << ", " << seen.y << " of " << screen.x << "x" << screen.y;
    player.Screenshot("battle/hell-leader-fallen");
}

/// The hell robot comes when the stage begins, even while the heroes' skills keep the party's global cool-down running.
TEST_F(Battles, TheHellRobotDoesNotWaitForTheHeroesSkills)
{
    EnterLobby();
    ReachTheHellStage();
    SkillObject::GlobalCooltime::s_fCommonCooldownTime = Time::time() + 1000;
    SkillObject::ApplyCommonCoolToPartyMainSkill(true);
    ASSERT_TRUE(SkillObject::GetPartyMainGlobalCooltime().isGlobalCoolDown());
    player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, 10);
    SkillObject::GlobalCooltime::s_fCommonCooldownTime = 0;
}

/// The hell robot's energy drains once an interval of the frames' clock, however long each frame's work takes: a battle
/// played again frame by frame runs out of energy at the same frame.
TEST_F(Battles, TheHellRobotDrainsByTheFramesClock)
{
    constexpr int Intervals = 2;
    EnterLobby();
    const auto robot = UserManager::GetUserTitanframeInfo(UserManager::GetEquippedTitanframeId());
    ASSERT_TRUE(robot);
    ReachTheRobotInTheHellStage();
    player.Wait(2);
    ASSERT_EQ(AdventureScene::playStatus(), PLAY_STATUS::FIGHTING);

    // As the end of the robot's landing camera does.
    AdventureScene::HellSummonTitanframeStartTime();
    const int energy = robot->TitanframeEnergy();
    const std::function<void()> serverFrame = world.beforeFrame;
    world.beforeFrame = [&] {
        serverFrame();
        Engine::Post([] { frameClock.frameStart = std::chrono::steady_clock::now() - std::chrono::hours(1); });
    };
    player.Wait((Intervals + 0.5f) * float(VornDefines::HELL_MISSION_TITANFRAME_ENERGY_REDUCE_INTERVAL));
    world.beforeFrame = serverFrame;

    EXPECT_EQ(AdventureScene::playStatus(), PLAY_STATUS::FIGHTING);
    EXPECT_EQ(energy - robot->TitanframeEnergy(), Intervals * VornDefines::HELL_MISSION_TITANFRAME_ENERGY_REDUCE);
    EXPECT_EQ(AdventureScene::CalculateUsedTitanframeEnergy(), energy - robot->TitanframeEnergy())
        << "the energy that the finish reports is the energy drained";
}

/// Whether the battle camera can play the camera moves of the actor it follows.
class HellLanding : public Battles, public testing::WithParamInterface<bool> {};

/// The hell robot lands, under the battle camera's move when the camera has one to play; from then on its energy falls
/// once an interval of the frames' clock, and the stage is lost when none is left.
TEST_P(HellLanding, StartsTheRobotsDrainUntilTheStageIsLost)
{
    const bool animates = GetParam();
    EnterLobby();
    const int interval = VornDefines::HELL_MISSION_TITANFRAME_ENERGY_REDUCE_INTERVAL;
    const int drain = VornDefines::HELL_MISSION_TITANFRAME_ENERGY_REDUCE;
    const auto robot = UserManager::GetUserTitanframeInfo(UserManager::GetEquippedTitanframeId());
    ASSERT_TRUE(robot);
    StartHellMission();
    const auto camera = FollowCamera::currentCamera();
    ASSERT_TRUE(camera);
    if (!animates)
        Value::Of(*camera).Field("m_aniCamera").As<Handle<Animator>>() = nullptr;
    player.WaitUntil("the hell stage", &AdventureScene::IsEnterHellMode, BattleSeconds);
    bool cameraMoved = false;
    player.WaitUntil(
        "the robot's landing",
        [&] {
            cameraMoved = cameraMoved || camera->isAnimating();
            return AdventureScene::isEnergyDraining();
        },
        BattleSeconds);
    EXPECT_EQ(cameraMoved, animates);
    EXPECT_FALSE(camera->isAnimating()) << "the landing's camera move is over";
    if (animates)
        player.Screenshot("battle/hell-robot-landed");

    const int energy = robot->TitanframeEnergy();
    player.Wait(2.5f * float(interval));
    ASSERT_NE(AdventureScene::playStatus(), PLAY_STATUS::CLEAR);
    ASSERT_NE(AdventureScene::playStatus(), PLAY_STATUS::FAILED);
    EXPECT_EQ(energy - robot->TitanframeEnergy(), 2 * drain);

    // One drain's worth is left.
    robot->SetTitanframeEnergy(drain);
    player.WaitUntil(
        "the loss", [] { return AdventureScene::playStatus() == PLAY_STATUS::FAILED; }, 1.5f * float(interval));
    WaitForResult(animates ? "hell-robot-out-of-energy" : "hell-robot-out-of-energy-unanimated");
    EXPECT_FALSE(ResultPanel()->isClear());
    EXPECT_EQ(AdventureScene::requestedFinishType(), FINISH_TYPE::LOSE);
    // The result, with the hell stage's advice beside the hangar's button, fits every shape of window.
    if (animates) {
        const std::string result = ResultPanel()->node()->path();
        const auto fits = [&](int, int) {
            for (const LayoutFault& fault : FindLayoutFaults()) {
                if (fault.path.starts_with(result))
                    ADD_FAILURE() << fault.path << " " << fault.what;
            }
        };
        player.ScreenshotShapes(
            "battle/hell-robot-out-of-energy",
            {{1024, 768, "square"}, {720, 1280, "tall"}, {432, 768, "narrow"}, {2560, 1080, "wide"}, {1280, 720}},
            fits);
    }
}

INSTANTIATE_TEST_SUITE_P(Camera, HellLanding, testing::Values(true, false), [](const auto& info) {
    return info.param ? std::string("Animated") : std::string("Unanimated");
});

/// In a hell stage with the robot out, where a press on a hero's first skill reserves the robot's finish at once, that
/// skill pressed on its card and dragged under a line reserves the finish as the press does off the line, and its
/// release reads the line as a cast does, where the press was thrown away under the line and nothing was used.
TEST_F(Battles, TheRobotsSkillPressedUnderALineIsUsedAndReadsTheLine)
{
    EnterLobby();
    StartHellMission();
    player.WaitUntil("the robot's landing", &AdventureScene::isEnergyDraining, BattleSeconds);
    Handle<UICharacterControl> card;
    for (const auto& shown : SceneManager::FindComponents<UICharacterControl>()) {
        const auto skill = shown->node()->FindDescendant("Skill1");
        if (!card && shown->actorCtrl() && skill && skill->activeInHierarchy())
            card = shown;
    }
    ASSERT_TRUE(card);
    const auto hero = card->actorCtrl();
    // No auto play, which takes no press on a skill, and the robot's finish, which its button reserves, ready.
    if (SceneObject::IsAutoPlay())
        SceneObject::ToggleAutoPlay();
    const int finish = hero->SkillIndexToID(TitanframeData::SKILL_INDEX_FINISH_SKILL);
    player.WaitUntil(
        "the robot's finish", [&] { return hero->IsSkillReservable(finish, true) && !hero->isActiveSkillCasting(); },
        BattleSeconds);
    const auto line = MakeRef<TutorialDialog>();
    line->m_szText = "STRING_TUTO_SKILL";
    line->m_ePause = Beat::PAUSE_TYPE::PAUSE_ACTOR;
    ASSERT_TRUE(UITutorialCanvas::ShowDialog(line));
    player.Wait(0.5f);
    ASSERT_TRUE(UITutorialCanvas::isActiveCanvas()) << "no line shows";
    const Vector2 from = Canvas::ScreenRectOf(*card->node()->FindDescendant("Skill1")).center();
    player.DragBetween(from, from + Vector2(0, -200), 10 * World::FrameSeconds);
    player.Step(3);
    EXPECT_TRUE(hero->GetReservedSkill() == finish || hero->isActiveSkillCasting())
        << "the press under the line reserved " << hero->GetReservedSkill() << ", not the robot's finish " << finish;
    EXPECT_FALSE(UITutorialCanvas::isActiveCanvas()) << "the line stays up";
}

/// The developer's hell bench, put into a running hell stage, leaves the battle its own: it only silences the sound
/// manager's listener and hides its pickers, and neither starts the asset system nor loads the tables again.
TEST_F(Battles, AHellBenchInsideTheHellStageOnlyHidesItsPickers)
{
    EnterLobby();
    StartHellMission();
    ASSERT_TRUE(SoundManager::Instance()->enableListner());

    const Handle<Node> node = Node::Create("HellModeScene");
    const Handle<Node> robots = Node::Create("RobotPanel", node);
    const Handle<Node> monsters = Node::Create("MonsterPanel", node);
    const auto bench = node->AddComponent<HellModeScene>();
    Value::Of(*bench).Field("m_rectTitanframe").As<Handle<Node>>() = robots;
    Value::Of(*bench).Field("m_rectMonster").As<Handle<Node>>() = monsters;
    player.Step(10);

    EXPECT_FALSE(SoundManager::Instance()->enableListner());
    EXPECT_FALSE(robots->activeSelf());
    EXPECT_FALSE(monsters->activeSelf());
    EXPECT_TRUE(bench->titanframes().IsEmpty() && bench->monsters().IsEmpty()) << "the pickers are not filled";
    EXPECT_EQ(Vorn5DataManager::currentStatus(), Vorn5DataManager::STATUS::FINISHED);
    player.WaitUntil("the hell stage", &AdventureScene::IsEnterHellMode, BattleSeconds);
    EXPECT_FALSE(bench->titanframe() || bench->mob());
    WaitForResult("hell-bench-in-battle");
    BackToLobby();
}

/// The server may refuse the robot of the hell stage; the battle then stops waiting for it.
TEST_F(Battles, ARefusedHellSummonDropsTheRobotsReservation)
{
    EnterLobby();
    server.Refuse(EPacketID::PID_HELL_MISSION_TITANFRAME_SUMMON_REQ, EResultCode::RC_DB_BUSY_RETRY);
    ReachTheHellStage();
    player.WaitFor(ByText(OrvexRPGNetwork::GetErrorMsg(EResultCode::RC_DB_BUSY_RETRY)));
    EXPECT_FALSE(AdventureScene::isTitanframeReserved());
    EXPECT_FALSE(AdventureScene::isTitanframeSummoned());
}

TEST_F(Battles, TheDungeonsAndTheTowersEndInTheirResults)
{
    EnterLobby();
    NetworkManager::RequestDayGameStart(WednesdayDungeon, CopyMissionDeck(AdventureDeck::GetDowDeck(3)), 0);
    WaitForBattle();
    EXPECT_EQ(AdventureScene::playMode(), PLAY_MODE::DAY_OF_WEEK);
    WaitForResult("weekday-dungeon");
    ExpectSameState("a weekday dungeon");
    BackToLobby();

    const auto dungeonDeck = CopyMissionDeck(AdventureDeck::GetEventDungeonDeck(EventDungeon));
    NetworkManager::RequestEventDungeonStart(EventDungeon, 1, dungeonDeck->GetCharacter(0)->charID(),
                                             dungeonDeck->GetCharacter(1)->charID(), 0, 0, 0, 0);
    WaitForBattle();
    EXPECT_EQ(AdventureScene::playMode(), PLAY_MODE::ENVENT_DUNGEON);
    WaitForResult("event-dungeon");
    ExpectSameState("an event dungeon");
    BackToLobby();

    const auto towers = SeasonTowerManager::Instance();
    towers->RequestIngameSeasonTower();
    player.WaitUntil(
        "the season tower", [&] { return towers->IsInitialized(); }, 10);
    ASSERT_FALSE(towers->OnGoingTowerInfo().IsEmpty());
    const auto season = towers->OnGoingTowerInfo().Values().First();
    CopyMissionDeck(AdventureDeck::GetSeasonTowerDeck(season->TowerData()->m_iEntryTableId));
    OrvexRPGNetwork::Instance()->SEND_P_SEASON_TOWER_START_REQ(userNumber, season->SeasonId(),
                                                               season->LastClearFloor() + 1,
                                                               {AdventureDeck::GetDeck()->GetCharacter(0)->charID()});
    WaitForBattle();
    EXPECT_EQ(AdventureScene::playMode(), PLAY_MODE::SEASON_TOWER);
    WaitForResult("season-tower");
    ExpectSameState("a season tower");
    BackToLobby();
}

/// A fight that the window's focus leaves, for another window or minimised, waits behind its pause menu until the
/// player goes on, where one left for another window stood still with nothing shown, as if the game hung. The lobby
/// holds for neither.
TEST_F(Battles, AFightThatTheWindowLeavesWaitsBehindItsPauseMenu)
{
    EnterLobby();
    WindowFocus::onChanged.Raise(false);
    EXPECT_FALSE(EngineManager::isGamePaused()) << "the lobby";
    WindowFocus::onChanged.Raise(true);

    StartMission();
    WaitForBattle();
    WaitForTheFight();
    const Target pauseMenu = ByMethod("UIPanelPause.OnClickClose");
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "minimised" : "another window");
        WindowFocus::onChanged.Raise(false);
        Engine::SetPaused(minimised);
        player.Wait(0.5f);
        Engine::SetPaused(false);
        WindowFocus::onChanged.Raise(true);
        player.Wait(0.5f);
        EXPECT_TRUE(EngineManager::isGamePaused()) << "the fight went on by itself";
        ASSERT_TRUE(player.CanTap(pauseMenu)) << "the fight stands still with no pause menu";
        player.Tap(pauseMenu);
        EXPECT_FALSE(EngineManager::isGamePaused());
    }

    // A retry restarts the mission in its scene: a focus lost meanwhile never holds it without its menu.
    WaitForResult("left-won");
    player.Tap(ByMethod("UIPanelResult.OnClickRetry"));
    for (int step = 0; step < 20; ++step) {
        WindowFocus::onChanged.Raise(step % 2 == 1);
        player.Wait(0.25f);
        if (EngineManager::isGamePaused()) {
            ASSERT_TRUE(player.CanTap(pauseMenu)) << "held with no pause menu at step " << step;
            player.Tap(pauseMenu);
        }
    }
    WindowFocus::onChanged.Raise(true);
    WaitForBattle();
    WaitForTheFight();
    EXPECT_FALSE(EngineManager::isGamePaused());
}

TEST_F(Battles, AMissionGivenUpTimedOutOrRefused)
{
    EnterLobby();
    StartMission();
    WaitForBattle();
    WaitForTheFight();
    EngineManager::PauseGame();
    player.Wait(0.5f);
    player.Screenshot("battle/paused");
    player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
    EXPECT_FALSE(EngineManager::isGamePaused());
    WaitForLobby();
    EXPECT_FALSE(IsBattleResultShown());
    ExpectSameState("a mission given up");

    // A fight that outlasts its limit is lost, and one that must be endured is won by it.
    StartMission();
    WaitForBattle();
    WaitForTheFight();
    AdventureScene::SetLimitPlayTime(AdventureScene::playTimeLimitMode() + 2, false);
    WaitForResult("mission-timed-out");
    EXPECT_EQ(AdventureScene::requestedFinishType(), FINISH_TYPE::LOSE);
    EXPECT_LT(AdventureScene::remainTime(), 0);
    EXPECT_TRUE(ActorManager::enemies().Exists([](const auto& enemy) { return enemy && !enemy->IsDead(); }));
    // The advice to upgrade the heroes leads to the one button that does it.
    EXPECT_TRUE(player.Sees(ByText("Your heroes can grow stronger: tap Upgrade heroes below.")));
    EXPECT_EQ(ByText("Upgrade heroes").Shown().Count(), 1);
    // The window's focus lost and found again over the result, or the window minimised and brought back, leaves the
    // result live, its monsters still standing; minimised, the game holds still until it is back.
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "minimised" : "another window");
        WindowFocus::onChanged.Raise(false);
        Engine::SetPaused(minimised);
        EXPECT_EQ(EngineManager::isGamePaused(), minimised);
        player.Wait(0.5f);
        Engine::SetPaused(false);
        WindowFocus::onChanged.Raise(true);
        player.Step(2);
        EXPECT_FALSE(EngineManager::isGamePaused()) << "the lost battle stays paused over its result";
        EXPECT_FALSE(player.Sees(ByMethod("UIPanelPause.OnClickClose")));
        EXPECT_TRUE(player.CanTap(ByMethod("UIPanelResult.OnClickRetry")));
    }
    ExpectSameState("a mission out of time");
    BackToLobby();

    server.Refuse(EPacketID::PID_MISSION_END_REQ, EResultCode::RC_NOT_ENOUGH_ENTRY_COUNT);
    StartMission();
    WaitForBattle();
    player.Tap(player.WaitFor(ByText("OK"), BattleSeconds));
    WaitForLobby();
    ExpectSameState("a mission whose end was refused");

    // So does a refused restart, although the battle's scene object is gone by then.
    StartMission();
    WaitForBattle();
    WaitForResult("mission-before-refused-retry");
    server.Refuse(EPacketID::PID_MISSION_START_REQ, EResultCode::RC_NOT_ENOUGH_ENTRY_COUNT);
    player.Tap(ByMethod("UIPanelResult.OnClickRetry"));
    player.Tap(player.WaitFor(ByText("OK")));
    WaitForLobby();
    ExpectSameState("a mission whose restart was refused");

    // A restart that cannot be asked for, the taps' gate being shut by a request just before, leads out at once.
    player.Wait(1.5f); // the gate that the refused restart shut opens again
    StartMission();
    WaitForBattle();
    WaitForResult("mission-before-gated-retry");
    ASSERT_TRUE(EventSystemManager::Instance()->IsAllowInput());
    player.Tap(ByMethod("UIPanelResult.OnClickRetry"));
    WaitForLobby();
    EXPECT_FALSE(AdventureScene::currentAdventureScene());
    ExpectSameState("a mission whose restart was not asked for");
}

/// A mission retried from its result, won or lost, normal or hell, by the veteran whose robot is equipped.
struct RetryCase {
    bool hell;
    bool win;
    /// The start's answer comes within the frame of the tap, as a server on the same machine may give it, before the
    /// battle just ended has gone at the frame's end. In hell the robot has come to fight the hell stage first.
    bool answeredAtOnce = false;
    /// Retry is tapped twice in quick succession, the second tap where the button stood.
    bool tappedTwice = false;
};

class RetriedMission : public Battles, public testing::WithParamInterface<RetryCase> {};

/// The retry starts the same battle again with its party, and with the robot in hell; giving it up then leads to the
/// lobby with nothing refused.
TEST_P(RetriedMission, StartsTheBattleAgainWithItsTeam)
{
    const auto [hell, win, answeredAtOnce, tappedTwice] = GetParam();
    const std::string name = Format("{0}-{1}{2}{3}", hell ? "hell" : "normal", win ? "won" : "lost",
                                    answeredAtOnce ? "-answered-at-once" : "", tappedTwice ? "-tapped-twice" : "");
    EnterLobby();
    const int robotId = UserManager::GetEquippedTitanframeId();
    ASSERT_GT(robotId, 0);
    if (hell)
        StartHellMission();
    else
        StartMission(StandingStone);
    WaitForBattle();
    WaitForTheFight();
    if (hell && answeredAtOnce)
        player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, BattleSeconds);
    if (!win)
        AdventureScene::SetLimitPlayTime(AdventureScene::playTimeLimitMode() + 2, false);
    WaitForResult("retry-" + name);
    ASSERT_EQ(ResultPanel()->isClear(), win);
    ExpectSameState("the first run");

    if (answeredAtOnce) {
        Engine::Post({Forever, [&] {
                          ResultPanel()->OnClickRetry();
                          server.Settle();
                      }});
        player.Step(1);
    } else if (tappedTwice) {
        const Handle<Node> retry = player.WaitFor(ByMethod("UIPanelResult.OnClickRetry"));
        const Vector2 where = Canvas::ScreenRectOf(*retry).center();
        player.TapAt(where);
        player.TapAt(where);
    } else {
        player.Tap(ByMethod("UIPanelResult.OnClickRetry"));
    }
    WaitForBattle();
    WaitForTheFight();
    EXPECT_EQ(AdventureScene::currentMapData()->TID, hell ? FirstStage : StandingStone);
    EXPECT_EQ(AdventureScene::currentMapDifficulty(), hell ? ToInt(DIFFICULTY::HELL) : 0);
    EXPECT_FALSE(ActorManager::partyMembers().IsEmpty());
    if (hell) {
        const auto robot = UserManager::userTitanframe();
        ASSERT_TRUE(robot);
        EXPECT_EQ(robot->charID(), robotId);
        player.WaitUntil("the robot again", &AdventureScene::isTitanframeSummoned, BattleSeconds);
    }
    player.Screenshot("battle/retry-" + name + "-again");
    ExpectSameState("the retry");

    EngineManager::PauseGame();
    player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
    WaitForLobby();
    EXPECT_FALSE(player.Sees(ByText("OK")));
    ExpectSameState("the retry given up");
}

INSTANTIATE_TEST_SUITE_P(Retries, RetriedMission,
                         testing::Values(RetryCase{false, true}, RetryCase{false, false}, RetryCase{true, false},
                                         RetryCase{false, false, true}, RetryCase{true, false, true},
                                         RetryCase{true, false, false, true}),
                         [](const auto& info) {
                             return std::string(info.param.hell ? "Hell" : "Normal") +
                                    (info.param.win ? "Won" : "Lost") + (info.param.answeredAtOnce ? "AtOnce" : "") +
                                    (info.param.tappedTwice ? "TappedTwice" : "");
                         });

/// A lone hero climbs the tower: it gives up on the first floor and falls on the last.
TEST_F(Battles, TheTowerIsHeldOutGivenUpAndLost)
{
    PrepareReturningPlayer();
    server.Edit(userNumber, [](server::Turn& turn) { turn.account.tower.floor = TopFloor - 1; });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    const auto deck = AdventureDeck::GetDeck(DECK_NO::TOWER);
    deck->SetCharacter(0, AdventureDeck::GetDeck()->GetCharacterId(0));
    for (int slot = 1; slot < AdventureDeck::SIZE; ++slot)
        deck->SetCharacter(slot, 0);

    // The give-up stays in the scene for its result, and the battle behind the panel stays over.
    NetworkManager::RequestTowerStart(1);
    WaitForBattle();
    EngineManager::PauseGame();
    player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
    WaitForResult("tower-given-up");
    EXPECT_FALSE(ResultPanel()->isClear());
    EXPECT_EQ(AdventureScene::requestedFinishType(), FINISH_TYPE::GIVEUP);
    AdventureScene::FailAdventure();
    EXPECT_EQ(AdventureScene::requestedFinishType(), FINISH_TYPE::GIVEUP) << "A battle is finished only once";
    // A second end request would be refused, as the floor is no longer entered.
    player.Wait(AdventureScene::limitTimeSec() + 5);
    EXPECT_FALSE(player.Sees(ByText("OK"))) << "The battle was ended twice";
    EXPECT_TRUE(IsBattleResultShown());
    ExpectSameState("a floor given up");
    BackToLobby();

    NetworkManager::RequestTowerStart(TopFloor);
    WaitForBattle();
    WaitForResult("tower-lost");
    EXPECT_FALSE(ResultPanel()->isClear());
    EXPECT_EQ(AdventureScene::requestedFinishType(), FINISH_TYPE::LOSE);
    EXPECT_TRUE(player.Sees(ByMethod("UIPanelResult.OnClickContinue")));
    ExpectSameState("the top floor");
    BackToLobby();
}
} // namespace
} // namespace orvex

namespace orvex {
namespace {

/// Taps a skill button of a hero card and, when its skill is aimed, drags it onto an enemy. False when it did not cast.
bool UseSkill(Driver& player, Handle<Node> button)
{
    if (IsAiming() || !player.CanTap(button))
        return false;
    player.Tap(button);
    if (!IsAiming())
        return false;
    const auto caster = SkillCastManager::Instance()->OwnerController();
    const Handle<ActorController> enemy = LastStandingEnemy();
    if (!enemy) {
        SkillCastManager::Instance()->CancelCast();
        return false;
    }
    DragInBattle(player, caster->cachedTransform()->position(), enemy->position());
    return !IsAiming();
}

/// A first start hands over to the scripted first combat, which the player gets through by taps alone.
TEST_F(Journey, TutorialBattle)
{
    GameContent::FillBundleCache();
    Launch();
    player.Tap(player.WaitFor(ByText("Close")));
    WaitForScene(GameConstants::SCENE_NAME_ADVENTURE);
    EXPECT_FALSE(TutorialManager::isTutorialComplete());

    // The dialogs, and the skill buttons that the script points at.
    const List<Target> pointedAt = {ByMethod("UIDialogScreen.OnTapNext"), ByMethod("OnClickBlockSkill(0)"),
                                    ByMethod("OnClickBlockSkill(1)"),     ByMethod("OnClickBlockSkill(2)"),
                                    ByMethod("OnClickBlockSkill(3)"),     ByMethod("OnClickBlockSkill(4)")};
    int taps = 0;
    bool hasFought = false, aimed = false;
    const auto inBattle = [] { return static_cast<bool>(AdventureScene::currentAdventureScene()); };
    for (int step = 0; step < 1200 && inBattle(); ++step) {
        for (int kind = 0; kind < pointedAt.Count(); ++kind) {
            if (!player.CanTap(pointedAt[kind]))
                continue;
            if (taps++ == 1)
                player.Screenshot("battle/tutorial-dialog");
            player.Tap(pointedAt[kind]);
        }
        if (!hasFought && AdventureScene::playStatus() == PLAY_STATUS::FIGHTING) {
            hasFought = true;
            player.Wait(1);
            player.Screenshot("battle/tutorial-fight");
        }
        // After the skill lesson, while the next line is still to come, the ready skills are aimed once.
        const auto manager = TutorialManager::Existing();
        const auto dialog = manager ? manager->GetCurrentDialog() : nullptr;
        const bool waitsForSkills = !aimed && dialog && dialog->m_szText == "STRING_TUTO_AIM";
        if (waitsForSkills && !UITutorialCanvas::isActiveCanvas()) {
            for (const auto& button : ByName("Skills/Skill1").Shown()) {
                if (UseSkill(player, button) && !std::exchange(aimed, true))
                    player.Screenshot("battle/tutorial-aimed");
            }
        }
        player.Wait(0.5f);
    }
    player.Wait(3);
    player.Screenshot("battle/tutorial-after");
    EXPECT_TRUE(hasFought);
    EXPECT_TRUE(aimed);
    EXPECT_GE(taps, 4);
    EXPECT_TRUE(TutorialManager::isTutorialComplete());
}

/// Whether the battle's view sees each living hero with none of the map's scenery drawn before it, at its feet, its
/// knees, its middle and its chest, each at its middle and at two steps to either side across the view, and at its
/// head; else who is hidden, and where. What stands nearer than the camera's near clip is not drawn.
std::string ThePartyHiddenByTheScenery()
{
    const Handle<MapBase> map = SceneManager::FindComponent<MapBase>();
    const auto camera = HudContext::BattleCamera();
    const Vector3 eye = camera->node()->position();
    std::string hidden;
    for (const auto& hero : ActorManager::partyMembers()) {
        if (!hero || hero->IsDead())
            continue;
        const Bounds figure = FollowCamera::FigureOf(*hero);
        const Vector3 across = camera->node()->right() * Math::Min(figure.extents.x, figure.extents.z);
        List<std::pair<Vector3, std::string>> spots;
        for (const auto& [height, part] :
             {std::pair{0.1f, "feet"}, {0.25f, "knees"}, {0.5f, "middle"}, {0.75f, "chest"}, {1.0f, "head"}}) {
            const Vector3 middle(figure.center.x, Math::Lerp(figure.min().y, figure.max().y, height), figure.center.z);
            for (const float side : {-0.45f, -0.2f, 0.0f, 0.2f, 0.45f}) {
                if (side == 0 || height < 1)
                    spots.Add({middle + across * side, Format("its {0} at {1} across", part, side)});
            }
        }
        for (const auto& [spot, what] : spots) {
            const float depth = camera->WorldToScreenPoint(spot).z;
            const Vector3 from =
                depth > camera->nearClip() ? Vector3::Lerp(eye, spot, camera->nearClip() / depth) : spot;
            for (const auto& part : map->mapObjects()) {
                for (const auto& drawn : part->GetComponentsInChildren<MeshRenderer>()) {
                    const Handle<Node> place = drawn->node();
                    if (drawn->mesh()->Crosses(place->InverseTransformPoint(from), place->InverseTransformPoint(spot)))
                        hidden += "the hero at " + hero->position().ToString() + ", " + what + ", behind " +
                                  place->name() + "; ";
                }
            }
        }
    }
    return hidden;
}

/// On a window whose result stands at its right, from 1600 units of a canvas 720 tall, and leaves the party the room at
/// its side, fails for each living hero who stands nearer the window's left or right edge than a twentieth of its
/// width: at 2560x1080 the result stood in the middle and the party stood squeezed into the room at its left, the last
/// hero 25 pixels from the window's edge, and at 2160x1080 the nearest hero stood 8 pixels from it.
void ExpectThePartyGivenRoomOnAWideWindow(int width, int height)
{
    constexpr int CanvasHeight = 720;
    if (float(width) * CanvasHeight < FollowCamera::ResultAtTheRightFrom * float(height))
        return;
    const auto camera = HudContext::BattleCamera();
    ASSERT_TRUE(camera);
    const float margin = float(width) / 20;
    for (const auto& hero : ActorManager::partyMembers()) {
        if (!hero || hero->IsDead())
            continue;
        if (const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*camera, *hero)) {
            EXPECT_TRUE(seen->xMin() >= margin && seen->xMax() <= float(width) - margin)
                << "the hero at " << hero->position().ToString() << ", from " << seen->min().ToString() << " to "
                << seen->max().ToString() << ", stands within " << margin << " pixels of the window's side";
        }
    }
}

/// Fails for each living hero whose bar, or a mark over it, stands outside the window, under the result or under the
/// HUD's top row, as the look at the winners shows them, and for each whose bar lies under another hero's by a quarter
/// of its own or more, as the heroes' bars did at the weekday dungeon's and the robot mission's wins, at 2560x1080 the
/// far two's running together and at 432x768 one's covering three quarters of another's; and on a window whose result
/// stands at its right, as the one above.
void ExpectThePartysBarsClear(int width, int height)
{
    ExpectThePartyGivenRoomOnAWideWindow(width, height);
    const auto canvas = UIFloatingCanvas::currentCanvas();
    ASSERT_TRUE(canvas);
    const List<Handle<Node>> results = ByName("Body").Shown();
    ASSERT_FALSE(results.IsEmpty()) << "no result";
    const List<Rect> ceilings = UIIngameHUD::BarCeilingsOnScreen();
    const List<Rect> floors = UIIngameHUD::FloorsOnScreen();
    List<std::pair<std::string, Rect>> bars;
    for (const auto& hero : ActorManager::partyMembers()) {
        if (!hero || hero->IsDead())
            continue;
        const auto floating = canvas->FloatingOf(hero);
        ASSERT_TRUE(floating);
        const std::string whose = "of the hero at " + hero->position().ToString();
        const std::optional<Rect> bar = floating->ShownBarOnScreen();
        ASSERT_TRUE(bar) << "the bar " << whose << " does not show";
        List<std::pair<std::string, Rect>> drawn{{"the bar " + whose, *bar}};
        for (const Rect& mark : floating->MarksOnScreen())
            drawn.Add({"the mark " + whose, mark});
        for (const auto& [what, place] : drawn) {
            const std::string where = what + ", from " + place.min().ToString() + " to " + place.max().ToString();
            EXPECT_TRUE(place.xMin() >= 0 && place.yMin() >= 0 && place.xMax() <= float(width) &&
                        place.yMax() <= float(height))
                << where << ", leaves the window";
            for (const auto& result : results)
                EXPECT_FALSE(place.Overlaps(Canvas::ScreenRectOf(*result))) << where << ", lies under the result";
            for (const Rect& row : ceilings)
                EXPECT_FALSE(place.Overlaps(row)) << where << ", lies under the top row at " << row.min().ToString();
            for (const Rect& floor : floors)
                EXPECT_FALSE(place.Overlaps(floor))
                    << where << ", lies under the cards or the buttons at " << floor.min().ToString();
        }
        bars.Add({whose, *bar});
    }
    for (const auto& [whose, bar] : bars) {
        for (const auto& [other, over] : bars) {
            const Rect covered = Rect::MinMax(Vector2::Max(bar.min(), over.min()), Vector2::Min(bar.max(), over.max()));
            if (other == whose || covered.width <= 0 || covered.height <= 0)
                continue;
            EXPECT_LT(covered.width * covered.height, bar.width * bar.height / 4)
                << "at " << width << "x" << height << " the bar " << whose << " lies under the bar " << other;
        }
    }
}

/// A share of a hero's face that a nearer hero may cover, in the look at a mission's winners (two fifths, where the
/// look rises past a third) and at the other wins (two thirds).
constexpr float TwoFifthsOfAFace = 0.4f, TwoThirdsOfAFace = 0.67f;
std::string HeroesHiddenBehindAnother(float share = TwoThirdsOfAFace);

/// How the look at the winners fills the room beside the result at a shape of window: the least share of the room's
/// width or height, whichever it fills the more, that the box round the party and its bars takes, the most that its
/// centre stands from the room's, as a share of the room's size along each axis, and the least share of the window's
/// height that the box takes, which the room that the result leaves sets; and the widest view, in degrees, that the
/// rail's camera opens.
struct RoomFill {
    int width;
    int height;
    float share;
    float offset;
    float tall;
    float view;
};

/// The look at the winners shows the leader whole, from its feet to its bar, in the room that the result leaves free,
/// clear of the HUD's top row, cards and steering buttons, and every other living hero inside the window and clear of
/// the result, at every shape and after each live resize, on the mission's rail and on the follow camera that the HUD's
/// view button switches to: the result stood over the heroes' faces, on a tall window the leader filled the window
/// behind it, and the others stood cut by the window's edges. Once the look has come, the living party stands as large
/// as the room beside the result lets it, about that room's middle, seen with none of the scenery between: at 1280x720
/// it stood in the corner beside the cards under the result, with the room above empty, at 1024x768 small in the strip
/// that the result left above it, and the follow camera drew back behind the hills at the road's end, whose clip cut
/// away the ground under the party. The rail's camera stands back, and no wider than its own view: it opened its view
/// so wide that it stretched the scenery and the heroes near the window's edges. At 16:9, 1920x1080 as 1280x720, the
/// party with its bars takes two fifths of the window's height, where the result in the middle left it a quarter. No
/// hero stands behind another: on the follow camera at 720x1280, 432x768 and 2560x1080 Pip stood before Lumi's face,
/// and at 1280x720 covered 60% of it.
TEST_F(Battles, TheVictoryCloseUpShowsTheLeaderBesideTheResult)
{
    const RoomFill fills[] = {
        {1280, 720, 0.88f, 0.03f, 0.4f, 40}, {1920, 1080, 0.88f, 0.03f, 0.4f, 40},
        {1024, 768, 0.9f, 0.03f, 0.25f, 40}, {720, 1280, 0.95f, 0.03f, 0.25f, 40},
        {432, 768, 0.88f, 0.03f, 0.25f, 40}, {2560, 1080, 0.95f, 0.03f, 0.3f, 40},
        {800, 600, 0.9f, 0.03f, 0.25f, 40},
    };
    EnterLobby();
    bool isRideOver = false, onTheRail = true;
    const auto partyFillsItsRoom = [&](int width, int height, const Rect& result) {
        const auto camera = HudContext::BattleCamera();
        std::optional<Rect> party;
        for (const auto& hero : ActorManager::partyMembers()) {
            if (const auto seen =
                    hero && !hero->IsDead() ? FollowCamera::FigureAndBarOnScreen(*camera, *hero) : std::nullopt)
                party = party ? party->Union(*seen) : *seen;
        }
        ASSERT_TRUE(party);
        List<Rect> walls = UIIngameHUD::BarCeilingsOnScreen();
        walls.AddRange(UIIngameHUD::FloorsOnScreen());
        walls.Add(result);
        const Rect room = RoomAround(*party, Rect(0, 0, float(width), float(height)), walls);
        const std::string where = "the party, from " + party->min().ToString() + " to " + party->max().ToString() +
                                  ", in the room from " + room.min().ToString() + " to " + room.max().ToString();
        EXPECT_TRUE(party->xMin() >= room.xMin() && party->yMin() >= room.yMin() && party->xMax() <= room.xMax() &&
                    party->yMax() <= room.yMax())
            << where << ", stands outside it";
        const auto fill = std::find_if(std::begin(fills), std::end(fills), [&](const RoomFill& each) {
            return each.width == width && each.height == height;
        });
        ASSERT_NE(fill, std::end(fills));
        EXPECT_GE(Math::Max(party->width / room.width, party->height / room.height), fill->share)
            << where << ", is small for it";
        const Vector2 off = party->center() - room.center();
        EXPECT_LE(Math::Max(std::abs(off.x) / room.width, std::abs(off.y) / room.height), fill->offset)
            << where << ", stands away from its middle";
        EXPECT_GE(party->height / float(height), fill->tall) << where << ", is small for the window";
        if (onTheRail)
            EXPECT_LE(camera->fieldOfView(), fill->view)
                << "at " << width << "x" << height << " the rail's view is stretched";
    };
    const auto leaderBesideTheResult = [&](int width, int height) {
        const auto leader = ActorManager::partyLeader();
        const auto camera = HudContext::BattleCamera();
        ASSERT_TRUE(leader && camera);
        const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*camera, *leader);
        ASSERT_TRUE(seen) << "the leader is behind the camera";
        const std::string where = "the leader, from " + seen->min().ToString() + " to " + seen->max().ToString();
        EXPECT_TRUE(seen->xMin() >= 0 && seen->yMin() >= 0 && seen->xMax() <= float(width) &&
                    seen->yMax() <= float(height))
            << where << ", leaves the window";
        ASSERT_FALSE(ByName("Body").Shown().IsEmpty()) << "no result";
        for (const char* piece : {"Body", "Strip", "Controls", "Options", "Meter"}) {
            for (const auto& shown : ByName(piece).Shown())
                EXPECT_FALSE(seen->Overlaps(Canvas::ScreenRectOf(*shown)))
                    << where << ", lies under " << piece << " at " << Canvas::ScreenRectOf(*shown).min().ToString();
        }
        // The leader stands a fifth of the window tall where it stands alone; beside the rest of the party, with
        // their bars over them, it gives way as far as the band needs to hold them all, though not to a speck.
        const bool isAlone = std::none_of(ActorManager::partyMembers().begin(), ActorManager::partyMembers().end(),
                                          [&](const auto& hero) { return hero && hero != leader && !hero->IsDead(); });
        if (isRideOver) {
            EXPECT_GT(seen->height, float(Math::Min(width, height)) / (isAlone ? 5 : 9))
                << where << ", is too small for a close-up";
            partyFillsItsRoom(width, height, *ResultPanel()->BoxOnScreen());
            EXPECT_EQ(ThePartyHiddenByTheScenery(), "");
            EXPECT_EQ(HeroesHiddenBehindAnother(TwoFifthsOfAFace), "");
            ExpectThePartysBarsClear(width, height);
        }
        for (const auto& hero : ActorManager::partyMembers()) {
            if (!hero || hero == leader || hero->IsDead())
                continue;
            const std::optional<Rect> other = FollowCamera::FigureOnScreen(*camera, *hero);
            ASSERT_TRUE(other) << "a hero is behind the camera";
            const std::string whose = "the hero at " + hero->position().ToString() + ", from " +
                                      other->min().ToString() + " to " + other->max().ToString();
            EXPECT_TRUE(other->xMin() >= 0 && other->yMin() >= 0 && other->xMax() <= float(width) &&
                        other->yMax() <= float(height))
                << whose << ", leaves the window";
            for (const auto& shown : ByName("Body").Shown())
                EXPECT_FALSE(other->Overlaps(Canvas::ScreenRectOf(*shown))) << whose << ", lies under the result";
        }
    };
    for (const bool rail : {true, false}) {
        onTheRail = rail;
        SCOPED_TRACE(onTheRail ? "on the rail" : "on the follow camera");
        StartMissionWatched(onTheRail);
        player.WaitUntil("the result", &IsBattleResultShown, BattleSeconds);
        player.Step(2);
        leaderBesideTheResult(Screen::width(), Screen::height());
        player.Wait(3);
        isRideOver = true;
        player.ScreenshotShapes(onTheRail ? "battle/victory-rail" : "battle/victory-follow",
                                {{1280, 720},
                                 {1920, 1080},
                                 {800, 600, "800x600-from-1280x720"},
                                 {1024, 768},
                                 {720, 1280},
                                 {432, 768},
                                 {2560, 1080},
                                 {1024, 768, "1024x768-from-2560x1080"},
                                 {1280, 720}},
                                leaderBesideTheResult, 2);
        isRideOver = false;
        player.Tap(ByMethod("UIPanelResult.OnClickLobby"));
        WaitForLobby();
    }
}

/// The box round every living hero's figure, as the battle's camera shows them.
std::optional<Rect> PartyOnScreen()
{
    const auto camera = HudContext::BattleCamera();
    std::optional<Rect> party;
    for (const auto& hero : ActorManager::partyMembers()) {
        if (const auto seen = hero && !hero->IsDead() ? FollowCamera::FigureOnScreen(*camera, *hero) : std::nullopt)
            party = party ? party->Union(*seen) : *seen;
    }
    return party;
}

/// The rows in which the result shows its rewards.
int RowsOfRewards()
{
    const Handle<Node> rewards = SceneManager::FindComponent<UIPanelResult>()->node()->FindDescendant("Rewards");
    std::set<int> rows;
    for (const auto& part : rewards->children()) {
        if (part->childCount() == 0 || !part->activeInHierarchy())
            continue;
        for (const auto& icon : part->children()) {
            if (icon->activeInHierarchy())
                rows.insert(Math::RoundToInt(Canvas::ScreenRectOf(*icon).y));
        }
    }
    return int(rows.size());
}

/// The heroes of the party whom the battle camera shows hidden behind nearer ones: `share` or more of the band of its
/// figure on the screen from its middle to the top of its head, across the middle three fifths where its body stands,
/// lies under the bodies of nearer heroes, each the middle three fifths of its figure. A check that called a hero
/// hidden only where its middle and chest stood within the middle three tenths of one before it passed a hero whose
/// face and chest a nearer one covered, as after a live resize mid-fight.
std::string HeroesHiddenBehindAnother(float share)
{
    constexpr float BodyWidth = 0.6f, BodyHeight = 0.85f;
    constexpr float BandFoot = 0.6f, BandHeight = 0.35f;
    constexpr int Samples = 10;
    const auto camera = HudContext::BattleCamera();
    const auto bodyOf = [&](const ActorController& hero) -> std::optional<Rect> {
        const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*camera, hero);
        if (!seen)
            return std::nullopt;
        const float aside = seen->width * (1 - BodyWidth) / 2;
        return Rect(seen->x + aside, seen->y, seen->width - 2 * aside, seen->height * BodyHeight);
    };
    const auto depthOf = [&](const ActorController& hero) {
        return camera->WorldToScreenPoint(hero.transformCenter()->position()).z;
    };
    std::string hidden;
    for (const auto& hero : ActorManager::partyMembers()) {
        const std::optional<Rect> body = hero && !hero->IsDead() ? bodyOf(*hero) : std::nullopt;
        if (!body)
            continue;
        List<Rect> nearer;
        for (const auto& other : ActorManager::partyMembers()) {
            if (other && other != hero && !other->IsDead() && depthOf(*other) < depthOf(*hero)) {
                if (const std::optional<Rect> before = bodyOf(*other))
                    nearer.Add(*before);
            }
        }
        const Rect band(body->x, body->y + body->height * BandFoot, body->width, body->height * BandHeight);
        int covered = 0;
        for (int across = 0; across < Samples; ++across) {
            for (int up = 0; up < Samples; ++up) {
                const Vector2 spot = band.min() + Vector2((float(across) + 0.5f) / Samples * band.width,
                                                          (float(up) + 0.5f) / Samples * band.height);
                covered += nearer.Exists([&](const Rect& before) { return before.Contains(spot); }) ? 1 : 0;
            }
        }
        if (float(covered) >= share * Samples * Samples)
            hidden += Format("the hero at {0}, {1}% covered; ", hero->position().ToString(), covered);
    }
    return hidden;
}

/// A day-of-week dungeon's, a tower floor's and a robot mission's wins frame the living party beside or above the
/// result, as a mission's does, whole inside the window with their bars clear of the result, at every shape and after
/// each live resize: the result stood over the party at every window wider than tall, with only their bars and a hero's
/// hair above its frame. None of the scenery stands before a hero: at 1280x720 the crystal at the robot mission's
/// road's end stood before the leader's feet. No hero stands under the cards or the buttons beside them, nor straight
/// behind another: at the tower's win at 720x1280 the fifth hero stood behind the third, as the follow camera's turn
/// was judged from its usual distance only, where the tall window's framing drew it nearer, and at the weekday
/// dungeon's win there the green hero behind the blue one, as it was judged from that distance and the nearest only,
/// where the framing stood the camera between them. At 16:9 the result stands at the window's foot, over the cards,
/// and the party takes a third of the window's height above it: the result stood in the middle and left the party a
/// fifth of it, their bars at the window's top edge; with the view drawn back and risen over the scenery, the yellow
/// hero stood behind the leader at the weekday dungeon's win there, as the turn was judged from that distance unrisen.
TEST_F(Battles, TheDungeonsTheTowersAndTheRobotMissionsWinsKeepThePartyBesideTheResult)
{
    constexpr float PartyShareAt16By9 = 0.3f;
    const auto partyClear = [&](int width, int height) {
        ASSERT_TRUE(ResultPanel()->isClear());
        ExpectThePartysBarsClear(width, height);
        if (width * 9 == height * 16) {
            const std::optional<Rect> party = PartyOnScreen();
            ASSERT_TRUE(party);
            EXPECT_GE(party->height / float(height), PartyShareAt16By9)
                << "at " << width << "x" << height << " the party, from " << party->min().ToString() << " to "
                << party->max().ToString() << ", is small for the window";
        }
        const auto camera = HudContext::BattleCamera();
        ASSERT_TRUE(camera);
        const List<Handle<Node>> results = ByName("Body").Shown();
        ASSERT_FALSE(results.IsEmpty()) << "no result";
        // The result stands over the cards at 16:9 and beside them on a wide window: the cards' levels, stars and
        // health showed through its skin around the rewards and under the buttons.
        const std::optional<float> opacity = LeastSkinOpacity(results);
        ASSERT_TRUE(opacity) << "the result has no skin";
        EXPECT_GE(*opacity, 0.99f) << "at " << width << "x" << height << " the cards show through the result";
        for (const auto& hero : ActorManager::partyMembers()) {
            if (!hero || hero->IsDead())
                continue;
            const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*camera, *hero);
            ASSERT_TRUE(seen) << "a hero is behind the camera";
            const std::string whose = "at " + std::to_string(width) + "x" + std::to_string(height) + " the hero at " +
                                      hero->position().ToString() + ", from " + seen->min().ToString() + " to " +
                                      seen->max().ToString();
            EXPECT_TRUE(seen->xMin() >= 0 && seen->yMin() >= 0 && seen->xMax() <= float(width) &&
                        seen->yMax() <= float(height))
                << whose << ", leaves the window";
            for (const auto& result : results)
                EXPECT_FALSE(seen->Overlaps(Canvas::ScreenRectOf(*result))) << whose << ", lies under the result";
            for (const Rect& floor : UIIngameHUD::FloorsOnScreen())
                EXPECT_FALSE(seen->Overlaps(floor))
                    << whose << ", lies under the cards or the buttons at " << floor.min().ToString();
        }
        EXPECT_EQ(HeroesHiddenBehindAnother(), "") << "at " << width << "x" << height;
        EXPECT_EQ(ThePartyHiddenByTheScenery(), "") << "at " << width << "x" << height;
        // The three buttons of a win without the upgrade's stand in one line, where on a narrow phone the lobby's
        // stood in a line of its own and took the party's room above the cards.
        if (ByName("Leave/Upgrade").Shown().IsEmpty()) {
            const List<Handle<Node>> lobby = ByName("Leave/Lobby").Shown();
            const List<Handle<Node>> onward = ByName("Play/Continue").Shown();
            ASSERT_TRUE(!lobby.IsEmpty() && !onward.IsEmpty());
            EXPECT_NEAR(Canvas::ScreenRectOf(*lobby[0]).y, Canvas::ScreenRectOf(*onward[0]).y, 1)
                << "at " << width << "x" << height << " the lobby's button stands apart from the others";
        }
    };
    const std::vector<WindowShape> shapes{
        {1280, 720},
        {800, 600},
        {2560, 1080},
        {432, 768},
        {720, 1280},
        {2560, 1080, "2560x1080-from-720x1280"},
        {1024, 768},
        {1920, 1200},
        {2160, 1080},
        {1920, 1080},
        {1280, 720, "1280x720-back"},
    };
    PrepareReturningPlayer();
    server.Edit(userNumber, [](server::Turn& turn) { turn.account.tower.floor = 5; });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    Screen::Resize(1280, 720);
    NetworkManager::RequestDayGameStart(WednesdayDungeon, CopyMissionDeck(AdventureDeck::GetDowDeck(3)), 0);
    WaitForBattle();
    PlayOnAutoUntil(player, "the result", &IsBattleResultShown);
    player.Wait(3);
    player.ScreenshotShapes("battle/weekday-dungeon-won", shapes, partyClear, 2);
    BackToLobby();

    const auto deck = AdventureDeck::GetDeck(DECK_NO::TOWER);
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot)
        deck->SetCharacter(slot, AdventureDeck::GetDeck()->GetCharacterId(slot));
    NetworkManager::RequestTowerStart(6);
    WaitForBattle();
    PlayOnAutoUntil(player, "the result", &IsBattleResultShown);
    player.Wait(3);
    // A hero straight behind the leader from the camera, as the fight may leave one.
    const auto leader = ActorManager::partyLeader();
    const auto behind = ActorManager::partyMembers().Find([&](const auto& hero) { return hero != leader; });
    ASSERT_TRUE(leader && behind);
    const Vector3 away = (leader->position() - HudContext::BattleCamera()->node()->position()).WithY(0).normalized();
    behind->node()->position(leader->position() + away * 1.5f);
    player.Step(2);
    player.ScreenshotShapes("battle/tower-won", shapes, partyClear, 2);
    BackToLobby();

    ASSERT_NO_FATAL_FAILURE(StartRobotMission());
    PlayOnAutoUntil(player, "the result", &IsBattleResultShown);
    player.Wait(3);
    player.ScreenshotShapes("battle/robot-mission-won", shapes, partyClear, 2);
    BackToLobby();
}

/// A win after a live resize shows every hero clear of the others, at the shape the window was resized to and at each
/// after it, with their bars clear: after a weekday dungeon resized mid-fight from 800x600 to 2560x1080 a hero stood
/// behind the leader, as the follow camera's turn was judged from views that the framing at the new shape did not
/// stand it in; and so after an event dungeon whose window was resized to 1920x1080 while it loaded, and on the rail
/// after the second mission resized mid-fight from 1024x768 to 720x1280 and on to 1920x1080, where the fifth hero stood
/// behind the one beside the leader, as the rail's camera framed the party with no eye for it. The party takes a
/// share of the window's height at each shape: at 2160x1080, where the result stood at the right, the party stood in
/// the room at its left as wide as that room and three tenths of the window tall, where at 16:9 it stands two fifths;
/// at 800x600, where the result stood partly over the cards, a quarter of it, its bars against the window's top edge.
/// On a tall window the event dungeon's party, which stands in a line across the view, takes the window's width and,
/// with the result at the window's foot, 0.216 of a narrow phone's height and 0.219 of 720x1280's, the least of these
/// wins (the others' stand a third of it): the share held is just under that, as a turn that drew the line taller
/// showed a hero behind another.
TEST_F(Battles, AWinAfterALiveResizeShowsEveryHeroClearOfTheOthers)
{
    constexpr float MidFight = 5;
    const PartyShare shares[] = {
        {1920, 1080, 0.4f}, {2560, 1080, 0.4f}, {2160, 1080, 0.4f}, {1280, 720, 0.4f},
        {800, 600, 0.3f},   {432, 768, 0.21f},  {720, 1280, 0.21f},
    };
    const auto everyHeroClear = [&](int width, int height) {
        EXPECT_EQ(HeroesHiddenBehindAnother(), "") << "at " << width << "x" << height;
        ExpectThePartysBarsClear(width, height);
        const std::optional<Rect> party = PartyOnScreen();
        ASSERT_TRUE(party);
        ExpectThePartyAsTall(shares, *party, width, height);
    };
    const std::vector<WindowShape> shapes{
        {1920, 1080}, {800, 600}, {432, 768}, {1280, 720}, {720, 1280}, {2160, 1080}, {2560, 1080, "2560x1080-back"}};
    PrepareReturningPlayer();
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    Screen::Resize(800, 600);
    NetworkManager::RequestDayGameStart(WednesdayDungeon, CopyMissionDeck(AdventureDeck::GetDowDeck(3)), 0);
    WaitForBattle();
    const float started = Time::time();
    PlayOnAutoUntil(player, "the fight under way", [&] { return Time::time() - started > MidFight; });
    Screen::Resize(2560, 1080);
    PlayOnAutoUntil(player, "the result", &IsBattleResultShown);
    player.Wait(3);
    player.ScreenshotShapes("battle/weekday-dungeon-won-after-a-resize",
                            {{2560, 1080, "2560x1080-from-800x600-mid-fight"}}, everyHeroClear, 0);
    player.ScreenshotShapes("battle/weekday-dungeon-won-after-a-resize", shapes, everyHeroClear, 2);
    BackToLobby();

    const auto dungeonDeck = CopyMissionDeck(AdventureDeck::GetEventDungeonDeck(EventDungeon));
    NetworkManager::RequestEventDungeonStart(EventDungeon, 1, dungeonDeck->GetCharacter(0)->charID(),
                                             dungeonDeck->GetCharacter(1)->charID(), 0, 0, 0, 0);
    Screen::Resize(1920, 1080);
    WaitForBattle();
    PlayOnAutoUntil(player, "the result", &IsBattleResultShown);
    player.Wait(3);
    ASSERT_TRUE(ResultPanel()->isClear());
    player.ScreenshotShapes("battle/event-dungeon-won-after-a-resize", {{1920, 1080, "1920x1080-from-loading"}},
                            everyHeroClear, 0);
    player.ScreenshotShapes("battle/event-dungeon-won-after-a-resize", shapes, everyHeroClear, 2);
    BackToLobby();

    // The party that the mission's win left a hero behind another of: Juniper in the first slot for Tavi.
    const auto juniper = UserManager::GetCharacterID(JuniperHero);
    ASSERT_TRUE(juniper);
    AdventureDeck::GetDeck()->SetCharacter(0, juniper->UID());
    Screen::Resize(1024, 768);
    StartMission(OrchardStage);
    WaitForBattle();
    const float orchardStarted = Time::time();
    PlayOnAutoUntil(player, "the fight under way", [&] { return Time::time() - orchardStarted > MidFight; });
    Screen::Resize(720, 1280);
    PlayOnAutoUntil(player, "the fight further on", [&] { return Time::time() - orchardStarted > 2 * MidFight; });
    Screen::Resize(1920, 1080);
    PlayOnAutoUntil(player, "the result", &IsBattleResultShown);
    player.Wait(3);
    player.ScreenshotShapes("battle/orchard-won-after-two-resizes", {{1920, 1080, "1920x1080-from-720x1280-mid-fight"}},
                            everyHeroClear, 0);
    player.ScreenshotShapes("battle/orchard-won-after-two-resizes", shapes, everyHeroClear, 2);
    BackToLobby();
}

/// At the second mission's first clear the result holds seven rewards, in two rows or more, and stands the taller for
/// them; the look at the winners keeps every living hero's bar and the leader's mark over it inside the window and
/// clear of the result and the top row, with the party drawn no smaller than a share of the window's height, on the
/// rail and on the follow camera, at every shape and after each live resize: at 1024x768 the party stood about 100
/// pixels tall in the 160 that the result left above it, with the leader's bar at the window's top edge and its mark
/// cut by it, as the framing measured the heroes' bodies and not what their bars draw over them; there the result now
/// stands at the window's foot over the cards, so that the party has two fifths of the window's height, where standing
/// on the cards it left the party a quarter and their bars at the window's top edge. The result stands, and the
/// party is framed, as the shape alone has them, whichever shape the window came from: at 800x600 reached from 1280x720
/// the result stood high and the party was a speck 25 pixels tall at the window's left edge, reached from 1024x768 the
/// result ran past its room's foot, and on a tall window reached from 800x600 the follow camera stood a third farther
/// back. On a window as wide as tall or wider the result stands clear of the HUD's top row, where at 16:9 it lay over
/// the mission's name and the view button. On a narrow phone the result stands at the window's foot, where at the top
/// it left the party a fifth of the window's height above the steering buttons. The result passes the layout check at
/// each shape, its first clear's rewards with their tags, where each "First" tag stood across its reward's top edge and
/// cut into its button.
TEST_F(Battles, TheVictoryLookKeepsThePartysBarsClearOfTwoRowsOfRewards)
{
    const PartyShare shares[] = {
        {1024, 768, 0.4f},  {1280, 720, 0.18f}, {800, 600, 0.33f},
        {720, 1280, 0.33f}, {432, 768, 0.34f},  {2560, 1080, 0.37f},
    };
    const auto barsClear = [&](int width, int height) {
        EXPECT_GE(RowsOfRewards(), 2) << "at " << width << "x" << height;
        ExpectThePartysBarsClear(width, height);
        const std::optional<Rect> party = PartyOnScreen();
        ASSERT_TRUE(party);
        ExpectThePartyAsTall(shares, *party, width, height);
        ExpectTheResultBelowTheTopRow(width, height);
        for (const LayoutFault& fault : FindLayoutFaults())
            ADD_FAILURE() << "at " << width << "x" << height << ": " << fault.path << " " << fault.what;
    };
    const std::vector<WindowShape> resizes{
        {1024, 768}, {1280, 720},  {800, 600, "800x600-from-1280x720"},    {720, 1280, "720x1280-from-800x600"},
        {432, 768},  {2560, 1080}, {1024, 768, "1024x768-from-2560x1080"}, {800, 600},
    };
    StartAsNewcomerIn(OrchardStage, 1024, 768);
    for (const bool onTheRail : {true, false}) {
        SCOPED_TRACE(onTheRail ? "on the rail" : "on the follow camera");
        if (!onTheRail) {
            // The stage's first clear again.
            server.Edit(userNumber, [](server::Turn& turn) { turn.account.stages.Remove(OrchardStage); });
            StartMission(OrchardStage);
            WaitForBattle();
            AdventureScene::currentAdventureScene()->CameraSwichSetting(true);
        }
        PlayOnAutoUntil(player, "the result", &IsBattleResultShown);
        player.Wait(3);
        ASSERT_TRUE(ResultPanel()->isClear());
        player.ScreenshotShapes(onTheRail ? "battle/victory-two-rows-rail" : "battle/victory-two-rows-follow", resizes,
                                barsClear, 2);
        BackToLobby();
    }
}

class WordOnTheStars : public Battles, public testing::WithParamInterface<bool> {};

/// While the word on the stars speaks under the second mission's first clear, with its two rows of rewards, the result
/// leaves the party a share of the window's height at every shape, on the rail and on the follow camera, after each
/// live resize: at 800x600 the party stood a speck some 20 pixels tall in the strip that the result and the band kept
/// for the word left above the result, and at 16:9 a fifth of the window tall in the strip that the result in the
/// middle left at its left. The result stands clear of the HUD's top row on phones too, where it lay over
/// the mission's name and the view button. Once the word is tapped away the result's buttons stand where they stood,
/// where the result moved down by the band, so that a quick tap meant for Continue fell between the rewards and the
/// buttons. The follow camera holds its view's angle and rises over the scenery behind it as it draws back, where it
/// widened its view to 90 degrees at 16:9.
TEST_P(WordOnTheStars, LeavesThePartyItsRoomAndTheButtonsTheirPlaces)
{
    const bool onTheRail = GetParam();
    const PartyShare shares[] = {
        {800, 600, 0.19f}, {1024, 768, 0.27f},  {1280, 720, 0.42f}, {432, 768, 0.23f},
        {540, 960, 0.34f}, {2560, 1080, 0.37f}, {1920, 1200, 0.2f},
    };
    // The follow camera's own view, which the look holds.
    float ownView = 0;
    const auto partyTall = [&](int width, int height) {
        EXPECT_GE(RowsOfRewards(), 2) << "at " << width << "x" << height;
        EXPECT_EQ(TutorialLobby::s_eTutorialKind, TUTORIAL_KIND::CLEAR_GRADE) << "the word on the stars is not spoken";
        ExpectThePartysBarsClear(width, height);
        const std::optional<Rect> party = PartyOnScreen();
        ASSERT_TRUE(party);
        ExpectThePartyAsTall(shares, *party, width, height);
        ExpectTheResultBelowTheTopRow(width, height);
        if (!onTheRail)
            EXPECT_LE(HudContext::BattleCamera()->fieldOfView(), ownView)
                << "at " << width << "x" << height << " the follow camera's view is widened";
    };
    StartAsNewcomerIn(OrchardStage, 1280, 720, int64_t(TUTORIAL_KIND::CLEAR_GRADE));
    if (!onTheRail)
        AdventureScene::currentAdventureScene()->CameraSwichSetting(true);
    ownView = HudContext::BattleCamera()->fieldOfView();
    PlayOnAutoUntil(player, "the word on the stars",
                    [] { return TutorialLobby::s_eTutorialKind == TUTORIAL_KIND::CLEAR_GRADE; });
    player.Wait(3);
    player.ScreenshotShapes(onTheRail ? "battle/victory-stars-rail" : "battle/victory-stars-follow",
                            {{800, 600, "800x600-from-1280x720"},
                             {1024, 768},
                             {432, 768},
                             {540, 960},
                             {2560, 1080},
                             {1920, 1200},
                             {800, 600, "800x600-from-1920x1200"},
                             {1024, 768, "1024x768-from-800x600"},
                             {1280, 720}},
                            partyTall, 2);
    // The buttons at 16:9 and at 800x600 while the word speaks, and where they stand once it is tapped away at
    // 800x600, and at 16:9 again.
    const auto buttonsAt = [&](int width, int height) {
        Screen::Resize(width, height);
        player.Step(2);
        List<Rect> rects;
        for (const char* button :
             {"UIPanelResult.OnClickLobby", "UIPanelResult.OnClickRetry", "UIPanelResult.OnClickContinue"})
            rects.Add(Canvas::ScreenRectOf(*player.WaitFor(ByMethod(button))));
        return rects;
    };
    const List<Rect> wide = buttonsAt(1280, 720), small = buttonsAt(800, 600);
    player.Tap(ByMethod("UIDialogScreen.OnTapNext"));
    player.Step(2);
    ASSERT_NE(TutorialLobby::s_eTutorialKind, TUTORIAL_KIND::CLEAR_GRADE) << "the word on the stars is still spoken";
    for (const auto& [spoken, width, height] : {std::tuple{small, 800, 600}, std::tuple{wide, 1280, 720}}) {
        const List<Rect> after = buttonsAt(width, height);
        for (int each = 0; each < spoken.Count(); ++each)
            EXPECT_EQ(after[each], spoken[each])
                << "at " << width << "x" << height << " a button of the result moved from "
                << spoken[each].min().ToString() << " to " << after[each].min().ToString();
    }
}

INSTANTIATE_TEST_SUITE_P(Camera, WordOnTheStars, testing::Values(true, false), [](const auto& info) {
    return info.param ? std::string("OnTheRail") : std::string("OnTheFollowCamera");
});

/// A newcomer's first win, won at 2560x1080 and resized under the word on the stars to a narrow phone and to 16:9, and
/// again once the word is tapped away, stands the result and the party as the shape alone has them, each with room of
/// its own, and the party as large as that room lets it: the result was seen in the middle of the field with the party
/// squeezed at the window's left edge and a hero cut off after such a round, and at 16:9 the result stood in the middle
/// over the band that the word keeps, and left the party a fifth of the window's height in a strip 260 pixels wide at
/// its left; it stands at the right and leaves them two fifths.
TEST_F(Battles, AFirstWinResizedUnderTheWordOnTheStarsFramesThePartyAsItsShape)
{
    // Once the word is tapped away time runs again, and the heroes sway as they stand: by a hundredth of the width.
    constexpr float LeastPixels = 2;
    constexpr float SwayShare = 0.01f;
    const PartyShare shares[] = {{2560, 1080, 0.4f}, {1280, 720, 0.42f}, {432, 768, 0.23f}};
    std::map<std::pair<int, int>, Rect> seenAt;
    bool isTheWordSpoken = true;
    const auto partyInPlace = [&](int width, int height) {
        EXPECT_EQ(TutorialLobby::s_eTutorialKind == TUTORIAL_KIND::CLEAR_GRADE, isTheWordSpoken)
            << "at " << width << "x" << height << " the word on the stars is spoken: " << !isTheWordSpoken;
        ASSERT_TRUE(ResultPanel()->isClear());
        ExpectThePartysBarsClear(width, height);
        const std::optional<Rect> party = PartyOnScreen();
        ASSERT_TRUE(party);
        ExpectThePartyAsTall(shares, *party, width, height);
        ExpectTheResultBelowTheTopRow(width, height);
        const float pixels = Math::Max(LeastPixels, SwayShare * float(width));
        const auto [first, isFirst] = seenAt.try_emplace({width, height}, *party);
        EXPECT_TRUE(isFirst || (Vector2::Distance(first->second.min(), party->min()) <= pixels &&
                                Vector2::Distance(first->second.max(), party->max()) <= pixels))
            << "at " << width << "x" << height << " the party stands from " << party->min().ToString() << " to "
            << party->max().ToString() << ", where it stood from " << first->second.min().ToString() << " to "
            << first->second.max().ToString();
    };
    StartAsNewcomerIn(FirstStage, 2560, 1080, int64_t(TUTORIAL_KIND::CLEAR_GRADE));
    TapTheStoryToTheResult();
    player.WaitUntil("the word on the stars",
                     [] { return TutorialLobby::s_eTutorialKind == TUTORIAL_KIND::CLEAR_GRADE; });
    player.Wait(3);
    player.ScreenshotShapes("battle/first-win-stars",
                            {{2560, 1080}, {432, 768}, {1280, 720, "1280x720-from-432x768"}, {432, 768}, {1280, 720}},
                            partyInPlace, 2);
    player.Tap(ByMethod("UIDialogScreen.OnTapNext"));
    player.Step(2);
    isTheWordSpoken = false;
    player.ScreenshotShapes("battle/first-win-stars-spoken",
                            {{1280, 720}, {432, 768}, {2560, 1080}, {1280, 720, "1280x720-from-2560x1080"}},
                            partyInPlace, 2);
}

/// The look at the winners at the second mission's end, on the rail, sees the party with nothing of the scenery
/// between, as the ride begins and once it is over, at every shape and after each live resize: it came from the
/// leader's front, and at the road's end looked at the party through the tall crystal beyond the last clearing.
TEST_F(Battles, TheVictoryCloseUpSeesThePartyClearOfTheScenery)
{
    constexpr int LookFrames = 5;
    const std::vector<WindowShape> shapes{{1280, 720}, {432, 768}, {720, 1280}, {1024, 768}, {2560, 1080}};
    const auto clear = [](int, int) { EXPECT_EQ(ThePartyHiddenByTheScenery(), ""); };
    EnterLobby();
    Screen::Resize(1280, 720);
    StartMission(OrchardStage);
    WaitForBattle();
    player.WaitUntil(
        "the look at the winners",
        [] {
            const auto rail = AdventureScene::currentAdventureScene()->currentCameraPath();
            return AdventureScene::requestedFinishType() == FINISH_TYPE::WIN && IsTheRailShown() &&
                   rail->node()->name() == "ZoomRail";
        },
        BattleSeconds);
    player.Step(LookFrames);
    player.ScreenshotShapes("battle/victory-look", shapes, clear, 2);
    player.WaitUntil("the result", &IsBattleResultShown, BattleSeconds);
    player.Wait(3);
    player.ScreenshotShapes("battle/victory-look-ridden", shapes, clear, 2);
}

/// The look at the winners at the fourth mission's end sees the party with nothing of the scenery before any of them,
/// at every shape and after each live resize: at 1280x720 a tree's trunk stood before the side of the hero at the
/// party's left end, as the lines of sight that the look tested went only to each hero's middle and head.
TEST_F(Battles, TheVictoryLookSeesThePartyClearOfTheTreesBeforeIt)
{
    const std::vector<WindowShape> shapes{{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}};
    const auto clear = [](int, int) { EXPECT_EQ(ThePartyHiddenByTheScenery(), ""); };
    EnterLobby();
    Screen::Resize(1280, 720);
    StartMission(PondStage);
    WaitForBattle();
    WaitForResult("victory-pond");
    clear(1280, 720);
    player.ScreenshotShapes("battle/victory-pond", shapes, clear, 2);
}

/// A robot mission won while the robot stands in for the party frames the robot alone beside the result: its figure and
/// its bar whole inside the window, clear of the result and of the HUD's pieces, with none of the scenery before it and
/// a fifth of the window tall or more, at every shape and after each live resize: at 1280x720 the robot stood cut by
/// the window's left edge, under the result and the cards, as the look drew back no farther than the usual distance for
/// a figure alone, and at 432x768 its bar lay under the result.
TEST_F(Battles, ARobotMissionWonByTheRobotFramesItBesideTheResult)
{
    const std::vector<WindowShape> shapes{{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}, {1280, 720}};
    const auto robotClear = [&](int width, int height) {
        const auto robot = ActorManager::titanframe();
        ASSERT_TRUE(robot) << "the robot has left";
        ASSERT_EQ(ActorManager::partyMembers().Count(), 1);
        const auto camera = HudContext::BattleCamera();
        const std::optional<Rect> seen = FollowCamera::FigureAndBarOnScreen(*camera, *robot);
        ASSERT_TRUE(seen) << "the robot is behind the camera";
        const std::string where = "the robot, from " + seen->min().ToString() + " to " + seen->max().ToString();
        EXPECT_TRUE(seen->xMin() >= 0 && seen->yMin() >= 0 && seen->xMax() <= float(width) &&
                    seen->yMax() <= float(height))
            << where << ", leaves the window";
        List<Rect> pieces = UIIngameHUD::BarCeilingsOnScreen();
        pieces.AddRange(UIIngameHUD::FloorsOnScreen());
        for (const auto& result : ByName("Body").Shown())
            pieces.Add(Canvas::ScreenRectOf(*result));
        for (const Rect& piece : pieces)
            EXPECT_FALSE(seen->Overlaps(piece)) << where << ", lies under the piece at " << piece.min().ToString();
        EXPECT_GT(seen->height, float(height) / 5) << where << ", is small for the window";
        EXPECT_EQ(ThePartyHiddenByTheScenery(), "");
    };
    EnterLobby();
    Screen::Resize(1280, 720);
    ASSERT_NO_FATAL_FAILURE(StartRobotMission());
    // Called for the last wave, so that no step's end takes it away before the win.
    player.WaitUntil(
        "the last wave", [] { return SceneMonsters::IsLastMonsters(MapManager::Instance()->currentSceneIndex()); },
        BattleSeconds);
    AdventureScene::ToggleReserveTitanframe();
    player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, 60);
    // The robot stands for a while only: the last wave falls to its first blows.
    player.Wait(3);
    for (const auto& enemy : ActorManager::enemiesCopyEnumerator()) {
        if (enemy && !enemy->IsDead())
            enemy->Die();
    }
    WaitForResult("robot-won-alone");
    player.ScreenshotShapes("battle/robot-won-alone", shapes, robotClear, 2);
    BackToLobby();
}

/// The robot's entrance in the hell stage, and the duel after it, show the robot whole with its bar, and the boss
/// whole, between the HUD's top row and the duel's cards and inside the window, at every shape and after each live
/// resize: on a wide window the robot's head and the boss's stood above the window, and the robot's bar under the top
/// row.
TEST_F(Battles, TheHellDuelShowsBothFightersWhole)
{
    EnterLobby();
    ReachTheRobotInTheHellStage();
    player.WaitUntil("the duel's camera", [] {
        const auto duel = HellModeCamera::CurrentCamera();
        return duel && duel->node()->activeInHierarchy();
    });
    const auto fightersInSight = [&](int width, int height) {
        ExpectWholeInSight({{ActorManager::titanframe(), "the robot"}, {LastStandingEnemy(), "the boss"}}, width,
                           height);
    };
    const std::vector<WindowShape> shapes{{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}, {1280, 720}};
    player.Step(2);
    {
        SCOPED_TRACE("as the robot lands");
        fightersInSight(Screen::width(), Screen::height());
    }
    player.ScreenshotShapes("battle/hell-duel", shapes, fightersInSight, 2);
    player.Wait(4);
    SCOPED_TRACE("in the duel");
    fightersInSight(Screen::width(), Screen::height());
}

/// The hell boss's entrance looks at the boss over the party's leader and shows both whole between the HUD's top row
/// and its cards, at every shape and after each live resize: on a wide window the leader's head lay under the boss's
/// card.
TEST_F(Battles, TheHellBossEntranceShowsTheBossAndTheLeaderWhole)
{
    EnterLobby();
    ReachTheHellStage();
    player.WaitUntil(
        "the boss's entrance",
        [] {
            const auto scene = AdventureScene::currentAdventureScene();
            return scene && scene->isPlayingBossAppear();
        },
        BattleSeconds);
    const auto bothInSight = [&](int width, int height) {
        ASSERT_TRUE(AdventureScene::currentAdventureScene()->isPlayingBossAppear()) << "the entrance is over";
        ExpectWholeInSight({{ActorManager::partyLeader(), "the leader"}, {LastStandingEnemy(), "the boss"}}, width,
                           height);
    };
    player.Step(2);
    {
        SCOPED_TRACE("as the boss comes");
        bothInSight(Screen::width(), Screen::height());
    }
    player.ScreenshotShapes("battle/hell-boss",
                            {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}, {1280, 720}}, bothInSight,
                            2);
}

/// The banner that a boss's entrance sweeps in stands clear of the boss, and where the room allows of every fighter,
/// inside the window and clear of the HUD's top row and cards, at every shape and after each live resize, as the
/// mission's rail, the follow camera and the hell stage's camera show the boss: on a tall window, and on a wide one as
/// the robot's foe came, it lay over the boss's face, and on a tall window over the heads of the monsters around it.
TEST_F(Battles, TheBossBannerLeavesTheBossInSight)
{
    const auto boss = [] {
        Handle<ActorController> found;
        for (const auto& enemy : ActorManager::enemies()) {
            if (enemy && !enemy->IsDead() && enemy->bornType() == BORN_TYPE::ENEMY_BOSS)
                found = enemy;
        }
        return found;
    };
    // The banner sweeps in by a quarter of a second, from its own place on.
    constexpr float SweepSeconds = 0.5f;
    const auto bannerClear = [&](int width, int height) {
        const Handle<ActorController> shown = boss();
        List<Handle<Node>> banners = ByName("Overlay/BossMark").Shown();
        banners.AddRange(ByName("Overlay/HellBossMark").Shown());
        // An earlier boss's banner stays on, faded out.
        banners.RemoveAll([](const Handle<Node>& part) { return part->GetComponent<GroupOpacity>()->alpha() <= 0; });
        ASSERT_TRUE(shown);
        ASSERT_EQ(banners.Count(), 1);
        const Rect banner = Canvas::ScreenRectOf(*banners.First());
        const auto camera = HudContext::BattleCamera();
        const Bounds figure = FollowCamera::FigureOf(*shown);
        for (const float y : {figure.min().y, figure.center.y}) {
            // The boss's feet and the middle of its figure, where its face is, at its sides and in its middle.
            for (const float x : {figure.min().x, figure.center.x, figure.max().x}) {
                const Vector3 spot = camera->WorldToScreenPoint({x, y, figure.center.z});
                EXPECT_FALSE(spot.z > 0 && banner.Contains(spot.xy()))
                    << "the banner, from " << banner.min().ToString() << " to " << banner.max().ToString()
                    << ", lies over the boss at " << spot.xy().ToString();
            }
        }
        EXPECT_TRUE(banner.xMin() >= 0 && banner.yMin() >= 0 && banner.xMax() <= float(width) &&
                    banner.yMax() <= float(height))
            << "the banner, from " << banner.min().ToString() << " to " << banner.max().ToString()
            << ", leaves the window";
        for (const char* piece : {"Stage", "Options", "Strip", "Controls", "Hell"}) {
            for (const auto& part : ByName(piece).Shown())
                EXPECT_FALSE(banner.Overlaps(Canvas::ScreenRectOf(*part))) << "the banner lies over " << piece;
        }
        // Where the room between the HUD's pieces holds a banner clear of every fighter, with the margin that it keeps,
        // it stands clear of them all.
        List<Rect> figures;
        for (const auto& actor : ActorManager::actors()) {
            if (actor && !actor->IsDead()) {
                if (const auto figure = FollowCamera::FigureOnScreen(*camera, *actor))
                    figures.Add(*figure);
            }
        }
        float floor = 0, ceiling = float(height);
        for (const Rect& piece : UIIngameHUD::FloorsOnScreen()) {
            if (piece.xMin() < banner.xMax() && piece.xMax() > banner.xMin())
                floor = std::max(floor, piece.yMax());
        }
        for (const Rect& piece : UIIngameHUD::BarCeilingsOnScreen()) {
            if (piece.xMin() < banner.xMax() && piece.xMax() > banner.xMin())
                ceiling = std::min(ceiling, piece.yMin());
        }
        constexpr float Margin = 8;
        const auto clearOfAll = [&](const Rect& at) {
            return std::ranges::none_of(figures, [&](const Rect& figure) { return at.Overlaps(figure); });
        };
        bool roomClear = false;
        for (float y = floor + Margin; !roomClear && y + banner.height + Margin <= ceiling; ++y)
            roomClear = clearOfAll(Rect(banner.x, y, banner.width, banner.height));
        if (roomClear)
            EXPECT_TRUE(clearOfAll(banner)) << "the banner, from " << banner.min().ToString() << " to "
                                            << banner.max().ToString() << ", lies over a fighter";
    };
    const std::vector<WindowShape> shapes{{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}, {1280, 720}};
    EnterLobby();
    for (const bool onTheRail : {true, false}) {
        SCOPED_TRACE(onTheRail ? "on the rail" : "on the follow camera");
        StartMissionWatched(onTheRail);
        player.WaitUntil("the boss", &HudContext::IsBossAppearing, BattleSeconds);
        player.Wait(SweepSeconds);
        player.ScreenshotShapes(onTheRail ? "battle/boss-rail" : "battle/boss-follow", shapes, bannerClear, 2);
        player.WaitUntil("the result", &IsBattleResultShown, BattleSeconds);
        BackToLobby();
    }
    SCOPED_TRACE("in the hell stage");
    ReachTheHellStage();
    player.WaitUntil("the boss", &HudContext::IsBossAppearing, BattleSeconds);
    player.Wait(SweepSeconds);
    player.ScreenshotShapes("battle/boss-hell", shapes, bannerClear, 2);
}

/// The look at an entering boss on the mission's rail sees it past its guards and the party, with no other fighter that
/// the window shows drawn twice as tall as the boss, as the ride begins and as it ends, at every shape and after each
/// live resize: the ride came from the boss's front with a guard standing just before its eye, whose spikes filled the
/// window's lower corner.
TEST_F(Battles, TheBossEntranceOnTheRailSeesTheBossPastTheOthers)
{
    constexpr float RideSeconds = 2;
    const auto pastTheParty = [](int width, int height) {
        const Handle<ActorController> boss = StandingBoss();
        ASSERT_TRUE(boss && HudContext::IsBossAppearing()) << "the entrance is over";
        const auto camera = HudContext::BattleCamera();
        const std::optional<Rect> seenBoss = FollowCamera::FigureOnScreen(*camera, *boss);
        ASSERT_TRUE(seenBoss) << "the boss is behind the camera";
        const Rect window(0, 0, float(width), float(height));
        for (const auto& other : ActorManager::actors()) {
            if (!other || other->IsDead() || other == boss)
                continue;
            const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*camera, *other);
            const bool isBefore = !seen && camera->WorldToScreenPoint(other->position()).z > 0;
            EXPECT_FALSE(isBefore || (seen && seen->Overlaps(window) && seen->height > 2 * seenBoss->height))
                << "the fighter at " << other->position().ToString() << " stands before the camera, drawn "
                << (seen ? seen->height : float(height)) << " tall beside the boss's " << seenBoss->height;
        }
    };
    const std::vector<WindowShape> shapes{{1280, 720}, {2560, 1080}, {432, 768}, {720, 1280}, {1024, 768}};
    EnterLobby();
    StartMissionWatched(true);
    player.WaitUntil("the boss", &HudContext::IsBossAppearing, BattleSeconds);
    ASSERT_TRUE(IsTheRailShown());
    player.ScreenshotShapes("battle/boss-ride", shapes, pastTheParty, 2);
    player.Wait(RideSeconds);
    player.ScreenshotShapes("battle/boss-ridden", shapes, pastTheParty, 2);
}

/// The look at an entering boss on the mission's rail keeps the boss whole inside the window at every shape that a
/// live resize takes it to while the boss enters, as the ride begins and as it ends: in a window narrower than 16:9 it
/// stood as close as in a wide one, so that on a narrow phone the boss filled the window from edge to edge, cut by its
/// side after a resize from a wide one.
TEST_F(Battles, TheBossEntranceOnTheRailKeepsTheBossWholeThroughALiveResize)
{
    constexpr float RideSeconds = 2;
    const auto bossWhole = [](int width, int height) {
        const Handle<ActorController> boss = StandingBoss();
        ASSERT_TRUE(boss && HudContext::IsBossAppearing()) << "the entrance is over";
        const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*HudContext::BattleCamera(), *boss);
        ASSERT_TRUE(seen) << "the boss is behind the camera";
        // Clear of the window's edges by a hundredth of its height.
        const float margin = float(height) / 100;
        EXPECT_TRUE(seen->xMin() >= margin && seen->yMin() >= margin && seen->xMax() <= float(width) - margin &&
                    seen->yMax() <= float(height) - margin)
            << "the boss, from " << seen->min().ToString() << " to " << seen->max().ToString() << ", reaches the edge";
    };
    const std::vector<WindowShape> shapes{{432, 768}, {2560, 1080}, {720, 1280}, {1024, 768}, {432, 768}};
    EnterLobby();
    Screen::Resize(1280, 720);
    StartMissionWatched(true);
    player.WaitUntil("the boss", &HudContext::IsBossAppearing, BattleSeconds);
    ASSERT_TRUE(IsTheRailShown());
    player.ScreenshotShapes("battle/boss-ride-resized", shapes, bossWhole, 2);
    player.Wait(RideSeconds);
    player.ScreenshotShapes("battle/boss-ridden-resized", shapes, bossWhole, 2);
}

/// The look at an entering boss on the mission's rail shows the fighters that it shows whole at 16:9 whole at every
/// shape, each reached by a live resize, as the ride begins and as it ends, and on a narrower window draws them larger
/// than the whole width of a 16:9 window would: it kept its height in the window and was drawn back only as far as
/// kept the boss whole, so that on a tall or narrow phone it cut a fighter at its side, and then kept that whole
/// width, so that the fighters stood a third as tall as the window's height drew them.
TEST_F(Battles, TheBossEntranceOnTheRailShowsWhatItShowsAtSixteenByNine)
{
    constexpr float RideSeconds = 2;
    // The boss, its guard and the hero beside them stand within the middle two thirds of a 16:9 window's width.
    constexpr float LeastGrowth = 1.2f;
    const std::vector<WindowShape> shapes{{1280, 720}, {720, 1280}, {432, 768}, {2560, 1080}};
    List<Handle<ActorController>> shownWide;
    const auto isWhole = [](const ActorController& fighter, int width, int height) {
        const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*HudContext::BattleCamera(), fighter);
        const Rect window(0, 0, float(width), float(height));
        return seen && window.Contains(seen->min()) && window.Contains(seen->max());
    };
    const auto asWide = [&](int width, int height) {
        ASSERT_TRUE(HudContext::IsBossAppearing()) << "the entrance is over";
        const bool isWide = width * 9 == height * 16;
        for (const auto& fighter : isWide ? ActorManager::actors() : shownWide) {
            if (!fighter || fighter->IsDead())
                continue;
            if (isWide && isWhole(*fighter, width, height))
                shownWide.Add(fighter);
            EXPECT_TRUE(isWide || isWhole(*fighter, width, height))
                << "the fighter at " << fighter->position().ToString() << " is cut by the window's edge";
            const std::optional<float> growth = GrowthOverTheWideWidth(*HudContext::BattleCamera(), *fighter);
            EXPECT_TRUE(width * 9 >= height * 16 || (growth && *growth >= LeastGrowth))
                << "the fighter at " << fighter->position().ToString() << " stands " << growth.value_or(0)
                << " times as tall as the whole width of 16:9 draws it";
        }
    };
    EnterLobby();
    Screen::Resize(1280, 720);
    StartMissionWatched(true);
    player.WaitUntil("the boss", &HudContext::IsBossAppearing, BattleSeconds);
    ASSERT_TRUE(IsTheRailShown());
    player.ScreenshotShapes("battle/boss-ride-wide", shapes, asWide, 1);
    EXPECT_TRUE(shownWide.Contains(StandingBoss())) << "the ride at 16:9 cuts the boss";
    shownWide.Clear();
    player.Wait(RideSeconds);
    player.ScreenshotShapes("battle/boss-ridden-wide", shapes, asWide, 1);
}

/// The look at an entering boss changes its shape by little from one frame to the next over the whole entrance, on the
/// mission's rail and on the follow camera, and on the follow camera settles without turning back, on a tall phone and
/// a narrow one: the fighters that 16:9 shows whole were chosen afresh each frame, so that one crossing the edge of its
/// band as the camera swung widened the shape by half and took it back within a frame or two, the fighters shrinking
/// to near half their size and back, and the rail's first frame was fitted to a view before the ride was drawn back,
/// its shape jumping on the next; and as the follow camera drew in on the boss the look widened for fighters that it
/// was passing, and narrowed back once 16:9 cut them, 1 to 1.25 and back within six frames, twice at 720x1280.
TEST_F(Battles, TheLookAtAnEnteringBossChangesItsShapeByLittleFromFrameToFrame)
{
    // Smaller changes of the shape are a rounding, and turn it neither way.
    constexpr float Turning = 1e-4f;
    // In width over height a second: from a square to 16:9 in an eighth of a second or more.
    constexpr float FastestChange = 6;
    // The entrance's last frame gives the camera back its own shape, and the next is the fight's.
    constexpr int FramesOfItsEnd = 2;
    EnterLobby();
    for (const WindowShape& shape : {WindowShape{720, 1280}, WindowShape{432, 768}}) {
        Screen::Resize(shape.width, shape.height);
        for (const bool onTheRail : {true, false}) {
            SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                         (onTheRail ? " on the rail" : " on the follow camera"));
            StartMissionWatched(onTheRail);
            player.WaitUntil("the boss", &HudContext::IsBossAppearing, BattleSeconds);
            List<std::pair<float, float>> shapes;
            player.WaitUntil(
                "the entrance's end",
                [&] {
                    shapes.Add({HudContext::BattleCamera()->minAspect(), Time::unscaledDeltaTime()});
                    return !HudContext::IsBossAppearing();
                },
                BattleSeconds);
            shapes.RemoveRange(shapes.Count() - FramesOfItsEnd, FramesOfItsEnd);
            // The way that the shape last went, widening (1) or narrowing (-1), and how often it turned back.
            int way = 0, turns = 0;
            std::string turnedAt;
            for (int frame = 1; frame < shapes.Count(); ++frame) {
                const auto [before, _] = shapes[frame - 1];
                const auto [after, elapsed] = shapes[frame];
                EXPECT_LE(std::abs(after - before), FastestChange * elapsed)
                    << "from frame " << frame - 1 << " to " << frame << ": " << before << " to " << after << " in "
                    << elapsed << " s";
                if (std::abs(after - before) <= Turning)
                    continue;
                const int now = after > before ? 1 : -1;
                if (way != 0 && now != way) {
                    ++turns;
                    turnedAt += " " + std::to_string(frame) + " at " + std::to_string(before);
                }
                way = now;
            }
            // The rail rides on past the fighters, and the look is fitted to them afresh as it does.
            if (!onTheRail)
                EXPECT_EQ(turns, 0) << "the shape turned back at frames" << turnedAt;
            player.WaitUntil("the result", &IsBattleResultShown, BattleSeconds);
            BackToLobby();
        }
    }
}

/// A battle whose party falls while its boss enters gives each of its cameras back its own narrowest shape, on the
/// mission's rail and on the follow camera, and ends the entrance: only the entrance's end let the look at the boss go
/// and gave back the HUD's buttons, which such a battle never reaches, so that the view of its result kept the look's
/// widened angle and the entrance ran on for the rest of the battle, the buttons blocked.
TEST_F(Battles, ABattleThatEndsAsItsBossEntersLetsGoOfTheLookAtTheBoss)
{
    // Less than the entrance lasts.
    constexpr float EndSeconds = 1;
    EnterLobby();
    Screen::Resize(720, 1280);
    for (const bool onTheRail : {true, false}) {
        SCOPED_TRACE(onTheRail ? "on the rail" : "on the follow camera");
        StartMissionWatched(onTheRail);
        List<std::pair<Handle<Camera>, float>> ownShapes;
        player.WaitUntil(
            "the boss",
            [&] {
                if (HudContext::IsBossAppearing())
                    return true;
                ownShapes.Clear();
                for (const auto& camera : SceneManager::FindComponents<Camera>(true))
                    ownShapes.Add({camera, camera->minAspect()});
                return false;
            },
            BattleSeconds);
        const auto shapesBack = [&] {
            for (const auto& [camera, own] : ownShapes)
                EXPECT_TRUE(!camera || camera->minAspect() == own)
                    << camera->node()->name() << ": " << camera->minAspect();
        };
        const auto [looking, ownShape] =
            ownShapes.Find([](const auto& each) { return each.first == HudContext::BattleCamera(); });
        ASSERT_TRUE(looking && looking->minAspect() > ownShape) << "the look at the boss keeps its camera's own shape";
        for (const auto& hero : ActorManager::partyMembersCopyEnumerator()) {
            if (hero && !hero->IsDead())
                hero->Die();
        }
        player.WaitUntil(
            "the battle's end", [] { return AdventureScene::requestedFinishType() != FINISH_TYPE::NONE; }, EndSeconds);
        shapesBack();
        EXPECT_FALSE(HudContext::IsBossAppearing()) << "the entrance runs on";
        EXPECT_FALSE(player.Sees(ByField("UIIngameHUD", "m_objAllBlockButton"))) << "the HUD's buttons stay blocked";
        WaitForResult(onTheRail ? "boss-entrance-lost-rail" : "boss-entrance-lost-follow");
        shapesBack();
        BackToLobby();
    }
}

} // namespace
} // namespace orvex
