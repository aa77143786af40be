#include "Compare.h"
#include "battle/actors/ActorManager.h"
#include "modes/pve/AdventureScene.h"
#include "platform/animation/CameraRail.h"
#include "platform/render/Camera.h"
#include "platform/scene/Updates.h"
#include "platform/ui/Canvas.h"
#include "tests/support/Arena.h"
#include "tests/support/CameraRig.h"
#include "tests/support/Content.h"
#include "ui/utilities/CPEPlayerPathFollow.h"

namespace orvex {
namespace {

/// Seconds after the start, when the party and the foes are at each other.
constexpr float FightUnderWay = 3;

/// Three heroes on the meadow's road against a pack, under the battle's HUD, seen by the mission's road rail: 10 m up,
/// 14 m behind the leader, looking 3.5 m behind it.
struct RoadBattle {
    RoadBattle()
    {
        const Vector3 start{1.5f, 0, 9};
        const auto leader = arena.AddHero(Arena::Tavi, start, 20);
        arena.AddHero(Arena::Maren, start + Vector3(1, 0, -1), 20);
        arena.AddHero(Arena::Pip, start + Vector3(-1, 0, -13), 20);
        for (int i = 0; i < 4; ++i)
            arena.AddMonster(Arena::Gloop + 100 * i, start + Vector3(float(i) * 1.4f - 2, 0, 6));
        ActorManager::SetPartyLeader(leader, true);

        overlay->AddComponent<Canvas>();
        Spawn("010_Bundles/UI/Ingame/AdventureHUD", overlay);
        arena.world.Step();
        arena.Start();
        AdventureScene::onInitializedAdventure.Raise();
        road.follow->InitFollowCamera();
        arena.world.RunSeconds(FightUnderWay);
    }

    Arena arena;
    Handle<Node> overlay = Node::Create("Overlay");
    RoadRail road;
};

/// The frames' late work, in which the rail frames the fight clear of the HUD's pieces, from a moment in the fight:
/// once its lists have grown, it allocates nothing.
void FrameTheFightFromTheRail(benchmark::State& state)
{
    RoadBattle battle;
    Updates::RunLateUpdates();
    const uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state)
        Updates::RunLateUpdates();
    const uint64_t allocations = AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["allocations limit"] = 0;
    state.counters["allocations a frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

MEASURE("Frame a fight under the HUD from the road rail", FrameTheFightFromTheRail);

} // namespace
} // namespace orvex
