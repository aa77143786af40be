#include "platform/device/Window.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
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
    Window window({.title = "Test", .width = 800, .height = 400});
    Node::Create()->AddComponent<Camera>()->backgroundColor(Color::red);
    EXPECT_EQ(Screen::width(), 800);

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 100}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    ASSERT_TRUE(window.RunFrame());
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_TRUE(Input::pointerPosition() == Vector2(200, 300));
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));

    Color32 shown;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(799, 399, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown);
    EXPECT_TRUE(shown == Color32(255, 0, 0));

    Send({.type = SDL_QUIT});
    EXPECT_FALSE(window.RunFrame());
}

TEST(Window, SaysSoWhenThereIsNoDisplay)
{
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    EXPECT_THAT([] { Window window({}); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no display")));
}

} // namespace
} // namespace orvex
