#include "platform/scene/Routine.h"

#include "platform/scene/Component.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/RunningRoutine.h"

namespace orvex {

namespace {

std::vector<Ref<RunningRoutine>> schedule;
/// Counts the passes, so that a wait which begins during one is not ended by the same one.
int64_t passCount = 0;

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept
{
    std::swap(m_frame, other.m_frame);
    return *this;
}

Routine::~Routine()
{
    if (m_frame)
        m_frame.destroy();
}

void Routine::await_suspend(Frame caller) const
{
    m_frame.promise().caller = caller;
    caller.promise().run->Enter(m_frame);
}

void Routine::await_resume() const
{
    if (m_frame.promise().error)
        std::rethrow_exception(m_frame.promise().error);
}

void RoutineHandle::Stop() const
{
    if (m_run)
        m_run->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const
{
    waiter.promise().run->WaitFor(*m_run);
}

void Wait::await_suspend(Routine::Frame frame) const
{
    frame.promise().run->WaitFor(*this);
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine) : m_owner(owner), m_routine(std::move(routine))
{
    m_owner.m_routines.push_back(this);
    Enter(m_routine->m_frame);
}

RoutineHandle RunningRoutine::Start(Component& owner, Routine routine)
{
    const auto run = MakeRef<RunningRoutine>(owner, std::move(routine));
    schedule.push_back(run);
    run->Step();
    return run->m_hasEnded ? RoutineHandle() : RoutineHandle(run);
}

void RunningRoutine::ResumeDue(Pass pass)
{
    ++passCount;
    for (size_t i = 0, count = schedule.size(); i < count; ++i) {
        RunningRoutine& run = *schedule[i];
        if (!run.m_hasEnded && run.IsDue(pass))
            run.Step();
    }
    std::erase_if(schedule, [](const Ref<RunningRoutine>& run) { return run->m_hasEnded; });
}

bool RunningRoutine::IsDue(Pass pass)
{
    const bool isLaterFrame = pass == Pass::Frame && frameClock.frameCount > m_waitFrame;
    switch (m_wait.kind) {
    case Wait::Kind::NextFrame: return isLaterFrame;
    case Wait::Kind::EndOfFrame: return pass == Pass::EndOfFrame && passCount > m_waitPass;
    case Wait::Kind::FixedStep: return pass == Pass::FixedStep && passCount > m_waitPass;
    case Wait::Kind::GameTime: return isLaterFrame && frameClock.time >= m_wait.seconds;
    case Wait::Kind::RealTime: return isLaterFrame && frameClock.unscaledTime >= m_wait.seconds;
    // A routine that runs to its end wakes its waiters itself. This finds those of one that was stopped.
    case Wait::Kind::Routine: return pass != Pass::FixedStep && !m_awaited;
    case Wait::Kind::Condition: break;
    }
    if (!isLaterFrame)
        return false;

    // The condition lives in the routine's frame, which must survive should the condition stop the routine.
    bool holds = false;
    m_isStepping = true;
    const bool hasRun = Guard({&m_owner, "routine"}, [&] { holds = m_wait.condition(m_wait.context); });
    m_isStepping = false;
    if (!hasRun || m_hasEnded)
        Stop();
    return holds && !m_hasEnded;
}

void RunningRoutine::Step()
{
    const DeferredRelease keepObjects;
    const Routine::Frame outermost = m_routine->m_frame;

    m_isStepping = true;
    do {
        m_goesOnAtOnce = false;
        const Routine::Frame frame = m_innermost;
        frame.resume();
        if (frame.done() && frame != outermost)
            Enter(frame.promise().caller);
    } while (m_goesOnAtOnce && !m_hasEnded);
    m_isStepping = false;

    if (outermost.done())
        Finish();
    else if (m_hasEnded)
        Stop();
}

void RunningRoutine::Finish()
{
    Guard({&m_owner, "routine"}, [&] { m_routine->await_resume(); });
    Stop();
    for (const auto& waiter : std::exchange(m_waiters, {})) {
        if (waiter)
            waiter->Step();
    }
}

void RunningRoutine::Stop()
{
    if (!std::exchange(m_hasEnded, true)) {
        Expire();
        std::erase(m_owner.m_routines, this);
    }
    if (!m_isStepping) {
        const DeferredRelease keepObjects;
        const std::optional<Routine> frames = std::exchange(m_routine, std::nullopt);
    }
}

void RunningRoutine::Enter(Routine::Frame nested)
{
    nested.promise().run = this;
    m_innermost = nested;
    m_goesOnAtOnce = true;
}

void RunningRoutine::WaitFor(const Wait& wait)
{
    m_wait = wait;
    // From the frame's unscaled clock: the real time, read in the middle of the frame, let a wait begun late in a long
    // frame end a frame later, or, after a stall inside the frame, as long again as the stall had taken.
    m_wait.seconds += wait.kind == Wait::Kind::RealTime ? frameClock.unscaledTime : frameClock.time;
    m_waitFrame = frameClock.frameCount;
    m_waitPass = passCount;
}

void RunningRoutine::WaitFor(RunningRoutine& other)
{
    WaitFor({Wait::Kind::Routine});
    m_awaited = &other;
    other.m_waiters.emplace_back(this);
}

} // namespace orvex
