#include "ui/widgets/ModelFit.h"

#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "tests/support/Workshop.h"
#include "tests/support/World.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

/// A figure 2 wide and 3 tall, standing on its origin, at a factor of 1.
constexpr Bounds Figure = Bounds::MinMax({-1, 0, 0}, {1, 3, 0});

TEST(ModelFit, AFigureIsScaledAndMovedAcrossNoFurtherThanKeepsItWholeInItsRoom)
{
    struct Case {
        const char* what;
        Rect room;
        Vector2 origin;
        Bounds box;
        float most;
        float scale;
        float across;
    };
    const Case cases[] = {
        {"room to spare keeps the most", {-100, 0, 200, 400}, {0, 0}, Figure, 100, 100, 0},
        {"too short a room", {-100, 0, 200, 240}, {0, 0}, Figure, 100, 80, 0},
        {"too narrow a room", {-50, 0, 100, 400}, {0, 0}, Figure, 100, 50, 0},
        {"an origin near the left edge moves right", {-20, 0, 200, 400}, {0, 0}, Figure, 100, 100, 80},
        {"an origin near the right edge moves left", {-180, 0, 200, 400}, {0, 0}, Figure, 100, 100, -80},
        {"an origin beside the room moves into it", {10, 0, 200, 400}, {0, 0}, Figure, 50, 50, 60},
        {"a floor raised from the room's foot", {-100, 0, 200, 400}, {0, 160}, Figure, 100, 80, 0},
        {"what hangs below the origin",
         {-100, 0, 200, 400},
         {0, 30},
         Bounds::MinMax({-1, -1, 0}, {1, 3, 0}),
         100,
         30,
         0},
        // 5 wide at 40 is the room's 200, 160 to the left and 40 to the right, which is 60 past the left edge.
        {"a weapon held out to one side",
         {-100, 0, 200, 400},
         {0, 0},
         Bounds::MinMax({-4, 0, 0}, {1, 3, 0}),
         100,
         40,
         60},
        {"the depth is not looked at",
         {-100, 0, 200, 400},
         {0, 0},
         Bounds::MinMax({-1, 0, -9}, {1, 3, 9}),
         100,
         100,
         0},
        {"a growing most, held by the room", {-100, 0, 200, 400}, {0, 0}, Figure, 250, 100, 0},
        {"feet on the room's foot", {-100, 0, 200, 400}, {0, 0}, Figure, 100, 100, 0},
        {"feet below the room", {-100, 0, 200, 400}, {0, -10}, Figure, 100, 0, 0},
        {"a negative most", {-100, 0, 200, 400}, {0, 0}, Figure, -1, 0, 0},
    };
    for (const auto& [what, room, origin, box, most, scale, across] : cases) {
        const auto placed = ModelFit::Place(room, origin, box, most);
        EXPECT_FLOAT_EQ(placed.scale, scale) << what;
        EXPECT_FLOAT_EQ(placed.across, across) << what;
    }
}

/// What hangs below the origin lifts the figure where it may rise, as far as it may and the room's top lets it,
/// rather than shrinking it to the room below the origin; a figure standing on the origin does not rise.
TEST(ModelFit, WhatHangsBelowTheOriginLiftsAFigureThatMayRise)
{
    constexpr Bounds Hanging = Bounds::MinMax({-1, -1, 0}, {1, 3, 0});
    const struct {
        const char* what;
        Rect room;
        Bounds box;
        float mostRise;
        float scale;
        float rise;
    } cases[] = {
        {"room to rise", {-100, 0, 200, 400}, Hanging, 400, 100, 70},
        {"no further than it may", {-100, 0, 200, 400}, Hanging, 20, 50, 20},
        {"held by the room's top", {-100, 0, 200, 300}, Hanging, 300, 75, 45},
        {"nothing below the origin", {-100, 0, 200, 400}, Figure, 400, 100, 0},
    };
    for (const auto& [what, room, box, mostRise, scale, rise] : cases) {
        const auto placed = ModelFit::Place(room, {0, 30}, box, 100, mostRise);
        EXPECT_FLOAT_EQ(placed.scale, scale) << what;
        EXPECT_FLOAT_EQ(placed.rise, rise) << what;
    }
}

