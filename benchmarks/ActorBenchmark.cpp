#include "benchmarks/Compare.h"
#include "state/character/Character.h"
#include "support/Arena.h"

#include <chrono>

namespace orvex {
namespace {

constexpr int Side = 15;
/// A fiftieth of a frame, in microseconds.
constexpr double FrameBudget = 1e6 / 60 / 50;

/// The whole game's share of a frame: behaviour, skills, buffs and effects as well as the platform's.
void ActorsFightWithoutDrawing(benchmark::State& state)
{
    Arena arena;
    arena.AddRandomTeams(Side, Side);
    // Nobody may fall, or the fight would get cheaper as it goes on.
    CharacterStats toughness;
    toughness.m_fHP = 1e6f;
    for (const auto& actor : ActorManager::actors())
        actor->character()->ApplyBuffStats({}, toughness);
    arena.Start();
    arena.world.RunSeconds(10);

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        arena.world.Step();
    const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - start;
    state.counters["actors"] = ActorManager::actors().Count();
    state.counters["us a frame"] = time.count() / double(state.iterations());
    state.counters["us a frame limit"] = FrameBudget;
}

MEASURE("A battle of 30 actors, without drawing", ActorsFightWithoutDrawing);

} // namespace
} // namespace orvex
