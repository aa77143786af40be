#include "platform/navigation/Crowd.h"

#include "platform/navigation/NavCorridor.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace orvex {

namespace {

/// A longer frame is walked in several steps, so that nobody jumps past a corner or through a neighbour.
constexpr float LongestStep = 0.05f;
constexpr int MaxSteps = 200;
/// How large a gap to a neighbour makes an agent begin to walk around it, and how sharply.
constexpr float LookAhead = 1.2f;
constexpr float SidestepStrength = 2;
constexpr float UndecidedTurn = 0.3f;
constexpr float TouchingGap = 0.1f;
/// One who walks ahead at this share of an agent's own speed is followed, not passed.
constexpr float FollowedPace = 0.8f;
/// Overlapping agents part at no more than this speed, beyond what undoes their own walking.
constexpr float PartingSpeed = 3;
constexpr float ToleratedOverlap = 0.01f;
/// Spreads agents that stand on the very same point.
constexpr float GoldenAngle = 137.5f;

List<Handle<NavAgent>> enabledAgents;

const FrameStep step(Phase::Navigation, "navigation", [] { Crowd::Advance(Time::deltaTime()); });

Vector3 Level(Vector3 v)
{
    return v.WithY(0);
}

} // namespace

void Crowd::Add(NavAgent& agent)
{
    enabledAgents.Add(&agent);
}

void Crowd::Remove(NavAgent& agent)
{
    enabledAgents.Remove(&agent);
}

void Crowd::Advance(float seconds)
{
    if (seconds <= 0)
        return;
    Crowd crowd;
    crowd.m_members.reserve(enabledAgents.size());
    for (const Handle<NavAgent>& agent : enabledAgents) {
        if (agent->isOnMesh()) {
            const float radius = agent->m_radius * Math::Abs(agent->node()->worldScale().x);
            crowd.m_members.push_back({agent.get(), radius, agent->m_avoidancePriority});
        }
    }

    const int steps = Math::Min(Math::CeilToInt(seconds / LongestStep), MaxSteps);
    for (int i = 0; i < steps; ++i)
        crowd.Step(seconds / float(steps));
}

void Crowd::Step(float seconds)
{
    for (Member& member : m_members) {
        const NavAgent& agent = *member.agent;
        member.start = member.position = agent.m_corridor->position();
        member.isWalking = !agent.m_isStopped && !agent.hasArrived();
    }
    for (Member& member : m_members) {
        if (member.isWalking)
            Walk(member, seconds);
    }
    PushApart(seconds);
    for (const Member& member : m_members)
        Settle(member, seconds);
}

void Crowd::Walk(Member& member, float seconds) const
{
    NavAgent& agent = *member.agent;
    const Vector3 toCorner = Level(agent.m_corridor->nextCorner() - member.start);
    const Vector3 heading = toCorner.normalized();
    const Vector3 direction = (heading + Sidestep(member, heading, toCorner.magnitude())).normalized();

    // Only the pace has inertia: with any in the direction, a fast agent would circle its destination.
    const float wanted = Math::Max(agent.m_speed, 0);
    const float pace = Math::Min(agent.m_stride.magnitude() + agent.m_acceleration * seconds, wanted);
    agent.m_stride = direction * pace;
    member.position += direction * Math::Min(pace * seconds, agent.remainingDistance());
}

Vector3 Crowd::Sidestep(const Member& member, Vector3 heading, float distanceToCorner) const
{
    const NavAgent& agent = *member.agent;
    const Vector3 right(heading.z, 0, -heading.x);
    float turn = 0;
    bool isTouching = false;
    for (const Member& other : m_members) {
        const Vector3 offset = other.start - member.start;
        const float ahead = Vector3::Dot(offset, heading);
        const float aside = Vector3::Dot(offset, right);
        const float reach = member.radius + other.radius;
        if (ahead <= 0 || ahead > Math::Min(reach + LookAhead, distanceToCorner) || Math::Abs(aside) >= reach)
            continue;
        // To walk around somebody who stands on the destination would be to circle it for ever.
        const bool isAtDestination = Vector3::Distance(other.start, agent.destination()) < reach;
        const bool keepsAhead = Vector3::Dot(other.agent->m_velocity, heading) > FollowedPace * agent.m_speed;
        if (isAtDestination || keepsAhead)
            continue;

        // Two that meet head on both keep to their right.
        const float urgency = 1 - Math::Clamp01((ahead - reach) / LookAhead);
        turn += (aside > ToleratedOverlap ? -1.0f : 1.0f) * urgency * std::sqrt(1 - Math::Abs(aside) / reach);
        isTouching |= offset.magnitude() < reach + TouchingGap;
    }

    // Wedged between two, whose claims cancel out, it also goes right; a jam so turns into a roundabout.
    if (isTouching && Math::Abs(turn) < UndecidedTurn && Vector3::Dot(agent.m_velocity, heading) < agent.m_speed / 2)
        turn = 1;
    return right * (Math::Clamp(turn, -1, 1) * SidestepStrength);
}

void Crowd::PushApart(float seconds)
{
    for (size_t i = 0; i < m_members.size(); ++i) {
        for (size_t j = i + 1; j < m_members.size(); ++j) {
            Member& a = m_members[i];
            Member& b = m_members[j];
            const Vector3 offset = b.position - a.position;
            const float reach = a.radius + b.radius - ToleratedOverlap;
            if (reach <= 0 || offset.sqrMagnitude() >= reach * reach)
                continue;

            Vector3 away = Level(offset).normalized();
            if (away == Vector3::zero)
                away = Quaternion::Euler(0, GoldenAngle * float(i + j), 0) * Vector3::forward;
            const float speed = a.agent->m_stride.magnitude() + b.agent->m_stride.magnitude() + PartingSpeed;
            const float depth = Math::Min(a.radius + b.radius - offset.magnitude(), speed * seconds);
            const float shareOfA = a.priority == b.priority ? 0.5f : a.priority > b.priority ? 1.0f : 0.0f;
            a.position -= away * (depth * shareOfA);
            b.position += away * (depth * (1 - shareOfA));
        }
    }
}

void Crowd::Settle(const Member& member, float seconds)
{
    NavAgent& agent = *member.agent;
    if (member.isWalking || member.position != member.start) {
        agent.m_corridor->SlideTo(member.position);
        agent.PlaceNode();
    }

    if (member.isWalking && agent.m_turnSpeed > 0 && agent.m_stride != Vector3::zero) {
        Node& node = *agent.node();
        const Quaternion wanted = Quaternion::LookRotation(agent.m_stride);
        node.rotation(Quaternion::RotateTowards(node.rotation(), wanted, agent.m_turnSpeed * seconds));
    }

    if (member.isWalking && !agent.hasArrived())
        agent.m_velocity = (agent.m_corridor->position() - member.start) / seconds;
    else
        agent.Halt();
}

} // namespace orvex
