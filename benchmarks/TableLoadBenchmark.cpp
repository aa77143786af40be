#include "benchmarks/Compare.h"
#include "platform/content/TextAsset.h"
#include "support/Content.h"
#include "support/TableFixture.h"
#include "support/World.h"
#include "tables/TableCatalogue.h"
#include "tables/Vorn5DataManager.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace orvex {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds FrameTime(1000.0 / 60);

/// The sample game's table files, already out of their bundle.
void ServePackedTables()
{
    const auto files = std::make_shared<MemoryTableFiles>();
    for (const CatalogueEntry& entry : TableCatalogue()) {
        const std::string path = entry.table().schema().path();
        files->Put(path, LoadPacked<TextAsset>(path)->bytes());
    }
    TableFiles::current(files);
}

/// The frames come in real time, so that a slow worker costs frames as it would in the game.
void LoadAllTables(benchmark::State& state)
{
    using STATUS = Vorn5DataManager::STATUS;
    World world;
    ServePackedTables();

    int mostFrames = 0;
    Milliseconds longestFrame{};
    for (auto _ : state) {
        int frames = 0;
        do {
            const auto start = Clock::now();
            if (frames++ == 0)
                Vorn5DataManager::Instance()->LoadTables(true);
            else
                world.Step();
            longestFrame = std::max<Milliseconds>(longestFrame, Clock::now() - start);
            std::this_thread::sleep_until(start + FrameTime);
        } while (Vorn5DataManager::currentStatus() == STATUS::LOADING);

        mostFrames = std::max(mostFrames, frames);
        if (Vorn5DataManager::currentStatus() != STATUS::FINISHED)
            state.SkipWithError("The tables did not load.");
    }

    state.counters["frames"] = mostFrames;
    state.counters["frames limit"] = 110;
    state.counters["longest frame, ms"] = longestFrame.count();
    state.counters["longest frame, ms limit"] = 2 * FrameTime.count();
}

MEASURE("Load all tables at 60 frames a second", LoadAllTables);

} // namespace
} // namespace orvex
