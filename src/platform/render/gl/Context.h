#pragma once

#include <string>

struct SDL_Window;

/// The OpenGL ES 3 back end. Nothing outside the renderer and the window includes it.
namespace orvex::gl {

/// The one graphics context, which lasts as long as the process and belongs to the main thread.
class Context {
public:
    /// Starts the context in a window on the display. Raises an error when that cannot be done.
    static SDL_Window* OpenOnDisplay(const std::string& title, int width, int height);
    /// Starts it without a display, unless it is running.
    static void Ensure();

    static bool isRunning();
    /// Whether the processor does the drawing.
    static bool isSoftware();
};

} // namespace orvex::gl
