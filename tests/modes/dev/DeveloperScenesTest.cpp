/*
 * Opens the developer scenes by name and drives them through simulated taps, keys and frames,
 * checking the pickers, the actors they create, the cameras and the game speed. A shared base
 * fixture owns the world, the player driver and the running application, and clears the loaded
 * tables when a test ends, because that state is static and would reach the next test. The battle,
 * hell-mode and cut-in fixtures build on it: their set-up opens a scene and waits until its
 * pickers have data, since the component exists before its lists are filled. Tests then pick
 * options by their text and read the result from the scene component. Time passes through the
 * driver's steps and waits, so a check placed before or after one of them means something
 * different.
 */
#include "app/Application.h"
#include "assets/AssetManager.h"
#include "assets/BundleManager.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorController.h"
#include "battle/actors/ActorObject.h"
#include "battle/combat/SkillObject.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "battle/stage/cameras/HellModeCamera.h"
#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "modes/dev/DeveloperRoster.h"
#include "modes/dev/HellModeScene.h"
#include "modes/dev/TestScene.h"
#include "modes/dev/TestTitanframeTransformScene.h"
#include "modes/dev/UITestTitanframeCutIn.h"
#include "platform/io/BackgroundWork.h"
#include "platform/io/Http.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Driver.h"
#include "support/GameContent.h"
#include "support/World.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/monsters/MonsterData.h"
#include "tables/records/robots/TitanframeData.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvex {
namespace {

// The battle bench's options show this number after the name, while the hell-mode and cut-in
// pickers show the name alone, so there the tests compare the character's id with these constants.
constexpr int Hearthguard = 303200000;
constexpr int Breakwater = 302700000;

/// A developer scene, opened as `orvex --scene NAME` opens it, on the packed content and without any server.
class DeveloperScenes : public testing::Test {
protected:
    // A derived fixture's members, such as its handle to the scene, are gone before this body
    // runs. The order inside matters: background work must be idle before the tables are cleared,
    // or a load still running could touch them, and both happen while the application still
    // exists. The base URL comes last, as a static setting that one of the tests changes and that
    // would outlive the fixture.
    ~DeveloperScenes() override
    {
        if (Vorn5DataManager::IsInstantiated()) {
            BackgroundWork::WaitUntilIdle();
            Vorn5DataManager::Instance()->ClearLoadedTable();
        }
        m_game.reset();
        BundleManager::ChangeDownloadBaseUrl("");
    }

    /// Its start-up downloads nothing: the cache holds every bundle already.
    template <class T>
    Handle<T> Open(const std::string& name)
    {
        // The cache has to be full before the application is created, because the start-up that
        // looks for the bundles begins with it.
        GameContent::FillBundleCache();
        m_game.emplace(name);
        return player.WaitFor(ByClass<T>())->template GetComponent<T>();
    }

    // The lambda searches the scene anew whenever the target is looked up and gives an empty list
    // while the component is missing, so a wait on it can begin before the scene has loaded.
    template <class T>
    static Target ByClass()
    {
        return Target(ClassName(typeid(T)), [] {
            const Handle<T> found = SceneManager::FindComponent<T>();
            return found ? List<Handle<Node>>{found->node()} : List<Handle<Node>>{};
        });
    }

    /// Opens the picker and taps its option, which may share its text with the picker's caption.
    void Choose(const Target& dropdown, const std::string& option)
    {
        player.Tap(dropdown);
        // The same text may be found on the closed picker and in its open list; keeping the nodes
        // that have a ScrollView above them leaves those in the list. The option is captured by
        // value, so the target does not depend on the caller's string.
        const Target inList("the option " + option, [option] {
            return ByText(option).find().FindAll(
                [](const Handle<Node>& node) { return static_cast<bool>(node->GetComponentInParent<ScrollView>()); });
        });
        // The option may lie outside the visible part of a long list, where a tap would not reach
        // it, so scrolling comes first.
        player.ScrollTo(inList);
        player.Tap(inList);
    }

    // Drops the height, so that a comparison of places is about the ground position and not about
    // how high an actor's node sits.
    static Vector3 Flat(Vector3 point) { return point.WithY(0); }

