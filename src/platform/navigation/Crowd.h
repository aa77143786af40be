#pragma once

#include "platform/navigation/NavAgent.h"

#include <vector>

namespace orvex {

/// Moves the enabled agents together, in the order in which they were enabled. Detour's own crowd knows neither
/// priorities nor pushes from outside, so only its corridors are used.
class Crowd {
public:
    static void Add(NavAgent& agent);
    static void Remove(NavAgent& agent);
    static void Advance(float seconds);

private:
    /// An agent during one step.
    struct Member {
        NavAgent* agent;
        float radius;
        int priority;
        Vector3 start = {};
        /// Where it would like to be after the step.
        Vector3 position = {};
        bool isWalking = false;
    };

    void Step(float seconds);
    void Walk(Member& member, float seconds) const;
    Vector3 Sidestep(const Member& member, Vector3 heading, float distanceToCorner) const;
    void PushApart(float seconds);
    static void Settle(const Member& member, float seconds);

    std::vector<Member> m_members;
};

} // namespace orvex
