/*
 * Runs the lobby view either as a timed flight or, when none is under way, through the free
 * camera's own input step. SetEnter3DLobbyMode fixes both ends of a flight, and
 * UpdateEnterLobbyMode advances it on each input update until its time is up. The flight's
 * placements go through applyCameraTransform, which tells listeners where the camera now stands.
 * Touch movement is summed to tell a tap from a drag, and a tap made once inside casts a ray for
 * the lobby content whose menu it opens.
 */
#include "battle/stage/cameras/LobbyCamera.h"

#include "lobby/scene/UILobbyContent3D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/CameraEffects.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "tables/Vorn5DataManager.h"
#include "ui/motion/Tweener.h"

namespace orvex {

REFLECT(LobbyCamera, FreeCamera)
{
    FIELDS(m_fOneTouchNonMoveThreshold, m_modeEnterLobbyTransform, m_modeEnterLobbyPos, m_modeEnterLobbyDir,
           m_fModeEnterLobbyTimeMax, m_fModeEnterLobbyFOV, cameraMotionBlur);
}

namespace {

constexpr float PickDistance = 1000;

} // namespace

void LobbyCamera::OnCreate()
{
    FreeCamera::OnCreate();
    if (m_camera)
        m_initFov = m_camera->fieldOfView();
}

void LobbyCamera::OnFocused()
{
    enabled(true);
    setTouchPressed(false, 0);
}

void LobbyCamera::OnUnfocused()
{
    enabled(false);
    setTouchPressed(false, 0);
}

void LobbyCamera::updateInput()
{
    // The base class's input step is skipped during a flight, so a drag cannot pull the camera off
    // its path.
    if (m_bModeEnterLobby)
        UpdateEnterLobbyMode();
    else
        FreeCamera::updateInput();
}

bool LobbyCamera::checkInputWhenUnpressed(bool bJustReleased, bool bOneTouchReleased)
{
    if (!m_bIsEnterLobbyIn)
        return false;
    if (m_objFocusedActorCtrl && !bJustReleased)
        checkTouchStart();
    return checkPickStructure(false, bOneTouchReleased);
}

void LobbyCamera::setTouchPressed(bool bPressed, int cntTouch)
{
    FreeCamera::setTouchPressed(bPressed, cntTouch);
    m_bMovedAfterPressStart = false;
    m_acuumTouchMoveAfterPressStart = 0;
}

void LobbyCamera::checkOneTouchMovedAfterPressStart(const Touch& t)
{
    if (m_bMovedAfterPressStart)
        return;
    // The length of the path counts, not the distance from the start: with a threshold of 10, 6
    // pixels right and 6 back make 12, which is no tap.
    m_acuumTouchMoveAfterPressStart += t.deltaPosition.magnitude();
    m_bMovedAfterPressStart = m_acuumTouchMoveAfterPressStart > m_fOneTouchNonMoveThreshold;
}

bool LobbyCamera::checkPickStructure(bool /*bJustReleased*/, bool bOneTouchReleased)
{
    if (!bOneTouchReleased || !m_camera)
        return false;
    const Ray ray = m_camera->ScreenPointToRay(Input::pointerPosition());
    const auto hit = Physics::Raycast(ray, PickDistance, Layers::Mask(Vorn5DataManager::LAYER_LOBBYCONTENT));
    if (!hit)
        return false;
    if (const auto content = UILobbyContent3D::FindByCollider(hit->collider))
        content->OnClickMenu();
    // False even after a menu has opened, so the caller is never told of a hit.
    return false;
}

void LobbyCamera::applyCameraTransform(Vector3 pos, Vector3 dir)
{
    FreeCamera::applyCameraTransform(pos, dir);
    // What lies in front of the camera is what its buildings, tags and heroes show or hide by.
    Vector3 position = m_transCamera->position();
    Vector3 direction = m_transCamera->forward();
    Vector3 groundUp = Vector3::up;
    const List<Handle<Collider>> noHits;
    // The plane distance is the position measured along the view direction: at (0, 10, 0) looking
    // straight down it is -10, and points ahead of the camera measure more.
    s_onCameraTransform.Raise(position, direction, Vector3::Dot(position, direction), groundUp, m_objFocusedActorCtrl,
                              noHits);
}

void LobbyCamera::SetEnter3DLobbyMode(bool isEnterLobby)
{
    m_bModeEnterLobby = true;
    m_fTransferTimeAccum = 0;
    m_bIsEnterLobbyIn = isEnterLobby;

    // End 0 is the entrance and end 1 the camera's present place, which suits flying in; flying
    // out swaps them below.
    m_posTransfer0 = m_modeEnterLobbyTransform ? m_modeEnterLobbyTransform->position() : m_modeEnterLobbyPos;
    m_dirTransfer0 = m_modeEnterLobbyTransform ? m_modeEnterLobbyTransform->forward() : m_modeEnterLobbyDir;
    m_camFov0 = m_fModeEnterLobbyFOV;
    m_posTransfer1 = m_transCamera->position();
    m_dirTransfer1 = m_transCamera->forward();
    m_camFov1 = m_initFov;
    if (!isEnterLobby) {
        std::swap(m_posTransfer0, m_posTransfer1);
        std::swap(m_dirTransfer0, m_dirTransfer1);
        std::swap(m_camFov0, m_camFov1);
    }
}

void LobbyCamera::UpdateEnterLobbyMode()
{
    m_fTransferTimeAccum += Time::deltaTime();
    const float done = m_fTransferTimeAccum / m_fModeEnterLobbyTimeMax;
    m_bModeEnterLobby = done <= 1;
    if (cameraMotionBlur)
        cameraMotionBlur->enabled(m_bModeEnterLobby);
    if (!m_bModeEnterLobby)
        m_fTransferTimeAccum = 0;

    // Once it has left, the camera returns to its place inside, ready for the next entry.
    const float way = m_bModeEnterLobby || m_bIsEnterLobbyIn ? done : 0;
    // Entering gathers speed and leaving loses it: halfway through the time, the first has covered
    // 0.125 of the way and the second 0.875.
    const auto ease = m_bIsEnterLobbyIn ? Tweener::Method::easeInCubic : Tweener::Method::easeOutCubic;
    applyCameraTransform(Tweener::Sample(ease, m_posTransfer0, m_posTransfer1, way),
                         Tweener::Sample(ease, m_dirTransfer0, m_dirTransfer1, way));
    m_camera->fieldOfView(Tweener::Sample(ease, m_camFov0, m_camFov1, done));
}

} // namespace orvex
