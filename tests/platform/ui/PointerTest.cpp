/*
 * Sends a pointer over controls built in code and checks which of them hear it. Input goes in
 * through `player` or `Input::Push`, a step of the world lets the controls act on it, and their
 * listeners write into the fixture's `heard`, which the test then compares. Entries stay in that
 * log until they are taken, so one check may cover several taps. Pointer positions are window
 * pixels, while controls are placed from the middle of the screen.
 */
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEntries.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/ScrollView.h"
#include "tests/platform/ui/UiFixture.h"

namespace orvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of a 1280 x 720 window, where a control placed at {0, 0} is found.
constexpr Vector2 Centre{640, 360};

class UiPointer : public UiFixture {
protected:
    Handle<Button> MakeButton(Handle<Node> parent, std::string name, Vector2 at = {})
    {
        const auto button = MakeSolid<Button>(parent, {100, 100}, at);
        button->onClick.Add(Note(name));
        return button;
    }

    // True if the tap left anything in the log, whoever wrote it. Entries still there from before
    // count too, so take them first; the call leaves the log empty.
    bool ClicksAt(Vector2 point)
    {
        player.TapAt(point);
        return !TakeHeard().empty();
    }
};

TEST_F(UiPointer, ClickComesAfterUpAndNeverAfterADrag)
{
    // `source` has no image for the pointer to find, so what is heard below comes from the
    // listeners that `pad` copied.
    const auto source = Make<PointerEntries>(screen);
    for (const auto type : EnumValues<PointerEventType>())
        source->Add(type, {Forever, [this, type] { heard.push_back(EnumName(type)); }});
    const auto pad = MakeSolid<PointerEntries>(screen);
    pad->CopyFrom(*source);

    player.TapAt(Centre);
    EXPECT_THAT(TakeHeard(), ElementsAre("Enter", "Down", "Up", "Click"));
    // No "Enter" this time, since the tap before left the pointer over the pad. The release is
    // still on the pad, so it is the drag alone that keeps "Click" away.
    player.DragBetween(Centre, Centre + Vector2(30, 0), 0);
    EXPECT_THAT(TakeHeard(), ElementsAre("Down", "BeginDrag", "Drag", "Drag", "Up", "EndDrag"));
    player.TapAt({5, 5});
    EXPECT_THAT(TakeHeard(), ElementsAre("Exit"));
    pad->Clear();
    EXPECT_FALSE(ClicksAt(Centre));
}

TEST_F(UiPointer, APressThatTravelsAsFarAsADragIsNoClickWhereNothingTakesTheDrag)
{
    // The button reaches 150 to either side, so both drags start and end on it and differ only in
    // length: 8 pixels, then 120.
    MakeSolid<Button>(screen, {300, 100})->onClick.Add(Note("button"));
    player.DragBetween(Centre - Vector2(4, 0), Centre + Vector2(4, 0));
    EXPECT_THAT(TakeHeard(), ElementsAre("button")) << "a wobble below the threshold";
    player.DragBetween(Centre - Vector2(60, 0), Centre + Vector2(60, 0));
    EXPECT_THAT(TakeHeard(), IsEmpty()) << "a swipe across the button";
    EXPECT_TRUE(ClicksAt(Centre)) << "the next tap";
}

TEST_F(UiPointer, WhatKeepsAPressFromAButton)
{
    // The button is larger than its group, 50 against 25 to either side. The taps 40 from the
    // middle are therefore on the button but outside the mask that shares the group's node.
    const auto group = Make<GroupOpacity>(screen, {50, 50});
    const auto button = MakeButton(group->node(), "button");
    // This label stays over the button throughout, and the taps with every guard off show that it
    // lets presses through.
    MakeLabel(screen, "over it", {100, 100});
    const auto cover = Make<Image>(screen, {100, 100});
    cover->color(Color::clear);
    cover->SetActive(false);
    const auto module = Make<PointerInputModule>(screen);
    const auto mask = group->node()->AddComponent<Mask>();
    mask->enabled(false);

    const std::pair<const char*, std::function<void(bool)>> guards[] = {
        {"a transparent cover", [&](bool on) { cover->SetActive(on); }},
        {"not interactable", [&](bool on) { button->interactable(!on); }},
        {"a locked group", [&](bool on) { group->interactable(!on); }},
        {"a group that lets through", [&](bool on) { group->blocksRaycasts(!on); }},
        {"a mask", [&](bool on) { mask->enabled(on); }},
        {"the module", [&](bool on) { module->enabled(!on); }},
    };
    // The tap after each guard is lifted shows that the guard alone stopped the one before, and
    // that the next guard starts from a working button.
    for (const auto& [name, guard] : guards) {
        guard(true);
        EXPECT_FALSE(ClicksAt(Centre + Vector2(40, 0))) << name;
        guard(false);
        EXPECT_TRUE(ClicksAt(Centre + Vector2(40, 0))) << name;
    }

    // The button ends 50 from the middle, so a release at 200 is off it.
    player.DragBetween(Centre, Centre + Vector2(200, 0));
    EXPECT_THAT(heard, IsEmpty()) << "released outside";
}

