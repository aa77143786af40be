/*
 * Opens real SDL windows on the offscreen driver, feeds them events and checks the input, the
 * pixels and the preferences that result. Events are queued with Send and take effect in the next
 * RunFrame, which returns false once the window is to close. The preferences outlive a window, so
 * the tests that open one clear them first. The sizes and places for a display are checked as
 * plain calculations, without a window.
 */
#include "platform/device/Window.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/io/Preferences.h"
#include "platform/render/Camera.h"
#include "tests/support/World.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace orvex {
namespace {

// SDL copies the event into its queue, so a temporary will do.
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
    // SDL counts y from the top and Input from the bottom: 600 - 100 = 500.
    EXPECT_TRUE(Input::pointerPosition() == Vector2(200, 500));
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));

    Color32 shown;
    // Reads from the window itself, at the corner farthest from the origin, which is red only if
    // the frame fills all of 1000 x 600.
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
    // The window made its context current, which gives the test the SDL window behind it.
    SDL_Window* shown = SDL_GL_GetCurrentWindow();
    SDL_SetWindowSize(shown, 1000, 600);
    ASSERT_TRUE(window.RunFrame());
    EXPECT_EQ(Screen::width(), 1000);
    EXPECT_EQ(Preferences::GetInt("Window.Width"), 1000);
    EXPECT_EQ(Preferences::GetInt("Window.Height"), 600);

    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}});
    ASSERT_TRUE(window.RunFrame());
    // The desktop kind consists of more than one bit, so the whole mask is compared; on the way
    // back the plain full-screen bit is enough.
    EXPECT_EQ(SDL_GetWindowFlags(shown) & SDL_WINDOW_FULLSCREEN_DESKTOP, Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
    EXPECT_EQ(Preferences::GetInt("Window.FullScreen"), 1);
    // The size of the full screen must not replace the one that the player chose.
    EXPECT_EQ(Preferences::GetInt("Window.Width"), 1000);

    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}});
    ASSERT_TRUE(window.RunFrame());
    EXPECT_EQ(SDL_GetWindowFlags(shown) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(Preferences::GetInt("Window.FullScreen"), 0);
    Preferences::DeleteAll();
}

/// On a full disk the window switches to full screen and closes as ever, and reports what it could not keep.
TEST(Window, GoesOnWhenTheDiskIsFull)
{
    World world;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Preferences::DeleteAll();
    // A write beyond the file size limit raises this signal, which would end the process. Ignored,
    // it lets the write fail with an error as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers only the soft limit. The hard one stays, so that the old limit can be set again.
    const rlimit full{0, limit.rlim_max};
    const List<std::string> errors = world.CaptureErrors([&] {
        // Lives inside the capture, so that the error from its closing is counted as well.
        Window window({.title = "Test"});
        setrlimit(RLIMIT_FSIZE, &full);
        Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}});
        EXPECT_TRUE(window.RunFrame());
        // The setting holds in memory although it could not be written.
        EXPECT_EQ(Preferences::GetInt("Window.FullScreen"), 1);
    });
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(errors.Count(), 2) << "full screen and closing";
    EXPECT_THAT(errors.First(), testing::StartsWith("keeping the window's place: "));
    Preferences::DeleteAll();
}

TEST(Window, OpensAtASizeThatFitsTheDisplay)
{
    struct Case {
        WindowSize wanted, usable, opened;
    };
    for (const auto& [wanted, usable, opened] : {
             // A window that is too large shrinks in its shape and is rounded: 1050 / 1280 of a
             // width of 720 is 590.6, so 591. Then 432 x 540 is the least, which turns 720 x 405
             // into 720 x 540, unless the display is smaller still, as 400 x 300 is.
             Case{{1280, 720}, {1920, 1050}, {1280, 720}},
             Case{{1280, 720}, {1280, 720}, {1280, 720}},
             // A smaller screen keeps the shape; a tall window stays as tall and narrow as it was left.
             Case{{1280, 720}, {1024, 600}, {1024, 576}},
             Case{{1280, 720}, {720, 1280}, {720, 540}},
             Case{{720, 1280}, {1920, 1050}, {591, 1050}},
             Case{{720, 1280}, {2560, 1400}, {720, 1280}},
             Case{{432, 768}, {1920, 1050}, {432, 768}},
             Case{{1900, 1000}, {1280, 720}, {1280, 674}},
             // Below the narrowest shape that is laid out, as far as the screen allows.
             Case{{300, 200}, {1920, 1050}, {432, 540}},
             Case{{432, 432}, {1920, 1050}, {432, 540}},
             Case{{1280, 720}, {400, 300}, {400, 300}},
         }) {
        EXPECT_EQ(Window::FitToDisplay(wanted, usable), opened)
            << wanted.width << " x " << wanted.height << " on " << usable.width << " x " << usable.height;
    }
}

