#include "battle/actors/ActorManager.h"
#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "hud/HudContext.h"
#include "hud/floating/UIActorFloating.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "hud/robot/UITitanframeIcon.h"
#include "modes/pve/AdventureScene.h"
#include "net/NetworkManager.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "startup/EngineManager.h"
#include "startup/SceneObject.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Journey.h"

namespace orvex {
namespace {

constexpr int FirstStage = 601010000;
constexpr int FirstRobotStage = 660010001;

/// The HUD in the battle scene itself, entered as the screens enter it.
class HudInBattle : public Journey {
protected:
    void WaitForFight()
    {
        WaitForScene(GameConstants::SCENE_NAME_ADVENTURE);
        player.WaitUntil(
            "the fight", [] { return AdventureScene::playStatus() == PLAY_STATUS::FIGHTING; }, 120);
    }

    static bool IsOnScreen(Vector3 point)
    {
        return Rect(Vector2::zero, Screen::size()).Contains(Vector2(point.x, point.y));
    }
};

TEST_F(HudInBattle, TheBarsFollowTheActorsAndATapSendsTheLeader)
{
    EnterLobby();
    NetworkManager::RequestGameStart(FirstStage, uint8_t(AdventureDeck::CurrentDeckNo()), 0, 0);
    WaitForFight();
    if (SceneObject::IsAutoPlay())
        player.Tap(ByMethod("OnClickAutoPlay"));
    ASSERT_FALSE(SceneObject::IsAutoPlay());

    const auto leader = ActorManager::partyLeader();
    const auto bar = UIFloatingCanvas::currentCanvas()->FloatingOf(leader);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(IsOnScreen(bar->node()->position()));
    const Vector3 screen = HudContext::BattleCamera()->WorldToScreenPoint(leader->position() + Vector3::right * 1.5f);
    player.TapAt({screen.x, screen.y});
    EXPECT_TRUE(leader->isManualMoving());
    player.Wait(1);
    player.Screenshot("hud/in-battle");
    EXPECT_LE(Graphics::statistics().drawCalls, 150);

    // The camera button goes through the scene's two views and back.
    const auto preset = [&] { return ByName("Preset").Shown()[0]->GetComponent<Label>(); };
    EXPECT_EQ(preset()->text(), "1");
    player.Tap(ByMethod("OnClickCamera"));
    EXPECT_EQ(preset()->text(), "2");
    player.Tap(ByMethod("OnClickCamera"));
    EXPECT_EQ(preset()->text(), "1");
}

/// In a slow fight a tap on Auto or x2 was lost now and then: a hero's skill had stopped time and the HUD's blocker
/// took it, where the mission's road and a dungeon show no close-up, or the blocker came up or went between the tap's
/// press and its release, which then reached neither. A tap then is acted on once time runs again; two taps undo each
/// other.
TEST_F(HudInBattle, ATapOnAutoOrX2WhileASkillHoldsTimeStillIsActedOnOnceItRuns)
{
    EnterLobby();
    NetworkManager::RequestGameStart(FirstStage, uint8_t(AdventureDeck::CurrentDeckNo()), 0, 0);
    WaitForFight();
    const auto hero = ActorManager::partyLeader();
    // When the skill takes hold of time: before the tap, between its press and its release, or before it and letting
    // go between them.
    enum class Hold { Before, Between, LetGoBetween };
    struct Case {
        const char* button;
        int taps;
        Hold hold;
    };
    const Case cases[] = {{"OnClickAutoPlay", 1, Hold::Before},
                          {"OnClickSpeedUp", 1, Hold::Before},
                          {"OnClickAutoPlay", 2, Hold::Before},
                          {"OnClickSpeedUp", 1, Hold::Between},
                          {"OnClickAutoPlay", 1, Hold::LetGoBetween}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0} tapped {1} times, the hold {2}", c.button, c.taps, int(c.hold)));
        const auto on = [&] {
            return std::string_view(c.button) == "OnClickAutoPlay" ? SceneObject::IsAutoPlay()
                                                                   : SceneObject::IsSpeedUp();
        };
        const bool before = on();
        const Vector2 spot = Canvas::ScreenRectOf(*ByMethod(c.button).Shown().First()).center();
        const auto send = [&](PointerInput::Action action) {
            world.Push(PointerInput{action, spot});
            player.Step();
        };
        if (c.hold != Hold::Between) {
            ActorController::FocusActor(hero);
            player.Step();
            ASSERT_TRUE(EngineManager::isTimeStopped());
        }
        for (int tap = 0; tap < c.taps; ++tap) {
            send(PointerInput::Action::Down);
            if (c.hold == Hold::Between)
                ActorController::FocusActor(hero);
            if (c.hold == Hold::LetGoBetween)
                ActorController::UnfocusActor(hero);
            player.Step();
            send(PointerInput::Action::Up);
        }
        if (c.hold != Hold::LetGoBetween) {
            player.Wait(0.5f);
            EXPECT_EQ(on(), before) << "acted on while time stands still";
            ActorController::UnfocusActor(hero);
        }
        player.Step();
        player.Step();
        EXPECT_EQ(on(), c.taps % 2 == 0 ? before : !before);
        // As it was, for the next case.
        if (on() != before)
            player.Tap(ByMethod(c.button));
        ASSERT_EQ(on(), before);
    }
}

/// Early in a fight on a narrow phone the first tap on Pause was lost and the second paused: a hero's or a foe's skill
/// held time still, which the mission's road shows no close-up for, and the HUD's blocker took the tap. A tap then, or
/// two, pause once time runs again.
TEST_F(HudInBattle, ATapOnPauseWhileASkillHoldsTimeStillPausesOnceItRuns)
{
    EnterLobby();
    Screen::Resize(720, 1280);
    NetworkManager::RequestGameStart(FirstStage, uint8_t(AdventureDeck::CurrentDeckNo()), 0, 0);
    WaitForFight();
    const auto hero = ActorManager::partyLeader();
    const Target pauseMenu = ByMethod("UIPanelPause.OnClickClose");
    for (const int taps : {1, 2}) {
        SCOPED_TRACE(Format("tapped {0} times", taps));
        const Vector2 spot = Canvas::ScreenRectOf(*ByMethod("UIIngameHUD.OnClickOption").Shown().First()).center();
        ActorController::FocusActor(hero);
        player.Step();
        ASSERT_TRUE(EngineManager::isTimeStopped());
        for (int tap = 0; tap < taps; ++tap)
            player.TapAt(spot);
        player.Wait(0.5f);
        EXPECT_FALSE(EngineManager::isGamePaused()) << "paused while time stands still";
        ActorController::UnfocusActor(hero);
        player.Step();
        player.Step();
        EXPECT_TRUE(EngineManager::isGamePaused());
        EXPECT_TRUE(player.Sees(pauseMenu));
        if (player.Sees(pauseMenu))
            player.Tap(pauseMenu);
        ASSERT_FALSE(EngineManager::isGamePaused());
    }
}

TEST_F(HudInBattle, TheRobotIsSummonedByItsButton)
{
    EnterLobby();
    const auto robot = UserManager::InitTitanframe();
    ASSERT_TRUE(robot);
    const auto deck = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::TITANFRAME_MISSION);
    const auto mission = AdventureDeck::GetDeck();
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot)
        deck->SetCharacter(slot, mission->GetCharacterId(slot));
    NetworkManager::RequestStartTitanframeMission(FirstRobotStage, ToInt(AdventureDeck::DECK_NO::TITANFRAME_MISSION), 0,
                                                  robot->charID());
    WaitForFight();

    player.Tap(ByMethod("UITitanframeIcon.OnClickIcon"));
    EXPECT_TRUE(AdventureScene::isTitanframeReserved());
    player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, 60);
    // During its entrance the clock has not started, and the button shows the robot's whole time; after it, the button
    // counts down.
    const int duration = Math::CeilToInt(robot->characterData()->m_fSummonDuration);
    const auto shownSeconds = [] {
        const auto button = SceneManager::FindComponents<UITitanframeIcon>(true)[0];
        const std::string text = button->node()->Find("Disc/Duration")->GetComponent<Label>()->text();
        return text.empty() ? -1 : Text::Parse<int>(text);
    };
    player.Step(2);
    ASSERT_TRUE(TransformationCutSceneManager::Instance()->IsPlay());
    EXPECT_EQ(shownSeconds(), duration);
    player.WaitFor(ByName("Robot/Disc/Active"), 30);
    player.WaitUntil("the end of the entrance", [] {
        return !TransformationCutSceneManager::IsInstantiated() || !TransformationCutSceneManager::Instance()->IsPlay();
    });
    // Its line, spoken above its button at the end of the party's strip, stands within the window on a narrow phone
    // too, where half of it ran past the window's edge.
    Screen::Resize(432, 768);
    player.Step(3);
    const Rect spoken = Canvas::ScreenRectOf(*player.WaitFor(ByField("UITitanframeIcon", "m_objTitanframeSpeech"), 5));
    EXPECT_TRUE(Rect({}, Screen::size()).Contains(spoken.min()) && Rect({}, Screen::size()).Contains(spoken.max()))
        << "the line " << spoken.x << "," << spoken.y << " " << spoken.width << "x" << spoken.height
        << " runs past the window";
    player.Screenshot("hud/robot-line-narrow");
    Screen::Resize(1280, 720);
    player.Step(3);
    player.WaitUntil(
        "the countdown", [&] { return shownSeconds() < duration; }, 30);
    EXPECT_GT(shownSeconds(), 0);
    player.Screenshot("hud/robot");
}

} // namespace
} // namespace orvex