    // The driver is built on the world, so the world must stay declared before it.
    World world;
    Driver player{world};
    std::optional<Application> m_game;
};

// The battle bench

class BattleBench : public DeveloperScenes {
protected:
    void SetUp() override
    {
        bench = Open<TestScene>("battle");
        // The monster list stands for both pickers here: a test that chose an option earlier could
        // find an empty picker.
        player.WaitUntil("the pickers", [&] { return !bench->monsters().IsEmpty(); });
    }

    Handle<TestScene> bench;
    // Class and field are given as text, so renaming the field in the scene breaks this target at
    // run time and not at compile time.
    const Target heroes = ByField("TestScene", "m_dropdownKestrelSelect");
    const Target monsters = ByField("TestScene", "m_dropdownMonsterSelect");
};

TEST_F(BattleBench, ListsEveryHeroThenEveryRobotAndEveryMonsterAfterTheirCaptions)
{
    EXPECT_TRUE(TestScene::IsTestMode());
    EXPECT_TRUE(BattleContext::IsTestMode()) << "The actors play their effects outside a fight";

    const auto heroPicker = player.WaitFor(heroes)->GetComponent<Dropdown>();
    const List<std::string>& options = heroPicker->options();
    // The hero list has a null entry at 0 for the caption and the robot list has none, so the sum
    // already counts the caption. With 3 entries for heroes (the caption and two heroes) and 2
    // robots there are 5 options, and the first robot is at index 3, the hero list's count.
    ASSERT_EQ(options.Count(), bench->kestrels().Count() + bench->titanframes().Count());
    EXPECT_EQ(bench->kestrels()[0], nullptr) << "The caption stands for no hero";
    EXPECT_EQ(options[0], "영웅 선택");
    EXPECT_EQ(options[1], "Tavi (103210000)");
    EXPECT_EQ(options[bench->kestrels().Count()], "Hearthguard (303200000)") << "The robots follow the last hero";
    EXPECT_EQ(player.WaitFor(monsters)->GetComponent<Dropdown>()->options()[1], "Gloop (12000100)");

    // A hero's option carries its series' mark; a robot's none.
    const List<Ref<Sprite>>& pictures = heroPicker->optionPictures();
    EXPECT_FALSE(pictures[0]);
    EXPECT_TRUE(pictures[1]);
    EXPECT_FALSE(pictures[bench->kestrels().Count()]);
    player.Tap(heroes);
    player.Screenshot("developer/battle-heroes");
    player.Back();

    // Closing the game inside the test lets the flag be read afterwards; the fixture's own reset
    // then finds an empty optional and does nothing.
    m_game.reset();
    EXPECT_FALSE(TestScene::IsTestMode()) << "The flag goes with the scene";
}

TEST_F(BattleBench, AHeroAndAMonsterFaceEachOtherAndCastTheirSkillsByButton)
{
    Choose(heroes, "Tavi (103210000)");
    const Handle<ActorController> hero = bench->kestrel();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->bornType(), BORN_TYPE::FRIEND);
    EXPECT_EQ(hero->character()->m_iLevel.Value(), TestScene::KESTREL_LEVEL);
    EXPECT_TRUE(Vector3::Distance(Flat(hero->node()->position()), {0, 0, -3}) < 0.01f);
    EXPECT_TRUE(player.Sees(ByText("Kindling Leap (103211)")));

    // The hero has one special skill: the other four buttons stay as they were.
    EXPECT_TRUE(player.Sees(ByText("Express Delivery (103218)")));
    // Index 0 holds the one special skill checked above, so the loop covers indices 1 to 4.
    for (int k = 1; k < 5; ++k)
        EXPECT_FALSE(bench->kestrelSpecialSkillButtons()[k].m_btnCast->node()->activeSelf()) << k;

    Choose(monsters, "Gloop (12000100)");
    const Handle<ActorController> gloop = bench->monster();
    ASSERT_TRUE(gloop);
    EXPECT_EQ(hero->targetController(), gloop) << "A new monster becomes the hero's target";
    EXPECT_FALSE(gloop->targetController()) << "The monster picks no target of its own";
    EXPECT_TRUE(player.Sees(ByText("Smash (12000101)")));

