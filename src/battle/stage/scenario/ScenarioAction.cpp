/*
 * Turns one authored command, a type and two floats, into a call on the running battle, its HUD,
 * the tutorial or the scene. DoAction picks the handler by type, and a type its switch does not
 * name is offered to the lobby guide. The handlers change nothing in the command itself; they look
 * up the current managers and screens each time they run. The aiming commands work in two stages:
 * they put hooks on the shared UITutorialCanvas, and those hooks act later, when the player
 * touches the overlay.
 */
#include "battle/stage/scenario/ScenarioAction.h"

#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/maps/MapBase.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/scenario/UIDialogScreen.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "foundation/GameConstants.h"
#include "hud/UIControlHUD.h"
#include "hud/UIIngameHUD.h"
#include "modes/pve/AdventureScene.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "screens/items/UIPopupPropertyInfo.h"
#include "startup/EngineManager.h"
#include "startup/SceneObject.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(ScenarioAction)
{
    FIELDS(m_eType, m_fValue1, m_fValue2);
}

namespace {

using TYPE = ScenarioAction::TYPE;

/// Where `MOVE_POSITION` sends the heroes, a spot of the tutorial map.
constexpr Vector3 TutorialMovePosition{-7.3f, 4.7f, -56.2f};
constexpr auto PathGrowthEffect = "010_Bundles/Effect/Skill/Fx_Skill_Monster_Scale_Up";
constexpr float GroundRayHeight = 1000;
constexpr float GroundRayLength = 10000;

// The cast drops any fraction, so 12.9 names actor 12. A float holds whole numbers exactly only up
// to 16,777,216; 16,777,217 would already have been stored as its neighbour and would name another
// actor.
int64_t ActorId(float value)
{
    return static_cast<int64_t>(value);
}

// Instance() is asked only after IsInstantiated() has said yes, so the result can be null and
// every caller has to test it.
Handle<SkillCastManager> CastManager()
{
    return SkillCastManager::IsInstantiated() ? SkillCastManager::Instance() : nullptr;
}

/// Shows the aim of a cast that has begun, once the tutorial screen has switched to its second look.
void PressToAim(Handle<Node> screen)
{
    // A missing screen or component skips only the change of look; the aim below is still shown.
    if (screen) {
        if (const auto change = screen->GetComponent<UITutorialDialogObjectChange>())
            change->ChangeObject(1);
    }
    const auto cast = CastManager();
    // The last test keeps a repeated press, which SkillDragStartCancel allows, from asking for an
    // indicator that is already up.
    if (cast && cast->IsStartCast() && !cast->IsShowCastIndicator())
        cast->ShowCastIndicator();
}

void AdvanceOverlay()
{
    if (const auto canvas = UITutorialCanvas::CurrentCanvas())
        canvas->OnClickAction();
}

/// Reads the lesson on once its aim is let go over the cancel mark, by the finger that leads it.
void AdvanceOverTheCancelMark()
{
    const auto control = UIControlHUD::currentControlHUD;
    const auto cast = CastManager();
    // The finger comes from the cast manager and not from the overlay's event, so the mark is
    // tested against the touch that aims. With no cast manager or no aiming touch the lesson stays
    // where it is.
    const auto finger = cast ? cast->AimingTouch() : std::nullopt;
    if (control && finger && control->IsContainsSkillCancelMark(*finger))
        AdvanceOverlay();
}

} // namespace

