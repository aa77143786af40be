/*
 * Slows the game for a set time while the follow camera closes in on an actor, then undoes both
 * and calls back. UpdateSlow checks the end time each frame, and StopAction ends the moment
 * through the same path.
 */
#include "battle/stage/cameras/FinalSlowAction.h"

#include "battle/BattleContext.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"

namespace orvex {

REFLECT(FinalSlowAction, Component)
{
    FIELDS(m_fFinalSlowSpeed, m_fFinalSlowDuration, m_fFinalSlowZoomDistance, m_fFinalSlowZoomDuration, m_bLookTarget,
           m_vecLookAngle, m_vecLookHeight, m_bSkipCameraRestore, m_bHideIngameHUD);
}

void FinalSlowAction::StartAction(Handle<ActorController> ctrlTarget, EventOn onActionFinished)
{
    StartSlow(std::move(onActionFinished));
    AddCameraZoom(ctrlTarget);
}

void FinalSlowAction::StartSlow(EventOn onActionFinished)
{
    // Starting again during a moment moves its end and replaces its callback, which is then not
    // called.
    m_fFinalSlowEndTime = Time::time() + m_fFinalSlowDuration;
    m_onActionFinished = std::move(onActionFinished);
    EngineManager::SetGameSpeed(m_fFinalSlowSpeed);
    if (m_bHideIngameHUD)
        BattleContext::ShowHud(false);
}

void FinalSlowAction::AddCameraZoom(Handle<ActorController> ctrlTarget)
{
    const Handle<FollowCamera> camera = FollowCamera::currentCamera();
    // Without an actor or a camera the slow motion still runs, only without the close-up.
    if (!ctrlTarget || !camera)
        return;
    const float duration = m_fFinalSlowZoomDuration;
    if (m_bLookTarget) {
        // The vertical angle is passed before the horizontal one.
        camera->SetLookTarget(ctrlTarget, m_fFinalSlowZoomDistance, duration, duration, m_vecLookHeight, false,
                              m_vecLookAngle.y, m_vecLookAngle.x, false);
    } else {
        camera->SetZoomTarget(ctrlTarget, m_fFinalSlowZoomDistance, duration, duration, 0);
    }
    // Once the zoom's own time is over, the frozen rig holds its place until UpdateSlow releases
    // it.
    camera->freezeAction(true);
    camera->skipRestore(m_bSkipCameraRestore);
}

void FinalSlowAction::StopAction()
{
    constexpr float LongAgo = 0.01f;
    // Must be above 0, which UpdateSlow takes to mean that no moment runs.
    m_fFinalSlowEndTime = LongAgo;
    UpdateSlow();
}

void FinalSlowAction::UpdateSlow()
{
    if (m_fFinalSlowEndTime <= 0 || m_fFinalSlowEndTime >= Time::time())
        return;
    m_fFinalSlowEndTime = 0;
    EngineManager::SetGameSpeed(1);
    if (m_bHideIngameHUD)
        BattleContext::ShowHud(true);
    if (const Handle<FollowCamera> camera = FollowCamera::currentCamera())
        camera->freezeAction(false);
    m_onActionFinished();
}

} // namespace orvex
