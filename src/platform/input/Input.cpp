/*
 * Queues input events as they arrive and applies them once a frame, so that the getters give the
 * same answers throughout that frame. `BeginFrame` clears the last frame's changes, then feeds the
 * queue to the `Take` overloads until one refuses its event. That event and those behind it wait
 * for the next frame, which keeps their order and lets quick actions be seen step by step.
 */
#include "platform/input/Input.h"

#include "platform/device/Screen.h"
#include "platform/runtime/List.h"
#include "platform/scene/Engine.h"

#include <deque>

namespace orvex {
namespace {

using Action = PointerInput::Action;

constexpr float PinchPerNotch = 40;
constexpr float TwistPerNotch = 10;
/// Beyond any finger of a real screen.
constexpr int MirroredFinger = 100;

/// What holds for one frame only.
struct Changes {
    Vector2 wheel;
    List<Key> pressed;
    List<Key> released;
    // Every key down taken this frame, repeats included, where `pressed` has only keys that were
    // not held yet.
    List<Key> strokes;
    std::string typed;
};

struct State {
    std::deque<InputEvent> queue;
    List<Touch> touches;
    // The first finger's or the mouse's last position, which outlives its touch.
    Vector2 hover;
    List<Key> held;
    std::string composition;
    std::optional<Rect> textField;
    Changes frame;
} state;

// A touch that is over stays listed for the rest of its frame, so that the game can see the end.
bool IsOver(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

Touch* FindTouch(int fingerId)
{
    const int index = state.touches.FindIndex([&](const Touch& touch) { return touch.fingerId == fingerId; });
    return index < 0 ? nullptr : &state.touches[index];
}

void Move(Touch& touch, Action action, Vector2 position)
{
    // Adds up, as one frame may take several moves: 3 and then 4 pixels to the right give 7. It
    // needs the old position, so it comes before the assignment.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    if (action == Action::Up)
        touch.phase = TouchPhase::Ended;
    else if (action == Action::Cancel)
        touch.phase = TouchPhase::Canceled;
    else if (touch.deltaPosition != Vector2::zero)
        touch.phase = TouchPhase::Moved;
}

// Each `Take` applies an event, or returns false when it must wait for the next frame.

bool Take(const PointerInput& event)
{
    Touch* touch = FindTouch(event.fingerId);
    // A touch that began or ended this frame takes nothing more. Down, Move and Up queued together
    // show as Began, Moved and Ended in three successive frames.
    if (touch && (touch->phase == TouchPhase::Began || IsOver(*touch)))
        return false;
    // The game must see where a drag got to before it sees it end.
    if (touch && touch->phase == TouchPhase::Moved && event.action != Action::Move)
        return false;

    const bool isFirstFinger = event.fingerId == 0;
    // The point opposite through the screen's centre: {700, 400} on 1280 x 720 gives {580, 320}.
    const Vector2 mirrored = Screen::size() - event.position;
    if (isFirstFinger)
        state.hover = event.position;

    if (touch) {
        Move(*touch, event.action, event.position);
        // The mirror follows the first finger to its end, even if Control is let go meanwhile.
        if (Touch* mirror = FindTouch(MirroredFinger); mirror && isFirstFinger)
            Move(*mirror, event.action, mirrored);
    } else if (event.action == Action::Down) {
        state.touches.Add({.fingerId = event.fingerId, .position = event.position});
        // Control held at the press adds a second touch, so one pointer can pinch and twist. Moves
        // and lifts without a touch add none.
        if (isFirstFinger && Input::KeyHeld(Key::Control))
            state.touches.Add({.fingerId = MirroredFinger, .position = mirrored});
    }
    return true;
}

bool Take(const WheelInput& event)
{
    state.frame.wheel += event.delta;
    return true;
}

bool Take(const KeyInput& event)
{
    if (!event.isDown) {
        // A shortcut is read as a stroke with its modifier held, so the modifier outlasts the stroke's frame.
        const bool isModifier = event.key == Key::Shift || event.key == Key::Control || event.key == Key::Alt;
        // With Control down, C down and Control up in one batch, the last waits a frame, so C is
        // still read with Control held.
        if (isModifier && !state.frame.strokes.IsEmpty())
            return false;
        // Letting go of a key that was not held reports nothing.
        if (state.held.Remove(event.key))
            state.frame.released.Add(event.key);
        return true;
    }

    // A field applies a frame's text and strokes separately, so their order is kept by not mixing them.
    if (!state.frame.typed.empty() && event.key >= Key::Escape)
        return false;
    state.frame.strokes.Add(event.key);
    if (!state.held.Contains(event.key)) {
        state.held.Add(event.key);
        state.frame.pressed.Add(event.key);
    }
    return true;
}

bool Take(const TextInput& event)
{
    // Depends on the order of `Key`'s values: strokes from Escape up to, but not including, Shift
    // hold text back, while modifiers do not.
    if (state.frame.strokes.Exists([](Key key) { return key >= Key::Escape && key < Key::Shift; }))
        return false;
    // Each composing text replaces the one before, and finished text clears it.
    state.composition = event.isComposing ? event.text : "";
    if (!event.isComposing)
        state.frame.typed += event.text;
    return true;
}

void BeginFrame()
{
    state.frame = {};
    // Ended touches go before the loop below, which would otherwise make them Stationary and keep
    // them.
    state.touches.RemoveAll(IsOver);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // An event that was refused is taken first in the next frame, since the phases, text and
    // strokes that held it back are reset above.
    while (!state.queue.empty() && std::visit([](const auto& event) { return Take(event); }, state.queue.front()))
        state.queue.pop_front();
}

/// The line from the first finger to the second, before and after this frame's movement.
std::pair<Vector2, Vector2> FingerSpan()
{
    // Two equal lines, so that `pinch` and `twist` get nothing from the fingers.
    if (state.touches.Count() < 2)
        return {Vector2::right, Vector2::right};
    const Touch& first = state.touches[0];
    const Touch& second = state.touches[1];
    const Vector2 span = second.position - first.position;
    // Takes both movements back out: a span of {140, 0} after the second finger moved by {40, 0}
    // was {100, 0}.
    return {span - second.deltaPosition + first.deltaPosition, span};
}

const FrameStep step(Phase::Input, "input", &BeginFrame, Input::FrameOrder);
const FrameStep shutdown(Phase::Shutdown, "input", [] { state = {}; });

} // namespace

void Input::Push(InputEvent event)
{
    state.queue.push_back(std::move(event));
}

bool Input::hasPendingEvents()
{
    // Also true for events held back for a later frame.
    return !state.queue.empty();
}

std::span<const Touch> Input::touches()
{
    return state.touches.span();
}

int Input::touchCount()
{
    return state.touches.Count();
}

Touch Input::GetTouch(int index)
{
    // `index` is the place in the list, not the `fingerId`.
    return state.touches[index];
}

Vector2 Input::pointerPosition()
{
    return state.touches.IsEmpty() ? state.hover : state.touches.First().position;
}

bool Input::pointerPressed()
{
    return !state.touches.IsEmpty() && state.touches.First().phase == TouchPhase::Began;
}

bool Input::pointerHeld()
{
    return !state.touches.IsEmpty() && !IsOver(state.touches.First());
}

bool Input::pointerReleased()
{
    return !state.touches.IsEmpty() && IsOver(state.touches.First());
}

Vector2 Input::wheel()
{
    return state.frame.wheel;
}

float Input::pinch()
{
    const auto [before, after] = FingerSpan();
    // The wheel stands in for two fingers: a notch of 1 counts as 40 pixels of spread, or with
    // Shift held goes to `twist` instead.
    return after.magnitude() - before.magnitude() + (KeyHeld(Key::Shift) ? 0 : wheel().y * PinchPerNotch);
}

float Input::twist()
{
    const auto [before, after] = FingerSpan();
    return Vector2::SignedAngle(before, after) + (KeyHeld(Key::Shift) ? wheel().y * TwistPerNotch : 0);
}

bool Input::anyKey()
{
    // A key tapped within one frame is no longer held, but is still in `pressed`.
    return !state.held.IsEmpty() || !state.frame.pressed.IsEmpty();
}

bool Input::KeyPressed(Key key)
{
    return state.frame.pressed.Contains(key);
}

bool Input::KeyHeld(Key key)
{
    return state.held.Contains(key);
}

bool Input::KeyReleased(Key key)
{
    return state.frame.released.Contains(key);
}

std::span<const Key> Input::keyStrokes()
{
    return state.frame.strokes.span();
}

void Input::StartTextInput(Rect field)
{
    // Only noted here; the window compares it after each frame and then opens or closes the
    // system's text input.
    state.textField = field;
}

void Input::StopTextInput()
{
    state.textField.reset();
    state.composition.clear();
}

std::optional<Rect> Input::textInputField()
{
    return state.textField;
}

const std::string& Input::typedText()
{
    return state.frame.typed;
}

const std::string& Input::composition()
{
    return state.composition;
}

} // namespace orvex
