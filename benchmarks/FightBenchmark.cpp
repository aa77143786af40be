/*
 * Times a world of 30 figures that chase and strike one another while eight trigger spheres fly
 * among them. Each iteration gives out orders, moves the spheres and then steps the world, so a
 * step works on the positions just set. The mean time of an iteration is held to the frame budget.
 */
#include "benchmarks/Compare.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Random.h"
#include "support/Content.h"
#include "support/World.h"

#include <chrono>

namespace orvex {
namespace {

constexpr int Fighters = 30;
constexpr int Bullets = 8;
constexpr int FramesBetweenOrders = 30;
constexpr int Chase = 4;
/// A fiftieth of a frame, in microseconds.
constexpr double FrameBudget = 1e6 / 60 / 50;

/// Sends a fighter after another, or lets it strike when it is there.
void GiveOrder(Node& fighter, const Node& foe)
{
    const Handle<NavAgent> agent = fighter.GetComponent<NavAgent>();
    if (Vector3::Distance(fighter.position(), foe.position()) < 1.5f) {
        agent->Stop();
        fighter.GetComponent<Animator>()->SetTrigger("ATTACK_1");
    } else {
        // An earlier order may have stopped this agent, so it is resumed before it gets a new
        // destination.
        agent->Resume();
        agent->SetDestination(foe.position());
        fighter.GetComponent<Animator>()->SetInteger("ACTION", Chase);
    }
}

/// What the platform spends on a fight: animation, navigation and triggers.
void FightWithoutDrawing(benchmark::State& state)
{
    World world;
    Spawn("Landscapes/Meadow");
    List<Handle<Node>> fighters;
    // The random point is flattened to the ground and scaled, so the fighters start within 11
    // units of the origin.
    for (int i = 0; i < Fighters; ++i)
        fighters.Add(Spawn("Figures/Ember"))->AddComponent<NavAgent>()->Warp(Random::insideUnitSphere().WithY(0) * 11);
    List<Handle<Node>> bullets;
    for (int i = 0; i < Bullets; ++i)
        bullets.Add(Node::Create())->AddComponent<SphereCollider>()->isTrigger(true);

    int frame = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Spreads the orders out: with 30 fighters and 30 frames between orders, one fighter gets
        // an order each frame. The foe is the next in the list, and shifts by one every 300
        // frames. When frame goes from 599 to 600, fighter 29 is sent after (29 + 1 + 2) % 30 = 2.
        for (int i = frame++ % FramesBetweenOrders; i < Fighters; i += FramesBetweenOrders)
            GiveOrder(*fighters[i], *fighters[(i + 1 + frame / 300) % Fighters]);
        // Sphere i flies from a fixed point towards fighter i and starts again every 40 frames, so
        // there may be no more spheres than fighters.
        for (int i = 0; i < Bullets; ++i)
            bullets[i]->position(Vector3::Lerp({0, 1, 10}, fighters[i]->position(), float(frame % 40) / 40));
        world.Step();
    }
    const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - start;
    state.counters["us a frame"] = time.count() / frame;
    state.counters["us a frame limit"] = FrameBudget;
}

MEASURE("A fight of 30 figures, without drawing", FightWithoutDrawing);

} // namespace
} // namespace orvex
