/*
 * Checks the engine's control of time, frame rate and resolution, then the services around it:
 * long-lived scenes, the precache list, the choice of a server and the story pages. The plain
 * tests build a World of their own and step it by hand, since much of this state is static and
 * takes effect only as frames run. The cartoon tests use the window fixture, because they need a
 * player to look at and tap the screen.
 */
#include "startup/EngineManager.h"

#include "platform/device/Screen.h"
#include "platform/render/Quality.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "startup/CartoonManager.h"
#include "startup/LoadingScene.h"
#include "startup/LoginSteps.h"
#include "startup/UICartoonCanvas.h"
#include "support/ScreenFaults.h"
#include "tests/support/WindowTest.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

TEST(EngineManager, TimeRunsOnlyWhenNeitherPausedNorStopped)
{
    World world;
    EngineManager::SetPlinthSpeed(1.5f);
    EngineManager::TimeStop(true);
    EngineManager::PauseGame();
    EngineManager::PauseGame();
    // One resume undoes both pauses, as pauses are not counted. Time still stands because the stop
    // is separate, and once that ends it runs at the speed set before, 1.5.
    EngineManager::ResumeGame();
    EXPECT_EQ(Time::timeScale(), 0);
    EngineManager::TimeStop(false);
    EXPECT_EQ(Time::timeScale(), 1.5f);

    // A stop counts real seconds, and a release game seconds.
    EngineManager::SetTimeStopForDuration(2);
    world.RunSeconds(1.9f);
    EXPECT_TRUE(EngineManager::isTimeStopped());
    world.RunSeconds(0.2f);
    EXPECT_FALSE(EngineManager::isTimeStopped());
    EngineManager::SetTimeStopReleaseForDuration(3);
    // At speed 1.5 these 1.9 real seconds are 2.85 game seconds, short of the 3 asked for. With
    // 0.2 more it is 3.15, and time stops again.
    world.RunSeconds(1.9f);
    EXPECT_FALSE(EngineManager::isTimeStopped());
    world.RunSeconds(0.2f);
    EXPECT_TRUE(EngineManager::isTimeStopped());
}

TEST(EngineManager, DisplayLevelsStayWithinTheirLimits)
{
    World world;
    // Level 7 is outside the range and still gives a usable rate of 48. Level 1 comes back from
    // LoadFrameRate as level 3.
    EngineManager::SetFrameRate(7);
    EXPECT_EQ(Quality::targetFrameRate(), 48);
    EngineManager::SetFrameRate(1);
    EngineManager::LoadFrameRate();
    EXPECT_EQ(EngineManager::frameRateLevel(), 3);

    // The scale is a share of the width, so times 1280 it gives pixels: 0.5625 for 720, 0.75 for
    // 960. Level 0 draws the same as level 2.
    for (const auto& [level, width] : {std::pair{0, 720.f}, {2, 720.f}, {3, 960.f}, {4, 1280.f}}) {
        EngineManager::SetScreenResolution(level);
        EXPECT_NEAR(Screen::resolutionScale() * 1280, width, 1) << level;
    }
}

/// A window resized live draws the level's share of its new width, and never fewer pixels across than a narrow window
/// has at the full level.
TEST(EngineManager, TheResolutionFollowsALiveResize)
{
    World world;
    EngineManager::SetScreenResolution(2);
    // Level 2 draws 0.5625 of the width, but not below 720 unless the window itself is narrower.
    // So 2560 gives 1440, 1280 gives 720, 720 stays 720 where the share would be 405, and 432 is
    // drawn in full.
    for (const auto& [width, height, drawn] :
         {std::tuple{720, 1280, 720.f}, {2560, 1440, 1440.f}, {432, 768, 432.f}, {1280, 720, 720.f}}) {
        Screen::Resize(width, height);
        // The level is not set again after the resize; a single frame has to pick up the new size.
        world.Step();
        EXPECT_NEAR(Screen::resolutionScale() * float(width), drawn, 1) << width << "x" << height;
    }
}

TEST(SceneObject, OnlyTheFirstLongLivedOneSurvives)
{
    // Setting isManualDestroy makes this scene long-lived, and the override counts how often the
    // setting is saved.
    struct Battle : SceneObject {
        Battle() { isManualDestroy = true; }
        void SaveAutoPlaySetting() override { ++saves; }
        int saves = 0;
    };

    World world;
    const auto first = Node::Create()->AddComponent<Battle>();
    const auto second = Node::Create()->AddComponent<Battle>();
    world.Step();
    // The handle turns empty once the step has removed the second object, while the first one
    // stays in use below.
    EXPECT_FALSE(second);

    SceneObject::ToggleAutoPlay();
    first->SetAutoPlay(true);
    // The toggle and the set together cost one save.
    EXPECT_EQ(first->saves, 1);
    SceneObject::DestroyScene();
    world.Step();
    // The scene is gone by now, so the toggle has to work without one, and auto play still reads
    // as on.
    SceneObject::ToggleAutoPlay();
    EXPECT_TRUE(SceneObject::IsAutoPlay());
}

TEST(LoadingScene, APoolGrowsToItsLargestBatch)
{
    World world;
    LoadingScene::AddPrecacheList("a", 3);
    LoadingScene::AddPrecacheList("a", 2);
    // Requests within a batch add up, 3 + 2 = 5. The reset begins a new batch without emptying the
    // pool, and its 4 fit into the 5 already there. A request for 0 makes no entry, so "b" is not
    // listed.
    LoadingScene::ResetPrecacheCount();
    LoadingScene::AddPrecacheList("a", 4);
    LoadingScene::AddPrecacheList("b", 0);
    ASSERT_EQ(LoadingScene::precacheList().Count(), 1);
    EXPECT_EQ(LoadingScene::precacheList().Values()[0].Count(), 5);
}