    List<int> cast;
    hero->onCastSkill.Add(Forever, [&](const Ref<SkillObject>& skill) { cast.Add(skill->skillID()); });
    player.Tap(ByText("Kindling Leap (103211)"));
    // The cast is looked for after half a second and not right after the tap. The check asks
    // whether the id is among the casts, so other casts in that time do no harm.
    player.Wait(0.5f);
    EXPECT_TRUE(cast.Contains(103211));

    // The monster steps half a unit along its facing, which is towards the hero.
    const float before = gloop->node()->position().z;
    player.Tap(ByText("Forward"));
    // Facing the hero means facing towards lower z, so a step forward subtracts: from z 3 it would
    // lead to 2.5. No wait stands between tap and check, as the step is not spread over time.
    EXPECT_FLOAT_EQ(gloop->node()->position().z, before - TestScene::MOVE_DISTANCE);
    player.Tap(ByText("Back"));
    EXPECT_FLOAT_EQ(gloop->node()->position().z, before);

    player.Wait(1);
    player.Screenshot("developer/battle");
}

TEST_F(BattleBench, TheCaptionRemovesTheHeroAndTheFirstRobotStandsInItsPlace)
{
    // The monster is picked first here, the reverse of the test above, so that the robot has to
    // take a monster that already stands there as its target.
    Choose(monsters, "Gloop (12000100)");
    Choose(heroes, "Tavi (103210000)");
    Choose(heroes, "영웅 선택");
    EXPECT_FALSE(bench->kestrel());
    for (const TestScene::SkillButton& button : bench->kestrelSkillButtons())
        EXPECT_FALSE(button.m_btnCast->node()->activeSelf());
    // There is no expectation for this call; the test passes if it returns without a hero to act
    // on.
    bench->OnClickKestrelSkill_1(); // nobody to cast it

    Choose(heroes, "Hearthguard (303200000)");
    const Handle<ActorController> robot = bench->kestrel();
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->character()->charID(), Hearthguard);
    EXPECT_TRUE(Vector3::Distance(Flat(robot->node()->position()), {0, 0, -3}) < 0.01f);
    EXPECT_EQ(robot->targetController(), bench->monster());
    const Handle<FollowCamera> camera = FollowCamera::currentCamera();
    EXPECT_EQ(camera->originalDistance(), 13);
    EXPECT_EQ(camera->zoomDuration(), 1);
    // The camera must have moved on to the robot, not kept the hero that was removed before it.
    EXPECT_EQ(camera->targetActor(), robot);
    player.Wait(1);
    player.Screenshot("developer/battle-robot");
}

TEST_F(BattleBench, TheTogglesSwitchLayersTrailsAndSpeedAndTheArrowsTurnTheCamera)
{
    const Handle<Camera> eye = Camera::main();
    // One tap switches three layers together, and the player's layer must stay visible. The second
    // tap on the same button further down brings the scenery back.
    player.Tap(ByText("Scenery"));
    for (const int layer :
         {Vorn5DataManager::LAYER_DEFAULT, Vorn5DataManager::LAYER_WALL, Vorn5DataManager::LAYER_GROUND})
        EXPECT_FALSE(eye->Sees(layer)) << layer;
    EXPECT_TRUE(eye->Sees(Vorn5DataManager::LAYER_PLAYER));
    player.Tap(ByText("Characters"));
    EXPECT_FALSE(eye->Sees(Vorn5DataManager::LAYER_MONSTER));
    player.Tap(ByText("Effects"));
    EXPECT_FALSE(eye->Sees(Vorn5DataManager::LAYER_PROJECTILE));
    player.Tap(ByText("Scenery"));
    EXPECT_TRUE(eye->Sees(Vorn5DataManager::LAYER_GROUND));

    Choose(heroes, "Tavi (103210000)");
    // The flag sits on the hero's actor object, which is why a hero is chosen before this tap.
    player.Tap(ByText("Trails"));
    EXPECT_TRUE(bench->kestrel()->actorObject()->ignoreClientConfig());

    // Off is 1, whatever the speed was before.
    EngineManager::baseTimeScale.Value(1.2f);
    // Starting from 1.2 tells a fixed value from a restored one: the first tap gives 1.5, and the
    // second gives 1.0 and not 1.2.
    player.Tap(ByText("Speed up"));
    EXPECT_EQ(EngineManager::baseTimeScale.Value(), 1.5f);
    player.Tap(ByText("Speed up"));
    EXPECT_EQ(EngineManager::baseTimeScale.Value(), 1.0f);

    const Handle<Node> rig = FollowCamera::currentCamera()->node();
    const float yaw = rig->localEulerAngles().y;
    player.Tap(ByMethod("TestScene.OnClickRotateLeft"));
    // Angles wrap at 360: a yaw of 355 turned left by 10 is expected at 5.
    EXPECT_NEAR(rig->localEulerAngles().y, std::fmod(yaw + 10, 360.0f), 0.01f);
    player.Tap(ByMethod("TestScene.OnClickRotateRight"));
    player.Tap(ByMethod("TestScene.OnClickRotateRight"));
    // One left turn and two right turns leave the rig 10 degrees below the first yaw. That is
    // written as 350 more because fmod keeps the sign of its input: a yaw of 5 gives 355, where
    // subtracting 10 would give -5.
    EXPECT_NEAR(rig->localEulerAngles().y, std::fmod(yaw + 350, 360.0f), 0.01f);
}

