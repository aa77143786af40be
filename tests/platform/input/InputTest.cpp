/*
 * Queued input is driven through whole frames to pin down how it is spread over them. Input::Push
 * only queues; World::Step takes the next share of the queue, and the static getters then describe
 * that frame. Events that would hide one another wait for a later frame, so a burst pushed at once
 * still shows its steps in order.
 */
#include "platform/input/Input.h"

#include "tests/support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using Action = PointerInput::Action;
using enum TouchPhase;

// The two moves share a frame: from 10 over 20 to 30 gives one Moved with a delta of 20. Down and
// Up are not merged with them, so five events fill four frames, and the fifth frame finds the
// second touch Stationary.
TEST(Input, ADragPushedAtOnceShowsEveryPhaseInAFrameOfItsOwn)
{
    World world;
    Input::Push(PointerInput{Action::Down, {10, 10}});
    Input::Push(PointerInput{Action::Move, {20, 10}});
    Input::Push(PointerInput{Action::Move, {30, 10}});
    Input::Push(PointerInput{Action::Up, {30, 10}});
    Input::Push(PointerInput{Action::Down, {50, 50}});

    for (const auto& [phase, x, deltaX] :
         {std::tuple{Began, 10, 0}, {Moved, 30, 20}, {Ended, 30, 0}, {Began, 50, 0}, {Stationary, 50, 0}}) {
        world.Step();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
        EXPECT_EQ(Input::pointerPosition().x, x);
        EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, deltaX);
        EXPECT_EQ(Input::pointerHeld(), phase != Ended);
    }
}

TEST(Input, TheMouseAndWheelStandInForPinchAndTwist)
{
    World world;
    Input::Push(WheelInput{{0, 1}});
    world.Step();
    EXPECT_GT(Input::pinch(), 0);
    EXPECT_EQ(Input::twist(), 0);

    Input::Push(KeyInput{Key::Control});
    // The numbers fit a second touch mirrored through (640, 360): the gap grows from 200 to 300, a
    // pinch of 100, while the line between the touches makes a quarter turn.
    Input::Push(PointerInput{Action::Down, {740, 360}});
    Input::Push(PointerInput{Action::Move, {640, 510}});
    Input::Push(PointerInput{Action::Up, {640, 510}});
    // The first frame shows the press and the second the movement; the release waits for the next
    // two.
    world.RunFrames(2);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_NEAR(Input::pinch(), 100, 0.01);
    EXPECT_NEAR(Input::twist(), 90, 0.01);
    world.RunFrames(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, TypingAndEditingKeysKeepTheirOrder)
{
    World world;
    for (const InputEvent& event : {InputEvent{TextInput{"ab"}},
                                    {KeyInput{Key::Backspace}},
                                    {KeyInput{Key::Backspace}},
                                    {KeyInput{Key::Backspace, false}},
                                    {TextInput{"ㅎ", true}}})
        Input::Push(event);

    world.Step();
    EXPECT_EQ(Input::typedText(), "ab");
    EXPECT_TRUE(Input::keyStrokes().empty());
    world.Step();
    // Two presses and a release share this frame. The release adds no stroke, yet pressed and
    // released are both true.
    EXPECT_EQ(Input::keyStrokes().size(), 2u);
    EXPECT_TRUE(Input::KeyPressed(Key::Backspace) && Input::KeyReleased(Key::Backspace));
    world.Step();
    EXPECT_EQ(Input::composition(), "ㅎ");
    EXPECT_EQ(Input::typedText(), "");
}

} // namespace
} // namespace orvex
