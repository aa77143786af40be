/*
 * Runs the aiming of one skill at a time, from BeginCast to EndCast or CancelCast. BeginCast takes
 * up the caster and the skill, stops time and lights the caster. On each late update the finger's
 * place on the screen becomes a point in the world, which either chooses an actor or moves a dummy
 * that stands at the aimed spot. EndCast hands the skill to the caster as a reservation and then
 * clears up through CancelCast, which also ends an aim that is given up. The steps share the
 * caster, the skill, the chosen actor and the dummy, and CancelCast resets them all.
 */
#include "battle/combat/aiming/SkillCastManager.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/actors/ActorPartController.h"
#include "battle/combat/aiming/Drawers.h"
#include "foundation/ExtensionMethods.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "startup/EngineManager.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

namespace {

constexpr int64_t DummyUid = 99999999;
constexpr float MultiPartStretch = 1.4f;
constexpr float RayLength = 1000;
// The caster grows by a tenth while in focus, and UnfocusActor blends it back to 1.
constexpr float FocusScale = 1.1f;
constexpr float FocusSeconds = 0.1f;
constexpr uint32_t GroundMask = Layers::Mask(Vorn5DataManager::LAYER_GROUND);

// Returns null when the character or the actor can't be made. The aim then goes on without a
// dummy, so each use of `dummyController` has to test it.
Handle<ActorController> CreateDummy()
{
    const auto character = Character::CreateMonsterLevel(DummyUid, SkillCastManager::DUMMY_MONSTER_ID, 1, 1, 0);
    if (!character)
        return nullptr;
    character->RestartGame(0, 0, true);
    const auto dummy =
        ActorManager::CreateActor(character, BORN_TYPE::ENEMY_DUMMY, SkillCastManager::DUMMY_FSM_NAME, true);
    if (dummy)
        dummy->SetEnableNavi(true);
    return dummy;
}

// Calls `change` on the model of each actor in the list, and passes over empty entries and actors
// without a model. By default nobody is spared.
void ForEachModel(const ActorList& actors, void (ActorObject::*change)(), Handle<IActorController> spared = nullptr)
{
    for (const auto& actor : actors) {
        if (actor && actor != spared && actor->actorObject())
            ((*actor->actorObject()).*change)();
    }
}

} // namespace

REFLECT(SkillCastManager, Component) {}

// The actor that bears the mark on the ground: the owner of the hit actor's model, and null unless
// the skill is for one target. Setting and removing both ask here, so they must be given the same
// skill for the mark to be found again.
Handle<ActorController> SkillCastManager::HitObject::MarkedActor(const Ref<SkillObject>& skillObject) const
{
    if (!skillObject || !skillObject->IsOneTargetSkill() || !hitController || !hitController->mainController())
        return nullptr;
    const auto model = hitController->actorObject();
    return model ? model->ownerController() : nullptr;
}

void SkillCastManager::HitObject::SetHitObject(int skillIndex, const Ref<SkillObject>& skillObject,
                                               Handle<IActorController> actorController)
{
    // The old mark has to go first, while `hitController` still names the actor that bears it.
    RemoveHitObject(skillObject);
    hitController = actorController;
    // The last argument makes the indicator a small target mark under this actor instead of a ring
    // as wide as the skill's reach.
    if (const auto marked = MarkedActor(skillObject))
        marked->PlaySkillIndicator(skillIndex, skillObject, true, true);
}

void SkillCastManager::HitObject::RemoveHitObject(const Ref<SkillObject>& skillObject)
{
    if (const auto marked = MarkedActor(skillObject))
        marked->StopSkillIndicator(skillObject);
    hitController = nullptr;
}

Handle<IActorController> SkillCastManager::OwnerController() const
{
    return ownerController;
}

// Tells which side may be aimed at. NONE means that there is no skill or no main effect; PickMask
// and ChooseNearest treat it like ALL, and leave nobody out by side.
SkillCastManager::ETargetType SkillCastManager::GetSkillTargetType() const
{
    using enum TargetCondition::TARGET;
    if (!skillObject || !skillObject->mainEffect())
        return ETargetType::NONE;
    const auto side = skillObject->mainEffect()->m_targetCondition.m_eTargetObject;
    if (side == ENEMY || side == ENEMY_BOSS || side == ENEMY_WITH_TARGET)
        return ETargetType::ENEMY;
    return side == SELF || side == PARTY_SELF || side == PARTY ? ETargetType::KESTREL : ETargetType::ALL;
}

