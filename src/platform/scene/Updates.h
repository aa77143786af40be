#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// The lists of components that wait for `OnStart` or get a per-frame hook, in the order in which they were enabled.
class Updates {
public:
    static void Enter(Component& component);
    static void Leave(Component& component);
    static void NeverAgain(Component& component, Component::Tick tick);

    static void RunStarts();
    static void RunFixedUpdates() { Run(Component::FixedUpdate, &Component::OnFixedUpdate, "OnFixedUpdate"); }
    static void RunUpdates() { Run(Component::Update, &Component::OnUpdate, "OnUpdate"); }
    static void RunLateUpdates() { Run(Component::LateUpdate, &Component::OnLateUpdate, "OnLateUpdate"); }

private:
    static void Enlist(Component& component);
    static void Unlist(Component& component, int tick);
    static void CloseGaps(int tick);
    static void Run(int tick, void (Component::*hook)(), const char* hookName);
};

} // namespace orvex