TEST_F(DeveloperScenes, ABenchWhoseBundlesCannotBeHadStaysEmpty)
{
    m_game.emplace("battle");
    // Open is not used here, since it would fill the cache. The address of a folder without
    // bundles is set after the application is created and before the player steps it, so that the
    // download meets it.
    BundleManager::ChangeDownloadBaseUrl(Url::OfFile(world.folder() + "/nothing"));
    player.WaitUntil("the failure", [] { return BundleManager::isError(); });
    // Ten more frames give the scene time to go on after the error, so the empty list and the
    // unstarted asset manager are more than a matter of looking too early.
    player.Step(10);
    const Handle<TestScene> bench = SceneManager::FindComponent<TestScene>();
    EXPECT_TRUE(bench->monsters().IsEmpty());
    EXPECT_FALSE(AssetManager::isInitialized()) << "The asset manager is not started after the bundles failed";
}

// The hell-mode bench

class HellBench : public DeveloperScenes {
protected:
    void SetUp() override
    {
        bench = Open<HellModeScene>("hell");
        // The roster component may not exist yet when this is first asked, so it is tested for
        // null before its state is read.
        player.WaitUntil("the owned robots", [] {
            const auto roster = SceneManager::FindComponent<DeveloperRoster>();
            return roster && roster->isFilled();
        });
        player.WaitUntil("the pickers", [&] { return !bench->monsters().IsEmpty(); });
    }

    /// Held for one frame.
    void Hold(Key key)
    {
        // The first step sees the key down and the second sees it released, so the next call
        // starts from a key that is up. A key left down would go on moving the actor in later
        // frames.
        Input::Push(KeyInput{key, true});
        player.Step();
        Input::Push(KeyInput{key, false});
        player.Step();
    }

    // The value grows to the right of the view, so the smaller of two belongs to the actor further
    // left.
    float ViewportX(const Handle<ActorController>& actor) const
    {
        return Camera::main()->WorldToViewportPoint(actor->node()->position()).x;
    }

    Handle<HellModeScene> bench;
    const Target robots = ByField("HellModeScene", "m_dropdownTitanframeSelect");
    const Target monsters = ByField("HellModeScene", "m_dropdownMonsterSelect");
};

