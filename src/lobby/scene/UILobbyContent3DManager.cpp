/*
 * Collects the buildings once on creation and then relays to them: user levels and camera moves
 * arrive through two subscriptions and go to each building still present. The one-sided objects
 * are looked up only at start, so a camera move before that reaches the buildings alone.
 */
#include "lobby/scene/UILobbyContent3DManager.h"

#include "battle/stage/cameras/LobbyCamera.h"
#include "lobby/scene/LobbyOneSidedObjManager.h"
#include "lobby/scene/UILobbyContent3D.h"
#include "lobby/scene/UILobbyContentNameTag.h"
#include "platform/scene/SceneManager.h"
#include "state/UserManager.h"

namespace orvex {

REFLECT(UILobbyContent3DManager, Component)
{
    FIELDS(m_nameTagTemplate, m_fHideTagMinDist);
}

void UILobbyContent3DManager::OnCreate()
{
    m_lstContent3D = SceneManager::FindComponents<UILobbyContent3D>(true);
    for (const auto& content : m_lstContent3D)
        content->InitContent(m_nameTagTemplate);
    // Hidden after the copies are made, so the template does not show as a tag of its own.
    m_nameTagTemplate->SetActive(false);
    // Subscribed only after InitContent has run on the buildings, because InitContent locks them
    // again and would undo a level already applied.
    UserManager::UserLevel().AddObserver({this, &UILobbyContent3DManager::OnChangedUserLevel}, true);
    LobbyCamera::s_onCameraTransform.Add(this, &UILobbyContent3DManager::OnChangedCameraTransform);
}

void UILobbyContent3DManager::OnStart()
{
    m_mgrOneSidedObjs = SceneManager::FindComponent<LobbyOneSidedObjManager>();
    if (!m_mgrOneSidedObjs)
        return;
    for (const auto& content : m_lstContent3D)
        content->CheckOneSidedObj(m_mgrOneSidedObjs);
}

void UILobbyContent3DManager::OnDestroy()
{
    // Both removals must name the same methods as OnCreate did, or a subscription would outlive
    // this component.
    UserManager::UserLevel().DelObserver({this, &UILobbyContent3DManager::OnChangedUserLevel});
    LobbyCamera::s_onCameraTransform.Remove(this, &UILobbyContent3DManager::OnChangedCameraTransform);
}

void UILobbyContent3DManager::OnChangedUserLevel(int level)
{
    // The list is not refilled after OnCreate, so a handle may have become empty and is tested on
    // each pass.
    for (const auto& content : m_lstContent3D)
        if (content)
            content->OnChangedUserLevel(level);
}

void UILobbyContent3DManager::OnChangedCameraTransform(Vector3& posCamera, Vector3& dirCamera, float cameraPlaneD,
                                                       Vector3& groundUp, Handle<ActorController>,
                                                       const List<Handle<Collider>>& hits)
{
    if (m_mgrOneSidedObjs)
        m_mgrOneSidedObjs->OnChangedCameraTransform(dirCamera, cameraPlaneD, groundUp);
    for (const auto& content : m_lstContent3D)
        if (content)
            content->OnChangedCameraTransform(posCamera, dirCamera, cameraPlaneD, m_fHideTagMinDist, &hits);
}

} // namespace orvex
