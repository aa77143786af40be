#include "platform/device/Window.h"

#include "platform/device/Screen.h"
#include "platform/device/WindowFocus.h"
#include "platform/device/WindowInput.h"
#include "platform/io/Preferences.h"
#include "platform/render/Quality.h"
#include "platform/render/gl/Compositor.h"
#include "platform/runtime/Error.h"
#include "platform/scene/Engine.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

namespace orvex {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto WidthKey = "Window.Width";
constexpr auto HeightKey = "Window.Height";
constexpr auto LeftKey = "Window.Left";
constexpr auto TopKey = "Window.Top";
constexpr auto MaximisedKey = "Window.Maximised";
constexpr auto FullScreenKey = "Window.FullScreen";
/// Enough to keep the connections alive while nothing is seen.
constexpr int MinimisedFrameRate = 10;

SDL_Window* s_window = nullptr;

bool HasFlag(Uint32 flag)
{
    return (SDL_GetWindowFlags(s_window) & flag) != 0;
}

int DisplayIndex()
{
    return std::max(SDL_GetWindowDisplayIndex(s_window), 0);
}

struct Frame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// The window manager's frame around the window, where one is known.
Frame BordersOf()
{
    Frame frame;
    SDL_GetWindowBordersSize(s_window, &frame.top, &frame.left, &frame.bottom, &frame.right);
    return frame;
}

/// What the desktop leaves to windows on that display, less the window's frame.
std::optional<SDL_Rect> UsableBounds(int display)
{
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return std::nullopt;
    const Frame frame = BordersOf();
    return SDL_Rect{usable.x + frame.left, usable.y + frame.top, usable.w - frame.left - frame.right,
                    usable.h - frame.top - frame.bottom};
}

/// The size that the player left the window at, or else the one asked for, or else none.
std::optional<WindowSize> WantedSize(const WindowOptions& options)
{
    const WindowSize kept{Preferences::GetInt(WidthKey), Preferences::GetInt(HeightKey)};
    if (kept.width > 0 && kept.height > 0)
        return kept;
    if (options.width > 0 && options.height > 0)
        return WindowSize{options.width, options.height};
    return std::nullopt;
}

/// Where the player left the window, when that place still lies on a display: the window is kept within it.
std::optional<SDL_Point> KeptPlace(WindowSize size)
{
    if (!Preferences::HasKey(LeftKey) || !Preferences::HasKey(TopKey))
        return std::nullopt;
    const WindowPlace kept{Preferences::GetInt(LeftKey), Preferences::GetInt(TopKey), size.width, size.height};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        const std::optional<SDL_Rect> usable = UsableBounds(display);
        if (!usable)
            continue;
        if (const auto placed = Window::KeepOnDisplay(kept, {usable->x, usable->y, usable->w, usable->h}))
            return SDL_Point{placed->left, placed->top};
    }
    return std::nullopt;
}

void PlaceOnDisplay(const WindowOptions& options)
{
    const std::optional<SDL_Rect> usable = UsableBounds(DisplayIndex());
    if (!usable)
        return;
    const WindowSize area{usable->w, usable->h};
    const std::optional<WindowSize> wanted = WantedSize(options);
    const WindowSize size = wanted ? Window::FitToDisplay(*wanted, area) : Window::FirstSize(area);
    SDL_SetWindowMinimumSize(s_window, std::min(Window::Least.width, area.width),
                             std::min(Window::Least.height, area.height));
    SDL_SetWindowSize(s_window, size.width, size.height);
    if (const std::optional<SDL_Point> kept = KeptPlace(size)) {
        SDL_SetWindowPosition(s_window, kept->x, kept->y);
    } else {
        SDL_SetWindowPosition(s_window, SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayIndex()),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayIndex()));
    }
}

/// Where the window stood before it covered the display by itself, while it does.
std::optional<SDL_Rect> s_coveredFrom;

/// Whether a window manager runs that takes a request for the desktop's full screen. Without one, as on a bare X
/// server, the request changes what the window is told and not what it is.
bool HasWindowManager()
{
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(s_window, &system) || system.subsystem != SDL_SYSWM_X11)
        return true;
    ::Display* display = system.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    const bool isSet = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                          &type, &format, &count, &left, &value) == Success &&
                       count > 0;
    if (value)
        XFree(value);
    return isSet;
}

