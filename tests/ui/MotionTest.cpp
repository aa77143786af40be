/*
 * Checks easing curves, tweens, scrolling, panning, camera fitting and long presses by their
 * results on nodes and components. The first test samples the curves without a world; the others
 * share a fixture with a world and one node in it. They set up a component, move time on through
 * the world or a Driver, and read what has changed, so the expected values follow from the seconds
 * run and the size of a step.
 */
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "support/Driver.h"
#include "ui/fitting/ScreenFitting.h"
#include "ui/motion/UIParallelScroll.h"
#include "ui/motion/UIShaderPanning.h"
#include "ui/motion/UITweenColor.h"
#include "ui/motion/UITweenPosition.h"
#include "ui/utilities/LongTabEvent.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

using enum Tweener::Method;

TEST(Tweener, FollowsTheEasingEquations)
{
    // The rows are values of the usual formulas: easeOutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375,
    // and easeOutExpo at 0.2 is 1 - 1/4 = 0.75. Back and elastic curves may leave the range from 0
    // to 1, and punch ends at 0.
    const std::tuple<Tweener::Method, float, float> cases[] = {
        {easeOutQuad, 0.25f, 0.4375f},
        {easeInOutCubic, 0.75f, 0.9375f},
        {easeOutSine, 0.5f, 0.70711f},
        {easeOutExpo, 0.2f, 0.75f},
        {easeInOutCirc, 0.25f, 0.06699f},
        {easeOutBounce, 0.5f, 0.765625f},
        {easeInOutBounce, 0.25f, 0.11719f},
        {easeOutBack, 0.5f, 1.0877f},
        {easeInOutBack, 0.25f, -0.09968f},
        {easeOutElastic, 0.1f, 1.25f},
        {easeInOutElastic, 0.55f, 1.125f},
        {punch, 0.075f, 0.5946f},
        {punch, 1, 0},
    };
    for (const auto& [method, factor, expected] : cases)
        EXPECT_NEAR(Tweener::Sample(method, 0, 1, factor), expected, 1e-4f) << EnumName(method);
    // A factor of 2 is past the end and must give the end value, 30, except for punch, which gives
    // 0. The tolerance leaves room for a curve like 1 - 2^(-10t), which at its end is still 20 /
    // 1024, about 0.02, short.
    for (const auto method : EnumValues<Tweener::Method>())
        EXPECT_NEAR(Tweener::Sample(method, 10, 30, 2), method == punch ? 0 : 30, 0.03f) << EnumName(method);
    // The short way round from 350 to 10 degrees is 20, and a quarter of it is 5.
    EXPECT_FLOAT_EQ(Tweener::Sample(clerp, 350, 10, 0.25f), 355);
}

class Motion : public testing::Test {
protected:
    // Declared before node, so that the world stands when the node is created.
    World world;
    Handle<Node> node = Node::Create();
};

TEST_F(Motion, ATweenGoesThereAndBackAndReportsOnce)
{
    const auto tween = UITweenPosition::Begin(node, 1, {100, 0, 0});
    tween->style = UITweener::Style::OncePingPoing;
    int finishes = 0;
    tween->AddOnFinished({Forever, [&] { ++finishes; }});

    world.RunSeconds(1.25f, 0.125f);
    // One second takes it out to 100, and a quarter of a second on the way back leaves 75.
    EXPECT_FLOAT_EQ(node->localPosition().x, 75);
    world.RunSeconds(2);
    EXPECT_EQ(node->localPosition().x, 0);
    EXPECT_FALSE(tween->enabled());

    // A second Begin takes up the component already on the node instead of adding another.
    EXPECT_EQ(UITweenPosition::Begin(node, 1, {100, 0, 0}), tween);
    tween->method = easeOutBack;
    world.RunSeconds(0.5f, 0.125f);
    // Halfway, easeOutBack stands at about 1.088, so x overshoots its target to about 108.8.
    EXPECT_GT(node->localPosition().x, 105);
    world.RunSeconds(1);
    // A report at the turn as well as at the return would make this 2 after the first run alone.
    EXPECT_EQ(finishes, 1);
}

TEST_F(Motion, AnAnchoredNodeStartsWhereItStands)
{
    node->size({400, 400});
    const Handle<Node> corner = Node::Create("Corner", node);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->anchoredPosition({-10, -10});
    // The start must be the anchored position: halfway from -10 to -90 is -50. A start read from
    // localPosition, which is not measured from the corner, would give another midpoint.
    UITweenPosition::Begin(corner, 1, {-90, -10, 0});
    world.RunSeconds(0.5f, 0.125f);
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-50, -10));
}

