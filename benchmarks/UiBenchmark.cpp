/*
 * Measures one crowded screen in two ways: left alone, when it must need no layout and no shaping
 * of text, and with one label changed before every step. Both open it through OpenCrowdedScreen,
 * which runs a few frames so that its first layout is over before anything is measured.
 */
#include "benchmarks/Compare.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "support/Content.h"
#include "support/World.h"

#include <chrono>

namespace orvex {
namespace {

constexpr int DrawCallLimit = 40;

Handle<Node> OpenCrowdedScreen(World& world)
{
    const Handle<Node> screen = Spawn("010_Bundles/UI/Theme/Crowd");
    world.RunFrames(3);
    return screen;
}

void DrawStillScreen(benchmark::State& state)
{
    World world;
    OpenCrowdedScreen(world);
    // Drawn before the counts are read, so that work done for the first drawing is not held
    // against the still screen.
    Graphics::DrawFrame();
    const uint64_t passes = Layout::passCount();
    const uint64_t shapings = ShapedText::shapeCount();
    for (auto _ : state) {
        world.Step();
        Graphics::DrawFrame();
    }
    state.counters["draw calls"] = Graphics::statistics().drawCalls;
    state.counters["draw calls limit"] = DrawCallLimit;
    // The sum over all iterations, not a mean: a single pass in any frame misses the limit.
    state.counters["layout passes"] = static_cast<double>(Layout::passCount() - passes);
    state.counters["layout passes limit"] = 0;
    state.counters["texts shaped"] = static_cast<double>(ShapedText::shapeCount() - shapings);
    state.counters["texts shaped limit"] = 0;
}

void ChangeOneText(benchmark::State& state)
{
    World world;
    const Handle<Label> label = OpenCrowdedScreen(world)->GetComponentInChildren<Label>();
    int count = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Successive numbers differ, even from 99 to 0, so every step has a changed text to deal
        // with, and one of at most two digits.
        label->text(std::to_string(++count % 100));
        world.Step();
    }
    const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - start;
    state.counters["us a frame"] = time.count() / double(state.iterations());
}

MEASURE("Draw a still screen of 500 controls", DrawStillScreen);
MEASURE("Lay out 500 controls after one text has changed", ChangeOneText);

} // namespace
} // namespace orvex