TEST_F(HellBench, TheLastRobotAndMonsterOfThePickersMeetUnderTheHellCamera)
{
    Choose(robots, "로봇 선택");
    EXPECT_FALSE(bench->titanframe()) << "The caption creates nothing";

    // The last option is read from the picker and not written out, so the test still holds when
    // monsters are added. The picker and the monster list share their order, which the comparison
    // with the last record's TID relies on.
    const std::string lastMonster = player.WaitFor(monsters)->GetComponent<Dropdown>()->options().Last();
    Choose(robots, "Breakwater");
    Choose(monsters, lastMonster);
    const Handle<ActorController> robot = bench->titanframe();
    const Handle<ActorController> mob = bench->mob();
    ASSERT_TRUE(robot && mob);
    EXPECT_EQ(robot->character()->charID(), Breakwater);
    EXPECT_EQ(robot->bornType(), BORN_TYPE::TITANFRAME);
    EXPECT_EQ(mob->bornType(), BORN_TYPE::ENEMY_BOSS);
    EXPECT_EQ(mob->character()->charID(), bench->monsters().Last()->TID);
    EXPECT_TRUE(HellModeCamera::CurrentCamera()->VerticalCameraPath()->isPlaying());
    player.Wait(0.5f);
    EXPECT_LT(ViewportX(robot), ViewportX(mob)) << "The robot on the left, the monster on the right";
    player.Screenshot("developer/hell");
}

TEST_F(HellBench, EachSideMovesOnlyWhileTheOtherStaysInView)
{
    Choose(robots, "Hearthguard");
    Choose(monsters, "Gloop");
    const Handle<ActorController> robot = bench->titanframe();
    const Handle<ActorController> mob = bench->mob();
    // The new actors and the camera get one frame before the starting position is read.
    player.Step();

    // The robot faces the monster: D takes it one unit nearer, A one unit back, in a frame.
    const Vector3 start = robot->node()->position();
    Hold(Key{'D'});
    // D raises z by 1 and A lowers it by 1, so a start at z -4 would go to -3 and back to -4.
    EXPECT_NEAR(robot->node()->position().z, start.z + 1, 0.001f);
    Hold(Key{'A'});
    EXPECT_NEAR(robot->node()->position().z, start.z, 0.001f);
    Hold(Key::Left);
    EXPECT_LT(mob->node()->position().z, 4) << "The monster steps towards the robot";

    // With the monster beyond the right edge of the view, A no longer draws the robot back. The camera holds still,
    // as it does once the two stand as far apart as its rail reaches.
    HellModeCamera::CurrentCamera()->enabled(false);
    mob->node()->position(Camera::main()->ViewportToWorldPoint({0.97f, 0.3f, 12}));
    // Confirms that the monster really stands near the right edge, since otherwise a robot that
    // stays put would prove nothing.
    ASSERT_GT(ViewportX(mob), 0.9f);
    const Vector3 held = robot->node()->position();
    // The key is pushed by hand and not through Hold, so that the position is compared while A is
    // still down. The comparison is exact because a refused step must not move the robot at all.
    Input::Push(KeyInput{Key{'A'}, true});
    player.Step();
    EXPECT_EQ(robot->node()->position(), held);
    Input::Push(KeyInput{Key{'A'}, false});
    player.Step();
}

TEST_F(HellBench, PStartsTheFightAndRClearsItUntilBothSidesArePickedAgain)
{
    Choose(robots, "Hearthguard");
    Choose(monsters, "Gloop");
    int casts = 0;
    // The counter is attached to these two actors, so the ones created after R do not add to it.
    for (const Handle<ActorController>& actor : {bench->titanframe(), bench->mob()})
        actor->onCastSkill.Add(Forever, [&](const Ref<SkillObject>&) { ++casts; });
    player.Wait(2);
    EXPECT_EQ(casts, 0) << "The fight waits for P";
    player.Press(Key{'P'});
    player.WaitUntil(
        "a blow", [&] { return casts > 0; }, 10);

    player.Press(Key{'R'});
    EXPECT_FALSE(bench->titanframe());
    EXPECT_FALSE(bench->mob());
    // Clearing also puts the camera's rail back to its middle, whatever the fight had made of it.
    EXPECT_FLOAT_EQ(HellModeCamera::CurrentCamera()->VerticalCameraPath()->fraction(), 0.5f);
    // Both keys are pressed with nobody on the stage; there is no expectation, and it is enough
    // that the bench carries on.
    player.Press(Key{'D'});
    player.Press(Key{'P'});

    // A picker that still shows its choice creates again only on a new one.
    Choose(robots, "Breakwater");
    // The new picks differ from Hearthguard and Gloop, which the pickers still show, so they count
    // as new choices. The robot appears as soon as its own picker changes, without waiting for a
    // monster.
    EXPECT_TRUE(bench->titanframe());
    Choose(monsters, "Snag");
    EXPECT_TRUE(bench->titanframe() && bench->mob());
}

