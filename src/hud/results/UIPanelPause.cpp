/*
 * Shows and hides itself on the engine's pause and resume events, and sets the battle's floating
 * canvas to the opposite state. The buttons do not hide the panel themselves: they ask the engine
 * to resume.
 */
#include "hud/results/UIPanelPause.h"

#include "battle/BattleContext.h"
#include "startup/EngineManager.h"

namespace orvex {

REFLECT(UIPanelPause, Component)
{
    METHODS(OnClickClose, OnClickQuit);
}

void UIPanelPause::InitPause(EventOnClickQuit onClickQuit)
{
    Initialize();
    m_onClickQuit = std::move(onClickQuit);
}

void UIPanelPause::Initialize()
{
    // InitPause and OnCreate both come here, in either order; the flag keeps the handlers from
    // being added twice.
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    EngineManager::onPauseGame.Add(this, &UIPanelPause::OnPauseGame);
    EngineManager::onResumeGame.Add(this, &UIPanelPause::OnResumeGame);
}

void UIPanelPause::OnCreate()
{
    Initialize();
    if (EngineManager::isGamePaused())
        OnClickClose();
    else
        OnResumeGame();
}

void UIPanelPause::Show(bool isShown)
{
    node()->SetActive(isShown);
    BattleContext::ShowFloatingCanvas(!isShown);
}

void UIPanelPause::OnClickClose()
{
    EngineManager::ResumeGame();
}

void UIPanelPause::OnClickQuit()
{
    // The give-up acts before time runs again.
    m_onClickQuit();
    EngineManager::ResumeGame();
}

} // namespace orvex
