#include "modes/pve/AdventureScene.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/cameras/ModeCameras.h"
#include "platform/animation/CameraRail.h"
#include "platform/render/CameraEffects.h"

namespace orvex {

namespace {

// How an actor that asks for the camera is framed.
constexpr float FocusDistance = 6.5f;
constexpr float FocusZoomSeconds = 0.5f;
constexpr float FocusActionSeconds = 0.5f;
constexpr float FocusTargetOffset = 0.5f;

void ShowRail(Handle<CameraRail> rail, bool show)
{
    if (rail && rail->node()->activeSelf() != show)
        rail->node()->SetActive(show);
}

bool IsShown(Handle<CameraRail> rail)
{
    return rail && rail->node()->activeSelf();
}

} // namespace

Handle<FollowCamera> AdventureScene::FocusCamera(Actor ctrlActor)
{
    return FollowCamera::FocusOn(ctrlActor, FocusDistance, FocusZoomSeconds, FocusActionSeconds, FocusTargetOffset);
}

bool AdventureScene::CameraSetting(int iIndex)
{
    if (cameraSettings.IsEmpty())
        return false;
    const auto setting = cameraSettings.Get(std::clamp(iIndex, 0, cameraSettings.Count() - 1));
    if (!setting || !defaultCamera)
        return false;
    defaultCamera->ChangeCameraSetting(setting->originalDirection(), setting->originalRotation(),
                                       setting->targetOffset(), setting->originalDistance(), setting->zoomDuration());
    return true;
}

void AdventureScene::CameraSwichSetting(bool isOldCamera)
{
    if (isOldCamera) {
        CameraSwiching(true);
        s_isTutorialCamera = false;
        s_isUseCameraPath = false;
        return;
    }
    s_isTutorialCamera = true;
    s_isUseCameraPath = true;
    CameraSwiching(false);
    if (m_curCameraPath)
        m_curCameraPath->fraction(s_ePlayStatus == PLAY_STATUS::FIGHTING ? 1.0f : 0.0f);
}

void AdventureScene::CameraSwiching(bool isScenario)
{
    if (!s_isUseCameraPath)
        return;
    if (isScenario) {
        if (!m_curCamera || m_curCamera->isActiveAndEnabled())
            return;
        m_curCamera->enabled(true);
        if (IsShown(m_curCameraPath))
            ShowRail(m_curCameraPath, false);
        if (const auto mission = Cast<CameraMission>(m_curCamera))
            mission->InitCameraAngle();
        return;
    }
    if (!m_curCameraPath || IsShown(m_curCameraPath))
        return;
    if (m_curCamera)
        m_curCamera->enabled(false);
    if (m_curCameraPathStatus == CameraPathStatus::MOVE)
        m_curCameraPathStatus = CameraPathStatus::NONE;
    SetMoveCameraPath();
}

void AdventureScene::SwitchRail(Handle<CameraRail> rail, CameraPathStatus status)
{
    ShowRail(m_curCameraPath, false);
    ShowRail(rail, true);
    m_curCameraPath = rail;
    m_curCameraPathStatus = status;
}

void AdventureScene::SetMoveCameraPath()
{
    if (m_curCameraPathStatus == CameraPathStatus::MOVE || !moveCameraPath)
        return;
    SwitchRail(moveCameraPath, CameraPathStatus::MOVE);
}

void AdventureScene::SetZoomCameraPath(Actor target, bool zoomOut)
{
    if (m_curCameraPathStatus == CameraPathStatus::ZOOM || !zoomCameraPath)
        return;
    ShowRail(m_curCameraPath, false);
    zoomCameraPath->fraction(zoomOut ? 0.0f : 1.0f);
    SwitchRail(zoomCameraPath, CameraPathStatus::ZOOM);
    zoomCameraPath->lookTarget(target ? target->transformCenter() : nullptr);
}

void AdventureScene::ChangeCamera(Handle<FollowCamera> newCamera)
{
    if (!newCamera || newCamera == m_curCamera)
        return;
    if (m_curCamera)
        m_curCamera->node()->SetActive(false);
    newCamera->node()->SetActive(true);
    newCamera->InitCamera(m_curCamera);
    m_curCamera = newCamera;
}

void AdventureScene::SetEnableMotionBlur(bool bEnable)
{
    if (bEnable) {
        const auto camera = FollowCamera::currentCamera();
        m_compMotionBlur = camera ? camera->node()->GetComponent<MotionBlur>() : nullptr;
        if (m_compMotionBlur)
            m_compMotionBlur->enabled(true);
        return;
    }
    if (m_compMotionBlur)
        m_compMotionBlur->enabled(false);
    m_compMotionBlur = nullptr;
}

// ---- What the set-up and the play loop ask of the cameras ----

void AdventureScene::InitCameras()
{
    if (s_isUseCameraPath) {
        SetMoveCameraPath();
        if (const auto camera = FollowCamera::currentCamera())
            camera->enabled(false);
    }
    ApplyMapBloom();
}

void AdventureScene::ApplyMapBloom()
{
    Handle<Node> viewer;
    if (s_isUseCameraPath && m_curCameraPath)
        viewer = m_curCameraPath->rider();
    else if (const auto camera = FollowCamera::currentCamera())
        viewer = camera->node();
    if (viewer)
        BloomSettings::CopySettings(viewer->GetComponent<Bloom>(), _defaultBloomSettings);
}

void AdventureScene::InitSceneCamera()
{
    const auto leader = ActorManager::partyLeader();
    if (s_isUseCameraPath) {
        if (leader && m_curCameraPath)
            PlaceRail(leader->node(), leader);
        return;
    }
    moveCameraPath->node()->SetActive(false);
    const auto mission = Cast<CameraMission>(FollowCamera::currentCamera());
    if (!mission)
        return;
    if (MapManager::Instance()->currentSceneIndex() == 0)
        mission->InitCameraAngle();
    else if (s_bEnterHellMode)
        mission->InitHellModeCameraAngle();
}

void AdventureScene::PlaceRail(Handle<Node> point, Actor leader)
{
    const auto rail = m_curCameraPath;
    if (!rail || !point)
        return;
    const Vector3 centreOffset = leader && leader->transformCenter()
                                     ? leader->transformCenter()->position() - leader->node()->position()
                                     : Vector3::zero;
    rail->node()->position(point->position() + centreOffset);
    rail->node()->rotation(point->rotation());
    if (const auto rider = rail->rider(); rider && !rail->points().IsEmpty())
        rider->position(rail->PositionAt(0));
    rail->lookTarget(leader ? leader->transformCenter() : nullptr);
}

void AdventureScene::FollowNewLeader(Actor leader)
{
    // Mended: the move rail kept looking at a fallen leader, so that the fight went out of sight until the next step.
    if (const auto rail = railInUse(); rail && leader && m_curCameraPathStatus == CameraPathStatus::MOVE)
        rail->lookTarget(leader->transformCenter());
}

void AdventureScene::LookAtVictor(Actor leader)
{
    if (!s_isUseCameraPath) {
        const auto camera = FollowCamera::currentCamera();
        if (!camera)
            return;
        FinishStrategyMode();
        camera->SetLookTarget(leader, m_fBossWarningZoomDistance, m_fFinishZoomDuration, m_fFinishZoomDuration, 0.12f,
                              false, 0, 0, false);
        camera->freezeAction(true);
    } else if (m_curCameraPath) {
        // Mended: the zoom rail rode from where a boss had entered, or from where the map had left it, and ended beside
        // the leader or inside it; it comes to the leader from its front, as to a boss.
        if (zoomCameraPath && leader) {
            zoomCameraPath->node()->position(leader->node()->position());
            zoomCameraPath->node()->rotation(leader->node()->rotation());
        }
        SetZoomCameraPath(leader, true);
    }
}

} // namespace orvex
