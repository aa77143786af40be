/*
 * Advances the engine's clocks once a frame and hands them out, mostly as floats, through Time.
 * BeginFrame adds the frame's length to the unscaled time, and its capped and scaled length to the
 * game time and to a backlog, from which each successful TakeFixedStep takes one step.
 */
#include "platform/scene/Time.h"

#include "platform/scene/FrameClock.h"

#include <algorithm>

namespace orvex {

// Initialised at compile time, so the initialisers of other statics can already read it.
constinit FrameClock frameClock;

void FrameClock::BeginFrame(float seconds)
{
    ++frameCount;
    unscaledDeltaTime = seconds;
    // The cap applies before the scale, and to game time alone.
    deltaTime = std::min(seconds, LongestFrame) * timeScale;
    unscaledTime += static_cast<double>(unscaledDeltaTime);
    time += static_cast<double>(deltaTime);
    fixedBacklog += static_cast<double>(deltaTime);
}

bool FrameClock::TakeFixedStep()
{
    // With a step of 0.02 and a backlog of 0.05, two calls succeed and the third fails, leaving
    // 0.01 for the next frame. The failing call also clears the flag, which returns deltaTime to
    // the frame's length.
    isInFixedStep = fixedBacklog >= static_cast<double>(fixedDeltaTime);
    if (isInFixedStep)
        fixedBacklog -= static_cast<double>(fixedDeltaTime);
    return isInFixedStep;
}

double FrameClock::realTime() const
{
    if (!frameStart)
        return unscaledTime;
    return unscaledTime + std::chrono::duration<double>(std::chrono::steady_clock::now() - *frameStart).count();
}

float Time::time()
{
    return static_cast<float>(frameClock.time);
}

float Time::deltaTime()
{
    return frameClock.isInFixedStep ? frameClock.fixedDeltaTime : frameClock.deltaTime;
}

float Time::unscaledTime()
{
    return static_cast<float>(frameClock.unscaledTime);
}

float Time::unscaledDeltaTime()
{
    return frameClock.unscaledDeltaTime;
}

float Time::realTime()
{
    return static_cast<float>(frameClock.realTime());
}

double Time::preciseUnscaledTime()
{
    return frameClock.unscaledTime;
}

float Time::timeScale()
{
    return frameClock.timeScale;
}

void Time::timeScale(float scale)
{
    // The limits keep the number of fixed steps in a frame finite, whatever a table asks for.
    constexpr float FastestScale = 100;
    // A negative or NaN scale fails the comparison and becomes 0; 250 becomes 100.
    frameClock.timeScale = scale > 0 ? std::min(scale, FastestScale) : 0;
}

float Time::fixedDeltaTime()
{
    return frameClock.fixedDeltaTime;
}

void Time::fixedDeltaTime(float seconds)
{
    constexpr float ShortestStep = 0.0001f;
    // A step of 0 would let TakeFixedStep succeed without end. NaN also ends up as the shortest
    // step.
    frameClock.fixedDeltaTime = seconds > ShortestStep ? seconds : ShortestStep;
}

int64_t Time::frameCount()
{
    return frameClock.frameCount;
}

} // namespace orvex
