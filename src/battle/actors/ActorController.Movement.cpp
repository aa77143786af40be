/*
 * Moves an actor over the navigation mesh through its agent and keeps the targets and throws that
 * belong to this. Spawn and target points are first moved to the nearest mesh point, and a point
 * with no mesh near it is refused. Walking hands speed and destination to the agent, while a throw
 * is a small timed state that BeThrown fills, UpdateNavi plays out and ClearNavi ends. Manual play
 * only stores a target and reserves a state, which the state machine enters later. Methods that
 * use the agent without testing it need an actor that has one.
 */
#include "battle/BattleContext.h"
#include "battle/actors/ActorObject.h"
#include "battle/actors/behaviour/MoveActions.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Time.h"
#include "state/character/Character.h"

namespace orvex {
namespace {

constexpr float SpeedWithoutCharacter = 3.5f;
constexpr float StoppingDistanceWithoutAgent = 0.00001f;
constexpr float MeshSearchDistance = 1;
// Compared with a squared length, so a target counts as close within about 0.71 units.
constexpr float CloseSqrDistance = 0.5f;
constexpr Vector3 FlyAwayOffset{0, 1000, 0};

// Searches only the areas the agent may walk on, so a near point in a forbidden area is not found.
std::optional<NavPoint> FindOnMesh(const NavAgent& agent, Vector3 point)
{
    return NavSurface::FindNearest(point, MeshSearchDistance, agent.areaMask());
}

} // namespace

bool ActorController::hasEnabledAgent() const
{
    return m_navAgent && m_navAgent->enabled();
}

float ActorController::characterSpeed() const
{
    return m_character ? float(m_character->fSpeed) : SpeedWithoutCharacter;
}

// On failure nothing has changed yet. Otherwise the node stands on the mesh point before the agent
// is switched on, and the warp then puts the agent on the same point.
bool ActorController::SetSpawnLocation(Vector3 posLocation)
{
    const auto point = FindOnMesh(*m_navAgent, posLocation);
    if (!point)
        return false;
    posSpawnLocation = point->position;
    node()->position(posSpawnLocation);
    SetEnableNavi(true);
    WarpTo(posSpawnLocation);
    return true;
}

void ActorController::WarpTo(Vector3 position)
{
    m_navAgent->Warp(position);
}

void ActorController::SetEnableNavi(bool bEnable)
{
    if (m_navAgent)
        m_navAgent->enabled(bEnable);
}

// A refused target leaves both the old position and the old rotation in place, so the pair stays
// consistent. Nothing moves here.
bool ActorController::SetTargetLocation(Vector3 posTarget, Quaternion rotTarget)
{
    const auto point = FindOnMesh(*m_navAgent, posTarget);
    if (!point)
        return false;
    posMoveTarget = point->position;
    rotMoveTarget = rotTarget;
    return true;
}

bool ActorController::IsCloseTargetLocation() const
{
    return (position() - posMoveTarget).sqrMagnitude() <= CloseSqrDistance;
}

float ActorController::moveSpeed() const
{
    return m_navAgent->speed();
}

void ActorController::moveSpeed(float value)
{
    m_navAgent->speed(value);
}

// The value goes to ActionMove, not to this actor's agent, whose speed is set by moveSpeed(float).
void ActorController::SetMoveSpeed(float fSpeed)
{
    ActionMove::SetMoveSpeed(fSpeed);
}

// Resume takes back an earlier StopMove, without which a stopped agent would get a destination and
// stand still. False means that the agent is absent, disabled or did not accept the destination.
bool ActorController::MoveTo(Vector3 vecDest, float fSpeed)
{
    if (!hasEnabledAgent())
        return false;
    m_navAgent->speed(fSpeed);
    m_navAgent->Resume();
    return m_navAgent->SetDestination(vecDest);
}

void ActorController::MoveTo(Vector3 targetPos)
{
    MoveTo(targetPos, characterSpeed());
}

// Changes the destination alone: unlike MoveTo it neither sets a speed nor resumes a stopped
// agent.
void ActorController::SetMoveDestination(Vector3 vecDest)
{
    m_navAgent->SetDestination(vecDest);
}

// No frame time is applied here, so the caller has to put it into the offset. With a unit
// direction, a frame of 0.02 s and a speed of 3.5, MoveDir passes an offset of length 0.02 and the
// agent moves 0.07 units.
void ActorController::Move(Vector3 vecOffset, float fSpeed)
{
    m_navAgent->Move(vecOffset * fSpeed);
}

// The direction is not normalised, so a longer one also moves the actor faster.
void ActorController::MoveDir(Vector3 direction)
{
    node()->LookAt(position() + direction);
    Move(direction * Time::deltaTime(), characterSpeed());
}

void ActorController::StopMove()
{
    if (hasEnabledAgent() && m_navAgent->isOnMesh())
        m_navAgent->Stop();
}

void ActorController::LookAt(Vector3 lookPos)
{
    // Keeping the actor's own height makes it turn on the spot without tilting up or down.
    node()->LookAt({lookPos.x, position().y, lookPos.z});
}

float ActorController::GetStoppingDistance() const
{
    return hasEnabledAgent() ? m_navAgent->stoppingDistance() : StoppingDistanceWithoutAgent;
}

// All three must hold: a path, a remaining distance within the stopping distance and a velocity of
// exactly zero. An actor without a path has therefore not finished.
bool ActorController::IsMoveFinished() const
{
    return m_navAgent->hasPath() && m_navAgent->remainingDistance() <= m_navAgent->stoppingDistance() &&
           m_navAgent->velocity().sqrMagnitude() == 0;
}

// Slower than half the agent's set speed counts as blocked, below 1.75 at a speed of 3.5. An actor
// that stands without a path or has just set off meets this too.
bool ActorController::IsMoveBlocked() const
{
    return !IsMoveFinished() && m_navAgent->velocity().magnitude() < m_navAgent->speed() * 0.5f;
}

// posDestination is written in both cases: on failure it receives the agent's present destination,
// so only the return value tells whether the target can be used.
bool ActorController::IsMovable(Vector3 posTarget, Vector3& posDestination) const
{
    const auto point = FindOnMesh(*m_navAgent, posTarget);
    posDestination = point ? point->position : m_navAgent->destination();
    return point.has_value();
}

// Measures the straight line to the given point, not the way left along the path.
bool ActorController::IsCloseEnough(Vector3 posTarget) const
{
    return Vector3::Distance(position(), posTarget) <= m_navAgent->stoppingDistance();
}

bool ActorController::IsPathInvalid() const
{
    return m_navAgent->pathStatus() != PathStatus::Complete;
}

// bForce repeats the switch even if the mode is unchanged. Switching on sends the actor to the
// last manual target again.
void ActorController::SetManualPlay(bool bManual, bool bForce)
{
    if (!bForce && bManual == m_bManualPlay)
        return;
    m_bManualPlay = bManual;
    if (bManual)
        MoveManual(m_posManualMoveTarget);
}

void ActorController::MoveManual(Vector3 posTarget)
{
    if (IsDead())
        return;
    // Only a negative rest ends the order; a summoned actor with exactly 0 left may still move.
    if (m_character->isSummoned() && m_character->remainSummonDuration() < 0) {
        StopManualMoving();
        return;
    }
    if (!IsMovableAbnormalState())
        return;

    // A move order breaks off a normal attack, but not while the player is aiming.
    if (isNormalAttackCasting() && !BattleContext::IsAiming())
        StopSkillCasting(false);
    // The target is stored before the state is reserved. If the manual state is already current,
    // ReserveState does nothing and the new target is the only change.
    m_posManualMoveTarget = posTarget;
    ReserveState(m_manualState);
}

// A new throw replaces a running one. A distance of 4 with a weight of 0.25 shrinks to 3, which
// over 0.5 s gives a speed of 6; a weight of 1 or more leaves no movement. The direction's length
// scales the distance, so a unit vector is expected.
void ActorController::BeThrown(Vector3 vDirection, float fDistance, float fDuration, bool bApplyWeight)
{
    if (!hasEnabledAgent() || fDistance == 0 || isBaseCamp())
        return;
    if (bApplyWeight)
        fDistance *= 1 - Math::Clamp01(m_fWeight);

    m_vThrownDirection = vDirection;
    m_fThrownMovingTime = 0;
    m_fThrownFinishTime = Time::time() + fDuration;
    // A duration of zero gets speed zero instead of a division by zero, and the next UpdateNavi
    // clears the throw without moving.
    m_fThrownSpeed = fDuration > 0 ? fDistance / fDuration : 0;
    m_fThrownDuration = fDuration;
}

void ActorController::UpdateNavi()
{
    // A finish time of zero stands for no throw.
    if (!hasEnabledAgent() || m_fThrownFinishTime <= 0)
        return;
    if (m_fThrownFinishTime > Time::time()) {
        Move(m_vThrownDirection * Time::deltaTime(), m_fThrownSpeed);
        m_fThrownMovingTime += Time::deltaTime();
        return;
    }
    // Frames never add up to the duration exactly.
    if (const float rest = m_fThrownDuration - m_fThrownMovingTime; rest > 0)
        Move(m_vThrownDirection * rest, m_fThrownSpeed);
    ClearNavi();
}

void ActorController::ClearNavi()
{
    m_vThrownDirection = Vector3::zero;
    m_fThrownFinishTime = m_fThrownSpeed = m_fThrownDuration = m_fThrownMovingTime = 0;
}

void ActorController::SetNaviRadius(float fValue)
{
    if (m_navAgent)
        m_navAgent->radius(fValue);
}

float ActorController::GetNaviRadius() const
{
    return m_navAgent ? m_navAgent->radius() : 0;
}

void ActorController::RestoreNaviRadius()
{
    if (m_actorObject)
        SetNaviRadius(m_actorObject->radius());
}

// Lifts only the actor object's node; the agent is not touched. The offset is added to the present
// position, so each call needs one RestoreFlyAway.
void ActorController::SetFlyAway()
{
    if (m_actorObject)
        m_actorObject->node()->localPosition(m_actorObject->node()->localPosition() + FlyAwayOffset);
}

void ActorController::RestoreFlyAway()
{
    if (m_actorObject)
        m_actorObject->node()->localPosition(m_actorObject->node()->localPosition() - FlyAwayOffset);
}

// Each try takes a random point within distance of the origin and then the mesh point nearest to
// it, again within distance. With a distance of 5 the result can thus lie up to 10 away. If every
// try fails, or tryCount is zero, the origin comes back without a mesh check.
Vector3 ActorController::RandomNavSphere(Vector3 origin, float distance, int layermask, int tryCount)
{
    for (int attempt = 0; attempt < tryCount; ++attempt) {
        if (const auto point =
                NavSurface::FindNearest(origin + Random::insideUnitSphere() * distance, distance, layermask))
            return point->position;
    }
    return origin;
}

} // namespace orvex
