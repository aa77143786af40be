#include "battle/actors/ActorManager.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/scenario/UIDialogScreen.h"
#include "battle/stage/tutorial/SkillGuidance.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "battle/stage/tutorial/TutorialTriggers.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "battle/stage/tutorial/UITutorialHint.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Arena.h"

namespace orvex {
namespace {

using STEP = TUTORIAL_STEP;

Ref<TutorialDialog> Dialog(int screen, std::string text = "STRING_TUTO_MOVE", Beat::PAUSE_TYPE pause = {})
{
    auto dialog = MakeRef<TutorialDialog>();
    dialog->m_iScreenIndex = screen;
    dialog->m_szText = std::move(text);
    dialog->m_ePause = pause;
    return dialog;
}

class Tutorial : public testing::Test {
protected:
    void TearDown() override
    {
        TutorialManager::RestoreDefaults();
        UITutorialCanvas::RestoreDefaults();
        TutorialLobby::RestoreDefaults();
    }

    /// A running stage of these dialogs, as the battle would set it.
    Ref<TutorialStage> Run(List<Ref<TutorialDialog>> dialogs)
    {
        auto stage = MakeRef<TutorialStage>();
        stage->m_eTutorialStep = STEP::FIRST_COMBAT;
        stage->m_arDialogs = std::move(dialogs);
        TutorialManager::CreateManager()->SetStage(stage);
        return stage;
    }

    static int DialogIndex()
    {
        const auto manager = TutorialManager::Existing();
        const auto current = manager ? manager->GetCurrentDialog() : nullptr;
        return current ? manager->getTutorialStage()->m_arDialogs.IndexOf(current) : -1;
    }

    void ExpectTheFirstCombatEndsAfter(float seconds)
    {
        constexpr float Margin = 0.5f;
        arena.world.RunSeconds(seconds - Margin);
        EXPECT_EQ(TutorialManager::curProgressStep(), STEP::FIRST_COMBAT) << "too early";
        arena.world.RunSeconds(2 * Margin);
        EXPECT_NE(TutorialManager::curProgressStep(), STEP::FIRST_COMBAT);
    }

