/*
 * Starts SDL's video system and an OpenGL ES 3.0 context, either in a visible window or in a
 * hidden one for drawing without a display. Both ways lead through Start, which sets the shared
 * flags. OpenOnDisplay must come before anything that calls Ensure, since a running context is not
 * replaced.
 */
#include "platform/render/gl/Context.h"

#include "platform/runtime/Error.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace orvex::gl {
namespace {

bool s_isRunning = false;
bool s_isSoftware = false;

[[noreturn]] void FailWithReason(const std::string& what)
{
    Fail(what + ": " + SDL_GetError());
}

/// SDL falls back on a driver that shows nothing, which is only right when it was asked for.
bool FellBackOnInvisibleDriver()
{
    // Ensure sets the hint itself, so its own offscreen start is not mistaken for a fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Window* Start(const std::string& title, int width, int height, Uint32 flags)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        FailWithReason("There is no display to open the window on");
    if (FellBackOnInvisibleDriver())
        Fail("There is no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY leads to one");

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Cameras draw into the compositor's own targets, so the window asks for no depth bits.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | flags);
    if (!window)
        FailWithReason("The window cannot be opened");
    if (!SDL_GL_CreateContext(window))
        FailWithReason("OpenGL ES 3.0 is not available");

    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are Mesa's software rasterizers; their names are followed by further details, hence
    // the comparison of the beginning alone.
    s_isSoftware = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
    s_isRunning = true;
    // Static assets die after the driver has shut down, and must not call it then.
    std::atexit([] { s_isRunning = false; });

    // Rows are read as tightly packed. With the default of 4, a row of three RGB pixels would be
    // taken to fill 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    return window;
}

} // namespace

SDL_Window* Context::OpenOnDisplay(const std::string& title, int width, int height)
{
    if (s_isRunning)
        Fail("The window must be opened before anything is drawn, and only once");
    return Start(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void Context::Ensure()
{
    if (s_isRunning)
        return;
    // The override outranks the environment variable, and must be set before Start initializes
    // video.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Start("", 1, 1, SDL_WINDOW_HIDDEN);
}

bool Context::isRunning()
{
    return s_isRunning;
}

bool Context::isSoftware()
{
    return s_isSoftware;
}

} // namespace orvex::gl
