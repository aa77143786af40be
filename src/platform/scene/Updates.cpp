/*
 * Calls the hooks of components from one list per tick. A component that enters waits in unstarted
 * until its OnStart is due, then joins the lists and remembers its position in each, so that
 * leaving needs no search. A pass runs the outstanding starts, then the hooks, and closes the gaps
 * last.
 */
#include "platform/scene/Updates.h"

namespace orvex {

namespace {

/// A component that leaves during a pass leaves a null behind, so that positions hold until the pass has ended.
struct TickList {
    std::vector<Component*> components;
    bool hasGaps = false;
};

std::array<TickList, 3> tickLists;
std::vector<Handle<Component>> unstarted;

} // namespace

void Updates::Enter(Component& component)
{
    if (component.m_hasStarted)
        Enlist(component);
    else
        unstarted.emplace_back(&component);
}

void Updates::Leave(Component& component)
{
    for (int tick = 0; tick < Component::TickCount; ++tick)
        Unlist(component, tick);
}

void Updates::NeverAgain(Component& component, Component::Tick tick)
{
    Unlist(component, tick);
    // Set after Unlist, which needs the old position to find the entry. Enlist then passes this
    // tick over, even if the component enters again.
    component.m_tickSlots[tick] = Component::NotOverridden;
}

void Updates::Enlist(Component& component)
{
    static_assert(tickLists.size() == Component::TickCount);
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        // Skips ticks that are not overridden and those where the component already has a
        // position, so it is not listed twice.
        if (component.m_tickSlots[tick] != Component::Unlisted)
            continue;
        component.m_tickSlots[tick] = static_cast<int>(tickLists[tick].components.size());
        tickLists[tick].components.push_back(&component);
    }
}

void Updates::Unlist(Component& component, int tick)
{
    int& slot = component.m_tickSlots[tick];
    if (slot < 0)
        return;
    tickLists[tick].components[slot] = nullptr;
    tickLists[tick].hasGaps = true;
    slot = Component::Unlisted;
}

void Updates::CloseGaps(int tick)
{
    auto& [components, hasGaps] = tickLists[tick];
    if (!std::exchange(hasGaps, false))
        return;
    // Turns A, null, C into A, C; the loop below then changes C's stored position from 2 to 1.
    // Without that, a later Unlist would clear the wrong entry.
    std::erase(components, nullptr);
    for (size_t slot = 0; slot < components.size(); ++slot)
        components[slot]->m_tickSlots[tick] = static_cast<int>(slot);
}

void Updates::RunStarts()
{
    // A start may enable further components, which start in the same pass.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        // Taken by index on each turn, since OnStart may append to the vector and move its
        // elements.
        Component* component = unstarted[i].get();
        // Passes over components that are gone, are no longer live, or were queued twice and have
        // started by now.
        if (!component || !component->m_isLive || component->m_hasStarted)
            continue;
        // Set before the hook runs, so that a component which leaves and enters again during
        // OnStart goes straight to the lists instead of starting twice.
        component->m_hasStarted = true;
        Enlist(*component);
        Guard({component, "OnStart"}, [&] { component->OnStart(); });
    }
    unstarted.clear();
}

void Updates::Run(int tick, void (Component::*hook)(), const char* hookName)
{
    RunStarts();

    const DeferredRelease keepObjects;
    const auto& components = tickLists[tick].components;
    // The count is fixed beforehand, so a component enlisted by a hook gets its first call in the
    // next pass. Indexing stays valid if the list grows meanwhile.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (!component)
            continue;
        try {
            (component->*hook)();
        } catch (...) {
            // Caught for each component, so that one failing hook does not keep the others from
            // running or the gaps from being closed.
            ReportCaughtError({component, hookName});
        }
    }
    CloseGaps(tick);
}

} // namespace orvex
