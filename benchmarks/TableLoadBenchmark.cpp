/*
 * Loads all tables while a world is stepped at 60 frames a second, and reports how many frames
 * that takes and how long the worst one is. Each iteration clears the tables, starts a load and
 * steps until the status is no longer LOADING.
 */
#include "benchmarks/Compare.h"
#include "support/GameContent.h"
#include "tables/Vorn5DataManager.h"

#include <chrono>
#include <thread>

namespace orvex {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds FrameTime{1000.0 / 60};

void LoadAllTables(benchmark::State& state)
{
    World world;
    const GameContent content(world, GameContent::Tables::Skip);
    int frames = 0;
    Milliseconds longestFrame{};

    for (auto _ : state) {
        Vorn5DataManager::Instance()->ClearLoadedTable();
        Vorn5DataManager::Instance()->LoadTables(true);
        // Counts anew for each load, so the last load is the one reported, while longestFrame
        // spans them all.
        for (frames = 0; Vorn5DataManager::currentStatus() == Vorn5DataManager::STATUS::LOADING; ++frames) {
            const auto start = Clock::now();
            world.Step();
            longestFrame = std::max<Milliseconds>(longestFrame, Clock::now() - start);
            // Sleeps out the rest of the frame, so that frames stand for time: 110 are about 1.8
            // s. After a frame that overran, it returns at once.
            std::this_thread::sleep_until(start + FrameTime);
        }
        if (Vorn5DataManager::currentStatus() != Vorn5DataManager::STATUS::FINISHED)
            return state.SkipWithError(Vorn5DataManager::loadingTableName().c_str());
    }
    state.counters["frames"] = frames;
    state.counters["frames limit"] = 110;
    state.counters["longest frame ms"] = longestFrame.count();
    state.counters["longest frame ms limit"] = 2 * FrameTime.count();
}

} // namespace

MEASURE("Load all tables at 60 frames a second", LoadAllTables);

} // namespace orvex
