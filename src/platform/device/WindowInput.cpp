/*
 * Turns SDL's mouse, touch, key and text events into entries of `Input`'s queue. Positions first
 * become shares of the window and then screen pixels counted from the bottom left, so the mouse
 * and fingers agree on any display density. System finger ids are swapped for small ones that are
 * used again after a finger lifts.
 */
#include "platform/device/WindowInput.h"

#include "platform/device/Screen.h"

#include <SDL.h>

namespace orvex {
namespace {

using Action = PointerInput::Action;

// Several codes may share one key, so the left and right modifiers are not told apart.
constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift},   {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control},  {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},       {SDLK_SPACE, Key::Space},
};

Key KeyOf(SDL_Keycode code)
{
    // Letters map to capitals, whatever Shift does: SDLK_c is 'A' + 2, which is 'C'. Digits below
    // keep their code.
    if (code >= SDLK_a && code <= SDLK_z)
        return Key{'A' + code - SDLK_a};
    if (code >= SDLK_0 && code <= SDLK_9)
        return Key{code};
    const auto* named = std::ranges::find(NamedKeys, code, [](const auto& entry) { return entry.first; });
    return named != std::end(NamedKeys) ? named->second : Key::None;
}

/// From a share of the window, counted from its top left.
Vector2 ToScreen(Vector2 share)
{
    // The vertical axis is turned over: the share {0.25, 0.25} on a 1280 x 720 screen becomes
    // {320, 540}.
    return Vector2::Scale({share.x, 1 - share.y}, Screen::size());
}

void PushMouse(Action action, Uint32 device, int x, int y, Vector2 windowSize)
{
    // A finger also arrives disguised as the mouse.
    if (device != SDL_TOUCH_MOUSEID)
        Input::Push(PointerInput{action, ToScreen({float(x) / windowSize.x, float(y) / windowSize.y})});
}

} // namespace

void WindowInput::Translate(const SDL_Event& event, Vector2 windowSize)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        PushMouse(Action::Move, event.motion.which, event.motion.x, event.motion.y, windowSize);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons are dropped here.
        if (event.button.button == SDL_BUTTON_LEFT) {
            const Action action = event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up;
            PushMouse(action, event.button.which, event.button.x, event.button.y, windowSize);
        }
        break;
    case SDL_MOUSEWHEEL: Input::Push(WheelInput{{event.wheel.preciseX, event.wheel.preciseY}}); break;
    // SDL gives finger positions as shares of the window already, so `windowSize` plays no part.
    case SDL_FINGERDOWN: PushFinger(Action::Down, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}); break;
    case SDL_FINGERMOTION: PushFinger(Action::Move, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}); break;
    case SDL_FINGERUP: PushFinger(Action::Up, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeated key downs are passed on too; `Input` counts them as strokes but not as new
        // presses.
        if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None)
            Input::Push(KeyInput{key, event.type == SDL_KEYDOWN});
        break;
    case SDL_TEXTINPUT: Input::Push(TextInput{event.text.text}); break;
    case SDL_TEXTEDITING: Input::Push(TextInput{event.edit.text, true}); break;
    }
}

void WindowInput::PushFinger(Action action, int64_t systemId, Vector2 share)
{
    // A new finger takes the first empty slot, and the list grows only when there is none. With
    // fingers in slots 0 and 1, lifting the first empties slot 0; the next finger gets 0 while the
    // other keeps 1.
    if (action == Action::Down && !m_fingers.Contains(systemId)) {
        if (!m_fingers.Contains(std::nullopt))
            m_fingers.Add(std::nullopt);
        m_fingers[m_fingers.IndexOf(std::nullopt)] = systemId;
    }
    const int finger = m_fingers.IndexOf(systemId);
    // A move or lift of a finger whose press was never seen has no slot and is dropped.
    if (finger < 0)
        return;
    Input::Push(PointerInput{action, ToScreen(share), finger});
    // The slot is emptied, not removed, as removal would shift the ids of the fingers still down.
    if (action == Action::Up)
        m_fingers[finger].reset();
}

} // namespace orvex