// The robot cut-in bench

class CutInBench : public DeveloperScenes {
protected:
    void SetUp() override
    {
        bench = Open<UITestTitanframeCutIn>("robot-cut-in");
        player.WaitUntil("the picker", [&] { return !bench->titanframes().IsEmpty(); });
        // The picker's list and the user's owned robots are filled separately, so one being ready
        // says nothing about the other. Hearthguard is the robot that the bench starts with.
        player.WaitUntil("the owned robots", [] { return UserManager::GetUserTitanframeInfo(Hearthguard) != nullptr; });
    }

    std::string SpeedLabel()
    {
        return player.WaitFor(ByField("UITestTitanframeCutIn", "m_txtSpeed"))->GetComponent<Label>()->text();
    }

    Handle<UITestTitanframeCutIn> bench;
    const Target picker = ByField("UITestTitanframeCutIn", "m_uiDropdown");
};

TEST_F(CutInBench, ThePickerChoosesTheRobotAndItsCaptionKeepsTheChoice)
{
    const List<std::string>& options = player.WaitFor(picker)->GetComponent<Dropdown>()->options();
    EXPECT_EQ(options[0], " ▼ 로봇 선택 ▼");
    // The two leading spaces belong to the option's text, and the choice below passes them too.
    EXPECT_EQ(options[1], "  Hearthguard");
    EXPECT_EQ(bench->titanframeID(), Hearthguard);
    Choose(picker, "  Breakwater");
    EXPECT_EQ(bench->titanframeID(), Breakwater);
    // Unlike on the battle bench, where the caption removes the hero, choosing it here leaves the
    // robot's id as it was.
    Choose(picker, options[0]);
    EXPECT_EQ(bench->titanframeID(), Breakwater);

    // Choosing a robot sets the id; the character, the model, the speed of 1 and the camera's
    // place are checked after the reset.
    player.Tap(ByText("Reset"));
    ASSERT_TRUE(bench->character());
    EXPECT_EQ(bench->character()->charID(), Breakwater);
    ASSERT_TRUE(bench->model());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(bench->savedTimescale(), 1);
    EXPECT_EQ(Camera::main()->node()->position(), UITestTitanframeCutIn::ModelCameraPosition);
    player.Screenshot("developer/robot-cut-in");
}

TEST_F(CutInBench, TheSpeedStepsByTenthsBelowOneAndJumpsBetweenOneAndTwo)
{
    player.Press(Key::Up);
    // -1 marks that no speed has been saved yet, and the key press must leave it so.
    EXPECT_EQ(bench->savedTimescale(), -1) << "No speed is chosen before the first reset";
    EXPECT_EQ(SpeedLabel(), "x1.0") << "The label shows the game's speed meanwhile";

    player.Tap(ByText("Reset"));
    // The rows run in order, each starting from the speed the row before left. From 1.0, Up jumps
    // to 2.0 and a second Up stays there; Down returns to 1.0 and then takes a tenth at a time to
    // 0.0, where another Down changes nothing. The way up passes the same tenths to 1.0 and jumps
    // again.
    const struct {
        Key key;
        const char* label;
    } steps[] = {
        {Key::Up, "x2.0"},   {Key::Up, "x2.0"},   {Key::Down, "x1.0"}, {Key::Down, "x0.9"}, {Key::Down, "x0.8"},
        {Key::Down, "x0.7"}, {Key::Down, "x0.6"}, {Key::Down, "x0.5"}, {Key::Down, "x0.4"}, {Key::Down, "x0.3"},
        {Key::Down, "x0.2"}, {Key::Down, "x0.1"}, {Key::Down, "x0.0"}, {Key::Down, "x0.0"}, {Key::Up, "x0.1"},
        {Key::Up, "x0.2"},   {Key::Up, "x0.3"},   {Key::Up, "x0.4"},   {Key::Up, "x0.5"},   {Key::Up, "x0.6"},
        {Key::Up, "x0.7"},   {Key::Up, "x0.8"},   {Key::Up, "x0.9"},   {Key::Up, "x1.0"},   {Key::Up, "x2.0"},
    };
    for (const auto& step : steps) {
        player.Press(step.key);
        EXPECT_EQ(SpeedLabel(), step.label);
        // The two speeds are compared with each other and not with the label's number, so rounding
        // gathered over many steps of a tenth does not matter.
        EXPECT_FLOAT_EQ(Time::timeScale(), bench->savedTimescale()) << step.label;
    }
    EXPECT_EQ(bench->savedTimescale(), 2);
}

