#include "platform/device/Window.h"

#include "platform/device/Screen.h"
#include "platform/device/WindowInput.h"
#include "platform/render/Quality.h"
#include "platform/render/gl/Compositor.h"
#include "platform/scene/Engine.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace orvex {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int MinWidth = 640;
constexpr int MinHeight = 360;
/// Enough to keep the connections alive while nothing is seen.
constexpr int MinimisedFrameRate = 10;

SDL_Window* s_window = nullptr;

bool HasFlag(Uint32 flag)
{
    return (SDL_GetWindowFlags(s_window) & flag) != 0;
}

Vector2 WindowSize()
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
    const float scale = WindowSize().x / Screen::size().x;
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
        SDL_SetWindowFullscreen(s_window, HasFlag(SDL_WINDOW_FULLSCREEN) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    else
        input.Translate(event, WindowSize());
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
    SDL_SetWindowMinimumSize(s_window, MinWidth, MinHeight);
    if (options.fullScreen)
        SDL_SetWindowFullscreen(s_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_StopTextInput();
    FollowWindowSize();
}

Window::~Window()
{
    // The context lives in the window, and assets may still have to release what they keep there.
    SDL_HideWindow(std::exchange(s_window, nullptr));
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
