#pragma once

#include "platform/runtime/Callback.h"

#include <functional>
#include <string>
#include <string_view>

namespace orvex {

/// The places in a frame where the engine's systems run. The whole order is:
///
///     posted calls, Input, fixed steps (fixed updates, Physics), updates, routines, timers, Navigation, Animation,
///     late updates, Effects, Layout, Draw, end-of-frame routines, destruction, scene changes
enum class Phase {
    Input,
    Physics,
    Navigation,
    Animation,
    Effects,
    Layout,
    Draw,
    /// Not part of a frame: after `Engine::Shutdown` has destroyed every node.
    Shutdown,
};

/// A static one of these makes a system run in a phase, inside the error boundary; lower orders first:
///
///     const FrameStep step(Phase::Animation, "animation", &AdvanceAnimators);
struct FrameStep {
    FrameStep(Phase phase, const char* name, void (*run)(), int order = 0);
};

/// The frame loop. Main thread only, except `Post`.
namespace Engine {

/// Runs a frame as long as the real time since the last one.
void RunFrame();
/// Runs a frame of this length, and leaves the real-time clock to the caller: the same calls give the same run.
void RunFrame(float seconds);
bool isInFrame();

/// Runs `call` on the main thread at the start of the next frame. Safe on any thread.
void Post(Callback<> call);

/// Tells every created component of an active node.
void SetPaused(bool isPaused);

/// Asks whoever runs the frames to stop; `cause` says who asked, for the quit's trace.
void RequestQuit(std::string_view cause = "the game");
bool isQuitRequested();
/// Who asked for the quit: the signal's name, or what was given to `RequestQuit`; empty while none has.
std::string quitCause();
/// From now on SIGTERM and SIGINT ask for the quit as a closed window does, so that the game saves what a close saves
/// and exits as it would then. A second one ends the process at once.
void QuitOnSignals();

/// Where the steps of a quit are written as they end, each with the milliseconds since the quit was asked for. None
/// by default; a step that nobody traces costs nothing.
using QuitTracer = std::function<void(std::string_view step, double milliseconds)>;
void TraceQuitTo(QuitTracer tracer);
void TraceQuit(std::string_view step);
/// A step of the shutdown that takes longer than this is traced by its name.
inline constexpr double SlowShutdownStepMilliseconds = 10;

/// Sends `OnApplicationQuit`, destroys every node, and puts the clocks back to their start.
void Shutdown();

} // namespace Engine

} // namespace orvex
