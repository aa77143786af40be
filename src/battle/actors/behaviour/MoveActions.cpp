/*
 * Moves actors about: to the point the player has chosen, to a stored move target, on random
 * strolls and after an enemy or other target. Each action starts its walk with `MoveTo` in
 * `BeginDerivedAction`, and most then correct pace, destination and animation in `UpdateAction`.
 * The destination lives on the actor, in `manualMoveTarget` or `posMoveTarget`, so it can change
 * while an action runs. The pace of `ActionMove` is static, so one change to it touches all actors
 * until shutdown puts it back.
 */
#include "battle/actors/behaviour/MoveActions.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace orvex {
namespace {

/// The share of a change in pace that the walking animation follows.
constexpr float AnimationShare = 0.4f;
constexpr float DefaultStrollRadius = 3;
constexpr int StrollTries = 5;
/// How far short of its target a dash aims.
constexpr float DashMargin = 1.5f;

void SetAnimationSpeed(ActorController& actor, float speed)
{
    if (const auto model = actor.actorObject())
        model->SetAniSpeed(speed);
}

} // namespace

void ActorController::ActionNone::BeginDerivedAction()
{
    // Remembered so that `hasNewTarget` stays false until the player points somewhere else.
    m_posLastTarget = actor().manualMoveTarget();
    actor().MoveTo(m_posLastTarget);
    m_fCharSpeed = 0;
    // An order to the spot where the actor already stands plays the waiting animation, not a walk
    // on the spot.
    actor().PlayAnimation(m_posLastTarget != actor().position() ? ACTION::MOVE : ACTION::WAIT);
    actor().targetController(nullptr);
}

void ActorController::ActionNone::UpdateAction()
{
    UpdateSpeed(1);
    // A new point during the walk only redirects it. The action does not begin again, so the
    // animation and the actor's target are left alone.
    if (hasNewTarget()) {
        m_posLastTarget = actor().manualMoveTarget();
        actor().SetMoveDestination(m_posLastTarget);
    }
}

bool ActorController::ActionNone::IsFinishedAction()
{
    ActorController& self = actor();
    if (!self.isManualMoving())
        return true;

    // Dazzle cuts the walk short. A target that is no enemy is dropped first, so that the gap can
    // then be filled by `GetClosedEnemy`; a target that is already an enemy is kept.
    if (self.IsBuffEffected(EFFECT_VALUE_REF::STATE_DAZZLE)) {
        if (!self.IsEnemy(self.targetController()))
            self.targetController(nullptr);
        if (!self.targetController())
            self.targetController(self.GetClosedEnemy());
        return true;
    }

    // With a stopping distance of 0.5, the leader is done within 0.5 of the point and the others
    // within 1.5, so they need not crowd onto the same spot.
    const float margin = m_ownerCtrl == ActorManager::partyLeader() ? 0 : PARTY_STOPPING_DISTANCE;
    // A point off the mesh is never reached, but the way towards it ends.
    return Vector3::Distance(self.position(), m_posLastTarget) <= self.GetStoppingDistance() + margin ||
           self.IsMoveFinished();
}

void ActorController::ActionNone::EndDerivedAction()
{
    actor().StopManualMoving();
    actor().StopMove();
    actor().PlayAnimation(ACTION::WAIT);
}

void ActorController::ActionMove::SetMoveSpeed(float fSpeed)
{
    MOVE_SPEED = fSpeed;
    // Only the part above or below normal pace is scaled: 1.5 gives 0.5 * 0.4 + 1 = 1.2, and 1
    // stays 1.
    MOVE_ANI_SPEED = (fSpeed - 1) * AnimationShare + 1;
}

ActorController::ActionMove::ActionMove(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction)
    : ActionBase(ownerCtrl, std::move(fsmAction)), m_fRandomDistance(NumberOr(0))
{}

void ActorController::ActionMove::DrawMoveTarget(int tryCount)
{
    // Overwrites the actor's stored move target, so whatever was set there before is lost.
    actor().posMoveTarget = RandomNavSphere(posOrigin(), m_fRandomDistance, NavMesh::AllAreas, tryCount);
}

bool ActorController::ActionMove::CheckBeforeCondition()
{
    // With a radius this check has a side effect: each call draws a new target, with a single try.
    // Without one, the stored target is judged as it stands, and the action is refused when the
    // actor is already close to it.
    if (m_fRandomDistance > 0)
        DrawMoveTarget(1);
    return !actor().IsCloseEnough(actor().posMoveTarget);
}

void ActorController::ActionMove::BeginDerivedAction()
{
    actor().skipFirstFootStepSound = true;
    PlayOwnKind();
    actor().MoveTo(actor().posMoveTarget);
    m_fCharSpeed = 0;
}

void ActorController::ActionMove::UpdateMoveSpeed()
{
    // `ActionMove` repeats this at each update, so a call to `SetMoveSpeed` reaches actors already
    // under way. `ActionLobbyMove` calls it only at its start and keeps that pace for the whole
    // stroll.
    UpdateSpeed(MOVE_SPEED);
    SetAnimationSpeed(actor(), MOVE_ANI_SPEED);
}