void SkillCastManager::BeginCast(Handle<ActorController> actorController, int iSkillIndex, int iSkillID)
{
    if (BattleContext::IsRobotSummoned() || IsStartCast() || !actorController)
        return;
    // Each aim is taken up afresh: one whose caster went before it ended ends nothing here, and its finger would lead
    // the next.
    aimingFinger = std::nullopt;
    // The special skill is looked up by its ID, and the others by their index; the argument that
    // isn't used is ignored.
    skillObject = iSkillIndex == KestrelData::SKILL_INDEX_SPECIAL_SKILL
                      ? actorController->GetSkillObjectFromID(iSkillID)
                      : actorController->GetSkillObjectFromIndex(iSkillIndex);
    if (!skillObject)
        return;
    skillObject->SetCasterCtrl(actorController);
    ownerController = actorController;
    skillIndex = iSkillIndex;
    lastGroundHeight = ownerController->position().y;
    // A skill on the caster itself needs no aim and is cast at once, before time is stopped.
    // EndCast reads the caster, the skill and the index, so they are set above.
    if (skillObject->IsOneSelfSkill()) {
        ShowCastIndicator();
        EndCast();
        return;
    }

    // Mends time running under the aiming circle when a close-up or a scenario lets go: the aim holds its own stop.
    BattleContext::TimeStop(true, TimeStopper::AIM);
    ownerController->PlaySkillIndicator(skillIndex, skillObject, true, false);
    BattleContext::EnableHighlightCamera(true);
    BattleContext::Highlight(ownerController);
    const auto effect = skillObject->mainEffect();
    if (!effect)
        return;

    // A target out of range is dropped before the dummy is set up, because FirstAimTarget begins
    // with the caster's present target.
    if (skillObject->IsOneTargetSkill())
        KeepTargetInRange();
    if (effect->m_targetCondition.m_eRangePoint == TargetCondition::RANGE_POINT::TARGET)
        SetUpDummy();
    EnableHPGuage(true);
    // Forced, for otherwise the targets would stay unlit until `isShowCastIndicator` is set.
    UpdateHighlight(true);
}

// How far from the caster an actor may be chosen. If the caster's present target has parts, the
// range is stretched: a distance of 10 becomes 14. The present target decides this, not the actor
// that is being measured.
float SkillCastManager::aimRange() const
{
    const auto target = ownerController->targetController();
    const auto model = target ? target->actorObject() : nullptr;
    return skillObject->skillData()->m_fDistance * (model && !model->subParts().IsEmpty() ? MultiPartStretch : 1);
}

float SkillCastManager::DistanceTo(Handle<IActorController> actor) const
{
    return Vector3::Distance(ownerController->position(), actor->position());
}

// Takes the caster's present target as the first choice if it is in range, the limit included.
// Otherwise both the choice and the caster's target are emptied, so that the aim starts with
// neither.
void SkillCastManager::KeepTargetInRange()
{
    const auto target = ownerController->targetController();
    if (!target)
        return;
    if (DistanceTo(target) <= aimRange()) {
        Choose(target);
    } else {
        hitObject.RemoveHitObject(skillObject);
        ownerController->targetController(nullptr);
    }
}

void SkillCastManager::SetUpDummy()
{
    // The dummy and its circle are tested apart, so each is made only when it is missing.
    if (!dummyController)
        dummyController = CreateDummy();
    if (!dummyController)
        return;
    if (!dummySkillIndicator) {
        const auto circle = DrawerCircle::Make(dummyController->node());
        // The radius is the one that AimedCircle reports, so the circle on the ground and the
        // reported one agree.
        circle->Setting(DrawerCircle::DefaultStep, skillObject->mainEffect()->m_targetCondition.m_fRangeValue1, {},
                        {.eDrawType = DrawerBase::DrawType::CIRCLE, .layer = Vorn5DataManager::LAYER_INGAME_HIGHLIGHT});
        dummySkillIndicator = circle;
    }

    dummyController->SetLayer(Vorn5DataManager::LAYER_INGAME_HIGHLIGHT);
    // Must be asked before the dummy becomes the caster's target below, or the dummy would be
    // found as its own first target.
    const auto first = FirstAimTarget();
    dummyController->WarpTo(first ? GetDummyPosition(first->position()) : ownerController->position());
    ownerController->targetController(dummyController);
    // Comes last, since the distances have changed with the dummy's warp.
    ActorManager::UpdateDistances();
}

