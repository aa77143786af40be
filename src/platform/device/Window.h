#pragma once

#include <memory>
#include <string>

namespace orvex {

struct WindowOptions {
    std::string title;
    /// Unless the player left the window at another size and state, which the preferences keep.
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
};

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// The game's resizable window. It opens at a size that fits the display, feeds `Input` and `Screen`, pauses the
/// application while it is minimised, and shows every frame. F11 switches to the desktop's full screen and back. The
/// preferences keep the last size and whether it was full screen.
class Window {
public:
    /// The least size at which the whole design is shown at the readable scale.
    static constexpr WindowSize LeastReadable{960, 540};

    /// `wanted` shrunk in its own shape to fit into `usable`, then grown, as far as `usable` allows, to
    /// `LeastReadable`.
    static WindowSize FitToDisplay(WindowSize wanted, WindowSize usable);

    /// Raises an error that says why when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    static bool isOpen();

    /// Runs frames on the real clock until the player closes the window or the game quits.
    void Run();
    /// One turn of `Run`; false when it is time to stop.
    bool RunFrame();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace orvex