void ActorController::ActionMove::UpdateAction()
{
    UpdateMoveSpeed();
    if (!actor().hasEnabledAgent())
        return;
    // Compared with the agent's own destination, so a `posMoveTarget` changed during the walk is
    // followed at the next update.
    if (actor().m_navAgent->destination() != actor().posMoveTarget)
        actor().SetMoveDestination(actor().posMoveTarget);
    PlayIfIdle(ACTION::MOVE);
}

void ActorController::ActionMove::EndDerivedAction()
{
    // The stored facing applies on arrival only. A walk broken off elsewhere leaves the actor
    // facing as it was.
    if (actor().IsCloseTargetLocation())
        actor().node()->rotation(actor().rotMoveTarget);
    // The animation speed is set on the model, not on this action, so without this the next action
    // would inherit it.
    SetAnimationSpeed(actor(), 1);
}

ActorController::ActionLobbyMove::ActionLobbyMove(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction)
    : ActionMove(ownerCtrl, std::move(fsmAction))
{
    if (m_fRandomDistance <= 0)
        m_fRandomDistance = DefaultStrollRadius;
}

bool ActorController::ActionLobbyMove::isBlocked() const
{
    return m_fMoveBlockStopTime > 0 && m_fMoveBlockStopTime < Time::time();
}

void ActorController::ActionLobbyMove::BeginDerivedAction()
{
    m_fMoveBlockStopTime = 0;
    // Replaces the point that the inherited `CheckBeforeCondition` drew with one try.
    DrawMoveTarget(StrollTries);
    ActionMove::BeginDerivedAction();
    UpdateMoveSpeed();
    // `IsFinishedAction` ends the stroll as soon as MOVE is not playing, so it has to be started
    // here.
    actor().PlayAnimation(ACTION::MOVE);
}

void ActorController::ActionLobbyMove::UpdateAction()
{
    // The field holds a deadline, set once when the way is first found blocked. Blocked at 10, the
    // stroll is given up after 13; one free update in between clears the deadline, so the three
    // seconds must be unbroken.
    if (!actor().IsMoveBlocked())
        m_fMoveBlockStopTime = 0;
    else if (m_fMoveBlockStopTime == 0)
        m_fMoveBlockStopTime = Time::time() + BLOCK_STOP_TIME;
}

bool ActorController::ActionLobbyMove::IsFinishedAction()
{
    return !actor().IsPlayAnimation(ACTION::MOVE) || isBlocked() || actor().IsCloseTargetLocation();
}

void ActorController::ActionLobbyMove::EndDerivedAction()
{
    // It keeps facing the way it walked.
    actor().rotMoveTarget = actor().node()->rotation();
    // Has to follow the line above, because on arrival it turns the actor to `rotMoveTarget`.
    ActionMove::EndDerivedAction();
}

ActorController::ActionChase::ActionChase(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction)
    : ActionBase(ownerCtrl, std::move(fsmAction)), fSpeed(NumberOr(0))
{}

void ActorController::ActionChase::BeginDerivedAction()
{
    const auto target = actor().targetController();
    if (!target)
        return;
    actor().skipFirstFootStepSound = true;
    PlayOwnKind();

    vLastTargetPos = target->position();
    if (fSpeed > 0) {
        // With the actor at 0 and the target at 10 on a line, the dash aims at 8.5. This also
        // leaves `vLastTargetPos` different from the target's position, so once the interval is
        // over `UpdateAction` heads for the target itself, even if it has not moved.
        vLastTargetPos += (actor().position() - vLastTargetPos).normalized() * DashMargin;
        actor().MoveTo(vLastTargetPos, fSpeed);
    } else {
        actor().MoveTo(vLastTargetPos);
        m_fCharSpeed = 0;
    }
    fTimeSetDestination = Time::time() + fInterval;
}

void ActorController::ActionChase::UpdateAction()
{
    const auto target = actor().targetController();
    if (!target)
        return;
    // The destination is renewed at most once per `fInterval`, and only if the target's position
    // differs from the last one used.
    if (Time::time() > fTimeSetDestination && target->position() != vLastTargetPos) {
        vLastTargetPos = target->position();
        actor().SetMoveDestination(vLastTargetPos);
        fTimeSetDestination = Time::time() + fInterval;
    }
    UpdateSpeed(1);
    PlayIfIdle(ACTION::CHASE);
}

// Ignores the rate it is given. A dash keeps the speed handed to `MoveTo`; only a plain chase is
// paced by the base class.
void ActorController::ActionChase::UpdateSpeed(float /*fSpeedRate*/)
{
    if (fSpeed <= 0)
        ActionBase::UpdateSpeed(1);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "move speed", &ActorController::ActionMove::RestoreDefaults);

} // namespace

void ActorController::ActionMove::RestoreDefaults()
{
    // These two must match the initialisers in the class, and each other by the formula in
    // `SetMoveSpeed`.
    MOVE_SPEED = 1.5f;
    MOVE_ANI_SPEED = 1.2f;
}

} // namespace orvex