// Where the dummy stands at first. A party skill looks for an ally and falls back on
// GetFarPartyMember; any other skill prefers the caster's present target to a search. The result
// may be null, and the dummy then starts at the caster.
Handle<IActorController> SkillCastManager::FirstAimTarget() const
{
    if (skillObject->IsPartySkill()) {
        const auto ally = skillObject->FindTarget(skillObject->reachCheck(), true);
        return ally ? ally : ownerController->GetFarPartyMember();
    }
    const auto target = ownerController->targetController();
    return target ? target : skillObject->FindTarget(skillObject->reachCheck(), false);
}

Vector3 SkillCastManager::GetDummyPosition(Vector3 targetPos) const
{
    const Vector3 origin = ownerController->position();
    if (!dummyController)
        return origin;
    const float range = skillObject->skillData()->m_fDistance;
    const Vector3 offset = targetPos - origin;
    // Pulls a point beyond the range back onto its edge, at the caster's height: with the caster
    // at the origin and a range of 5, (6, 0, 8) is 10 away and becomes (3, 0, 4). A point within
    // the range is returned as it is. The squares are compared to spare a root.
    return offset.sqrMagnitude() > range * range ? origin + (offset.normalized() * range).WithY(0) : targetPos;
}

// The centre and radius of the aimed area, or nothing when no dummy with a circle is being aimed.
std::optional<std::pair<Vector3, float>> SkillCastManager::AimedCircle() const
{
    if (!IsStartCast() || !dummyController || !dummySkillIndicator || !skillObject || !skillObject->mainEffect())
        return std::nullopt;
    return std::pair(dummyController->position(), skillObject->mainEffect()->m_targetCondition.m_fRangeValue1);
}

// The first finger to ask during an aim leads it. Later fingers can't take over, since the leader
// is kept until BeginCast or CancelCast clears it.
bool SkillCastManager::TakeUpBy(int fingerId)
{
    if (IsStartCast() && !aimingFinger)
        aimingFinger = fingerId;
    return IsLedBy(fingerId);
}

std::optional<Vector2> SkillCastManager::AimingTouch() const
{
    for (const Touch& touch : Input::touches()) {
        // Without a leader the first touch will do; with one, only that finger counts, and nothing
        // is returned once it has been lifted.
        if (!aimingFinger || touch.fingerId == *aimingFinger)
            return touch.position;
    }
    return std::nullopt;
}

Vector2 SkillCastManager::GetInputPosition()
{
    // Mended: the ring followed the first finger down, so that with a second finger resting the skill was aimed, and
    // cast, where that finger rested. It follows the finger that leads the aim, and stays where that one was last.
    if (!BattleContext::IsGamePaused()) {
        // With no leader and no touch the position falls back to zero. During a pause none of this
        // runs, and the last position holds.
        if (const auto touch = AimingTouch())
            lastInputPos = *touch;
        else if (!aimingFinger)
            lastInputPos = Vector2::zero;
    }
    return lastInputPos;
}

void SkillCastManager::OnLateUpdate()
{
    // Mends a battle given up during an aim, whose result never came while the aim held time still.
    if (IsStartCast() && BattleContext::IsBattleOver())
        CancelCast();
    // Mends the robot's entrance standing still behind the aim of a hero who has left the field for it.
    if (IsStartCast() && BattleContext::IsRobotSummoned())
        CancelCast();
    // Mended: the back key pressed while a finger led the aim gave the skill up only in part: the lesson's line or the
    // pause that the key brought took the finger's release, and the aim stayed drawn, at the window's corner, until
    // the next drag. The key gives the aim up, whatever else it does.
    if (IsStartCast() && Input::KeyPressed(Key::Escape))
        CancelCast();
    // The aim moves first, so that the highlight falls on the targets of this frame. After a
    // cancel above, both calls find no aim and return.
    UpdateLookAt();
    UpdateHighlight(false);
}

void SkillCastManager::UpdateLookAt()
{
    if (!IsStartCast() || !isShowCastIndicator)
        return;
    if (const Handle<Camera> camera = BattleContext::ViewCamera())
        AimAt(*camera, GetInputPosition());
}

