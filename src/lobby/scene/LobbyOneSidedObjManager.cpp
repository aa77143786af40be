/*
 * Gathers the one-sided pieces at creation and passes each camera move to them. Without a content
 * manager it subscribes to the lobby camera itself; otherwise it waits to be called through the
 * three-argument overload.
 */
#include "lobby/scene/LobbyOneSidedObjManager.h"

#include "battle/stage/cameras/LobbyCamera.h"
#include "lobby/scene/UILobbyContent3DManager.h"
#include "platform/scene/SceneManager.h"

namespace orvex {

namespace {

using FullReceiver = void (LobbyOneSidedObjManager::*)(Vector3&, Vector3&, float, Vector3&, Handle<ActorController>,
                                                       const List<Handle<Collider>>&);
// The typed pointer picks one of two overloads of the same name, and Add and Remove share it.
constexpr FullReceiver Receiver = &LobbyOneSidedObjManager::OnChangedCameraTransform;

} // namespace

REFLECT(LobbyOneSidedObjManager, Component)
{
    FIELDS(m_cullAngle);
}

void LobbyOneSidedObjManager::OnCreate()
{
    m_lstOneSideObj = SceneManager::FindComponents<LobbyOneSidedObj>(true);
    // OnDestroy relies on this stored answer, not a new search, so it removes the receiver just
    // when it was added.
    m_isExistContent3DMgr = static_cast<bool>(SceneManager::FindComponent<UILobbyContent3DManager>());
    if (!m_isExistContent3DMgr)
        LobbyCamera::s_onCameraTransform.Add(this, Receiver);
}

void LobbyOneSidedObjManager::OnDestroy()
{
    if (!m_isExistContent3DMgr)
        LobbyCamera::s_onCameraTransform.Remove(this, Receiver);
}

Handle<LobbyOneSidedObj> LobbyOneSidedObjManager::FindOneSidedObj(const Handle<Node>& obj) const
{
    return m_lstOneSideObj.Find(
        [&](const Handle<LobbyOneSidedObj>& piece) { return piece && piece->IsSameRootObj(obj); });
}

void LobbyOneSidedObjManager::OnChangedCameraTransform(Vector3 dirCamera, float cameraPlaneD, Vector3 groundUp)
{
    if (m_lstOneSideObj.IsEmpty())
        return;
    // Each piece flattens its own forward on the same ground, so the camera's pitch does not
    // affect the angle between them.
    const Vector3 dirCameraPlane = Vector3::ProjectOnPlane(dirCamera, groundUp);
    for (const auto& piece : m_lstOneSideObj)
        if (piece)
            piece->OnChangedCameraTransform(dirCameraPlane, cameraPlaneD, groundUp, m_cullAngle);
}

void LobbyOneSidedObjManager::OnChangedCameraTransform(Vector3&, Vector3& dirCamera, float cameraPlaneD,
                                                       Vector3& groundUp, Handle<ActorController>,
                                                       const List<Handle<Collider>>&)
{
    OnChangedCameraTransform(dirCamera, cameraPlaneD, groundUp);
}

} // namespace orvex
