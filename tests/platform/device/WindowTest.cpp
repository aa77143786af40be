#include "platform/device/Window.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/io/Preferences.h"
#include "platform/render/Camera.h"
#include "tests/support/World.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

namespace orvex {
namespace {

void Send(SDL_Event event)
{
    SDL_PushEvent(&event);
}

TEST(Window, ShowsFramesAndPassesOnEventsUntilItIsClosed)
{
    World world;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Preferences::DeleteAll();
    Window window({.title = "Test", .width = 1000, .height = 600});
    Node::Create()->AddComponent<Camera>()->backgroundColor(Color::red);
    EXPECT_EQ(Screen::width(), 1000);

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 100}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    ASSERT_TRUE(window.RunFrame());
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_TRUE(Input::pointerPosition() == Vector2(200, 500));
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));

    Color32 shown;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(999, 599, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown);
    EXPECT_TRUE(shown == Color32(255, 0, 0));

    Send({.type = SDL_QUIT});
    EXPECT_FALSE(window.RunFrame());
}

/// The preferences keep the last size that the player chose and whether the window was full screen, the desktop's.
TEST(Window, KeepsItsSizeAndFullScreen)
{
    World world;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Preferences::DeleteAll();
    Window window({.title = "Test"});
    SDL_Window* shown = SDL_GL_GetCurrentWindow();
    SDL_SetWindowSize(shown, 1000, 600);
    ASSERT_TRUE(window.RunFrame());
    EXPECT_EQ(Screen::width(), 1000);
    EXPECT_EQ(Preferences::GetInt("Window.Width"), 1000);
    EXPECT_EQ(Preferences::GetInt("Window.Height"), 600);

    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}});
    ASSERT_TRUE(window.RunFrame());
    EXPECT_EQ(SDL_GetWindowFlags(shown) & SDL_WINDOW_FULLSCREEN_DESKTOP, Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
    EXPECT_EQ(Preferences::GetInt("Window.FullScreen"), 1);
    EXPECT_EQ(Preferences::GetInt("Window.Width"), 1000);

    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}});
    ASSERT_TRUE(window.RunFrame());
    EXPECT_EQ(SDL_GetWindowFlags(shown) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(Preferences::GetInt("Window.FullScreen"), 0);
    Preferences::DeleteAll();
}

TEST(Window, OpensAtASizeThatFitsTheDisplay)
{
    struct Case {
        WindowSize wanted, usable, opened;
    };
    for (const auto& [wanted, usable, opened] : {
             Case{{1280, 720}, {1920, 1050}, {1280, 720}},
             Case{{1280, 720}, {1280, 720}, {1280, 720}},
             // A smaller screen keeps the shape; a tall one gets the least height that reads.
             Case{{1280, 720}, {1024, 600}, {1024, 576}},
             Case{{1280, 720}, {720, 1280}, {720, 540}},
             Case{{1900, 1000}, {1280, 720}, {1280, 674}},
             Case{{700, 300}, {1920, 1050}, {960, 540}},
             Case{{1280, 720}, {800, 480}, {800, 480}},
         }) {
        EXPECT_EQ(Window::FitToDisplay(wanted, usable), opened)
            << wanted.width << " x " << wanted.height << " on " << usable.width << " x " << usable.height;
    }
}

TEST(Window, SaysSoWhenThereIsNoDisplay)
{
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    EXPECT_THAT([] { Window window({}); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no display")));
}

} // namespace
} // namespace orvex