void ScenarioAction::DoAction()
{
    // Each case returns, so only types without a case reach the lobby check below. A new battle
    // command needs its own case here, or it does nothing unless IsLobbyGuideAction accepts it.
    switch (m_eType) {
    case TYPE::USE_SKILL: UseSkill(); return;
    case TYPE::SELECT_LEADER: SelectLeader(); return;
    case TYPE::MOVE_POSITION: MovePosition(); return;
    case TYPE::SELECT_ENEMY: SelectEnemy(); return;
    case TYPE::ALL_CONTROL: AllControl(); return;
    case TYPE::AUTO_SKILL: AutoSkill(); return;
    case TYPE::KILL_ACTOR: KillActor(); return;
    case TYPE::SUMMON_TITANFRAME: LendAndSummonRobot(); return;
    case TYPE::NEXT_TUTORIAL:
        if (const auto manager = TutorialManager::Existing())
            manager->RequestNextStep();
        return;
    case TYPE::SHOW_MAP_EFFECT: ShowMapEffect(); return;
    case TYPE::EXIT_TO_LOBBY: AdventureScene::ExitAdventure(); return;
    case TYPE::UNSUMMON_TITANFRAME: AdventureScene::ReleaseTitanframe(); return;
    case TYPE::STRATEGY_TIME: AdventureScene::ToggleStrategyMode(); return;
    case TYPE::GROWTH_ENEMY: GrowthEnemy(); return;
    case TYPE::RESET_SKILL_COOL: ResetSkillCool(); return;
    case TYPE::ENABLE_SKILL_BLOCKSCREEN: EnableSkillBlockScreen(); return;
    case TYPE::SKILL_DRAG_START: SkillDragStart(); return;
    case TYPE::USE_SKILL_END_CAST: UseSkillEndcast(); return;
    case TYPE::ENABLE_PROPERTY_INFO: EnablePropertyInfo(); return;
    case TYPE::TIME_STOP: StopTime(); return;
    case TYPE::TIME_STOP_RELEASE: EngineManager::SetTimeStopReleaseForDuration(m_fValue1); return;
    case TYPE::ENABLE_TUTORIAL_SKIP_BUTTON: EnableTutorialSkipButton(); return;
    case TYPE::SKIP_CHECK_SKILL_CAST: SkipCheckSkillCast(); return;
    case TYPE::ENABLE_TUTORIAL_GUIDE_MOVING: EnableTutorialGuideMoving(); return;
    case TYPE::MOVE_SELECTED_KESTREL: MoveSelectedKestrel(); return;
    case TYPE::ENABLE_AUTO_PLAY: EnableAutoPlay(); return;
    case TYPE::ENABLE_PARTY_TARGET_EFFECT: EnablePartyTargetEffect(); return;
    case TYPE::SKILL_DRAG_START_CANCEL: SkillDragStartCancel(); return;
    case TYPE::USE_SKILL_CANCEL: UseSkillCancel(); return;
    case TYPE::ENABLE_SPEED_UP: EnableSpeedUp(); return;
    // The type itself carries the flag for this pair, so neither value is read.
    case TYPE::TITANFRAME_SUMMON_BLOCK: BlockRobotButton(true); return;
    case TYPE::TITANFRAME_SUMMON_UNBLOCK: BlockRobotButton(false); return;
    case TYPE::ORB_MISSION_SUMMON_TITANFRAME: AdventureScene::ToggleReserveTitanframe(); return;
    default: break;
    }
    if (IsLobbyGuideAction(m_eType))
        DoLobbyGuideAction();
}

// ---- Actors and the map ----

void ScenarioAction::UseSkill() const
{
    const auto member = ActorManager::GetPartyMember(ActorId(m_fValue1));
    const auto cast = CastManager();
    // The first value is the member's id and the second, cut to an int, goes to BeginCast: 2.0 is
    // passed as 2.
    if (member && cast)
        cast->BeginCast(member, static_cast<int>(m_fValue2), 0);
}

void ScenarioAction::SelectLeader() const
{
    const auto member = ActorManager::GetPartyMember(ActorId(m_fValue1));
    if (!member)
        return;
    // An unknown id has returned by now, so it leaves both the leader and the control mode
    // untouched.
    ActorManager::SetPartyLeader(member, false);
    // Choosing a leader also ends control of the whole party, if that was on.
    if (UIControlHUD::IsControlAllKestrels())
        UIControlHUD::SetAllControl(false, false);
}

void ScenarioAction::MovePosition() const
{
    UIControlHUD::MoveToPosition(TutorialMovePosition);
}

void ScenarioAction::SelectEnemy() const
{
    if (const auto enemy = ActorManager::GetEnemy(ActorId(m_fValue1)))
        UIControlHUD::SelectTarget(enemy, false);
}

void ScenarioAction::AllControl() const
{
    // Any value but zero turns this on, so -1 means on here, while isOn() would read it as off.
    UIControlHUD::SetAllControl(m_fValue1 != 0, false);
}

void ScenarioAction::AutoSkill() const
{
    // This flips the current state and reads no value, so running it twice restores what was
    // there. ENABLE_AUTO_PLAY is the command that sets a definite state.
    SceneObject::ToggleAutoPlay();
}

void ScenarioAction::KillActor() const
{
    const int64_t uid = ActorId(m_fValue1);
    // Zero or less means all enemies. That includes the default value of 0, and also 0.5, which
    // ActorId cuts to 0.
    if (uid <= 0) {
        for (const auto& enemy : ActorManager::enemiesCopyEnumerator()) {
            if (enemy)
                enemy->Die();
        }
        return;
    }
    // A positive id is looked up with GetActor, not with the GetEnemy that SelectEnemy uses.
    if (const auto actor = ActorManager::GetActor(uid))
        actor->Die();
}

