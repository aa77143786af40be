#include "ui/EventSystemManager.h"

#include "platform/scene/Time.h"
#include "platform/ui/PointerInputModule.h"
#include "startup/LoadingScene.h"

namespace orvex {

REFLECT(EventSystemManager, Component)
{
    FIELDS(inputDealy);
}

bool EventSystemManager::IsAllowInput()
{
    // Shut while the scene changes: a start tapped again after the gate had opened, as the reply to a slow start came
    // and before its loading screen was up, was paid for and entered a second time.
    if (LoadingScene::isChangingScene())
        return false;
    if (!std::exchange(isAllowInput, false))
        return false;
    StopRoutine(m_reopening);
    m_reopening = StartRoutine(WaitAllowInput());
    return true;
}

Routine EventSystemManager::WaitAllowInput()
{
    for (dealyTime = 0; dealyTime < inputDealy; dealyTime += Time::unscaledDeltaTime())
        co_await NextFrame();
    isAllowInput = true;
}

void EventSystemManager::ActivateModule()
{
    if (m_inputModule)
        m_inputModule->Activate();
}

void EventSystemManager::DeactivateModule()
{
    if (m_inputModule)
        m_inputModule->Deactivate();
}

void EventSystemManager::OnAwake()
{
    m_inputModule = node()->GetOrAddComponent<PointerInputModule>();
}

} // namespace orvex
