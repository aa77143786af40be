#pragma once

#include "platform/navigation/NavMesh.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"

#include <memory>

namespace orvex {

class NavCorridor;

/// A partial path ends as near to its destination as the mesh allows.
ENUM(PathStatus, Complete, Partial, Invalid);

/// Walks its node over the navigation mesh and around other agents, in game time, after the frame's routines. A node
/// that something else moves takes the agent with it.
class NavAgent final : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    NavAgent();
    ~NavAgent() override;

    float speed() const { return m_speed; }
    void speed(float value) { m_speed = value; }
    float acceleration() const { return m_acceleration; }
    void acceleration(float value) { m_acceleration = value; }
    /// Degrees a second at which the node turns to where it walks; 0 leaves its rotation alone.
    float turnSpeed() const { return m_turnSpeed; }
    void turnSpeed(float value) { m_turnSpeed = value; }
    float stoppingDistance() const { return m_stoppingDistance; }
    void stoppingDistance(float value) { m_stoppingDistance = value; }
    /// Before the node's scale.
    float radius() const { return m_radius; }
    void radius(float value) { m_radius = value; }
    /// An agent is never pushed aside by one with a higher number.
    int avoidancePriority() const { return m_avoidancePriority; }
    void avoidancePriority(int value) { m_avoidancePriority = value; }
    int areaMask() const { return m_areaMask; }
    void areaMask(int value) { m_areaMask = value; }

    /// Whether it is enabled and has found a mesh near its node.
    bool isOnMesh();
    /// Jumps to the nearest point of a mesh and forgets the path. Without a mesh nearby the node goes to the position
    /// as it is, and the result is false.
    bool Warp(Vector3 position);
    /// Moves at once, sliding along the edge of the mesh. The path stays.
    void Move(Vector3 offset);

    /// Finds a path before it returns, to the point of the mesh nearest the target. False when not on a mesh.
    bool SetDestination(Vector3 target);
    /// Where the path ends; without one, where the agent is.
    Vector3 destination() const;
    /// Stays true after the agent has arrived.
    bool hasPath() const;
    PathStatus pathStatus() const { return m_pathStatus; }
    /// Along the path; 0 without one.
    float remainingDistance() const;
    void ResetPath();

    /// A stopped agent keeps its path, and can still be moved and pushed.
    bool isStopped() const { return m_isStopped; }
    void Stop();
    void Resume() { m_isStopped = false; }

    /// How it really walked in the last frame. Exactly zero while it is stopped or within the stopping distance.
    Vector3 velocity() const { return m_velocity; }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    bool Land(Vector3 position);
    void PlaceNode();
    void Halt();
    bool hasArrived() const { return remainingDistance() <= Math::Max(m_stoppingDistance, ArrivalTolerance); }

    static constexpr float ArrivalTolerance = 0.02f;

    float m_speed = 3.5f;
    float m_acceleration = 40;
    float m_turnSpeed = 720;
    float m_stoppingDistance = 0;
    float m_radius = 0.5f;
    int m_avoidancePriority = 50;
    int m_areaMask = NavMesh::AllAreas;

    std::unique_ptr<NavCorridor> m_corridor;
    PathStatus m_pathStatus = PathStatus::Complete;
    bool m_isStopped = false;
    /// How it Tries to walk.
    Vector3 m_stride;
    Vector3 m_velocity;
    /// Where the node was left, and with which surfaces, when the agent last looked for the mesh or moved it.
    Vector3 m_nodePosition;
    uint32_t m_surfacesVersion = 0;
};

} // namespace orvex
