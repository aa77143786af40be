/*
 * Exercises the free helper functions for labels, images, nodes and scroll lists, each test
 * building its own nodes inside a fresh World. The setters are judged by their result and by what
 * they leave on the component, the list functions by positions worked out from sizes given here.
 */
#include "foundation/ExtensionMethods.h"

#include "platform/scene/Engine.h"
#include "platform/scene/FrameClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(ExtensionMethods, SettersSkipWhatIsGoneAndKeepASpriteThatCannotBeReplaced)
{
    World world;
    const auto label = Node::Create()->AddComponent<Label>();
    DestroyImmediate(label->node());
    EXPECT_FALSE(SetTextEx(label, "late"));
    EXPECT_FALSE(SetActiveEx(label, true));

    const auto image = Node::Create()->AddComponent<Image>();
    EXPECT_TRUE(SetSprite(image, MakeRef<Sprite>()));
    EXPECT_FALSE(SetSprite(image, "no/such.png"));
    // Both refusals return false but leave different things behind: a path that cannot be loaded
    // keeps the old sprite, while the next call takes it away.
    EXPECT_TRUE(image->sprite());
    EXPECT_FALSE(SetSprite(image, ""));
    EXPECT_FALSE(image->sprite());
}

TEST(ExtensionMethods, SetHeightMovesOnlyTheLowerEdge)
{
    World world;
    // The upper edge stays and the lower one goes to height times pivot below the pivot. For pivot
    // 0.5 the edges end at 50 and -100, which makes 150, not the 200 asked for. SetSize reaches
    // its full size at each pivot.
    for (const auto& [pivot, expected] : {std::pair(1.0f, 200), {0.5f, 150}, {0.0f, 100}}) {
        const auto node = Node::Create();
        node->pivot({0.5f, pivot});
        node->size({100, 100});
        SetHeight(node, 200);
        EXPECT_EQ(node->size().y, expected);
        SetSize(node, {300, 300}, true);
        EXPECT_TRUE(node->size() == Vector2(300, 300));
    }
}

TEST(ExtensionMethods, ChangeMaterialsGivesEachActiveImageItsOwnCopy)
{
    World world;
    const auto root = Node::Create();
    const auto first = root->AddComponent<Image>();
    const auto second = Node::Create("Shown", root)->AddComponent<Image>();
    Node::Create("Hidden", root)->AddComponent<Image>()->SetActive(false);

    const auto copies = ChangeMaterials(root, MakeRef<Material>());
    ASSERT_EQ(copies.Count(), 2);
    // The copies follow the tree from the root down, so the second belongs to the child; a shared
    // material would show the new rate on the first image too.
    copies[1]->SetFloat("_GrayscaleRate", 1);
    EXPECT_EQ(first->material()->GetFloat("_GrayscaleRate"), 0);
    EXPECT_EQ(second->material()->GetFloat("_GrayscaleRate"), 1);
}

TEST(ExtensionMethods, FindsAnItemInAListAndScrollsOverTime)
{
    World world;
    const auto list = Node::Create()->AddComponent<ScrollView>();
    list->node()->size({100, 400});
    list->content(Node::Create("Content", list->node()));
    list->content()->size({100, 1000});
    EXPECT_EQ(GetNormalizedPositionByIndex(list, 0, 90, 10), 0);
    // The item's middle is brought to the middle of the view: 5 steps of 100 plus half a step less
    // half the view of 400 is 350, out of the 600 that can scroll. Index 0 would give -150 and
    // index 9 gives 750, so they are held at 0 and 1.
    EXPECT_FLOAT_EQ(GetNormalizedPositionByIndex(list, 5, 90, 10), 350.0f / 600);
    EXPECT_EQ(GetNormalizedPositionByIndex(list, 9, 90, 10), 1);

    list->verticalPosition(0);
    list->StartRoutine(CoInitScrollRect(list, 0, 1));
    world.RunSeconds(0.25f);
    // A frame whose work has taken an hour moves the list by a frame, as any other.
    Engine::Post([] { frameClock.frameStart = std::chrono::steady_clock::now() - std::chrono::hours(1); });
    world.RunSeconds(0.25f);
    EXPECT_NEAR(list->verticalPosition(), 0.5, 0.05);
    // The run takes one second, so it is half done after the two quarters and has ended by 1.1
    // seconds.
    world.RunSeconds(0.6f);
    EXPECT_NEAR(list->verticalPosition(), 1, 1e-4);
}

TEST(ExtensionMethods, AGridStepsAlongTheAxisInWhichItsCellsFollowEachOther)
{
    World world;
    const auto list = Node::Create()->AddComponent<ScrollView>();
    list->content(Node::Create("Content", list->node()));
    const auto grid = list->content()->AddComponent<GridLayout>();
    grid->cellSize({200, 100});
    grid->gap({20, 10});
    const struct {
        bool horizontal;
        GridAxis startAxis;
        float share;
    } grids[] = {
        {false, GridAxis::Horizontal, 0.49375f},
        {false, GridAxis::Vertical, 0.184375f},
        {true, GridAxis::Horizontal, 0.49375f},
        {true, GridAxis::Vertical, 0.184375f},
    };
    // The start axis decides the step, whichever way the list scrolls. Cells side by side step by
    // 220: 4 * 220 + 110 - 200 = 790 of 1600, or 0.49375. Cells one below another step by 110: 440
    // + 55 - 200 = 295 of 1600, or 0.184375.
    for (const auto& [horizontal, startAxis, share] : grids) {
        list->horizontal(horizontal);
        list->vertical(!horizontal);
        list->node()->size(horizontal ? Vector2(400, 100) : Vector2(100, 400));
        list->content()->size(horizontal ? Vector2(2000, 100) : Vector2(100, 2000));
        grid->startAxis(startAxis);
        // The grid's cells, not the ones given, set the step.
        EXPECT_FLOAT_EQ(GetNormalizedPositionByIndex(list, 4, 90, 10), share) << horizontal << EnumName(startAxis);
    }
}

} // namespace
} // namespace orvex
