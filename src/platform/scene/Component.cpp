/*
 * Turns the flags of a component and its node into hook calls. A change of the enabled flag and
 * the component's destruction both end in SyncHooks, which compares what should hold now with what
 * was last recorded and runs the hooks that are owed. The same step enters the component in the
 * per-frame lists or takes it off them, while timers and routines are handed to their own systems.
 */
#include "platform/scene/Component.h"

#include "platform/runtime/Reflect.h"
#include "platform/scene/RunningRoutine.h"
#include "platform/scene/Timers.h"
#include "platform/scene/Updates.h"

namespace orvex {

REFLECT(Component)
{
    FIELDS(m_enabled);
}

std::string Component::DebugName() const
{
    return m_node ? Object::DebugName() + " on " + m_node->path() : Object::DebugName();
}

void Component::enabled(bool value)
{
    if (std::exchange(m_enabled, value) != value)
        Node::HierarchyChanged();
    // Held across the hooks, since one of them may destroy this component while its own methods
    // are still running.
    const DeferredRelease keepObjects;
    SyncHooks();
}

// Any hook may show, hide or destroy anything, which comes back here. So each step looks at the flags afresh and
// records what it is about to do first: enables and disables then always alternate, whatever the nesting.
void Component::SyncHooks()
{
    if (m_life == Life::New && activeInHierarchy() && !m_isDying) {
        m_life = Life::Creating;
        Guard({this, "OnCreate"}, [&] { OnCreate(); });
        // OnCreate may have destroyed the component, which leaves Ended here, and that must not
        // turn back into Created.
        if (m_life == Life::Creating)
            m_life = Life::Created;
    }

    if (!activeInHierarchy() || m_isDying)
        StopAllRoutines();

    // During OnCreate the life is still Creating, so a nested call enables nothing and OnEnable
    // waits until OnCreate has returned.
    const bool isLive = m_life == Life::Created && m_enabled && activeInHierarchy() && !m_isDying;
    if (isLive == m_isLive)
        return;

    m_isLive = isLive;
    if (isLive) {
        Updates::Enter(*this);
        Guard({this, "OnEnable"}, [&] { OnEnable(); });
    } else {
        Updates::Leave(*this);
        Guard({this, "OnDisable"}, [&] { OnDisable(); });
    }
}

void Component::RunDestroyHook()
{
    m_isDying = true;
    // With the dying flag set this can only switch off, so a live component gets OnDisable before
    // OnDestroy.
    SyncHooks();
    // Ended is stored before the hook runs, so that a second call, such as the one from Dismantle,
    // does not repeat OnDestroy.
    const Life former = std::exchange(m_life, Life::Ended);
    if (former == Life::Creating || former == Life::Created)
        Guard({this, "OnDestroy"}, [&] { OnDestroy(); });
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!activeInHierarchy() || m_isDying)
        return nullptr;
    return RunningRoutine::Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    // Counts on Stop to take the routine off this list; otherwise the loop would not end.
    while (!m_routines.empty())
        m_routines.back()->Stop();
}

void Component::AddTimer(Callback<> call, float delay, float interval)
{
    Timers::Add(std::move(call), delay, interval);
}

bool Component::HasTimer(MethodId method) const
{
    return Timers::Has(lifeline(), method);
}

void Component::CancelTimers(MethodId method)
{
    Timers::Cancel(lifeline(), method);
}

void Component::OnUpdate()
{
    Updates::NeverAgain(*this, Update);
}

void Component::OnLateUpdate()
{
    Updates::NeverAgain(*this, LateUpdate);
}

void Component::OnFixedUpdate()
{
    Updates::NeverAgain(*this, FixedUpdate);
}

} // namespace orvex
