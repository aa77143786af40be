/*
 * Builds a busy scene out of spawned content: a camera with bloom, a meadow, figures that walk
 * across a circle, and a canvas window that shows one more figure. The constructor makes the
 * camera first, then the map, then the walkers, and keeps the camera and the agents as members for
 * the caller. Every third walker also trails particles, and the first wears an outline. The
 * window's model is not among the agents.
 */
#include "tests/support/FigureScene.h"

#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/CameraEffects.h"
#include "platform/scene/Layers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/Content.h"
#include "tests/support/Outliner.h"

namespace orvex {
namespace {

constexpr int MoveAction = 3;
constexpr float CircleRadius = 8;

const char* const FigureNames[] = {"Ember",  "Bastion", "Wisp",     "Fern",   "Volt",
                                   "Howler", "Scrap",   "Gorehorn", "Rattle", "Dewdrop"};

constexpr ParticleSettings Sparkles{
    .loop = true,
    .rate = 22,
    .shape = EmitterShape::Cone,
    .radius = 0.5f,
    .worldSpace = true,
    .life = {0.6f, 1},
    .speed = {1, 2.2f},
    .startSize = {0.25f, 0.55f},
    .color = {1, 0.75f, 0.35f},
    .look = ParticleLook::Star,
};

Handle<Camera> AddCamera()
{
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->node()->position({2.5f, 7, -15});
    camera->node()->LookAt({2, 0, 0});
    camera->fieldOfView(40);
    camera->node()->AddComponent<Bloom>();
    return camera;
}

/// Sends a figure from its place on a circle to the opposite one.
Handle<NavAgent> AddWalker(int index, int count)
{
    // The circle is divided evenly by `count`: of four figures, number 1 stands a quarter turn
    // from number 0. Number 0 starts at forward * 8 and heads for forward * -8, so all paths cross
    // near the middle.
    const Vector3 start = Quaternion::Euler(0, 360 * float(index) / float(count), 0) * Vector3::forward * CircleRadius;
    // The ten names repeat beyond ten figures: index 10 is an Ember again.
    const Handle<Node> figure = Spawn(std::string("Figures/") + FigureNames[index % std::size(FigureNames)]);
    figure->GetComponent<Animator>()->SetInteger("ACTION", MoveAction);
    const auto agent = figure->AddComponent<NavAgent>();
    agent->Warp(start);
    agent->SetDestination(-start);
    return agent;
}

void AddSparkles(Handle<Node> figure)
{
    // The cast narrows the assignment to the settings part of the component, so the rest of its
    // state stays as it was created.
    static_cast<ParticleSettings&>(*Node::Create("Sparkles", figure)->AddComponent<ParticleSystem>()) = Sparkles;
}

template <class T>
Handle<T> AddControl(Handle<Node> parent, Vector2 position, Vector2 size, Color color)
{
    const Handle<Node> node = Node::Create({}, parent);
    node->anchoredPosition(position);
    node->sizeDelta(size);
    const auto control = node->AddComponent<T>();
    control->color(color);
    return control;
}

void AddWindow()
{
    const Handle<Node> canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Handle<Node> window =
        AddControl<Image>(canvas, {492, -150}, {248, 372}, {0.09f, 0.12f, 0.22f, 0.94f})->node();
    AddControl<Image>(window, {0, 30}, {240, 280}, {0.3f, 0.45f, 0.85f, 0.6f})
        ->sprite(MakeRef<Sprite>(Texture::SoftDisc()));

    const Handle<Node> model = Spawn("Figures/Ember", window);
    model->localPosition({0, -120, 0});
    model->localEulerAngles({0, 200, 0});
    // One unit of the model spans 140 of the window's units, against a window height of 372.
    model->localScale(Vector3::one * 140);

    const Handle<Node> plate = AddControl<Image>(window, {0, -156}, {232, 44}, {0.16f, 0.22f, 0.38f})->node();
    const auto name = AddControl<Label>(plate, {}, {232, 44}, {1, 0.72f, 0.24f});
    name->text("Ember");
    name->fontSize(24);
    name->bold(true);
    name->alignment(TextAlignment::Center);
    // This comes after the whole window is built, because the call can only reach children that
    // exist by then.
    canvas->SetLayerInChildren(Layers::UI);
}

} // namespace

FigureScene::FigureScene(int figureCount) : camera(AddCamera())
{
    Spawn("Landscapes/Meadow");
    for (int i = 0; i < figureCount; ++i) {
        agents.Add(AddWalker(i, figureCount));
        // Figures 2, 5, 8 and so on sparkle; `Last()` is the walker added just above.
        if (i % 3 == 2)
            AddSparkles(agents.Last()->node());
    }
    // `First()` needs an agent, so `figureCount` must be at least 1.
    agents.First()->node()->AddComponent<Outliner>()->color = Color::yellow;
    AddWindow();
}

} // namespace orvex
