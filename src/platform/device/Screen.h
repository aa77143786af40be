#pragma once

#include "platform/runtime/Math.h"

namespace orvex {

/// The picture that the player sees, in pixels. It follows the window, and is 1280 x 720 without one.
class Screen {
public:
    static int width();
    static int height();
    static Vector2 size();
    /// Called by the window when the player resizes it, and by tests.
    static void Resize(int width, int height);

    /// Has the 3D scene drawn at this size and stretched over the screen. The size is kept as a share of the screen's,
    /// at most all of it. `width`, `height` and the UI keep the window's own pixels, so text stays sharp.
    static void SetResolution(int width, int height);
    static float resolutionScale();

    /// Whether the screen saver is held off.
    static bool keepAwake();
    static void keepAwake(bool value);
};

} // namespace orvex