void SkillCastManager::AimAt(const Camera& camera, Vector2 screenPoint)
{
    // Two rays are cast along the same line. The first meets only the ground and keeps its
    // distance; the second may also meet actors. When the second meets nothing, the kept distance
    // serves as the depth of the aimed point, so a finger that slides off the ground still gives
    // one.
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    if (const auto ground = Physics::Raycast(ray, RayLength, GroundMask))
        lastGroundHeight = ground->distance;
    const auto picked = Physics::Raycast(ray, RayLength, PickMask());
    lookAtPos = picked ? picked->point : camera.ScreenToWorldPoint({screenPoint, lastGroundHeight});

    // A skill that isn't for one target follows the point itself. The caster turns to the point
    // even beyond the range, while the dummy stops at the range's edge.
    if (!skillObject->IsOneTargetSkill()) {
        ownerController->LookAt(lookAtPos);
        if (dummyController)
            dummyController->WarpTo(GetDummyPosition(lookAtPos));
        return;
    }

    const float range = aimRange();
    if (picked)
        ChoosePicked(picked->collider->node(), range);
    // Three sources are tried in turn: the actor under the finger, the one nearest to the aimed
    // point, and the caster's present target. An earlier choice is kept, so the later sources
    // count only while there is none.
    if (!hitObject.hitController)
        ChooseNearest(range);
    if (const auto target = ownerController->targetController();
        !hitObject.hitController && target && DistanceTo(target) <= range)
        Choose(target);
    ownerController->LookAt(hitObject.hitController ? hitObject.hitController->position() : lookAtPos);
}

// The ground is in each mask, so a finger between actors still gives a point to measure from. The
// highlight layer is in for both sides, as the ray would otherwise pass through actors that have
// been put on it.
uint32_t SkillCastManager::PickMask() const
{
    if (!skillObject->IsOneTargetSkill())
        return GroundMask;
    const ETargetType side = GetSkillTargetType();
    return GroundMask | Layers::Mask(Vorn5DataManager::LAYER_INGAME_HIGHLIGHT) |
           (side != ETargetType::KESTREL ? Layers::Mask(Vorn5DataManager::LAYER_MONSTER) : 0) |
           (side != ETargetType::ENEMY ? Layers::Mask(Vorn5DataManager::LAYER_PLAYER) : 0);
}

void SkillCastManager::ChoosePicked(Handle<Node> picked, float range)
{
    const Handle<IActorController> actor = ActorObject::GetController(picked);
    // The caster can't be picked by its own skill, unless that skill is for the caster.
    if (actor && actor != hitObject.hitController && (actor != ownerController || skillObject->IsOneSelfSkill()))
        Choose(actor);
    // Read again after the choice above, so the test covers a newly picked actor as well as an
    // older one. If it fails, the choice is emptied and AimAt goes on to ChooseNearest.
    const auto chosen = hitObject.hitController;
    if (chosen && (chosen->IsDead() || chosen->IsRised() || DistanceTo(chosen) > range))
        hitObject.RemoveHitObject(skillObject);
}

// The distance from the caster decides who may be chosen, and the distance from the aimed point
// who is. With a range of 5, an actor 6 away from the caster is passed over even if the finger is
// right on it. Of two equally near, the first in the list wins.
void SkillCastManager::ChooseNearest(float range)
{
    const ETargetType side = GetSkillTargetType();
    const ActorList& candidates = side == ETargetType::ENEMY     ? ActorManager::enemies()
                                  : side == ETargetType::KESTREL ? ActorManager::partyMembers()
                                                                 : ActorManager::actors();
    Handle<IActorController> nearest;
    float least = Math::Infinity;
    for (const auto& actor : candidates) {
        if (!actor || DistanceTo(actor) > range)
            continue;
        if (const float distance = Vector3::Distance(lookAtPos, actor->position()); distance < least) {
            least = distance;
            nearest = actor;
        }
    }
    if (nearest)
        Choose(nearest);
}

void SkillCastManager::UpdateHighlight(bool forceUpdate)
{
    if (!IsStartCast() || !(forceUpdate || isShowCastIndicator) || !BattleContext::IsHighlightCameraOn())
        return;
    targetList.Clear();
    if (!skillObject->IsOneTargetSkill()) {
        // The area is centred on the dummy where there is one, and on the caster's target
        // otherwise.
        const auto centre = dummyController ? dummyController : ownerController->targetController();
        skillObject->GetTargetListInRange(ownerController, centre, targetList);
    } else if (hitObject.hitController) {
        targetList.Add(hitObject.hitController);
    }

    // The lights are built anew each time, because targets come and go as the aim moves. The
    // caster is lit by itself and skipped in the loop, so it isn't lit twice when its own skill
    // reaches it.
    BattleContext::ClearHighlights(false);
    BattleContext::Highlight(ownerController);
    for (const auto& target : targetList) {
        if (target != ownerController)
            LightTarget(target);
    }
}

