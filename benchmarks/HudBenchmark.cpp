#include "Compare.h"
#include "Floors.h"
#include "battle/actors/ActorManager.h"
#include "hud/UIAdventureHUD.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "modes/pve/AdventureScene.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Canvas.h"
#include "startup/SceneObject.h"
#include "tests/support/Arena.h"
#include "tests/support/Content.h"

namespace orvex {
namespace {

constexpr int BattleDrawCallLimit = 150;
/// Seconds after the start, when the two sides are at each other and combat texts fly.
constexpr float BusiestMoment = 4;

/// Five heroes against a wave and its boss, with the floating bars and the HUD over them, as a PvE battle draws it.
void DrawBattleWithHud(benchmark::State& state)
{
    Arena arena;
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->node()->tag("MainCamera");
    camera->node()->position({0, 12, -15});
    camera->node()->LookAt({0, 0, 0.5f});
    camera->fieldOfView(42);
    float x = -3.9f;
    for (const int hero : {Arena::Tavi, Arena::Maren, Arena::Pip, Arena::Sorrel, Arena::Lumi})
        arena.AddHero(hero, {x += 1.3f, 0, -3.5f}, 20);
    for (int i = 0; i < 6; ++i)
        arena.AddMonster(Arena::Gloop + 100 * i, {float(i) * 1.4f - 3.5f, 0, 3});
    const auto boss = arena.AddMonster(Arena::Monolith, {0.5f, 0, 5.5f}, 14);

    const auto overlay = Node::Create("Overlay");
    overlay->AddComponent<Canvas>();
    Spawn("010_Bundles/UI/Ingame/FloatingCanvas", overlay);
    Spawn("010_Bundles/UI/Ingame/AdventureHUD", overlay);
    arena.world.Step();
    arena.Start();
    AdventureScene::onInitializedAdventure.Raise();
    arena.world.Step();
    AdventureScene::onBossSpawn.Raise(boss);
    arena.world.RunSeconds(BusiestMoment);

    // The first frame compiles the shaders.
    Graphics::DrawFrame();
    for (auto _ : state)
        Graphics::DrawFrame();
    state.counters["draw calls"] = Graphics::statistics().drawCalls;
    state.counters["draw calls limit"] = BattleDrawCallLimit;
    state.counters["triangles"] = Graphics::statistics().triangles;
}

COMPARE("Draw a battle with its HUD and bars at 1280 x 720", DrawBattleWithHud, DrawBareTriangles, 2.5);

} // namespace
} // namespace orvex