bool IsFullScreen()
{
    return HasFlag(SDL_WINDOW_FULLSCREEN) || s_coveredFrom.has_value();
}

/// What the desktop's full screen does, done by the window itself where nothing else would: without a window manager
/// there is no frame either, so the whole display is the window's.
void CoverDisplay(bool covers)
{
    if (covers) {
        SDL_Rect from{};
        SDL_GetWindowPosition(s_window, &from.x, &from.y);
        SDL_GetWindowSize(s_window, &from.w, &from.h);
        SDL_Rect display{};
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(s_window), 0), &display);
        s_coveredFrom = from;
        SDL_SetWindowPosition(s_window, display.x, display.y);
        SDL_SetWindowSize(s_window, display.w, display.h);
    } else if (const std::optional<SDL_Rect> from = std::exchange(s_coveredFrom, std::nullopt)) {
        SDL_SetWindowSize(s_window, from->w, from->h);
        SDL_SetWindowPosition(s_window, from->x, from->y);
    }
}

void SetFullScreen(bool isFull)
{
    if (HasWindowManager())
        SDL_SetWindowFullscreen(s_window, isFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    else
        CoverDisplay(isFull);
}

/// Whether the window was maximised when it went to full screen, and so is again when it comes back.
bool s_maximisedBefore = false;

/// A full disk loses the window's place with a report, where it raised out of the frame or out of the destructor.
void SavePlace()
{
    Guard("keeping the window's place", &Preferences::Save);
}

/// Only a window in neither full screen nor minimised or maximised state has a size and place of the player's
/// choosing; a maximised one keeps them from before.
void KeepPlace()
{
    if (IsFullScreen() || HasFlag(SDL_WINDOW_MINIMIZED))
        return;
    const bool isMaximised = HasFlag(SDL_WINDOW_MAXIMIZED);
    Preferences::SetInt(MaximisedKey, isMaximised ? 1 : 0);
    if (isMaximised)
        return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(s_window, &width, &height);
    Preferences::SetInt(WidthKey, width);
    Preferences::SetInt(HeightKey, height);
    // The frame's corner: a window that is placed before its frame is known is placed by that corner.
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(s_window, &left, &top);
    const Frame frame = BordersOf();
    Preferences::SetInt(LeftKey, left - frame.left);
    Preferences::SetInt(TopKey, top - frame.top);
}

void SwitchFullScreen()
{
    KeepPlace();
    const bool becomesFull = !IsFullScreen();
    if (becomesFull)
        s_maximisedBefore = HasFlag(SDL_WINDOW_MAXIMIZED);
    SetFullScreen(becomesFull);
    if (!becomesFull && std::exchange(s_maximisedBefore, false))
        SDL_MaximizeWindow(s_window);
    Preferences::SetInt(FullScreenKey, becomesFull ? 1 : 0);
    SavePlace();
}

Vector2 WindowExtent()
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(s_window, &width, &height);
    return {float(width), float(height)};
}

void FollowWindowSize()
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(s_window, &width, &height);
    Screen::Resize(width, height);
}

void ShowFrame()
{
    if (!s_window || HasFlag(SDL_WINDOW_MINIMIZED))
        return;
    gl::Compositor::instance().DrawFrame(gl::Compositor::ShouldMultisample(false)).CopyToWindow();
    SDL_GL_SwapWindow(s_window);
}

