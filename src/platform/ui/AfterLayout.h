#pragma once

#include "platform/runtime/Event.h"

namespace orvex {

/// The frame's step after its layout. What fits itself to where the layout has put things, as a scroll view's bar
/// and its edges' marks, or a picture framed between panels, listens to `onLaidOut` (added in `OnEnable`, removed in
/// `OnDisable`) rather than fitting itself in its late update, which reads the layout of the frame before: so the
/// first frame after a live resize is drawn as settled as the next one. What the listeners change is laid out again
/// before anything is drawn.
struct AfterLayout {
    /// The step's order in the layout phase: after the canvases' own layout, and after a step that moves whole screens
    /// once it knows their sizes, which takes an order below this one.
    static constexpr int StepOrder = 100;

    /// Raised in each frame once every canvas is laid out at the window's shape, before `onLaidOut`, for what changes
    /// the sizes that the fitters of `onLaidOut` read, as a block taken out of its column to be drawn larger: what its
    /// listeners change is laid out before those fitters run.
    static inline Event<> onLaidOutFirst;
    /// Raised in each frame once every canvas is laid out at the window's shape.
    static inline Event<> onLaidOut;
};

} // namespace orvex
