#include "platform/device/Window.h"

#include "platform/device/Screen.h"
#include "platform/device/WindowInput.h"
#include "platform/io/Preferences.h"
#include "platform/render/Quality.h"
#include "platform/render/gl/Compositor.h"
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
constexpr auto FullScreenKey = "Window.FullScreen";
/// Enough to keep the connections alive while nothing is seen.
constexpr int MinimisedFrameRate = 10;

SDL_Window* s_window = nullptr;

bool HasFlag(Uint32 flag)
{
    return (SDL_GetWindowFlags(s_window) & flag) != 0;
}

/// What the desktop leaves to windows on the display that holds this one, less its frame where that is known.
WindowSize UsableArea()
{
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(s_window), 0), &usable) != 0)
        return {};
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    SDL_GetWindowBordersSize(s_window, &top, &left, &bottom, &right);
    return {usable.w - left - right, usable.h - top - bottom};
}

/// The size that the player left the window at, or else the one asked for.
WindowSize WantedSize(const WindowOptions& options)
{
    const WindowSize kept{Preferences::GetInt(WidthKey), Preferences::GetInt(HeightKey)};
    return kept.width > 0 && kept.height > 0 ? kept : WindowSize{options.width, options.height};
}

void PlaceOnDisplay(const WindowOptions& options)
{
    const WindowSize usable = UsableArea();
    if (usable.width <= 0 || usable.height <= 0)
        return;
    const WindowSize size = Window::FitToDisplay(WantedSize(options), usable);
    SDL_SetWindowMinimumSize(s_window, std::min(Window::LeastReadable.width, usable.width),
                             std::min(Window::LeastReadable.height, usable.height));
    SDL_SetWindowSize(s_window, size.width, size.height);
    SDL_SetWindowPosition(s_window, SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(s_window), 0)),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(s_window), 0)));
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

/// Only a window in neither full screen nor minimised or maximised state has a size of the player's choosing.
void KeepSize()
{
    if (IsFullScreen() || HasFlag(SDL_WINDOW_MINIMIZED) || HasFlag(SDL_WINDOW_MAXIMIZED))
        return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(s_window, &width, &height);
    Preferences::SetInt(WidthKey, width);
    Preferences::SetInt(HeightKey, height);
}

void SwitchFullScreen()
{
    KeepSize();
    const bool becomesFull = !IsFullScreen();
    SetFullScreen(becomesFull);
    Preferences::SetInt(FullScreenKey, becomesFull ? 1 : 0);
    Preferences::Save();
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
        Engine::RequestQuit();
    else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        SwitchFullScreen();
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        KeepSize();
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
    s_window = gl::Context::OpenOnDisplay(options.title, options.width, options.height);
    PlaceOnDisplay(options);
    if (Preferences::GetInt(FullScreenKey, options.fullScreen ? 1 : 0) != 0)
        SetFullScreen(true);
    SDL_StopTextInput();
    FollowWindowSize();
}

Window::~Window()
{
    KeepSize();
    Preferences::Save();
    s_coveredFrom.reset();
    // The context lives in the window, and assets may still have to release what they keep there.
    SDL_HideWindow(std::exchange(s_window, nullptr));
}

WindowSize Window::FitToDisplay(WindowSize wanted, WindowSize usable)
{
    const WindowSize least{std::min(LeastReadable.width, usable.width), std::min(LeastReadable.height, usable.height)};
    const double shrink =
        std::min({1.0, double(usable.width) / double(wanted.width), double(usable.height) / double(wanted.height)});
    return {std::clamp(int(std::lround(double(wanted.width) * shrink)), least.width, usable.width),
            std::clamp(int(std::lround(double(wanted.height) * shrink)), least.height, usable.height)};
}

bool Window::isOpen()
{
    return s_window != nullptr;
}

void Window::Run()
{
    while (RunFrame()) {
    }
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
