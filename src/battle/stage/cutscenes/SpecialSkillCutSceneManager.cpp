/*
 * Hides the interface while the animator's current state plays and shows the parent actor at its
 * original scale, then undoes both. It runs only with an animator on this node and an actor
 * controller on its parent.
 */
#include "battle/stage/cutscenes/SpecialSkillCutSceneManager.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorController.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(SpecialSkillCutSceneManager, Component) {}

namespace {

void ShowInterface(bool show)
{
    BattleContext::ShowHud(show);
    BattleContext::ShowFloatingCanvas(show);
}

} // namespace

void SpecialSkillCutSceneManager::OnStart()
{
    m_animator = GetComponent<Animator>();
    if (const Handle<Node> parent = node()->parent())
        m_actorCtrl = parent->GetComponent<ActorController>();
    if (m_animator && m_actorCtrl)
        StartRoutine(CoCutScene());
}

Routine SpecialSkillCutSceneManager::CoCutScene()
{
    ShowInterface(false);
    ShowAtBaseSize(true);
    co_await Seconds(m_animator->GetCurrentState().length);
    ShowAtBaseSize(false);
    ShowInterface(true);
}

void SpecialSkillCutSceneManager::ShowAtBaseSize(bool isBaseSize)
{
    // An actor whose scale never changed is left alone; one grown from 1 to 1.5 drops to 1 for the
    // scene and returns to 1.5.
    if (m_actorCtrl && m_actorCtrl->IsModelScaleChanged())
        m_actorCtrl->node()->localScale(Vector3::one *
                                        (isBaseSize ? m_actorCtrl->originalScale() : m_actorCtrl->currentScale()));
}

void SpecialSkillCutSceneManager::OnApplicationPause(bool isPaused)
{
    if (isPaused)
        return;
    // Coming back from a pause ends the scene early, restoring scale and interface here.
    ShowAtBaseSize(false);
    ShowInterface(true);
    SetActive(false);
}

} // namespace orvex