void ScenarioAction::LendAndSummonRobot() const
{
    const auto manager = TutorialManager::Existing();
    // The tutorial's robot has to be set before the next line reads userTitanframe(). Without a
    // tutorial manager the id passed is 0.
    UserManager::TutoTitanframe(manager ? manager->m_iTitanframeId : 0);
    AdventureScene::SummonTitanframe(UserManager::userTitanframe());
}

void ScenarioAction::ShowMapEffect() const
{
    if (!MapManager::IsInstantiated())
        return;
    // The flag is true from zero upward, so a second value left at 0 passes true and only a
    // negative one, such as -1, passes false.
    if (const auto map = MapManager::Instance()->CurrentMap())
        map->ShowEffect(static_cast<int>(m_fValue1), m_fValue2 >= 0);
}

void ScenarioAction::GrowthEnemy() const
{
    // The search goes over the models in the scene, so each one has to be checked for an owner
    // that is a monster.
    for (const auto& model : SceneManager::FindComponents<ActorObject>()) {
        const auto owner = model->ownerController();
        if (!owner || !owner->isMonster())
            continue;
        // The node's name is lowered first, so GROWTH_SKIP_NAME must itself stay in lower case.
        // The match may fall anywhere in the name: "Boss_Monolith_01" would be skipped.
        if (Text::ToLower(model->node()->name()).find(GROWTH_SKIP_NAME) != std::string::npos)
            continue;
        model->ChangeScale(m_fValue1, m_fValue2);
        // The model has already been scaled, so a missing effect costs only the visual.
        if (const auto effect = ObjectPoolManager::PopInstance(PathGrowthEffect))
            effect->node()->position(model->node()->position() + GameConstants::GROUND_EFFECT_OFFSET);
    }
}

void ScenarioAction::ResetSkillCool() const
{
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        // Fallen members are passed over and keep their cooldowns.
        if (member && !member->IsDead())
            member->ResetSkillCoolDown(false);
    }
}

void ScenarioAction::MoveSelectedKestrel() const
{
    const auto manager = TutorialManager::Existing();
    // The remembered target is reset first, so each early return below leaves zero there and not
    // the destination of an earlier move.
    if (manager)
        manager->MoveSelectKestrelTargetPos = Vector3::zero;

    // The two values are x and z; the height is found by looking straight down. Values of 12 and
    // -30 start the ray at (12, 1000, -30), and its length of 10000 takes it down to a height of
    // -9000.
    const Ray ray{{m_fValue1, GroundRayHeight, m_fValue2}, Vector3::down};
    // The mask has a single bit set, so only colliders on the ground layer can be hit. Layer 8,
    // for example, would give 1 << 8, or 256.
    const auto hit = Physics::Raycast(ray, GroundRayLength, 1u << (Vorn5DataManager::LAYER_GROUND % 32));
    if (!hit)
        return;
    const auto leader = ActorManager::partyLeader();
    if (!leader)
        return;
    Vector3 destination = Vector3::zero;
    // IsMovable is given the destination to fill in. That spot, not the raw hit point, is what the
    // heroes are sent to and what the tutorial manager remembers.
    if (!leader->IsMovable(hit->point, destination))
        return;
    UIControlHUD::MoveToPosition(destination);
    if (manager)
        manager->MoveSelectKestrelTargetPos = destination;
}

// ---- The battle's switches ----

void ScenarioAction::StopTime() const
{
    // A stop already in force is left alone, so a second command neither restarts nor lengthens
    // it.
    if (!EngineManager::isTimeStopped())
        EngineManager::SetTimeStopForDuration(m_fValue1);
}

void ScenarioAction::EnableAutoPlay() const
{
    // isOn() is true only above zero, so 0 and negative values both switch auto play off.
    if (const auto scene = SceneObject::currentScene())
        scene->SetAutoPlay(isOn());
}

void ScenarioAction::EnableSpeedUp() const
{
    if (const auto scene = SceneObject::currentScene())
        scene->SetSpeedUp(isOn());
}

void ScenarioAction::EnablePartyTargetEffect() const
{
    // The callee disables, so the flag is turned round: a first value of 1 passes false. The HUD
    // is tested first although the call itself is static.
    if (UIIngameHUD::currentHUD())
        UIIngameHUD::DisablePartyTargetEffects(!isOn());
}

