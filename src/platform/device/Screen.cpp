/*
 * Holds the screen's size, the 3D scene's resolution scale and the keep-awake wish in one shared
 * state, which the shutdown step sets back to its defaults.
 */
#include "platform/device/Screen.h"

#include "platform/scene/Engine.h"

namespace orvex {
namespace {

constexpr float SmallestScale = 0.1f;

struct State {
    int width = 1280;
    int height = 720;
    float resolutionScale = 1;
    bool keepAwake = false;
} state;

const FrameStep shutdown(Phase::Shutdown, "screen", [] { state = {}; });

} // namespace

int Screen::width()
{
    return state.width;
}

int Screen::height()
{
    return state.height;
}

Vector2 Screen::size()
{
    return {float(state.width), float(state.height)};
}

void Screen::Resize(int width, int height)
{
    // At least one pixel each way, so that `SetResolution` never divides by zero.
    state.width = Math::Max(width, 1);
    state.height = Math::Max(height, 1);
}

void Screen::SetResolution(int width, int height)
{
    // The larger share wins: 960 x 360 on a 1280 x 720 screen gives 0.75, not 0.5.
    const float scale = Math::Max(float(width) / size().x, float(height) / size().y);
    state.resolutionScale = Math::Clamp(scale, SmallestScale, 1.0f);
}

float Screen::resolutionScale()
{
    return state.resolutionScale;
}

bool Screen::keepAwake()
{
    return state.keepAwake;
}

void Screen::keepAwake(bool value)
{
    state.keepAwake = value;
}

} // namespace orvex
