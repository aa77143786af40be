#include "platform/scene/Engine.h"

#include "platform/io/BackgroundWork.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Destruction.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/RunningRoutine.h"
#include "platform/scene/SceneChanges.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Timers.h"
#include "platform/scene/Updates.h"

#include <algorithm>
#include <csignal>
#include <ctime>
#include <mutex>
#include <tuple>

namespace orvex {

namespace {

struct Step {
    Phase phase;
    int order;
    std::string_view name;
    void (*run)();
};

std::vector<Step>& Steps()
{
    static std::vector<Step> steps;
    return steps;
}

/// Never destroyed, since a worker may still post while the program exits.
struct Mailbox {
    std::mutex mutex;
    std::vector<Callback<>> calls;
};

Mailbox& TheMailbox()
{
    static auto& mailbox = *new Mailbox;
    return mailbox;
}

bool isFrameRunning = false;
std::atomic<bool> hasQuitRequest = false;
// These three are set from a signal handler, where only a lock-free atomic may be touched.
std::atomic<int> quitSignal = 0;
std::atomic<int64_t> quitAskedAt = 0;
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free &&
              std::atomic<int64_t>::is_always_lock_free);
std::string quitCauseText;
Engine::QuitTracer quitTracer;

/// Of the monotonic clock, which a signal handler may read.
int64_t NanosecondsNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

double MillisecondsSince(int64_t nanoseconds)
{
    return static_cast<double>(NanosecondsNow() - nanoseconds) / 1e6;
}

extern "C" void RequestQuitOnSignal(int signal)
{
    if (hasQuitRequest)
        return;
    quitSignal = signal;
    quitAskedAt = NanosecondsNow();
    hasQuitRequest = true;
}

void RunPhase(Phase phase)
{
    for (const Step& step : Steps()) {
        if (step.phase == phase)
            Guard(step.name, step.run);
    }
}

/// The shutdown's steps, each that is slow named in the quit's trace.
void RunShutdownSteps()
{
    for (const Step& step : Steps()) {
        if (step.phase != Phase::Shutdown)
            continue;
        const int64_t start = NanosecondsNow();
        Guard(step.name, step.run);
        if (const double took = MillisecondsSince(start); took > Engine::SlowShutdownStepMilliseconds)
            Engine::TraceQuit(Concat("the shutdown step \"", step.name, "\" took ", static_cast<int>(took), " ms"));
    }
}

std::vector<Callback<>> TakePostedCalls()
{
    const std::lock_guard lock(TheMailbox().mutex);
    return std::exchange(TheMailbox().calls, {});
}

void RunPostedCalls()
{
    for (const Callback<>& call : TakePostedCalls()) {
        if (call)
            Guard({call.owner().object, "posted call"}, call);
    }
}

void RunFixedSteps()
{
    while (frameClock.TakeFixedStep()) {
        Updates::RunFixedUpdates();
        RunPhase(Phase::Physics);
        RunningRoutine::ResumeDue(RunningRoutine::Pass::FixedStep);
    }
}

void RunWholeFrame(float seconds)
{
    if (std::exchange(isFrameRunning, true))
        Fail("A frame cannot be run from inside a frame");
    frameClock.BeginFrame(seconds);
    BackgroundWork::BeginFrame();

    Updates::RunStarts();
    RunPostedCalls();
    RunPhase(Phase::Input);
    RunFixedSteps();
    Updates::RunUpdates();
    Updates::RunStarts();
    RunningRoutine::ResumeDue(RunningRoutine::Pass::Frame);
    Timers::RunDue();
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);
    Updates::RunLateUpdates();
    Updates::RunStarts();
    RunPhase(Phase::Effects);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Draw);
    RunningRoutine::ResumeDue(RunningRoutine::Pass::EndOfFrame);
    // For the timers without a delay that were started after the first pass.
    Timers::RunDue();
    DestroyPending();
    AdvanceSceneChanges();

    isFrameRunning = false;
}

template <class Hook>
void TellAllComponents(const char* hookName, const Hook& hook)
{
    for (const auto& component : SceneManager::FindComponents<Component>()) {
        if (component)
            Guard({component.get(), hookName}, [&] { hook(*component); });
    }
}

} // namespace

FrameStep::FrameStep(Phase phase, const char* name, void (*run)(), int order)
{
    // The name settles ties, so that the order does not depend on how the program was linked.
    Steps().push_back({phase, order, name, run});
    std::ranges::sort(Steps(), {}, [](const Step& step) { return std::tie(step.order, step.name); });
}

void Engine::RunFrame()
{
    const auto now = std::chrono::steady_clock::now();
    const auto elapsed = now - std::exchange(frameClock.frameStart, now).value_or(now);
    RunWholeFrame(std::chrono::duration<float>(elapsed).count());
}

void Engine::RunFrame(float seconds)
{
    frameClock.frameStart.reset();
    RunWholeFrame(seconds);
}

bool Engine::isInFrame()
{
    return isFrameRunning;
}

void Engine::Post(Callback<> call)
{
    const std::lock_guard lock(TheMailbox().mutex);
    TheMailbox().calls.push_back(std::move(call));
}

void Engine::SetPaused(bool isPaused)
{
    TellAllComponents("OnApplicationPause", [&](Component& component) { component.OnApplicationPause(isPaused); });
}

void Engine::RequestQuit(std::string_view cause)
{
    if (!hasQuitRequest) {
        quitCauseText = cause;
        quitAskedAt = NanosecondsNow();
    }
    hasQuitRequest = true;
}

bool Engine::isQuitRequested()
{
    return hasQuitRequest;
}

std::string Engine::quitCause()
{
    switch (quitSignal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return quitCauseText;
    }
}

void Engine::QuitOnSignals()
{
    struct sigaction action = {};
    action.sa_handler = &RequestQuitOnSignal;
    sigemptyset(&action.sa_mask);
    // The handler gives way to the default after its first signal, so that a second one ends a stuck shutdown.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT}) {
        // One that whoever started the game ignores, as a shell does SIGINT for a job in the background, stays so.
        struct sigaction former = {};
        if (sigaction(signal, nullptr, &former) == 0 && former.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

void Engine::TraceQuitTo(QuitTracer tracer)
{
    quitTracer = std::move(tracer);
}

void Engine::TraceQuit(std::string_view step)
{
    if (!quitTracer)
        return;
    // A shutdown that nobody asked for, as a test's, counts from its first step.
    if (quitAskedAt == 0)
        quitAskedAt = NanosecondsNow();
    quitTracer(step, MillisecondsSince(quitAskedAt));
}

void Engine::Shutdown()
{
    TellAllComponents("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
    TraceQuit("every component was told");
    CloseAllScenes();
    TraceQuit("the scenes were closed, and with them the managers, downloads and connections");
    RunShutdownSteps();
    TraceQuit("the shutdown steps ran");

    // With no component left, these passes only empty their lists.
    TakePostedCalls();
    Updates::RunStarts();
    RunningRoutine::ResumeDue(RunningRoutine::Pass::Frame);
    Timers::RunDue();
    DestroyPending();
    TraceQuit("what was left was destroyed");

    frameClock = {};
    hasQuitRequest = false;
    quitSignal = 0;
    quitCauseText.clear();
}

} // namespace orvex