TEST_F(CutInBench, APausedSpeedChangeShowsAtOnceAndCountsOnResume)
{
    player.Tap(ByText("Reset"));
    // Five steps of a tenth lead from 1.0 to 0.5, a speed that differs from both the paused 0 and
    // the normal 1.
    for (int i = 0; i < 5; ++i)
        player.Press(Key::Down);
    ASSERT_EQ(SpeedLabel(), "x0.5");

    player.Press(Key::Space);
    EXPECT_TRUE(bench->isPaused());
    EXPECT_EQ(Time::timeScale(), 0);
    // While paused, the key changes the saved speed from 0.5 to 0.6 and the label with it, but the
    // running time scale stays 0 until Space applies the saved value.
    player.Press(Key::Up);
    EXPECT_EQ(SpeedLabel(), "x0.6");
    EXPECT_EQ(Time::timeScale(), 0) << "The game stays paused";
    player.Press(Key::Space);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.6f);
}

TEST_F(CutInBench, TheTransformationPlaysAndTheBenchResetsItselfTwoSecondsAfterItsEnd)
{
    player.Tap(ByText("Transform"));
    // Whether the manager exists is asked first, so its instance is not requested when there is
    // none.
    EXPECT_FALSE(TransformationCutSceneManager::IsInstantiated() && TransformationCutSceneManager::Instance()->IsPlay())
        << "Nothing is prepared before a reset";

    player.Tap(ByText("Reset"));
    player.Tap(ByText("Transform"));
    const auto cutScenes = TransformationCutSceneManager::Instance();
    EXPECT_TRUE(cutScenes->IsPlay());
    EXPECT_EQ(Camera::main()->node()->position(), UITestTitanframeCutIn::AwayCameraPosition);
    // The buttons are looked at one frame after the tap, when the bench has had a chance to swap
    // its Transform caption for PLAY.
    player.Step();
    EXPECT_FALSE(player.Sees(ByText("Transform")));
    EXPECT_TRUE(player.Sees(ByText("PLAY")));
    player.Wait(1);
    player.Screenshot("developer/robot-cut-in-transforming");

    player.WaitUntil("the end of the transformation", [&] { return !cutScenes->IsPlay(); });
    const Handle<ActorObject> before = bench->model();
    // The two waits lie either side of the two-second delay: at 1.5 s the model must be the same
    // one, and at 2.5 s the camera and the button show that the reset has happened.
    player.Wait(1.5f);
    EXPECT_EQ(bench->model(), before) << "Two seconds pass before the reset";
    player.Wait(1);
    EXPECT_EQ(Camera::main()->node()->position(), UITestTitanframeCutIn::ModelCameraPosition);
    EXPECT_TRUE(player.Sees(ByText("Transform")));
}

// The transformation bench

TEST_F(DeveloperScenes, TheTransformationBenchStartsTheAssetSystemAndLoadsNoTable)
{
    Open<TestTitanframeTransformScene>("robot-transform");
    player.WaitUntil("the asset system", [] { return AssetManager::isInitialized(); });
    EXPECT_TRUE(BundleManager::isInitialized());
    // Thirty frames leave room for a table load to begin. The empty dictionary then shows that
    // none has finished and the status that none is under way; tables left by an earlier test
    // would spoil the first check, which is why the fixture clears them.
    player.Step(30);
    EXPECT_TRUE(TitanframeData::dataDictionary().IsEmpty());
    EXPECT_NE(Vorn5DataManager::currentStatus(), Vorn5DataManager::STATUS::LOADING);
    player.Screenshot("developer/robot-transform");
}

} // namespace
} // namespace orvex