/// A tap whose press and release a layer's coming or going parts reached neither end. A clear blocker that stands in
/// for the controls that it covers takes the tap that it came over, and gives the one that it left to the control
/// under the release, though not to a mere pad that hears the pointer, such as the ground of a fight, nor to a popup
/// that opened over the blocker while it still stands; a popup's cover stands in for nothing, so a press on a control
/// that a popup then covers clicks nothing behind it, and neither does a press on the cover of a popup that has gone.
TEST_F(UiPointer, ATapThatABlockerComingOrGoingPartsIsOneOnWhatIsUnderItsReleaseWhereItStandsIn)
{
    using Action = PointerInput::Action;
    // The layer reaches 200 to either side and so covers both this point and the button in the
    // middle, whose edge is at 50.
    const Vector2 onPad = Centre + Vector2(150, 0);
    const auto pad = MakeSolid<PointerEntries>(screen, {100, 100}, {150, 0});
    pad->Add(PointerEventType::Click, {Forever, [this](const PointerEvent&) { heard.push_back("pad"); }});
    MakeButton(screen, "button");
    // Made after the pad and the button, so it lies over them; the popup is made later still and
    // lies over the layer.
    const auto layer = MakeSolid<Button>(screen, {400, 400});
    layer->onClick.Add(Note("layer"));
    const auto popup = MakeButton(screen, "popup");
    popup->SetActive(false);
    const struct {
        const char* layerIs;
        bool standsIn, before, after, popupComes;
        Vector2 at;
        std::vector<std::string> heard;
    } cases[] = {
        {"a blocker that comes", true, false, true, false, Centre, {"layer"}},
        {"a blocker that goes", true, true, false, false, Centre, {"button"}},
        {"a blocker that goes from over a pad", true, true, false, false, onPad, {}},
        {"a blocker that stays under a popup that comes", true, true, true, true, Centre, {}},
        {"a popup's cover that comes", false, false, true, false, Centre, {}},
        {"a popup's cover that goes", false, true, false, false, Centre, {}},
    };
    for (const auto& [layerIs, standsIn, before, after, popupComes, at, heardAfter] : cases) {
        SCOPED_TRACE(layerIs);
        layer->image()->color(standsIn ? Color::clear : Color{0, 0, 0, 0.75f});
        layer->standsIn(standsIn);
        layer->SetActive(before);
        Input::Push(PointerInput{Action::Down, at});
        // The press gets a frame of its own before the layer changes, and the change gets one
        // before the release. With a blocker that goes, the press finds the layer and the release
        // finds the button, so "button" is heard.
        world.Step();
        layer->SetActive(after);
        popup->SetActive(popupComes);
        world.Step();
        Input::Push(PointerInput{Action::Up, at});
        world.Step();
        EXPECT_EQ(TakeHeard(), heardAfter);
        // With both gone, the tap must reach the button or the pad again. It also empties the log
        // for the next case.
        layer->SetActive(false);
        popup->SetActive(false);
        EXPECT_TRUE(ClicksAt(at)) << "a tap with no layer";
    }
}

TEST_F(UiPointer, AHigherSortingOrderWinsOverALaterSibling)
{
    const auto inner = Make<Canvas>(screen);
    MakeButton(inner->node(), "inner");
    MakeButton(screen, "later");
    // Neither canvas order is set yet, so the later sibling takes this tap. The same tap after the
    // override goes to the inner canvas, though nothing has moved in the tree.
    player.TapAt(Centre);
    inner->overrideSorting(true);
    inner->sortingOrder(1);
    player.TapAt(Centre);
    EXPECT_THAT(heard, ElementsAre("later", "inner"));
}

TEST_F(UiPointer, ControlsStayInPlaceInEveryCanvasMode)
{
    MakeButton(screen, "corner", {500, 250});
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    // A camera that is both moved and turned, so that a canvas placed without regard to it would
    // miss the taps below.
    camera->node()->position({3, 4, 5});
    camera->node()->eulerAngles({20, 130, 0});
    const auto canvas = screen->GetComponent<Canvas>();
    canvas->camera(camera);

    for (const CanvasMode mode : {CanvasMode::Camera, CanvasMode::World, CanvasMode::Overlay}) {
        canvas->mode(mode);
        // The button spans 450 to 550 across and 200 to 300 up from the middle: 545 is 5 pixels
        // inside its edge and 555 is 5 outside.
        EXPECT_TRUE(ClicksAt(Centre + Vector2(545, 295))) << EnumName(mode);
        EXPECT_FALSE(ClicksAt(Centre + Vector2(555, 295))) << EnumName(mode);
    }
}

