/*
 * Draws the figure scene at its busiest moment, with 10 figures against the bare triangles and
 * with 15 against a limit on draw calls. Both go through DrawFigures, which sets the scene up and
 * leaves its counters in the state, where the caller may add limits to them.
 */
#include "Compare.h"
#include "Floors.h"
#include "platform/render/Graphics.h"
#include "tests/support/FigureScene.h"
#include "tests/support/World.h"

namespace orvex {
namespace {

constexpr int BattleFigureCount = 15;
constexpr int BattleDrawCallLimit = 150;

void DrawFigures(benchmark::State& state, int figureCount)
{
    World world;
    const FigureScene scene(figureCount);
    world.RunSeconds(FigureScene::BusiestMoment);
    // The first frame compiles the shaders.
    Graphics::DrawFrame();
    // The world is not stepped here, so what is timed is the drawing of one unchanging moment.
    for (auto _ : state)
        Graphics::DrawFrame();
    state.counters["draw calls"] = Graphics::statistics().drawCalls;
    state.counters["triangles"] = Graphics::statistics().triangles;
}

void DrawFigureScene(benchmark::State& state)
{
    DrawFigures(state, 10);
}

void DrawBattleSizedScene(benchmark::State& state)
{
    DrawFigures(state, BattleFigureCount);
    state.counters["draw calls limit"] = BattleDrawCallLimit;
}

COMPARE("Draw the figure scene at 1280 x 720", DrawFigureScene, DrawBareTriangles, 2.0);
MEASURE("Draw 15 figures with effects and a window", DrawBattleSizedScene);

} // namespace
} // namespace orvex
