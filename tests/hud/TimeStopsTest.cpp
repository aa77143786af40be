#include "battle/actors/ActorManager.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/scenario/ScenarioStep.h"
#include "hud/UIAdventureHUD.h"
#include "hud/cards/UICharacterControl.h"
#include "hud/cards/UISpecialSkillIcon.h"
#include "modes/pve/AdventureScene.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"
#include "startup/SceneObject.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Arena.h"
#include "support/HudParty.h"

namespace orvex {
namespace {

using enum TimeStopper;

constexpr float SpeedUp = 1.5f;

bool Runs()
{
    return !EngineManager::isTimeStopped() && Time::timeScale() > 0;
}

bool StandsStill()
{
    return EngineManager::isTimeStopped() && Time::timeScale() == 0;
}

TEST(TimeStops, TimeRunsOnlyOnceEveryHolderHasLetGo)
{
    World world;
    EngineManager::SetPlinthSpeed(SpeedUp);
    for (const auto& [first, second] : {std::pair{AIM, CLOSE_VIEW},
                                        {CLOSE_VIEW, AIM},
                                        {SKILL_PICK, CLOSE_VIEW},
                                        {SCRIPT, AIM},
                                        {AIM, SCRIPT},
                                        {SCRIPT, SKILL_PICK}}) {
        SCOPED_TRACE(testing::Message() << int(first) << " then " << int(second));
        EngineManager::TimeStop(true, first);
        EngineManager::TimeStop(true, second);
        EngineManager::TimeStop(false, first);
        EngineManager::TimeStop(false, first);
        EXPECT_TRUE(StandsStill());
        EXPECT_FALSE(EngineManager::IsTimeStoppedBy(first));
        EngineManager::TimeStop(false, second);
        EXPECT_EQ(Time::timeScale(), SpeedUp);
    }

    // The script's countdowns take and give back the script's hold only.
    EngineManager::TimeStop(true, AIM);
    EngineManager::SetTimeStopForDuration(2);
    world.RunSeconds(2.5f);
    EXPECT_FALSE(EngineManager::IsTimeStoppedBy(SCRIPT));
    EXPECT_TRUE(StandsStill()) << "the aim still holds";
    EngineManager::SetTimeStopForDuration(0);
    EngineManager::SetTimeStopReleaseForDuration(0);
    EXPECT_TRUE(StandsStill());
    EngineManager::TimeStop(false, AIM);
    EXPECT_EQ(Time::timeScale(), SpeedUp);
}

TEST(TimeStops, ANewSceneLeavesNoHoldNorCountdownOfTheLastOne)
{
    World world;
    // A scenario that let time run for a while, and a player who left the battle from the pause menu while aiming.
    EngineManager::SetTimeStopReleaseForDuration(3);
    EngineManager::TimeStop(true, AIM);
    EngineManager::TimeStop(true, CLOSE_VIEW);
    EngineManager::PauseGame();
    // Every single load starts its scene this way before it looks for the scene, so one that fails shows it too.
    EngineManager::RequestSceneAsync("NoSuchScene", "");
    EXPECT_TRUE(Runs());
    EXPECT_FALSE(EngineManager::isGamePaused());
    world.RunSeconds(5);
    EXPECT_TRUE(Runs()) << "the last scene's release has not stopped time again";
}

/// The party and a monster, under the battle's HUD.
class HeldTime : public HudParty {
protected:
    HeldTime()
    {
        arena.AddMonster(Arena::Gloop, {0, 0, 3});
        StartUnderHud(MakeOverlay());
        special = hud->node()->GetComponentInChildren<UISpecialSkillIcon>();
    }

    void WaitForTheLeadersSkill()
    {
        const auto hero = ActorManager::partyLeader();
        const int skillId = hero->SkillIndexToID(int(KestrelData::SKILLSLOT::SKILL1));
        ASSERT_TRUE(arena.world.RunUntil([&] { return hero->IsSkillReservable(skillId, true); }, 30));
    }

    /// Starts an aim of the leader's first skill, or gives it up.
    void TapTheLeadersSkill() { player.Tap(CardOf(ActorManager::partyLeader())->node()->Find("Skills/Skill1")); }

    void WaitForTheSpecialSkill()
    {
        ASSERT_TRUE(special && special->IsActive());
        const Handle<Node> ready = special->node()->Find("Icon/Ready");
        ASSERT_TRUE(arena.world.RunUntil([&] { return ready->activeSelf(); }, 60));
    }

    /// Opens the choice of its caster, or leaves it.
    void TapTheSpecialSkill() { player.Tap(special->node()->Find("Icon")); }

    /// Another hero's skill starts its close-up and ends it, as one cast in the frame of the tap may.
    static void ACloseUpComesAndGoes()
    {
        const auto other = ActorManager::partyMembers().Last();
        ActorController::FocusActor(other);
        ActorController::UnfocusActor(other);
    }

    /// A mission's story shows a line that stops time, until it is tapped.
    static Handle<ScenarioStep> TellALine()
    {
        auto line = MakeRef<ScenarioDialog>();
        line->m_ePause = Beat::PAUSE_TYPE::PAUSE_TIME;
        line->m_dialogPlay.m_eType = DialogPlay::TYPE::DEFAULT;
        line->m_dialogPlay.m_szText = "STRING_STORY_1_1_1";
        const auto step = Node::Create("Story")->AddComponent<ScenarioStep>();
        step->m_arrScenarios = {line};
        step->InitStep();
        return step;
    }

    Handle<UISpecialSkillIcon> special;
};

TEST_F(HeldTime, AnAimStaysFrozenUntilItIsCastWhateverElseLetsGoMeanwhile)
{
    WaitForTheLeadersSkill();
    TapTheLeadersSkill();
    ASSERT_TRUE(SkillCastManager::Instance()->IsStartCast());
    ACloseUpComesAndGoes();
    EXPECT_TRUE(StandsStill()) << "a close-up that ends lets the aim's stop be";

    const auto story = TellALine();
    arena.world.Step();
    ASSERT_TRUE(ScenarioStep::currentDialog());
    story->OnClickAction();
    EXPECT_TRUE(StandsStill()) << "a line that ends lets the aim's stop be";

    TapTheLeadersSkill();
    EXPECT_FALSE(SkillCastManager::Instance()->IsStartCast());
    EXPECT_TRUE(Runs());
}

TEST_F(HeldTime, TheSpecialSkillChoiceHoldsTimeThroughATimedStopAndACloseUp)
{
    // Opened during a scenario's stop of two seconds, which runs out while the player chooses.
    WaitForTheSpecialSkill();
    EngineManager::SetTimeStopForDuration(2);
    TapTheSpecialSkill();
    ASSERT_TRUE(UISpecialSkillIcon::IsSelectSkillKestrel());
    arena.world.RunSeconds(2.5f);
    EXPECT_TRUE(StandsStill());
    ACloseUpComesAndGoes();
    EXPECT_TRUE(StandsStill());
    TapTheSpecialSkill();
    EXPECT_FALSE(UISpecialSkillIcon::IsSelectSkillKestrel());
    EXPECT_TRUE(Runs());

    // Left again at once, during the scenario's stop: that stop keeps its full length.
    EngineManager::SetTimeStopForDuration(2);
    TapTheSpecialSkill();
    TapTheSpecialSkill();
    EXPECT_FALSE(UISpecialSkillIcon::IsSelectSkillKestrel());
    EXPECT_TRUE(StandsStill());
    arena.world.RunSeconds(2.5f);
    EXPECT_TRUE(Runs());
}

} // namespace
} // namespace orvex
