/*
 * Keeps one registered instance per manager class and, once it is destroyed, blocks a replacement
 * until the shutdown step clears the flags.
 */
#include "foundation/SingletonComponent.h"

#include "platform/scene/Engine.h"

namespace orvex {

namespace {

std::vector<bool*> quitFlags;

/// An engine that is started again, as in tests, gets new managers.
void ForgetQuits()
{
    for (bool* flag : std::exchange(quitFlags, {}))
        *flag = false;
}

const FrameStep forgetQuits(Phase::Shutdown, "singletons", &ForgetQuits, INT_MAX);

} // namespace

void AnySingleton::Register(Registration& registration)
{
    // A component made by `Instance()` may come here twice, through its `OnCreate` too.
    if (std::exchange(m_isAwake, true))
        return;
    if (registration.singleInstance && registration.singleInstance != this)
        return Destroy(node());

    registration.singleInstance = this;
    node()->KeepAcrossScenes();
    OnAwake();
}

void AnySingleton::Unregister(Registration& registration)
{
    if (registration.singleInstance != this)
        return;
    registration.onQuit = true;
    quitFlags.push_back(&registration.onQuit);
    // Runs before the handle is cleared, so `Instance()` still answers inside it.
    OnQuit();
    registration.singleInstance = nullptr;
}

} // namespace orvex
