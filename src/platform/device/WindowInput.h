#pragma once

#include "platform/input/Input.h"
#include "platform/runtime/List.h"

union SDL_Event;

namespace orvex {

/// Turns the window system's events into `Input`'s.
class WindowInput {
public:
    /// `windowSize` is in the window system's units, which on a dense display are larger than pixels.
    void Translate(const SDL_Event& event, Vector2 windowSize);

private:
    void PushFinger(PointerInput::Action action, int64_t systemId, Vector2 share);

    /// The system's id of the finger that has each of our small ids.
    List<std::optional<int64_t>> m_fingers;
};

} // namespace orvex