TEST_F(Motion, APositionIsWrittenFromTheAnchorsOfARectangleElseInTheSpaceAskedFor)
{
    enum class Written { ANCHORS, WORLD, LOCAL };
    const struct {
        bool hasRect, useAnchoredPosition, worldSpace;
        Written written;
    } cases[] = {
        {true, true, true, Written::ANCHORS}, {true, true, false, Written::ANCHORS},
        {true, false, true, Written::WORLD},  {true, false, false, Written::LOCAL},
        {false, true, true, Written::WORLD},  {false, true, false, Written::LOCAL},
    };
    const Vector3 target{-90, -10, 0};
    for (const auto& [hasRect, useAnchoredPosition, worldSpace, written] : cases) {
        const auto parent = Node::Create();
        // The parent stands off the origin so that world and local results differ: -90 in the
        // world is -1090 under this parent.
        parent->localPosition({1000, 0, 0});
        if (hasRect)
            parent->size({400, 400});
        const Handle<Node> moved = Node::Create("Moved", parent);
        if (hasRect)
            moved->SetAnchors({1, 1}, {1, 1});
        // The flag is set before Begin, which then works with this same component.
        moved->AddComponent<UITweenPosition>()->useAnchoredPosition = useAnchoredPosition;
        UITweenPosition::Begin(moved, 1, target, worldSpace);
        world.RunSeconds(1.25f, 0.125f);

        const Vector3 reached = written == Written::ANCHORS ? Vector3(moved->anchoredPosition(), 0)
                                : written == Written::WORLD ? moved->position()
                                                            : moved->localPosition();
        EXPECT_EQ(reached, target) << hasRect << useAnchoredPosition << worldSpace;
    }
}

TEST_F(Motion, ALightThatFadesToBlackGoesOut)
{
    const auto light = node->AddComponent<Light>();
    // A duration of 0 applies the colour at once, so the check needs no step of the world.
    UITweenColor::Begin(node, 0, Color::black);
    EXPECT_FALSE(light->enabled());
}

TEST_F(Motion, AParallaxLayerReturnsWithItsContent)
{
    const auto layer = node->AddComponent<UIParallelScroll>();
    const Handle<Node> content = Node::Create();
    layer->scrollRect = Node::Create()->AddComponent<ScrollView>();
    layer->scrollRect->enabled(false);
    layer->scrollRect->content(content);
    layer->rate = 0.5f;
    // The return to 0 shows that the layer follows the content's position and does not add up its
    // movements.
    for (const float x : {0.0f, -100.0f, 0.0f}) {
        content->localPosition({x, 0, 0});
        world.Step();
        EXPECT_EQ(node->localPosition().x, x / 2);
    }
}

TEST_F(Motion, PanningPausesBetweenCyclesOnItsOwnMaterial)
{
    const auto shared = MakeRef<Material>("UI/Panning");
    const auto image = node->AddComponent<Image>();
    image->material(shared);
    node->AddComponent<UIShaderPanning>();
    // The second look finds only 0.25 more after another 0.875 seconds, which shows the pause, and
    // the third finds the offset begun afresh. The tolerance is just over one step of 0.125.
    for (const float offset : {0.875f, 1.125f, 0.25f}) {
        world.RunSeconds(0.875f, 0.125f);
        EXPECT_NEAR(image->material()->GetFloat("_SpeedY"), offset, 0.13f);
    }
    EXPECT_EQ(shared->GetFloat("_SpeedY"), 0);
}

TEST_F(Motion, ACameraKeepsTheDesignShapeBetweenBars)
{
    const auto camera = node->AddComponent<Camera>();
    node->AddComponent<UIWorldSpaceCameraScaler>();
    Screen::Resize(1024, 768);
    world.Step();
    // Bars of 0.125 * 768 = 96 pixels above and below leave 1024 by 576, which is 16:9. The wide
    // screen below keeps 1280 by 720, the same shape.
    EXPECT_EQ(camera->viewport().position(), Vector2(0, 0.125f));
    Screen::Resize(2560, 720);
    world.Step();
    EXPECT_EQ(camera->viewport().size(), Vector2(0.5f, 1));
}

TEST_F(Motion, ALongPressTakesThePlaceOfTheClick)
{
    node->AddComponent<Canvas>();
    const Handle<Node> key = Node::Create("Key", node);
    key->size({300, 300});
    key->AddComponent<Image>();
    std::string heard;
    key->AddComponent<PointerEntries>()->Add(PointerEventType::Click, {Forever, [&] { heard += "click "; }});
    key->AddComponent<LongTabEvent>()->longTabEventDelegate = {
        Forever, [&](bool held, Vector2, Vector2) { heard += held ? "held " : "up "; }};
    Driver player(world);
    player.Step();

    player.Tap(key);
    // The release is heard before the click; after the hold that follows, the click is missing.
    EXPECT_EQ(std::exchange(heard, {}), "up click ");
    player.Hold(key, 0.7f);
    EXPECT_EQ(std::exchange(heard, {}), "held up up ");
    // The drag lasts longer than the hold above, yet its movement must keep a long press from
    // starting.
    player.Drag(key, {140, 0}, 0.8f);
    EXPECT_EQ(heard.find("held"), std::string::npos);
}

} // namespace
} // namespace orvex