    Arena arena;
    Handle<ActorController> hero = arena.AddHero(Arena::Tavi, {0, 0, -6});
};

/// A hint's arrow is the sign in the node that its template names so, not another sign in one of its rows: a hint put
/// back at rest turns and moves its arrow back and leaves a badge in a row as it stood.
TEST_F(Tutorial, AHintAtRestStraightensItsNamedArrowAlone)
{
    World world;
    const Handle<Node> column = Node::Create("Column");
    const Handle<Node> badge = Node::Create("Badge", Node::Create("Row", column));
    badge->AddComponent<Image>();
    const Handle<Node> sign = Node::Create("Icon", Node::Create("Arrow", column));
    sign->AddComponent<Image>();
    const Handle<UITutorialHint> hint = column->AddComponent<UITutorialHint>();
    for (const Handle<Node>& turned : {badge, sign}) {
        turned->localRotation(Quaternion::Euler(0, 0, 30));
        turned->anchoredPosition({10, 20});
    }
    hint->enabled(false);
    EXPECT_NEAR(sign->localEulerAngles().z, 0, 0.01f);
    EXPECT_EQ(sign->anchoredPosition(), Vector2::zero);
    EXPECT_NEAR(badge->localEulerAngles().z, 30, 0.01f);
    EXPECT_EQ(badge->anchoredPosition(), Vector2(10, 20));
}

TEST_F(Tutorial, OnlyTheFirstCombatCountsAsUnfinished)
{
    for (const auto& [step, complete] :
         {std::pair{STEP::NONE, true}, {STEP::FIRST_COMBAT, false}, {STEP::FINISHED_TUTORIAL, true}}) {
        TutorialManager::Clear();
        TutorialManager::InitTutorial(step);
        EXPECT_EQ(TutorialManager::isTutorialComplete(), complete) << ToInt(step);
        EXPECT_EQ(bool(TutorialManager::Existing()), step == STEP::FIRST_COMBAT) << ToInt(step);
        if (const auto manager = TutorialManager::Existing())
            Destroy(manager->node());
        arena.world.Step();
    }
}

TEST_F(Tutorial, TheScriptedStageIsFoundOnlyForItsMapAndAtItsStep)
{
    EXPECT_FALSE(TutorialManager::SetTutorialStage(TutorialManager::TutorialMapId, false)) << "there is no manager";
    TutorialManager::InitTutorial(STEP::FIRST_COMBAT);
    const auto stage = TutorialManager::SetTutorialStage(TutorialManager::TutorialMapId, false);
    ASSERT_TRUE(stage) << "the packed script has the first battle";
    EXPECT_EQ(TutorialManager::getTutorialStage(), stage);
    EXPECT_EQ(TutorialManager::Existing()->dicCharacters().Count(), 3) << "it lends three heroes";
    EXPECT_FALSE(TutorialManager::SetTutorialStage(601010000, false));

    TutorialManager::FinishTutorial();
    EXPECT_FALSE(TutorialManager::getTutorialStage());
    EXPECT_TRUE(TutorialManager::SetTutorialStage(TutorialManager::TutorialMapId, true)) << "a replay ignores the step";
    EXPECT_TRUE(TutorialManager::isTutorialComplete()) << "and leaves it as it was";
}

TEST_F(Tutorial, DialogsOpenOneAfterAnotherAndAPassedOverOneRunsItsActionAtOnce)
{
    TutorialManager::InitTutorial(STEP::FIRST_COMBAT);
    auto passOver = Dialog(UITutorialCanvas::ScreenPassOver);
    passOver->m_action.m_eType = ScenarioAction::TYPE::ENABLE_TUTORIAL_SKIP_BUTTON;
    passOver->m_action.m_fValue1 = 1;
    Run({Dialog(UITutorialCanvas::ScreenDialogBox, "STRING_TUTO_MOVE", Beat::PAUSE_TYPE::PAUSE_TIME), passOver,
         Dialog(UITutorialCanvas::ScreenDialogBox, "STRING_TUTO_END")});

    arena.world.Step();
    EXPECT_EQ(DialogIndex(), 0);
    EXPECT_TRUE(UITutorialCanvas::isActiveCanvas());
    EXPECT_TRUE(EngineManager::isTimeStopped());

    arena.world.Step();
    UITutorialCanvas::CurrentCanvas()->m_dialog()->OnClickNext();
    EXPECT_TRUE(UITutorialCanvas::ShowSkipPanel()) << "the passed-over dialog ran its action";
    EXPECT_EQ(DialogIndex(), 2) << "and the one after it opened in the same call";
    EXPECT_FALSE(EngineManager::isTimeStopped());
    EXPECT_EQ(UITutorialCanvas::currentDialogData()->m_szText, "STRING_TUTO_END");
}

TEST_F(Tutorial, ADialogWaitsWhileASkillIsCastUnlessTheScriptSaysOtherwise)
{
    TutorialManager::InitTutorial(STEP::FIRST_COMBAT);
    const auto stage = Run({Dialog(UITutorialCanvas::ScreenDialogBox)});
    SkillCastManager::Instance()->BeginCast(hero, 1, 0);
    arena.world.Step();
    EXPECT_FALSE(UITutorialCanvas::isActiveCanvas());
    TutorialManager::Existing()->SkipCheckSkillCast = true;
    arena.world.Step();
    EXPECT_TRUE(UITutorialCanvas::isActiveCanvas());
}

/// A dialog given a reach waits for its enemies within it of the party's leader; the ones farther off, or fallen, do
/// not count.
TEST_F(Tutorial, ADialogGivenAReachWaitsForItsEnemiesNearTheLeader)
{
    TutorialManager::InitTutorial(STEP::FIRST_COMBAT);
    ActorManager::SetPartyLeader(hero, true);
    auto dialog = Dialog(UITutorialCanvas::ScreenDialogBox);
    dialog->m_fEnemyReach = 12;
    dialog->m_iEnemiesInReach = 2;
    Run({dialog});
    arena.AddMonster(Arena::Gloop, {0, 0, 4});
    const auto farOne = arena.AddMonster(Arena::Gloop, {0, 0, 20});
    const auto fallen = arena.AddMonster(Arena::Gloop, {2, 0, 4});
    fallen->Die();
    arena.world.Step();
    EXPECT_FALSE(UITutorialCanvas::isActiveCanvas()) << "one stands 26 metres from the leader, one has fallen";
    farOne->node()->position({0, 0, 5});
    arena.world.Step();
    EXPECT_TRUE(UITutorialCanvas::isActiveCanvas()) << "both stand within 12 metres";
}

/// Once the stage's loader is gone, as the game shuts down, a dialog given a reach knows of no wave to come and comes
/// for the monsters left: it raised an error at each frame.
TEST_F(Tutorial, ADialogGivenAReachComesForTheOnesLeftOnceTheStagesLoaderIsGone)
{
    TutorialManager::InitTutorial(STEP::FIRST_COMBAT);
    ActorManager::SetPartyLeader(hero, true);
    Destroy(MapManager::Instance()->node());
    arena.world.Step();
    auto dialog = Dialog(UITutorialCanvas::ScreenDialogBox);
    dialog->m_fEnemyReach = 12;
    dialog->m_iEnemiesInReach = 3;
    Run({dialog});
    arena.AddMonster(Arena::Gloop, {0, 0, 4});
    arena.world.Step();
    EXPECT_TRUE(UITutorialCanvas::isActiveCanvas());
}

/// A dialog that waits for three enemies in reach of the leader comes for fewer where fewer are left alive, as when one
/// of a wave of three fell first, but not for a lone one of a wave that more will follow: it waited for three that were
/// no longer there, and held every later line.
TEST_F(Tutorial, ADialogWaitingForThreeEnemiesInReachComesForTheOnesLeft)
{
    constexpr float Reach = 4.5f;
    struct Case {
        int near, far, fallen;
        bool comes;
    };
    const Case cases[] = {
        {3, 0, 0, true}, {2, 1, 0, false}, {2, 0, 1, true}, {1, 0, 2, false}, {3, 1, 0, true}, {0, 0, 3, false},
    };
    ActorManager::SetPartyLeader(hero, true);
    TutorialManager::InitTutorial(STEP::FIRST_COMBAT);
    for (const auto& [near, far, fallen, comes] : cases) {
        auto dialog = Dialog(UITutorialCanvas::ScreenDialogBox);
        dialog->m_fEnemyReach = Reach;
        dialog->m_iEnemiesInReach = 3;
        Run({dialog});
        List<Handle<ActorController>> monsters;
        for (int i = 0; i < near + fallen; ++i)
            monsters.Add(arena.AddMonster(Arena::Gloop, {float(i) - 2, 0, -4}));
        for (int i = 0; i < far; ++i)
            monsters.Add(arena.AddMonster(Arena::Gloop, {float(i), 0, 12}));
        for (int i = 0; i < fallen; ++i)
            monsters[near + i]->Die();
        arena.world.Step();
        EXPECT_EQ(UITutorialCanvas::isActiveCanvas(), comes)
            << near << " in reach, " << far << " farther off, " << fallen << " fallen";
        ActorManager::ClearEnemies();
        if (const auto canvas = UITutorialCanvas::CurrentCanvas())
            canvas->m_dialog()->isActive(false);
        arena.world.Step();
    }
}

/// How many of its monsters a dialog that wants three in reach waits for: all that are left, two at least while more
/// waves are to come, and in the last wave one, so that a lone monster left lets the line come.
TEST(TutorialDialogReach, WaitsForTheMonstersLeftAndForALoneOneOnlyInTheLastWave)
{
    constexpr int Wanted = 3;
    const struct {
        int alive;
        bool moreToCome;
        int awaited;
    } cases[] = {
        {5, true, 3},  {3, true, 3},  {2, true, 2},  {1, true, 2},  {0, true, 2},
        {5, false, 3}, {2, false, 2}, {1, false, 1}, {0, false, 1},
    };
    for (const auto& [alive, moreToCome, awaited] : cases)
        EXPECT_EQ(TutorialDialog::EnemiesAwaited(Wanted, alive, moreToCome), awaited)
            << alive << " alive, " << (moreToCome ? "more to come" : "the last wave");
}

/// A dialog on a used skill's dial comes while a hero's skill recharges, and where none does, gives way to the next
/// dialog once that one is due, so that a player who uses no skill is not held before it; its actions run either way.
TEST_F(Tutorial, ADialogOnTheDialComesWhileASkillRechargesAndElseGivesWay)
{
    TutorialManager::InitTutorial(STEP::FIRST_COMBAT);
    for (const bool recharging : {false, true}) {
        const auto monster = arena.AddMonster(Arena::Gloop, {0, 0, 20});
        auto onTheDial = Dialog(UITutorialCanvas::ScreenDialogBox, "STRING_TUTO_AIMED");
        onTheDial->m_bWhileASkillRecharges = true;
        ScenarioAction killEveryEnemy;
        killEveryEnemy.m_eType = ScenarioAction::TYPE::KILL_ACTOR;
        onTheDial->m_arAction.Add(killEveryEnemy);
        Run({onTheDial, Dialog(UITutorialCanvas::ScreenDialogBox, "STRING_TUTO_ROBOT")});
        // Its skills ready, as they are once the cool-down that a battle starts with has run out.
        for (const auto& skill : {hero->GetSkillObjectManual(), hero->GetSkillObjectManual2()}) {
            if (skill)
                skill->ResetSkillCoolDown(false);
        }
        if (recharging)
            hero->GetSkillObjectManual()->StartCoolDown();
        arena.world.Step();
        ASSERT_TRUE(UITutorialCanvas::currentDialogData()) << recharging;
        EXPECT_EQ(UITutorialCanvas::currentDialogData()->m_szText,
                  recharging ? "STRING_TUTO_AIMED" : "STRING_TUTO_ROBOT");
        EXPECT_EQ(monster->IsDead(), !recharging) << "a dialog's actions run as it is left or passed over";
        UITutorialCanvas::CurrentCanvas()->m_dialog()->isActive(false);
    }
}

/// The first battle's waits count the frames: begun after a stall inside a frame, neither the pause after a lost battle
/// nor the count-down of its end trigger lasts the stall's time too.
TEST_F(Tutorial, ThePauseAfterTheBattleCountsTheFramesNotAStall)
{
    TutorialManager::InitTutorial(STEP::FIRST_COMBAT);
    Run({});
    World::Stall();
    TutorialManager::FinishStageBattle(false);
    ExpectTheFirstCombatEndsAfter(2);
}

TEST_F(Tutorial, TheEndTriggerCountsTheFramesNotAStall)
{
    const auto collider = hero->node()->GetComponentInChildren<Collider>();
    ASSERT_TRUE(collider);
    const auto timer = Node::Create("EndTimer")->AddComponent<TutorialEndTimer>();
    timer->EndTimeSec = 3;
    TutorialManager::InitTutorial(STEP::FIRST_COMBAT);
    Run({});
    World::Stall();
    timer->OnTriggerEnter(*collider);
    ExpectTheFirstCombatEndsAfter(timer->EndTimeSec);
}

TEST_F(Tutorial, TheDamageWaitIsForOneMonsterOnly)
{
    TutorialManager::InitTutorial(STEP::FIRST_COMBAT);
    const auto manager = TutorialManager::Existing();
    const auto monster = arena.AddMonster(Arena::Gloop, {0, 0, 8});
    const auto other = arena.AddMonster(Arena::Gloop, {2, 0, 8});
    manager->InitOnDamageTutorial(static_cast<int>(monster->character()->UID()));

    TutorialManager::s_onDamage(hero, nullptr);
    TutorialManager::s_onDamage(other, nullptr);
    EXPECT_FALSE(manager->IsOnDamage());
    TutorialManager::s_onDamage(monster, nullptr);
    EXPECT_TRUE(manager->IsOnDamage());
    EXPECT_FALSE(TutorialManager::s_onDamage) << "the wait ends with the first match";
}

TEST_F(Tutorial, SkillButtonsAreNumberedFromTheLeftWithTheLeaderInTheMiddle)
{
    const std::pair<int, std::pair<int, int>> cases[] = {{0, {3, 0}}, {3, {1, 1}},  {4, {0, 0}},
                                                         {9, {4, 1}}, {10, {0, 0}}, {-1, {0, 0}}};
    for (const auto& [button, expected] : cases) {
        int hero = -1, skill = -1;
        UITutorialSkillBlockScreen::GetNumToSkillIndex(button, hero, skill);
        EXPECT_EQ(std::pair(hero, skill), expected) << button;
    }
}

TEST_F(Tutorial, ALobbyKindIsShownOnceAndSomeKindsMarkTheirSiblings)
{
    const auto root = Node::Create("Contents");
    UserManager::NewTutorialProgress = int64_t(TUTORIAL_KIND::QUEST);
    EXPECT_FALSE(TutorialLobby::SetTutorialLobbyByKind(root, TUTORIAL_KIND::QUEST, false));
    EXPECT_TRUE(TutorialLobby::s_bLobbyTutorialFinished);
    EXPECT_FALSE(TutorialLobby::SetTutorialLobbyByKind(nullptr, TUTORIAL_KIND::DIM_RIFT_SELECT, true))
        << "without a root nothing shows";
    EXPECT_FALSE(TutorialLobby::SetTutorialLobbyByKind(root, TUTORIAL_KIND::TITANFRAME_BATTLE_LOBBY, true))
        << "a kind without content shows nothing";
    EXPECT_EQ(UserManager::NewTutorialProgress, int64_t(TUTORIAL_KIND::QUEST));
    EXPECT_TRUE(root->GetComponentsInChildren<TutorialLobby>(true).IsEmpty()) << "no content is made where none shows";
}

TEST_F(Tutorial, DragHooksThatClearThemselvesFireOnceAndLastingOnesStay)
{
    ScenarioAction drag;
    drag.m_eType = ScenarioAction::TYPE::SKILL_DRAG_START;
    drag.DoAction();
    const auto screen = Node::Create("Screen");
    // The begin of a drag runs the press hook, which clears itself inside the begin hook's own run.
    UITutorialCanvas::Invoke(UITutorialCanvas::onDragBegin, screen);
    EXPECT_FALSE(UITutorialCanvas::onPointerDown);
    EXPECT_FALSE(UITutorialCanvas::onDragBegin);
    UITutorialCanvas::Invoke(UITutorialCanvas::onDragBegin, screen);

    drag.m_eType = ScenarioAction::TYPE::SKILL_DRAG_START_CANCEL;
    drag.DoAction();
    for (int press = 0; press < 3; ++press)
        UITutorialCanvas::Invoke(UITutorialCanvas::onDragBegin, screen);
    EXPECT_TRUE(UITutorialCanvas::onPointerDown) << "the lasting hooks stay until replaced";
    EXPECT_TRUE(UITutorialCanvas::onDragBegin);
}

} // namespace
} // namespace orvex