void SkillCastManager::LightTarget(Handle<IActorController> target)
{
    const auto whole = Cast<ActorController>(target);
    // A target that isn't a whole actor is lit as a part, on its own.
    if (!whole)
        return BattleContext::HighlightPart(Cast<ActorPartController>(target));
    // A boss's parts stay dark unless they are targets themselves.
    const int layer = whole->node()->layer();
    // The layer was read before this call, so the parts get the one that the whole actor had
    // before it was lit.
    BattleContext::Highlight(whole);
    for (const auto& part : whole->subParts())
        SetLayer(part->node()->parent(), layer);
}

// Reserves the skill with its caster and ends the aim. The dummy is handed over and its field
// emptied in one step, or CancelCast would destroy the actor that the reservation has just been
// given.
void SkillCastManager::EndCast()
{
    if (!IsStartCast())
        return;
    // From here on the dummy belongs to the reservation.
    ownerController->ToggleSkillReserveIndex(skillIndex, true, std::exchange(dummyController, nullptr));
    // Has to be done before CancelCast, which empties the choice.
    if (skillObject->IsOneTargetSkill() && hitObject.hitController)
        ownerController->targetController(hitObject.hitController);
    CancelCast();
    // Set after CancelCast, which clears it. The flag thus tells a finished cast from an aim given
    // up.
    wasLastAimCast = true;
}

void SkillCastManager::CancelCast()
{
    EnableHPGuage(false);
    // The gauges above are switched off even when no aim is running; the rest needs a caster and a
    // skill.
    if (!IsStartCast())
        return;
    wasLastAimCast = false;
    BattleContext::EnableHighlightCamera(false);
    BattleContext::ClearHighlights(true);
    ownerController->StopSkillIndicator(skillObject);
    // Needs the skill to find the marked actor, so it must run before `skillObject` is emptied
    // below, or the mark would stay on the ground.
    hitObject.RemoveHitObject(skillObject);
    // Lifts the stop that BeginCast set under the same name.
    BattleContext::TimeStop(false, TimeStopper::AIM);

    ownerController = nullptr;
    aimingFinger = std::nullopt;
    skillIndex = -1;
    skillObject = nullptr;
    isShowCastIndicator = false;
    // Destroyed by itself, although it hangs on the dummy's node: after EndCast the dummy lives
    // on, and would otherwise keep its circle.
    if (const auto circle = std::exchange(dummySkillIndicator, nullptr))
        Destroy(circle->node());
    // Null after EndCast, which has given the dummy away, so only an aim given up destroys it.
    if (const auto dummy = std::exchange(dummyController, nullptr))
        ActorManager::DestroyActor(dummy);
}

void SkillCastManager::EnableHPGuage(bool enable)
{
    BattleContext::HighlightFloatingCanvas(enable);
}

// Brings out the caster and its target by dimming the others and hiding the floating canvas and
// the map. It works only during an aim, as it needs the caster.
void SkillCastManager::FocusActor()
{
    if (!IsStartCast())
        return;
    BattleContext::ShowFloatingCanvas(false);
    BattleContext::ShowMap(false);
    ownerController->SetUnscaledTime(false);
    ownerController->ResetAttackAnimationSpeed();
    ForEachModel(ActorManager::partyMembers(), &ActorObject::SetDimColor, ownerController);
    // Without a target nobody is spared, and each enemy that has a model is dimmed.
    ForEachModel(ActorManager::enemies(), &ActorObject::SetDimColor, ownerController->targetController());
    ForEachModel({ownerController}, &ActorObject::RestoreColor);
    ownerController->BlendScale(FocusScale, FocusSeconds, true);
}

// Undoes FocusActor. It must be called before the aim ends: afterwards it returns at once, and the
// colours, the canvas and the map would stay as they were.
void SkillCastManager::UnfocusActor()
{
    if (!IsStartCast())
        return;
    BattleContext::ShowFloatingCanvas(true);
    BattleContext::ShowMap(true);
    ownerController->SetUnscaledTime(false);
    ownerController->BlendScale(1, FocusSeconds, true);
    ownerController->RestoreAttackAnimationSpeed();
    // Nobody is spared here, so the colours come back even if the caster's target has changed
    // since FocusActor.
    ForEachModel(ActorManager::partyMembers(), &ActorObject::RestoreColor);
    ForEachModel(ActorManager::enemies(), &ActorObject::RestoreColor);
}

} // namespace orvex