TEST(ModelFit, AFigureRisesToStandAsHighAboveTheFootAsItsHeadIsBelowTheTop)
{
    struct Case {
        const char* what;
        Vector2 origin;
        float scale;
        float rise;
    };
    // A room 400 tall; the figure is 300 tall at a scale of 100.
    const Case cases[] = {
        {"more above the head than below the floor", {0, 40}, 100, 10},
        {"as much above as below", {0, 50}, 100, 0},
        {"less above than below", {0, 80}, 100, 0},
        {"a smaller figure", {0, 40}, 50, 85},
    };
    for (const auto& [what, origin, scale, rise] : cases)
        EXPECT_FLOAT_EQ(ModelFit::Rise({-100, 0, 200, 400}, origin, Figure, scale), rise) << what;
}

TEST(ModelFit, TheBoxIsMeasuredInTheRoomsUnitsFromTheOriginAtAScaleOfOne)
{
    World world;
    const auto room = Node::Create("Room");
    const auto root = Node::Create("Root");
    root->SetParent(room, false);
    root->localPosition({10, 20, 0});
    root->localScale({50, 50, 50});
    // A unit cube a quarter turn about the vertical, beside an empty part and a hidden one, which are not measured.
    const auto part = Node::Create("Part");
    part->SetParent(root, false);
    part->localPosition({0, 1, 0});
    part->localEulerAngles({0, 90, 0});
    part->localScale({2, 1, 1});
    const auto mesh = MakeRef<Mesh>();
    mesh->vertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    part->AddComponent<MeshRenderer>()->mesh(mesh);
    const auto empty = Node::Create("Empty");
    empty->SetParent(root, false);
    empty->AddComponent<MeshRenderer>();
    const auto hidden = Node::Create("Hidden");
    hidden->SetParent(root, false);
    hidden->localPosition({9, 9, 0});
    const auto hiddenPart = hidden->AddComponent<MeshRenderer>();
    hiddenPart->mesh(mesh);
    hiddenPart->enabled(false);

    const auto box = ModelFit::Measure(root, room, {10, 20, 0}, 50);
    ASSERT_TRUE(box);
    constexpr float Near = 1e-4f;
    EXPECT_NEAR(box->min().x, -0.5f, Near);
    EXPECT_NEAR(box->max().x, 0.5f, Near);
    EXPECT_NEAR(box->min().y, 0.5f, Near);
    EXPECT_NEAR(box->max().y, 1.5f, Near);
    EXPECT_NEAR(box->max().z, 1, Near) << "the cube's length lies along the depth once turned";

    EXPECT_FALSE(ModelFit::Measure(empty, room, {}, 1)) << "nothing drawn";
    EXPECT_FALSE(ModelFit::Measure(root, room, {}, 0)) << "a figure drawn at no size";
}

/// Every pose of a state is measured, a peak that lasts a hundredth of it as well, and the figure stands again as its
/// animator has it.
TEST(ModelFit, EveryPoseOfAStateIsMeasuredItsBriefestPeakToo)
{
    World world;
    const Workshop workshop(world);
    workshop.Write("content/Swinger.xml", R"(<Content folder="Test">
        <Asset class="AnimatorController" name="Swinger.controller">
          <states name="Wait"><clip length="1" loop="true"/></states>
          <states name="Swing"><clip length="1">
            <tracks path="Tip" property="Position" ease="Linear" keys="0 0 0 0, 0.515 0 0 0, 0.52 0 5 0, 0.525 0 0 0"/>
          </clip></states>
        </Asset>
        <Template name="Swinger">
          <Node component="Animator" controller="Swinger.controller"><Node name="Tip"/></Node>
        </Template></Content>)");
    const Handle<Node> figure = Instantiate(workshop.Open()->Load<Template>("Test/Swinger.prefab"));
    const Handle<Node> tip = figure->Find("Tip");
    const auto mesh = MakeRef<Mesh>();
    mesh->vertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    tip->AddComponent<MeshRenderer>()->mesh(mesh);
    world.Step(0.1f);

    const auto box = ModelFit::MeasurePoses(figure, figure, {}, 1, {AnimationHash("Swing")});
    ASSERT_TRUE(box);
    constexpr float Near = 1e-4f;
    EXPECT_NEAR(box->max().y, 5.5f, Near) << "the tip at the top of its peak";
    EXPECT_NEAR(tip->localPosition().y, 0, Near) << "the figure waits again";
}

} // namespace
} // namespace orvex
