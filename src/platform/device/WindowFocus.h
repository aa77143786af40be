#pragma once

#include "platform/runtime/Event.h"

namespace orvex {

/// The keyboard's focus of the game's window, which another window can take while this one stays in sight.
class WindowFocus {
public:
    using FocusChanged = Event<bool>;

    /// Raised with true when the window gains the focus, with false when it loses it. The window raises it, and tests.
    static inline FocusChanged onChanged;
};

} // namespace orvex
