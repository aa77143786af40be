#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "foundation/GameConstants.h"
#include "hud/HudContext.h"
#include "hud/cards/UICharacterControl.h"
#include "modes/pve/AdventureScene.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Format.h"
#include "platform/scene/SceneManager.h"
#include "state/character/Character.h"
#include "support/GameContent.h"
#include "support/Journey.h"

namespace orvex {
namespace {

constexpr float TutorialSeconds = 300;
/// The heroes that the first battle lends, by their cards.
constexpr int64_t Tavi = 1;
constexpr int64_t Pip = 3;

/// The first start of a fresh installation: the terms, then the scripted first battle, played by taps.
class FirstBattle : public Journey {
protected:
    /// The line that the overlay shows, in its box or as a narration.
    std::string DialogText() const
    {
        const auto dialog = UITutorialCanvas::currentDialogData();
        return dialog && player.Sees(ByMethod("OnClickNext")) ? dialog->m_szText : "";
    }

    /// Taps the line away, as a player would tap anywhere on the screen. A narration still typing takes a tap more.
    void Advance(const std::string& text, const std::string& picture)
    {
        player.Wait(0.5f);
        player.Screenshot("tutorial/" + picture);
        for (int tap = 0; tap < 3 && DialogText() == text; ++tap) {
            player.Tap(ByMethod("OnClickNext"));
            player.Step(2);
        }
        EXPECT_NE(DialogText(), text) << "the line stays up";
    }

    /// Waits until the script shows this line, then taps it away.
    void Read(const std::string& text, const std::string& picture)
    {
        player.WaitUntil(
            text, [&] { return DialogText() == text; }, TutorialSeconds);
        Advance(text, picture);
    }

    static Vector2 OnScreen(Vector3 point)
    {
        const Vector3 screen = HudContext::BattleCamera()->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }

    /// Presses the hero's skill and drags it onto the ground ahead of the hero, clear of the cards and of the cancel
    /// mark below them.
    void AimSkill(int64_t heroCard)
    {
        const auto aims = [] { return SkillCastManager::Instance()->IsStartCast(); };
        for (int attempt = 0; attempt < 20 && !aims(); ++attempt) {
            TapSkill(heroCard, 1);
            if (!aims())
                player.Wait(0.25f);
        }
        ASSERT_TRUE(aims()) << "the skill is aimed";
        const auto hero = ActorManager::GetPartyMember(heroCard);
        const Vector2 target = OnScreen(hero->position()) + Vector2{0, -120};
        player.Screenshot(Format("tutorial/aiming-{0}", heroCard));
        // The finger starts off the heroes, which a press would choose instead.
        player.DragBetween(target + Vector2{0, 40}, target, 0.3f);
        player.WaitUntil(
            "the cast", [&] { return hero->isActiveSkillCasting(); }, 10);
    }

    static Handle<ActorController> AnEnemy()
    {
        for (const auto& enemy : ActorManager::enemies()) {
            if (enemy && !enemy->IsDead())
                return enemy;
        }
        return nullptr;
    }

    /// Taps a skill on the card of a lent hero, once it is ready.
    void TapSkill(int64_t heroCard, int slot)
    {
        const auto hero = ActorManager::GetPartyMember(heroCard);
        ASSERT_TRUE(hero);
        player.WaitUntil("the skill to be ready", [&] {
            const auto skill = slot == 1 ? hero->GetSkillObjectManual() : hero->GetSkillObjectManual2();
            return skill && !skill->IsCoolDown();
        });
        for (const auto& card : SceneManager::FindComponents<UICharacterControl>()) {
            if (card->actorCtrl() != hero)
                continue;
            if (const auto button = card->node()->FindDescendant(Format("Skill{0}", slot)))
                return player.Tap(button);
        }
        FAIL() << "no card shows the hero's skill";
    }
};

TEST_F(FirstBattle, TeachesMovingASkillAimingAndTheRobot)
{
    GameContent::FillBundleCache();
    Launch();
    player.WaitFor(ByText("Close"));
    player.Wait(1);
    player.Back();
    player.WaitUntil("the tutorial battle", [] {
        const auto scene = AdventureScene::currentAdventureScene();
        return scene && scene->IsSceneStarted() && TutorialManager::getTutorialStage();
    });
    EXPECT_FALSE(TutorialManager::isTutorialComplete());
    EXPECT_EQ(AdventureScene::currentMapData()->TID, TutorialManager::TUTORIAL_MAP_ID);
    EXPECT_EQ(ActorManager::partyMembers().Count(), 3) << "the script lends three heroes";

    player.WaitUntil(
        "the narration", [&] { return DialogText() == "STRING_TUTO_INTRO"; }, TutorialSeconds);
    player.Wait(6);
    Read("STRING_TUTO_INTRO", "narration");
    Read("STRING_TUTO_MOVE", "move");
    const auto leader = ActorManager::partyLeader();
    ASSERT_TRUE(leader);
    const Vector3 start = leader->position();
    // The party walks where the finger leads, until the monsters strike.
    for (int drag = 0; drag < 30 && DialogText() != "STRING_TUTO_SKILL"; ++drag) {
        const auto enemy = AnEnemy();
        ASSERT_TRUE(enemy);
        const Vector3 from = leader->position();
        const Vector3 step = (enemy->position() - from).normalized() * 4.0f;
        player.DragBetween(OnScreen(from), OnScreen(from + step), 0.4f);
        player.Wait(1);
    }
    EXPECT_GT(Vector3::Distance(leader->position(), start), 4) << "drags on the ground walk the party";

    Read("STRING_TUTO_SKILL", "skill");
    AimSkill(Tavi);
    Read("STRING_TUTO_AIM", "aim");
    AimSkill(Pip);
    Read("STRING_TUTO_AIMED", "aimed");
    Read("STRING_TUTO_ROBOT", "robot");
    player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, 30);
    player.Wait(2);
    player.Screenshot("tutorial/robot-fights");

    Read("STRING_TUTO_END", "end");
    EXPECT_TRUE(TutorialManager::isTutorialComplete());
    // A fresh installation has no account yet: the lobby asks for a login.
    WaitForScene(GameConstants::SCENE_NAME_LOBBY);
    EXPECT_FALSE(TutorialManager::getTutorialStage());
    player.Wait(2);
    player.Screenshot("tutorial/after");
}

} // namespace
} // namespace orvex