TEST(LoginSteps, ChoosesAServer)
{
    // The letters set the flags: "o" for active, "h" for hot, "m" for a server the user already
    // plays on.
    const auto group = [](int id, std::string_view flags) {
        const auto has = [&](char flag) { return flags.find(flag) != flags.npos; };
        return UIServerGroupInfo{
            .ServerGroupId = id, .IsActiveServer = has('o'), .IsHotServer = has('h'), .IsMyServer = has('m')};
    };
    using LoginSteps::ChooseServer;
    // The server passed in wins if it is the user's own. Otherwise the first own one in the list
    // is taken, 7 before 5, even ahead of a hot one.
    EXPECT_EQ(ChooseServer({group(3, "m"), group(5, "m"), group(7, "m")}, 5), 5);
    EXPECT_EQ(ChooseServer({group(7, "m"), group(5, "m"), group(9, "oh")}, 9), 7);
    // Without an own server the hot active one is chosen, then the first active one in list order,
    // so 3 comes before 2. An inactive server is not chosen for being hot, and if no other is left
    // there is no result.
    EXPECT_EQ(ChooseServer({group(1, "oh"), group(2, "o"), group(3, "o")}, 3), 1);
    EXPECT_EQ(ChooseServer({group(1, "h"), group(3, "o"), group(2, "o")}, -1), 3);
    EXPECT_EQ(ChooseServer({group(1, "h")}, 1), std::nullopt);
}

using Cartoon = WindowTest;

namespace {

/// Whether a plain opaque image under the story's pages covers the screen, so that a page fading in or out never lets
/// the loading screen or the scene being set up behind it show through.
bool StoryHidesWhatIsBehindIt()
{
    const Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    for (const auto& canvas : SceneManager::FindComponents<UICartoonCanvas>())
        for (const Handle<Image>& image : canvas->GetComponentsInChildren<Image>())
            if (!image->sprite() && image->alpha() >= 1 &&
                Canvas::ScreenRectOf(*image->node()).Intersection(screen) == screen)
                return true;
    return false;
}

} // namespace

TEST_F(Cartoon, PlaysOnRealTimeAndResumesTheGame)
{
    // The written "/n" counts as a line break like a real one, the empty line is dropped, and "4"
    // goes to a second page.
    EXPECT_THAT(UICartoonCanvas::SplitIntoPages("1/n2\n\n3\r\n4"), testing::ElementsAre("1\n2\n3", "4"));

    CartoonManager::Instance()->Begin(CartoonData::GetTableData(1));
    CartoonManager::Instance()->EnableSkipButton(true);
    // Checked this early to catch the first page while it may still be fading in.
    player.Wait(0.1f);
    EXPECT_TRUE(StoryHidesWhatIsBehindIt());
    player.Wait(0.9f);
    // Game time stands still during the story, so pages that waited on it would never reach their
    // end.
    EXPECT_EQ(Time::timeScale(), 0);
    player.Screenshot("startup/cartoon");
    player.WaitUntil("the cartoon's end", [] { return !CartoonManager::IsHaveCartoonData(); });
    EXPECT_EQ(Time::timeScale(), 1);

    CartoonManager::Instance()->Begin(CartoonData::GetTableData(2));
    CartoonManager::Instance()->EnableSkipButton(true);
    player.Tap(ByMethod("OnClickSkip"));
    EXPECT_TRUE(CartoonManager::IsCartoonEnd());
}

/// A page's lines wrap within the window at every shape, where they kept a desktop's width and on a narrow phone ran
/// past both its edges.
TEST_F(Cartoon, TellsItsPagesWithinEveryShape)
{
    CartoonManager::Instance()->Begin(CartoonData::GetTableData(1));
    player.Wait(1);
    for (const auto& [width, height] : {std::pair{432, 768}, std::pair{720, 1280}, std::pair{2560, 1080}}) {
        Screen::Resize(width, height);
        player.Step(3);
        player.Screenshot(Format("startup/cartoon-{0}x{1}", width, height));
        // Without the text on screen the loop below would find no fault in it and pass without
        // having checked anything.
        ASSERT_TRUE(player.Sees(ByName("Script")));
        for (const LayoutFault& fault : FindLayoutFaults())
            EXPECT_FALSE(Text::Contains(fault.path, "Script"))
                << width << "x" << height << ": " << fault.path << " " << fault.what;
    }
}

TEST_F(Cartoon, AFailedLoadEndsOnlyItsOwnWait)
{
    std::string failure;
    EngineManager::onSceneFailed.Add(windows, [&](const std::string& message) { failure = message; });
    CartoonManager::Instance()->Begin(CartoonData::GetTableData(1));
    // Waits are kept by name. Ending the one called "Cartoon" must leave "Other" in place, and
    // only ending that as well clears the waiting state.
    GlobalTopUI::IncWaiting(1, "Other");
    EngineManager::RequestSceneAsync("NoSuchScene", "");

    // No frame runs between the request and this check, so the failure has to be reported within
    // the call itself.
    EXPECT_THAT(failure, testing::HasSubstr("check scene name('NoSuchScene')"));
    EXPECT_FALSE(EngineManager::isSceneLoading());
    GlobalTopUI::DecWaiting(1, "Cartoon");
    EXPECT_TRUE(GlobalTopUI::isWaiting());
    GlobalTopUI::DecWaiting(1, "Other");
    EXPECT_FALSE(GlobalTopUI::isWaiting());
}

} // namespace orvex
