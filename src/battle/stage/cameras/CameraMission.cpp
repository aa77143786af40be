/*
 * Turns play statuses into camera distances and angles, and frames the start views. Statuses
 * arrive by event in SetCameraMode, which changes the view at once unless the tutorial or the
 * rails direct the camera. In that case a routine reads the recorded statuses and sets
 * m_eCameraStatus, from which FollowCamera picks its directed view.
 */
#include "battle/stage/cameras/CameraMission.h"

#include "battle/actors/ActorManager.h"
#include "battle/stage/maps/SceneMonsters.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(CameraMission, FollowCamera)
{
    FIELDS(m_fStartCamWaiting, m_fStartCamRestore, m_fStartCamDownAngle, m_fSceneZoomDistance);
    FIELDS(m_fMovingCameraDistance, m_fMovingCameraDuration, m_fMovingCameraAngle);
    FIELDS(m_fTitanframeCameraDistance, m_fTitanframeCameraDuration, m_fTitanframeCameraAngle,
           m_fTitanframeSkillZoomDistance);
    FIELDS(m_fCameraStatusDelayTime, HELL_START_ANGLE, HELL_START_DISTANCE);
}

void CameraMission::OnCreate()
{
    FollowCamera::OnCreate();
    // SetCameraMode overwrites m_fZoomDistance while the robot is out, and puts this value back
    // afterwards.
    m_fOriginalSkillZoomDistance = m_fZoomDistance;
    m_vRotMoving = Quaternion::AngleAxis(-m_fMovingCameraAngle, Vector3::right) * m_rotCamera;
    m_vRotTitanframe = Quaternion::AngleAxis(-m_fTitanframeCameraAngle, Vector3::right) * m_rotCamera;
    Listen();
    OnInitScene();
}

void CameraMission::OnEnable()
{
    Listen();
    // Called directly too, so that a scene set up before this camera listened is still followed.
    OnInitScene();
}

void CameraMission::OnDisable()
{
    StopListening();
    // Emptying the handle lets a later OnInitScene find no routine running and start a new one.
    std::exchange(coTutoCameraStatus, nullptr).Stop();
}

void CameraMission::Listen()
{
    // OnCreate and OnEnable both come here; removing first keeps each handler subscribed once.
    StopListening();
    StageContext::onInitializedScene.Add(this, &CameraMission::OnInitScene);
    StageContext::onPlayStatus.Add(this, &CameraMission::OnPlayStatus);
    ActorManager::onLeaderChanged.Add(this, &CameraMission::SetFollowTarget);
}

void CameraMission::StopListening()
{
    StageContext::onInitializedScene.RemoveAll(this);
    StageContext::onPlayStatus.RemoveAll(this);
    ActorManager::onLeaderChanged.RemoveAll(this);
}

void CameraMission::OnInitScene()
{
    RestartOn(ActorManager::partyLeader());
    if (StageContext::IsCameraDirected() && !coTutoCameraStatus.isRunning())
        coTutoCameraStatus = StartRoutine(coCheckCameraStatusDelay());
}

void CameraMission::SetCameraMode(PLAY_STATUS eStatus)
{
    if (ActorManager::titanframe()) {
        m_fZoomDistance = m_fTitanframeSkillZoomDistance;
        SetCameraDistance(m_fTitanframeCameraDistance, m_fTitanframeCameraDuration);
        SetCameraRotation(m_vRotTitanframe);
        return;
    }

    // Recorded even under a directed camera, since coCheckCameraStatusDelay reads this list.
    m_lstPlayStatus.Add(eStatus);
    m_fZoomDistance = m_fOriginalSkillZoomDistance;
    if (StageContext::IsCameraDirected())
        return;
    if (eStatus == PLAY_STATUS::WAITING || eStatus == PLAY_STATUS::FIGHTING) {
        RestoreView();
    } else if (eStatus == PLAY_STATUS::MOVING) {
        SetCameraDistance(m_fMovingCameraDistance, m_fMovingCameraDuration);
        SetCameraRotation(m_vRotMoving);
    }
}

void CameraMission::RestoreView()
{
    RestoreCameraDistance();
    RestoreCameraRotation();
}

void CameraMission::InitCameraAngle()
{
    if (!m_ctrlTarget)
        return;
    const Handle<Node> actor = m_ctrlTarget->node();
    const Vector3 forward = Quaternion::AngleAxis(m_fStartCamDownAngle, actor->right()) * actor->forward();
    // m_dirCamera points from the rig to the camera, so the opposite of the view direction puts
    // the camera behind the actor.
    m_dirCamera = -forward;
    TurnCamera(forward);
    ShowStartView(m_fSceneZoomDistance, m_fStartCamWaiting, false, true);
}

void CameraMission::InitHellModeCameraAngle()
{
    if (!m_ctrlTarget)
        return;
    // ShowStartView reads this field, so it must be set before the call.
    m_fStartCamDownAngle = HELL_START_ANGLE;
    ShowStartView(HELL_START_DISTANCE, HELL_START_DURATION, true, false);
}

void CameraMission::ShowStartView(float distance, float duration, bool isImmediate, bool keepsTheParty)
{
    node()->position(m_ctrlTarget->transformCenter()->position());
    cameraDistance(distance);
    // Holds for the ease out of this view; AimAtFollowed puts the usual duration back once its
    // blend reaches 1.
    m_fActionRestoreDuration = m_fStartCamRestore;
    SetLookTarget(m_ctrlTarget, distance, m_fStartCamRestore, duration, 0, true, m_fStartCamDownAngle, 0, isImmediate);
    if (keepsTheParty)
        KeepThePartyInTheLook();
    // So that the very first frame shows it.
    UpdateCamera();
}

Routine CameraMission::coCheckCameraStatusDelay()
{
    PLAY_STATUS candidate = m_lstPlayStatus.Add(PLAY_STATUS::WAITING);
    while (true) {
        co_await Seconds(m_fCameraStatusDelayTime);
        if (m_lstPlayStatus.IsEmpty())
            continue;
        // With checks 0.2 s apart, a MOVING that arrives at 0.3 after a settled WAITING becomes
        // the candidate at 0.4 and settles at 0.6 if it is still the latest.
        if (std::exchange(candidate, m_lstPlayStatus.Last()) == m_lstPlayStatus.Last()) {
            m_lstPlayStatus.Clear();
            Settle(candidate);
        }
    }
}

void CameraMission::Settle(PLAY_STATUS status)
{
    if (status == PLAY_STATUS::WAITING) {
        // A party that waits while enemies live counts as fighting.
        m_eCameraStatus = ActorManager::isAllEnemyDead() ? CameraStatus::WAIT : CameraStatus::FIGHT;
    } else if (status == PLAY_STATUS::FIGHTING) {
        m_eCameraStatus = CameraStatus::FIGHT;
        // SetCameraMode returned before restoring the view, as the camera was directed.
        RestoreView();
    } else if (status == PLAY_STATUS::MOVING) {
        // UpdateTutorialCamera looks from behind the leader in WAIT and MOVE only, so CLEAR leaves
        // that look out.
        const bool isLast = SceneMonsters::IsLastMonsters(MapManager::Instance()->currentSceneIndex());
        m_eCameraStatus = isLast ? CameraStatus::CLEAR : CameraStatus::MOVE;
    }
}

} // namespace orvex