TEST_F(UiPointer, AScreenPutInTheWorldStaysAsItsCameraMovesAndRefitsToANewWindowSize)
{
    MakeButton(screen, "corner", {500, 250});
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    const auto canvas = screen->GetComponent<Canvas>();
    canvas->camera(camera);
    // The order matters: the first mode fits the screen to the camera's view, and the second
    // leaves it standing there when the camera moves away.
    canvas->mode(CanvasMode::Camera);
    canvas->mode(CanvasMode::World);
    camera->node()->position({0, 0, -30});
    EXPECT_FALSE(ClicksAt(Centre + Vector2(545, 295))) << "the screen is farther away now";

    // 1024 x 768 shows 1280 x 960 units at 0.8 pixels each.
    Screen::Resize(1024, 768);
    // The button's far corner, 550 and 300 units from the middle, is now at 440 and 240 pixels.
    // The taps fall 4 pixels to either side of its right edge.
    const Vector2 centre{512, 384};
    EXPECT_TRUE(ClicksAt(centre + Vector2(436, 236)));
    EXPECT_FALSE(ClicksAt(centre + Vector2(444, 236)));
    EXPECT_EQ(canvas->mode(), CanvasMode::World);
    // Back to the size that `Centre` is the middle of.
    Screen::Resize(1280, 720);
}

TEST_F(UiPointer, TwoFingersPressTwoButtonsAndAHandlerMayDestroyItsOwn)
{
    const auto left = MakeButton(screen, "left", {-200, 0});
    // Added after the note, so "left" is in the log before the button goes.
    left->onClick.Add(Forever, [=] { DestroyImmediate(left->node()); });
    MakeButton(screen, "right", {200, 0});
    for (const auto action : {PointerInput::Action::Down, PointerInput::Action::Up}) {
        // Fingers 1 and 2 act in the same frame, so the second release is handled although the
        // first has just destroyed a button.
        Input::Push(PointerInput{action, Centre - Vector2(200, 0), 1});
        Input::Push(PointerInput{action, Centre + Vector2(200, 0), 2});
        world.Step();
    }
    EXPECT_THAT(heard, ElementsAre("left", "right"));
}

TEST_F(UiPointer, ATapRightAfterAFlingClicksTheRowItLandedOn)
{
    using Action = PointerInput::Action;
    const auto view = MakeSolid<ScrollView>(screen, {400, 100});
    view->horizontal(true);
    view->vertical(false);
    const Handle<Node> content = Node::Create("Content", view->node());
    content->sizeDelta({4000, 50});
    view->content(content);
    // The 80 buttons fill the content from -2000 to 2000 without gaps, so wherever the fling
    // leaves it, a button is near the finger.
    for (int i = 0; i < 80; ++i) {
        const auto button = MakeSolid<Button>(content, {50, 50}, {-1975.0f + 50 * i, 0});
        button->node()->name("b" + std::to_string(i));
        button->onClick.Add(Note(button->node()->name()));
    }

    // A quick tap at a smooth frame rate, and the press and release that a slow frame rate puts a frame apart.
    for (const auto& [frameSeconds, framesHeld] : {std::pair{1.0f / 60, 6}, std::pair{0.1f, 0}}) {
        content->anchoredPosition({});
        // Each event gets a frame of its own, so the frame length sets how fast the finger seems
        // to move.
        const auto send = [&](Action action, Vector2 at) {
            Input::Push(PointerInput{action, at});
            world.Step(frameSeconds);
        };
        send(Action::Down, Centre);
        for (int step = 1; step <= 3; ++step)
            send(Action::Move, Centre - Vector2(100.0f * step, 0));
        send(Action::Up, Centre - Vector2(300, 0));
        const float thrown = content->anchoredPosition().x;
        world.Step(frameSeconds);
        EXPECT_LT(content->anchoredPosition().x, thrown) << "the bar coasts on, at " << frameSeconds;

        // This press comes while the content is still coasting. The button under it is looked up
        // only after the frame has run, as the content may have moved until then.
        send(Action::Down, Centre);
        const std::string under = PointerInputModule::HitTest(Centre)->node()->name();
        const float pressedAt = content->anchoredPosition().x;
        for (int frame = 0; frame < framesHeld; ++frame)
            world.Step(frameSeconds);
        send(Action::Up, Centre);
        EXPECT_EQ(content->anchoredPosition().x, pressedAt) << "the finger holds the bar, at " << frameSeconds;
        // The log was not taken after the fling, so this also shows that the fling clicked
        // nothing.
        EXPECT_THAT(TakeHeard(), ElementsAre(under)) << frameSeconds;
    }
}

} // namespace
} // namespace orvex
