#pragma once

#include <memory>
#include <string>

namespace orvex {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
};

/// The game's resizable window. It feeds `Input` and `Screen`, pauses the application while it is minimised, and shows
/// every frame. F11 switches to full screen and back.
class Window {
public:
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