void ScenarioAction::BlockRobotButton(bool isBlocked) const
{
    if (const auto hud = UIIngameHUD::currentHUD())
        hud->SetTitanframeIconBlock(isBlocked);
}

void ScenarioAction::EnablePropertyInfo() const
{
    if (isOn()) {
        if (const auto popup = UIWindowManager::Open<UIPopupPropertyInfo>(WindowNames::PROPERTY_INFO))
            popup->InitPopup(CHARACTER_PROPERTY::NONE);
        return;
    }
    // Find is used here and not Open, so switching the popup off while it is closed does not bring
    // it up first.
    if (const auto window = UIWindowManager::Find<UIFocusWindow>(WindowNames::PROPERTY_INFO))
        window->OnClickClose();
}

// ---- The tutorial and its overlay ----

void ScenarioAction::EnableSkillBlockScreen() const
{
    // The threshold is 1, not the "above zero" of isOn(), so 0.5 counts as off here.
    const bool blocks = m_fValue1 >= 1;
    UITutorialCanvas::EnableBlockScreenWithSkill(blocks);
    // The HUD receives the opposite flag: blocking passes false. The overlay's own block is set
    // even when there is no HUD.
    if (const auto hud = UIIngameHUD::currentHUD())
        hud->ShowDisabledAllSkill(!blocks);
}

void ScenarioAction::EnableTutorialSkipButton() const
{
    UITutorialCanvas::EnableTutorialSkillPanel(isOn());
}

void ScenarioAction::EnableTutorialGuideMoving() const
{
    TutorialManager::IsShowGuideMoving(isOn());
}

void ScenarioAction::SkipCheckSkillCast() const
{
    // The flag lives on the manager, so it outlasts this command until something sets it again.
    if (const auto manager = TutorialManager::Existing())
        manager->SkipCheckSkillCast = isOn();
}

// ---- Aiming ----

void ScenarioAction::SkillDragStart() const
{
    // Each hook runs once and then clears itself.
    UITutorialCanvas::onPointerDown = {Forever, [](Handle<Node> screen) {
                                           PressToAim(screen);
                                           UITutorialCanvas::onPointerDown = {};
                                       }};
    UITutorialCanvas::onDragBegin = {Forever, [](Handle<Node> screen) {
                                         // A drag counts as a press. If the press has already run,
                                         // it has emptied its hook and the aim is not handled
                                         // twice.
                                         UITutorialCanvas::Invoke(UITutorialCanvas::onPointerDown, screen);
                                         UITutorialCanvas::onDragBegin = {};
                                     }};
    UITutorialCanvas::onPointerUp = {Forever, [](Handle<Node>) {
                                         AdvanceOverlay();
                                         UITutorialCanvas::onPointerUp = {};
                                     }};
    UITutorialCanvas::onDragEnd = {Forever, [](Handle<Node> screen) {
                                       // The end of a drag goes through the release hook in the
                                       // same way. When both events arrive for one lift, the hook
                                       // is empty by the second, so the overlay advances once and
                                       // not twice.
                                       UITutorialCanvas::Invoke(UITutorialCanvas::onPointerUp, screen);
                                       UITutorialCanvas::onDragEnd = {};
                                   }};
}

void ScenarioAction::SkillDragStartCancel() const
{
    // These stay until something replaces them.
    UITutorialCanvas::onPointerDown = {Forever, [](Handle<Node> screen) { PressToAim(screen); }};
    UITutorialCanvas::onDragBegin = {
        Forever, [](Handle<Node> screen) { UITutorialCanvas::Invoke(UITutorialCanvas::onPointerDown, screen); }};
    // The empty function replaces any hook that SkillDragStart left behind; with that one still in
    // place, a plain release would advance the lesson.
    UITutorialCanvas::onPointerUp = {Forever, [](Handle<Node>) {}};
    // Letting go anywhere but over the mark changes nothing here, and the player can press and
    // drag again.
    UITutorialCanvas::onDragEnd = {Forever, [](Handle<Node>) { AdvanceOverTheCancelMark(); }};
}

void ScenarioAction::UseSkillEndcast() const
{
    if (const auto cast = CastManager())
        cast->EndCast();
}

void ScenarioAction::UseSkillCancel() const
{
    if (const auto cast = CastManager())
        cast->CancelCast();
}

} // namespace orvex
