#include "hud/results/UIPanelPause.h"
#include "hud/results/UIPanelResult.h"
#include "modes/AutoMissionManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/mission/Mission.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "support/Content.h"
#include "support/Driver.h"
#include "support/GameContent.h"

namespace orvex {
namespace {

constexpr int FirstStage = 601010000;

class ResultPanel : public GameContentTest {
protected:
    ResultPanel() { panel->node()->SetActive(false); }

    bool Shows(const std::string& name) const
    {
        const auto node = panel->node()->FindDescendant(name);
        return node && node->activeInHierarchy();
    }

    static Handle<Node> MakeCanvas()
    {
        const Handle<Node> canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        return canvas;
    }

    Handle<Node> canvas = MakeCanvas();
    Handle<UIPanelResult> panel = Spawn<UIPanelResult>("010_Bundles/UI/Ingame/ResultPanel", canvas);
    Driver player{world};
};

TEST_F(ResultPanel, AnEndThatCouldNotBeSentShowsAFailureWithAWayOn)
{
    panel->ResultMission(P_MISSION_END_ACK(), false, nullptr);
    world.RunSeconds(2);
    EXPECT_FALSE(panel->isClear());
    EXPECT_TRUE(Shows("Failed"));
    EXPECT_FALSE(Shows("Clear"));
    EXPECT_FALSE(Shows("Rewards"));
    EXPECT_TRUE(player.CanTap(ByMethod("UIPanelResult.OnClickContinue")));
    EXPECT_TRUE(player.CanTap(ByMethod("UIPanelResult.OnClickLobby")));
}

TEST_F(ResultPanel, AutoRepeatCountsDownUnlessCancelledAndBringsBackTheButtons)
{
    const auto won = P_MISSION_END_ACK::CreateBuilder()
                         .SetResult(EResultCode::RC_SUCCESS)
                         .SetMapId(FirstStage)
                         .SetDifficult(0)
                         .SetIsWin(true)
                         .SetClearGrade(2)
                         .BuildPartial();
    UserManager::MissionAutoMode(true);
    panel->ResultMission(won, false, nullptr);
    const auto count = panel->node()->FindDescendant("Count")->GetComponent<Label>();
    const auto mask = panel->node()->FindDescendant("Mask")->GetComponent<Image>();
    EXPECT_EQ(count->text(), "5");
    EXPECT_FALSE(player.Sees(ByMethod("UIPanelResult.OnClickRetry")));

    List<std::string> counted;
    for (int second = 0; second < 4; ++second) {
        world.RunSeconds(1);
        counted.Add(count->text());
    }
    EXPECT_EQ(counted, (List<std::string>{"4", "3", "2", "1"}));
    EXPECT_NEAR(mask->fillAmount(), 0.8f, 0.02f);

    player.Tap(ByMethod("UIPanelResult.OnClickCancelAuto"));
    EXPECT_FALSE(UserManager::MissionAutoMode());
    EXPECT_EQ(panel->autoRemainTime(), 0);
    world.RunSeconds(2);
    EXPECT_EQ(count->text(), "1") << "The count stopped for good";
    EXPECT_TRUE(player.CanTap(ByMethod("UIPanelResult.OnClickRetry")));
    EXPECT_TRUE(player.CanTap(ByMethod("UIPanelResult.OnClickContinue")));
}

TEST_F(ResultPanel, ThePausePanelFollowsTheEngineAndGivesUpBeforeTimeRunsAgain)
{
    const auto pause = Spawn<UIPanelPause>("010_Bundles/UI/Ingame/PausePanel", canvas);
    world.Step();
    EXPECT_FALSE(pause->node()->activeSelf());

    int quits = 0;
    bool wasPausedOnQuit = false;
    pause->InitPause({Forever, [&] { ++quits; }});
    pause->InitPause({Forever, [&] {
                          ++quits;
                          wasPausedOnQuit = EngineManager::isGamePaused();
                      }});
    EngineManager::PauseGame();
    world.Step();
    EXPECT_TRUE(pause->node()->activeSelf());
    player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
    EXPECT_EQ(quits, 1) << "The second handler replaces the first, and runs once";
    EXPECT_TRUE(wasPausedOnQuit);
    EXPECT_FALSE(EngineManager::isGamePaused());
    EXPECT_FALSE(pause->node()->activeSelf());
}

} // namespace
} // namespace orvex
