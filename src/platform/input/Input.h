#pragma once

#include "platform/runtime/Math.h"

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace orvex {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its left button is down. Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// The movement since the last frame.
    Vector2 deltaPosition;
};

/// Escape is the back key. A letter, a digit or the space is its ASCII code: `Key{'A'}`.
enum class Key {
    None,
    Space = ' ',
    Escape = 128,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    Alt,
};

struct PointerInput {
    enum class Action { Down, Move, Up, Cancel };

    Action action = Action::Move;
    Vector2 position;
    /// The mouse is finger 0.
    int fingerId = 0;
};

struct WheelInput {
    /// In notches; y is positive away from the player.
    Vector2 delta;
};

struct KeyInput {
    Key key = Key::None;
    /// Down again without an up between is the keyboard's repeat.
    bool isDown = true;
};

struct TextInput {
    std::string text;
    /// An input method is still composing it: it replaces `Input::composition` and is not typed yet.
    bool isComposing = false;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

/// The state of pointers and keys, constant within a frame.
class Input {
public:
    /// The place in the input phase at which the queued events are taken in.
    static constexpr int FrameOrder = -1000;

    /// Queues an event for the next frame. The window and tests both come this way. A touch changes phase once a frame
    /// at most, so a tap pushed at once begins in one frame and ends in the next.
    static void Push(InputEvent event);
    /// Whether queued events still wait for a frame.
    static bool hasPendingEvents();

    /// In the order they began. A touch is still listed in the frame it ends. A touch that begins with Control held
    /// gets a second one, mirrored in the screen's centre, to pinch and twist with.
    static std::span<const Touch> touches();
    static int touchCount();
    static Touch GetTouch(int index);

    /// The first touch, or where the mouse hovers.
    static Vector2 pointerPosition();
    /// Whether the first touch began in this frame, is on the screen, or ended in this frame.
    static bool pointerPressed();
    static bool pointerHeld();
    static bool pointerReleased();

    static Vector2 wheel();
    /// By how many pixels two fingers moved apart in this frame; the wheel stands in.
    static float pinch();
    /// By how many degrees two fingers turned anticlockwise in this frame; the wheel with Shift stands in.
    static float twist();

    /// Whether any key is down, or went down in this frame.
    static bool anyKey();
    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);
    /// This frame's key presses, with repeats, for editing text.
    static std::span<const Key> keyStrokes();

    /// Lets the system deliver text, its input method's window beside `field` (screen pixels).
    static void StartTextInput(Rect field);
    static void StopTextInput();
    /// The field that takes text, if any.
    static std::optional<Rect> textInputField();
    /// What was typed in this frame, as UTF-8.
    static const std::string& typedText();
    static const std::string& composition();
};

} // namespace orvex
