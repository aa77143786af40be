/*
 * Keeps a node and its place in a mesh corridor in agreement. Move, SetDestination and
 * Crowd::Advance go through isOnMesh, which lands the agent again if the node was moved from
 * outside or the surfaces changed. Landing drops the path, so isOnMesh carries the destination
 * over and searches anew. The walking itself is left to Crowd.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/Crowd.h"
#include "platform/navigation/NavCorridor.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

namespace {

/// How far from its node an agent looks for a mesh.
constexpr float LandingRange = 4;
/// A node that was moved less than this has only met rounding.
constexpr float MovedDistance = 0.001f;

} // namespace

REFLECT(NavAgent, Component)
{
    FIELDS(m_speed, m_acceleration, m_turnSpeed, m_stoppingDistance, m_radius, m_avoidancePriority, m_areaMask);
}

NavAgent::NavAgent() : m_corridor(std::make_unique<NavCorridor>()) {}

NavAgent::~NavAgent() = default;

bool NavAgent::isOnMesh()
{
    if (!isActiveAndEnabled())
        return false;
    const Vector3 position = node()->position();
    const bool wasMoved = (position - m_nodePosition).sqrMagnitude() > MovedDistance * MovedDistance;
    if (wasMoved || m_surfacesVersion != NavSurface::version()) {
        // Read before Land, because entering the corridor clears the path. If there is no mesh in
        // range, the destination is lost and must be set again.
        const std::optional<Vector3> target = hasPath() ? std::optional(destination()) : std::nullopt;
        if (Land(position) && target)
            m_pathStatus = m_corridor->FindPath(*target);
    }
    return m_corridor->isOnMesh();
}

bool NavAgent::Warp(Vector3 position)
{
    node()->position(position);
    ResetPath();
    return isActiveAndEnabled() && Land(position);
}

void NavAgent::Move(Vector3 offset)
{
    if (!isOnMesh() || !std::isfinite(offset.sqrMagnitude()))
        return;
    m_corridor->SlideTo(m_corridor->position() + offset);
    PlaceNode();
}

bool NavAgent::SetDestination(Vector3 target)
{
    m_pathStatus = isOnMesh() ? m_corridor->FindPath(target) : PathStatus::Invalid;
    return m_pathStatus != PathStatus::Invalid;
}

Vector3 NavAgent::destination() const
{
    return hasPath() ? m_corridor->destination() : node()->position();
}

bool NavAgent::hasPath() const
{
    return m_corridor->hasPath();
}

float NavAgent::remainingDistance() const
{
    return m_corridor->remainingDistance();
}

void NavAgent::ResetPath()
{
    m_corridor->ClearPath();
    m_pathStatus = PathStatus::Complete;
    Halt();
}

void NavAgent::Stop()
{
    m_isStopped = true;
    Halt();
}

void NavAgent::OnEnable()
{
    Crowd::Add(*this);
    // The node is often placed only after it was shown, so the mesh is looked for when it is first needed.
    m_surfacesVersion = NavSurface::version() - 1;
}

void NavAgent::OnDisable()
{
    Crowd::Remove(*this);
    ResetPath();
    m_corridor->Leave();
    m_isStopped = false;
}

bool NavAgent::Land(Vector3 position)
{
    // Noted before the search, so that isOnMesh does not repeat a failed one until the node moves
    // or the surfaces change.
    m_surfacesVersion = NavSurface::version();
    m_nodePosition = position;
    const std::optional<NavPoint> point = NavSurface::FindNearest(position, LandingRange, m_areaMask);
    if (!point) {
        m_corridor->Leave();
        Halt();
        return false;
    }
    m_corridor->Enter(*point, m_areaMask);
    PlaceNode();
    return true;
}

void NavAgent::PlaceNode()
{
    // Keeps isOnMesh from taking this move for one from outside and landing again.
    m_nodePosition = m_corridor->position();
    node()->position(m_nodePosition);
}

void NavAgent::Halt()
{
    // Crowd builds the pace on the stride, so the next walk starts from rest: at the default
    // acceleration, 2 after a step of 0.05 s.
    m_stride = m_velocity = Vector3::zero;
}

} // namespace orvex