TEST(Window, OpensForTheFirstTimeAtTwoThirdsOfALargeDisplay)
{
    struct Case {
        WindowSize usable, opened;
    };
    for (const auto& [usable, opened] : {
             // Two thirds of the height count, and the width follows at 16 to 9: 1400 gives 933.3,
             // and that 1659.3. A height of 1050 gives only 700, less than 720, so the window
             // opens at 1280 x 720.
             Case{{2560, 1400}, {1659, 933}},
             Case{{3840, 2100}, {2489, 1400}},
             // Two thirds of these are smaller than the design, which they hold whole or shrunk in its shape.
             Case{{1920, 1050}, {1280, 720}},
             Case{{1024, 740}, {1024, 576}},
             Case{{2560, 1040}, {1280, 720}},
         }) {
        EXPECT_EQ(Window::FirstSize(usable), opened) << usable.width << " x " << usable.height;
    }
}

/// The place is kept as the size is, and comes back where it still lies on a display.
TEST(Window, KeepsItsPlace)
{
    World world;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Preferences::DeleteAll();
    // Written before the window is made, which reads its place on opening.
    for (const auto& [key, value] :
         {std::pair("Window.Width", 600), {"Window.Height", 400}, {"Window.Left", 40}, {"Window.Top", 30}})
        Preferences::SetInt(key, value);
    {
        Window window({.title = "Test"});
        int left = 0;
        int top = 0;
        SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &left, &top);
        EXPECT_EQ(std::pair(left, top), std::pair(40, 30));
        // No frame runs after the move, so closing at the end of this block has to save the new
        // place.
        SDL_SetWindowPosition(SDL_GL_GetCurrentWindow(), 60, 50);
    }
    EXPECT_EQ(Preferences::GetInt("Window.Left"), 60);
    EXPECT_EQ(Preferences::GetInt("Window.Top"), 50);
    Preferences::DeleteAll();
}

TEST(Window, ComesBackWithinTheDisplayOnWhichItWasLeft)
{
    struct Case {
        WindowPlace kept, placed;
    };
    // Does not start at 0, so a place has to be measured from the display's corner: its right edge
    // is at 2020 and its bottom at 1050. A window of 600 x 400 thus fits no farther than 1420,
    // 650.
    const WindowPlace display{100, 0, 1920, 1050};
    for (const auto& [kept, placed] : {
             Case{{140, 30, 600, 400}, {140, 30, 600, 400}},
             // Its middle still on the display: moved in whole.
             Case{{1600, 800, 600, 400}, {1420, 650, 600, 400}},
             Case{{-100, -20, 600, 400}, {100, 0, 600, 400}},
             // Larger than the display: its corner at the display's.
             Case{{90, 10, 2400, 1200}, {100, 0, 2400, 1200}},
         }) {
        EXPECT_EQ(Window::KeepOnDisplay(kept, display), placed) << kept.left << ", " << kept.top;
    }
    // The second has its corner on the display but its middle at 2100, 1200, and the middle
    // decides. Such a place gives no result.
    for (const WindowPlace off : {WindowPlace{-5000, 30, 600, 400}, WindowPlace{1800, 1000, 600, 400}})
        EXPECT_FALSE(Window::KeepOnDisplay(off, display)) << off.left << ", " << off.top;
}

TEST(Window, SaysSoWhenThereIsNoDisplay)
{
    // Removes the chosen driver and the ways to an X or Wayland display; Wayland can find its
    // socket through the runtime folder alone.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    EXPECT_THAT([] { Window window({}); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no display")));
}

} // namespace
} // namespace orvex
