#include "Compare.h"
#include "Floors.h"
#include "battle/actors/ActorManager.h"
#include "hud/UIAdventureHUD.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "modes/pve/AdventureScene.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "startup/SceneObject.h"
#include "state/character/Character.h"
#include "tests/support/Arena.h"
#include "tests/support/Content.h"

namespace orvex {
namespace {

constexpr int BattleDrawCallLimit = 150;
/// Seconds after the start, when the two sides are at each other and combat texts fly.
constexpr float BusiestMoment = 4;

/// Five heroes against a wave and its boss; returns the boss.
Handle<ActorController> AddFighters(Arena& arena)
{
    float x = -3.9f;
    for (const int hero : {Arena::Tavi, Arena::Maren, Arena::Pip, Arena::Sorrel, Arena::Lumi})
        arena.AddHero(hero, {x += 1.3f, 0, -3.5f}, 20);
    for (int i = 0; i < 6; ++i)
        arena.AddMonster(Arena::Gloop + 100 * i, {float(i) * 1.4f - 3.5f, 0, 3});
    return arena.AddMonster(Arena::Monolith, {0.5f, 0, 5.5f}, 14);
}

/// Nobody may fall, so that a fight that goes on costs what it did at its start.
void MakeEverybodyLast()
{
    CharacterStats toughness;
    toughness.m_fHP = 1e6f;
    for (const auto& actor : ActorManager::actors())
        actor->character()->ApplyBuffStats({}, toughness);
}

/// That fight with the floating bars and the HUD over it, as a PvE battle draws it, at the moment when the two sides
/// are at each other and combat texts fly.
struct BattleWithHud {
    explicit BattleWithHud(bool lasting)
    {
        const auto camera = Node::Create("Camera")->AddComponent<Camera>();
        camera->node()->tag("MainCamera");
        camera->node()->position({0, 12, -15});
        camera->node()->LookAt({0, 0, 0.5f});
        camera->fieldOfView(42);
        const auto boss = AddFighters(arena);
        if (lasting)
            MakeEverybodyLast();

        overlay->AddComponent<Canvas>();
        Spawn("010_Bundles/UI/Ingame/FloatingCanvas", overlay);
        Spawn("010_Bundles/UI/Ingame/AdventureHUD", overlay);
        arena.world.Step();
        arena.Start();
        AdventureScene::onInitializedAdventure.Raise();
        arena.world.Step();
        AdventureScene::onBossSpawn.Raise(boss);
        arena.world.RunSeconds(BusiestMoment);
    }

    Arena arena;
    Handle<Node> overlay = Node::Create("Overlay");
};

void DrawBattleWithHud(benchmark::State& state)
{
    BattleWithHud battle(false);
    // The first frame compiles the shaders.
    Graphics::DrawFrame();
    for (auto _ : state)
        Graphics::DrawFrame();
    state.counters["draw calls"] = Graphics::statistics().drawCalls;
    state.counters["draw calls limit"] = BattleDrawCallLimit;
    state.counters["triangles"] = Graphics::statistics().triangles;
}

/// The frame's work without drawing, against that of the same fight without its HUD and bars: what it costs to place
/// each fighter's bar, skill name and combat texts clear of the HUD, and to lay the HUD out.
void RunBattleWithHud(benchmark::State& state)
{
    BattleWithHud battle(true);
    const uint64_t passes = Layout::passCount();
    uint64_t wholeCanvas = 0;
    for (auto _ : state) {
        const uint32_t version = battle.overlay->layoutVersion();
        battle.arena.world.Step();
        wholeCanvas += battle.overlay->layoutVersion() != version ? 1 : 0;
    }
    const auto perFrame = [&](uint64_t count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations());
    };
    state.counters["layout passes a frame"] = perFrame(Layout::passCount() - passes);
    // The bars and the combat texts are laid out by themselves: what is left is the HUD's own.
    state.counters["frames that lay out the whole canvas"] = perFrame(wholeCanvas);
}

void RunBattleWithoutHud(benchmark::State& state)
{
    Arena arena;
    AddFighters(arena);
    MakeEverybodyLast();
    arena.Start();
    arena.world.RunSeconds(BusiestMoment);
    for (auto _ : state)
        arena.world.Step();
}

COMPARE("Draw a battle with its HUD and bars at 1280 x 720", DrawBattleWithHud, DrawBareTriangles, 2.5);
COMPARE("Run a battle's frame with its HUD and bars, against the same fight without them", RunBattleWithHud,
        RunBattleWithoutHud, 8.0);

} // namespace
} // namespace orvex
