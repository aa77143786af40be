#pragma once

#include <memory>
#include <optional>
#include <string>

namespace orvex {

struct WindowOptions {
    std::string title;
    /// The size asked for; 0 leaves it to the display. The preferences' size, place and state, where the player left
    /// the window, come first.
    int width = 0;
    int height = 0;
    bool fullScreen = false;
};

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// A window's rectangle on the desktop, or a display's.
struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlace&) const = default;
};

/// The game's resizable window. It opens at a size that fits the display, feeds `Input` and `Screen`, pauses the
/// application while it is minimised, and shows every frame. F11 switches to the desktop's full screen and back, to
/// the size and state from before. The preferences keep the last size, place, and whether it was maximised or full
/// screen.
class Window {
public:
    /// The least size that the interface is laid out for: a narrow phone's width, at the readable scale. Below 540
    /// pixels high the canvas, never lower than 720 units, is drawn under that scale, and the design's smallest texts
    /// (12 units) under 9 pixels.
    static constexpr WindowSize Least{432, 540};
    /// The design's shape, which a first window takes.
    static constexpr WindowSize Design{1280, 720};
    /// The share of the display's usable width and height that a first window takes at most.
    static constexpr double FirstShare = 2.0 / 3;

    /// `wanted` shrunk in its own shape to fit into `usable`, and no smaller than `Least` where `usable` allows.
    static WindowSize FitToDisplay(WindowSize wanted, WindowSize usable);
    /// The size of a window opened for the first time: the design's shape grown to `FirstShare` of `usable`, never
    /// below the design's own size unless `usable` is smaller.
    static WindowSize FirstSize(WindowSize usable);
    /// `kept` moved within `display` as far as it fits, when its middle lies on that display; else nothing.
    static std::optional<WindowPlace> KeepOnDisplay(WindowPlace kept, WindowPlace display);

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
