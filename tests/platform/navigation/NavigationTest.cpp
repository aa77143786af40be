/*
 * Tests path finding and agent movement on a small baked mesh. The fixture builds the ground from
 * floors and an obstacle and gives the mesh to a surface. Agent() then places agents on it, and
 * the tests step the world and compare positions, velocities and path states. Distances are in
 * world units, and the baked ground ends about 0.4 short of the yard's edges.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/runtime/Value.h"
#include "platform/scene/Time.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// A height other than zero shows when a result loses its y.
constexpr float Level = 4.7f;

Vector3 At(float x, float z)
{
    return {x, Level, z};
}

/// A yard of 20 by 20 with a post of radius 2 at (0, 5), and an island around (20, 0).
struct Navigation : testing::Test {
    Navigation()
    {
        NavSource source;
        source.AddFloor(At(-10, -10), At(-10, 10), At(10, 10), At(10, -10));
        // Seven units without ground separate the island from the yard, so no path joins them.
        source.AddFloor(At(17, -3), At(17, 3), At(23, 3), At(23, -3));
        source.obstacles.Add({At(0, 5), 2});
        surface->mesh(NavMesh::Bake(source));
    }

    static Handle<NavAgent> Agent(float x, float z)
    {
        const Handle<NavAgent> agent = Node::Create()->AddComponent<NavAgent>();
        agent->Warp(At(x, z));
        agent->stoppingDistance(0.3f);
        return agent;
    }

    static float Gap(Handle<NavAgent> agent, Vector3 point)
    {
        return Vector3::Distance(agent->node()->position(), point);
    }
    // The path is asked for first, so an agent without one has not arrived, whatever distance it
    // reports.
    static bool HasArrived(Handle<NavAgent> agent)
    {
        return agent->hasPath() && agent->remainingDistance() <= agent->stoppingDistance();
    }

    // The world comes before the surface, whose initialiser already creates a node.
    World world;
    Handle<NavSurface> surface = Node::Create()->AddComponent<NavSurface>();
};

TEST_F(Navigation, FindsTheNearestPointWithinAnyRadius)
{
    // The point is 0.3 above the floor, and the answer lies on the floor.
    EXPECT_NEAR(NavMesh::SamplePosition({1, 5, 1}, 1).value().y, Level, 0.01f);
    // This is the middle of the post, whose radius of 2 keeps the ground out of reach.
    EXPECT_FALSE(NavMesh::SamplePosition(At(0, 5), 1));
    // The ground's corner is about 0.95 away along each axis, which a box of 1 would reach, but
    // 1.34 away in a straight line.
    EXPECT_FALSE(NavMesh::SamplePosition(At(-10.55f, -10.55f), 1)) << "the radius is a ball's, not a box's";
    EXPECT_FALSE(NavMesh::SamplePosition(At(1, 1), 1, 2)) << "no ground is of that area";
    // The square of 1e30 no longer fits a float, so huge radii must not spoil the comparison of
    // distances.
    for (const float radius : {1e4f, 1e30f, Math::Infinity})
        EXPECT_NEAR(NavMesh::SamplePosition({-5000, 900, 0}, radius).value().x, -9.6f, 0.3f);

    // Half of the baked data is put into a fresh mesh through its field. A query on it has to find
    // nothing instead of failing.
    Bytes data = Value::Of(*surface->mesh()).Field("m_data").As<Bytes>();
    data.resize(data.size() / 2);
    surface->mesh(MakeRef<NavMesh>());
    Value::Of(*surface->mesh()).Field("m_data").As<Bytes>() = data;
    EXPECT_FALSE(NavMesh::SamplePosition(At(1, 1), 100));
}

TEST_F(Navigation, WalksAroundObstaclesAndArrivesAtRestAtAnyFrameRate)
{
    // The last pair moves 9 units a frame, more than the post is wide, so a step in a straight
    // line would jump over it.
    for (const auto& [speed, frame] : {std::pair(3.5f, 1 / 60.0f), {10.0f, 1 / 30.0f}, {30.0f, 0.3f}}) {
        const Handle<NavAgent> agent = Agent(-7, 5);
        agent->speed(speed);
        ASSERT_TRUE(agent->SetDestination(At(7, 5)));
        // The straight line measures 14, so a longer distance proves that the path goes around the
        // post.
        EXPECT_GT(agent->remainingDistance(), 14.5f);
        // The time allows for a way of 16 units and one more second, about 5.6 seconds at a speed
        // of 3.5.
        for (float time = 0; time < 16 / speed + 1 && !HasArrived(agent); time += frame) {
            world.Step(frame);
            ASSERT_GT(Gap(agent, At(0, 5)), 2);
        }
        EXPECT_TRUE(HasArrived(agent));
        EXPECT_LE(Gap(agent, At(7, 5)), 0.31f);
        EXPECT_EQ(agent->velocity().sqrMagnitude(), 0);
        EXPECT_GT(agent->node()->forward().x, 0.7f);
        // An agent left standing at the goal would be in the way of the next one.
        DestroyImmediate(agent->node());
    }
}

TEST_F(Navigation, StopsResumesAndStandsStillWithTheWorld)
{
    const Handle<NavAgent> agent = Agent(-8, 0);
    agent->SetDestination(At(8, 0));
    world.RunSeconds(1);
    EXPECT_NEAR(agent->velocity().x, agent->speed(), 0.01f);

    const Vector3 stoppedAt = agent->node()->position();
    agent->Stop();
    // A stopped agent takes a new destination without moving. After Resume() the time scale of 0
    // still holds it, so the position is compared exactly.
    agent->SetDestination(At(8, -1));
    world.RunSeconds(1);
    agent->Resume();
    Time::timeScale(0);
    world.RunSeconds(1);
    EXPECT_EQ(agent->node()->position(), stoppedAt);

    Time::timeScale(1);
    EXPECT_TRUE(world.RunUntil([&] { return HasArrived(agent); }, 5));
}

TEST_F(Navigation, ReportsPathsThatFallShortAndAgentsOffTheMesh)
{
    const Handle<NavAgent> agent = Agent(0, 0);
    EXPECT_TRUE(agent->SetDestination(At(20, 0)));
    EXPECT_EQ(agent->pathStatus(), PathStatus::Partial);
    // A partial path changes the destination to a point that can be reached, here on the yard's
    // side of the gap.
    EXPECT_LT(agent->destination().x, 10);

    // The failed warp leaves the agent off the mesh, so even a destination with ground under it is
    // refused.
    EXPECT_FALSE(agent->Warp(At(100, 0)));
    EXPECT_FALSE(agent->SetDestination(At(0, 0)));
    EXPECT_EQ(agent->pathStatus(), PathStatus::Invalid);

    agent->node()->position(At(19, 0));
    EXPECT_TRUE(agent->SetDestination(At(21, 0))) << "it follows its node onto the island";
    EXPECT_EQ(agent->pathStatus(), PathStatus::Complete);
    surface->enabled(false);
    EXPECT_FALSE(agent->isOnMesh());
}

TEST_F(Navigation, AnOffsetMoveIsHeldOnTheMesh)
{
    const Handle<NavAgent> agent = Agent(0, -2);
    // The height in the offset is dropped, and the agent stays on the floor.
    agent->Move({3, 9, 0});
    EXPECT_LT(Gap(agent, At(3, -2)), 0.01f);
    // 3 + 17 would land on the island, but the move ends at the yard's edge.
    agent->Move({17, 0, 0});
    EXPECT_NEAR(agent->node()->position().x, 9.6f, 0.3f);
}

TEST_F(Navigation, OnlyTheLessImportantAgentIsPushed)
{
    const Handle<NavAgent> hero = Agent(0, 0);
    const Handle<NavAgent> monster = Agent(0, 0);
    // The lower number is the more important one; the monster keeps its default.
    hero->avoidancePriority(40);
    monster->node()->localScale({3, 3, 3});
    world.RunSeconds(1);
    EXPECT_LT(Gap(hero, At(0, 0)), 0.01f);
    // A gap of 2 is what a radius of 0.5 and one three times as large add up to.
    EXPECT_NEAR(Gap(monster, At(0, 0)), 2, 0.05f);
    EXPECT_EQ(monster->velocity().sqrMagnitude(), 0);

    monster->SetDestination(At(0, 0));
    world.RunSeconds(2);
    EXPECT_LT(Gap(hero, At(0, 0)), 0.01f);
    EXPECT_LT(monster->velocity().magnitude(), monster->speed() / 2) << "it is blocked, and does not circle";
}

TEST_F(Navigation, ACrowdCrossesItselfTheSameWayEachTime)
{
    const auto cross = [&] {
        List<Handle<NavAgent>> agents;
        for (int i = 0; i < 12; ++i) {
            // Twelve agents stand on a circle of radius 5 around (0, -4), each heading for the
            // opposite side. The first goes from (0, 1) to (0, -9), so all ways cross in the
            // middle.
            const Vector3 out = Quaternion::Euler(0, float(i) * 30, 0) * Vector3(0, 0, 5);
            agents.Add(Agent(out.x, out.z - 4))->SetDestination(At(-out.x, -out.z - 4));
        }
        float leastGap = Math::Infinity;
        for (int frame = 0; frame < 600; ++frame) {
            world.Step();
            for (int i = 1; i < agents.Count(); ++i)
                leastGap = Math::Min(leastGap, Gap(agents[0], agents[i]->node()->position()));
        }
        EXPECT_GT(leastGap, 0.7f);
        EXPECT_EQ(agents.CountIf(HasArrived), agents.Count());
        // The agents are removed as their positions are read, so the second run starts on an empty
        // yard.
        return agents.Map([](const Handle<NavAgent>& agent) {
            const float x = agent->node()->position().x;
            DestroyImmediate(agent->node());
            return x;
        });
    };
    // The positions are compared without tolerance, so any difference between the two runs fails.
    EXPECT_TRUE(cross() == cross());
}

} // namespace
} // namespace orvex