void ShowTextField(const std::optional<Rect>& field)
{
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    const float scale = WindowExtent().x / Screen::size().x;
    const auto toWindow = [&](float pixels) { return Math::RoundToInt(pixels * scale); };
    const SDL_Rect place{toWindow(field->x), toWindow(Screen::size().y - field->yMax()), toWindow(field->width),
                         toWindow(field->height)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

const FrameStep step(Phase::Draw, "drawing", &ShowFrame);

} // namespace

struct Window::State {
    void Handle(const SDL_Event& event);
    /// Passes on what the game has asked of the window since the last frame.
    void ApplySettings();
    void WaitForNextFrame();

    WindowInput input;
    std::optional<bool> vSync;
    std::optional<Rect> textField;
    bool isPaused = false;
    Clock::time_point nextFrame = Clock::now();
};

void Window::State::Handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        Engine::RequestQuit("the window's close");
    else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        SwitchFullScreen();
    else if (event.type == SDL_WINDOWEVENT &&
             (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_MOVED ||
              event.window.event == SDL_WINDOWEVENT_MAXIMIZED || event.window.event == SDL_WINDOWEVENT_RESTORED))
        KeepPlace();
    else if (event.type == SDL_WINDOWEVENT &&
             (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
        WindowFocus::onChanged.Raise(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    else
        input.Translate(event, WindowExtent());
}

void Window::State::ApplySettings()
{
    if (std::exchange(vSync, Quality::vSync()) != Quality::vSync())
        SDL_GL_SetSwapInterval(Quality::vSync() ? 1 : 0);
    if (std::exchange(textField, Input::textInputField()) != Input::textInputField())
        ShowTextField(textField);
    if (Screen::keepAwake())
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::State::WaitForNextFrame()
{
    const int rate = isPaused ? MinimisedFrameRate : Quality::targetFrameRate();
    if (rate <= 0)
        return;
    // A late frame is not made up for by hurrying the next ones.
    nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

Window::Window(const WindowOptions& options) : m_state(std::make_unique<State>())
{
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool isSized = options.width > 0 && options.height > 0;
    s_window = gl::Context::OpenOnDisplay(options.title, isSized ? options.width : Design.width,
                                          isSized ? options.height : Design.height);
    PlaceOnDisplay(options);
    const bool wasMaximised = Preferences::GetInt(MaximisedKey) != 0;
    if (Preferences::GetInt(FullScreenKey, options.fullScreen ? 1 : 0) != 0) {
        s_maximisedBefore = wasMaximised;
        SetFullScreen(true);
    } else if (wasMaximised) {
        SDL_MaximizeWindow(s_window);
    }
    SDL_StopTextInput();
    FollowWindowSize();
}

Window::~Window()
{
    KeepPlace();
    SavePlace();
    s_coveredFrom.reset();
    s_maximisedBefore = false;
    // The context lives in the window, and assets may still have to release what they keep there.
    SDL_HideWindow(std::exchange(s_window, nullptr));
}

WindowSize Window::FitToDisplay(WindowSize wanted, WindowSize usable)
{
    const WindowSize least{std::min(Least.width, usable.width), std::min(Least.height, usable.height)};
    const double shrink =
        std::min({1.0, double(usable.width) / double(wanted.width), double(usable.height) / double(wanted.height)});
    return {std::clamp(int(std::lround(double(wanted.width) * shrink)), least.width, usable.width),
            std::clamp(int(std::lround(double(wanted.height) * shrink)), least.height, usable.height)};
}

WindowSize Window::FirstSize(WindowSize usable)
{
    const double grow = std::max(1.0, FirstShare * std::min(double(usable.width) / double(Design.width),
                                                            double(usable.height) / double(Design.height)));
    return FitToDisplay({int(std::lround(Design.width * grow)), int(std::lround(Design.height * grow))}, usable);
}

std::optional<WindowPlace> Window::KeepOnDisplay(WindowPlace kept, WindowPlace display)
{
    const int middleX = kept.left + kept.width / 2;
    const int middleY = kept.top + kept.height / 2;
    if (middleX < display.left || middleX >= display.left + display.width || middleY < display.top ||
        middleY >= display.top + display.height)
        return std::nullopt;
    const auto within = [](int corner, int start, int room, int extent) {
        return std::clamp(corner, start, std::max(start, start + room - extent));
    };
    return WindowPlace{within(kept.left, display.left, display.width, kept.width),
                       within(kept.top, display.top, display.height, kept.height), kept.width, kept.height};
}

bool Window::isOpen()
{
    return s_window != nullptr;
}

void Window::Run()
{
    while (RunFrame()) {
    }
    Engine::TraceQuit("the frames stopped, as " + Engine::quitCause() + " asked");
}

bool Window::RunFrame()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        m_state->Handle(event);
    if (Engine::isQuitRequested())
        return false;

    FollowWindowSize();
    if (const bool isMinimised = HasFlag(SDL_WINDOW_MINIMIZED); isMinimised != m_state->isPaused)
        Engine::SetPaused(m_state->isPaused = isMinimised);

    Engine::RunFrame();
    m_state->ApplySettings();
    m_state->WaitForNextFrame();
    return !Engine::isQuitRequested();
}

} // namespace orvex
