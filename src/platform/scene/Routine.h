#pragma once

#include "platform/runtime/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace orvex {

class RunningRoutine;

/// The return type of a function that runs over several frames. It does nothing until a component starts it
/// (`StartRoutine`) or another routine awaits it, which runs it as a part of that routine.
///
///     co_await NextFrame();       co_await EndOfFrame();       co_await NextFixedStep();
///     co_await Seconds(0.5f);     co_await RealSeconds(2);     co_await Until([this] { return m_isReady; });
///     co_await CoFadeOut();       co_await routineHandle;      co_await request;   // a Ref to anything with isDone()
///
/// A routine takes its arguments by value, and is never a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* run = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// A started routine, to stop or to wait for. It tests false when none was started or the routine ended in its first
/// step; one that ended later still tests true, and `isRunning` tells the two apart.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}

    explicit operator bool() const { return m_run.lifeline().slot != 0; }
    bool isRunning() const { return static_cast<bool>(m_run); }
    /// Runs the destructors of its locals. A routine that stops itself runs on to its next `co_await`.
    void Stop() const;

    // The waiter goes on in the frame in which this routine ends, and at once if it has ended.
    bool await_ready() const { return !isRunning(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    friend class RunningRoutine;
    explicit RoutineHandle(WeakRef<RunningRoutine> run) : m_run(run) {}

    WeakRef<RunningRoutine> m_run;
};

/// What a routine waits for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, GameTime, RealTime, Condition, Routine };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    bool (*condition)(void* context) = nullptr;
    void* context = nullptr;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

inline Wait NextFrame()
{
    return {Wait::Kind::NextFrame};
}

/// After layout and drawing. Twice in a row is two frames.
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

inline Wait NextFixedStep()
{
    return {Wait::Kind::FixedStep};
}

/// Game time. Like `RealSeconds`, it waits at least until the next frame.
inline Wait Seconds(float seconds)
{
    return {Wait::Kind::GameTime, static_cast<double>(seconds)};
}

/// Unscaled time, which runs on while the time scale is 0, as the frames count it.
inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, static_cast<double>(seconds)};
}

/// Goes on at once if the condition holds; otherwise tests it once a frame.
template <class Condition>
class Until {
public:
    explicit Until(Condition condition) : m_condition(std::move(condition)) {}

    bool await_ready() { return static_cast<bool>(m_condition()); }
    void await_resume() const {}

    void await_suspend(Routine::Frame frame)
    {
        const auto holds = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
        Wait{Wait::Kind::Condition, 0, holds, this}.await_suspend(frame);
    }

private:
    Condition m_condition;
};

/// Waits for a request to be done. An empty one counts as done.
template <class Request>
    requires requires(Request& request) { request.isDone(); }
auto operator co_await(Ref<Request> request)
{
    return Until([request] { return !request || request->isDone(); });
}

} // namespace orvex
