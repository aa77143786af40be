#pragma once

#include "platform/scene/Routine.h"

#include <optional>
#include <vector>

namespace orvex {

class Component;

/// A started routine with the routines nested in it, and the schedule of all of them.
class RunningRoutine final : public Object {
public:
    enum class Pass { Frame, FixedStep, EndOfFrame };

    static RoutineHandle Start(Component& owner, Routine routine);
    /// Resumes the routines whose wait is over, in the order in which they were started.
    static void ResumeDue(Pass pass);

    RunningRoutine(Component& owner, Routine routine);

    void Stop();
    void Enter(Routine::Frame nested);
    void WaitFor(const Wait& wait);
    void WaitFor(RunningRoutine& other);

private:
    bool IsDue(Pass pass);
    void Step();
    void Finish();

    Component& m_owner;
    /// Absent once its frames are destroyed.
    std::optional<Routine> m_routine;
    Routine::Frame m_innermost;
    bool m_isStepping = false;
    bool m_goesOnAtOnce = false;
    bool m_hasEnded = false;

    /// The seconds of a timed wait are its end on the clock in question.
    Wait m_wait;
    int64_t m_waitFrame = 0;
    int64_t m_waitPass = 0;
    WeakRef<RunningRoutine> m_awaited;
    std::vector<WeakRef<RunningRoutine>> m_waiters;
};

} // namespace orvex
