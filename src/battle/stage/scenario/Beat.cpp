/*
 * Runs the shared parts of a scripted beat: it polls the conditions, holds the battle still and
 * drives the actor and camera commands. A derived class calls the protected steps, InitConditions
 * before the first poll and then StartActors, UpdateActors and ReleaseActors in that order.
 * StartPause and ContinuePause belong together as the two ends of the pause.
 */
#include "battle/stage/scenario/Beat.h"

#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "platform/runtime/Reflect.h"
#include "startup/EngineManager.h"

namespace orvex {

REFLECT(Beat)
{
    FIELDS(m_conditions, m_ePause, m_arActorPlays, m_arActorMoves, m_cameraPlay, m_action, m_bBlockInputUntilNext,
           m_iScreenIndex);
}

void Beat::InitConditions()
{
    for (auto& condition : m_conditions)
        condition.InitCondition();
}

bool Beat::CheckConditions()
{
    // Conditions behind the first failing one are not polled in this pass, so their delays cannot
    // start until those before them hold. An empty list holds at once.
    for (auto& condition : m_conditions) {
        if (!condition.CheckCondition(false))
            return false;
    }
    return true;
}

void Beat::StartPause() const
{
    if (m_ePause == PAUSE_TYPE::PAUSE_ACTOR) {
        for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
            if (actor && !actor->isPaused())
                actor->Pause(ActorController::EndlessPause);
        }
    } else if (m_ePause == PAUSE_TYPE::PAUSE_TIME) {
        EngineManager::TimeStop(true);
    }
}

// Asking whether the next beat is due is a real poll of its conditions, with the same effect on
// their state as any other.
void Beat::ContinuePause(const Ref<Beat>& nextDialog) const
{
    if (m_ePause == PAUSE_TYPE::PAUSE_NONE)
        return;
    // The pause carries over without a gap when the next beat keeps it and is due at once.
    if (nextDialog && nextDialog->m_ePause == m_ePause && nextDialog->CheckConditions())
        return;
    if (m_ePause == PAUSE_TYPE::PAUSE_ACTOR) {
        for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
            if (actor)
                actor->Resume();
        }
    } else {
        EngineManager::TimeStop(false);
    }
}

void Beat::StartActors()
{
    for (auto& play : m_arActorPlays)
        play.PlayAction();
    for (auto& move : m_arActorMoves)
        move.PlayMove();
    m_cameraPlay.PlayCamera();
}

void Beat::UpdateActors()
{
    for (auto& play : m_arActorPlays)
        play.UpdateAction();
    for (auto& move : m_arActorMoves)
        move.UpdateMove();
}

void Beat::ReleaseActors()
{
    for (const auto& play : m_arActorPlays)
        play.ReleaseAction();
    for (const auto& move : m_arActorMoves)
        move.ReleaseMove();
    m_cameraPlay.ReleaseCamera();
}

} // namespace orvex
