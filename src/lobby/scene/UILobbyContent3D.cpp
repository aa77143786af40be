/*
 * Links a building to its name tag and obstacles: level, language and camera changes arrive here
 * and are passed on to those that exist. InitContent comes first, since it sets the opening level
 * and makes the tag that the later handlers use. The base class keeps the lock state, and this
 * code hands it to the tag.
 */
#include "lobby/scene/UILobbyContent3D.h"

#include "foundation/SoundManager.h"
#include "lobby/scene/LobbyObjBase.h"
#include "lobby/scene/UILobbyContentNameTag.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider.h"

namespace orvex {

REFLECT(UILobbyContent3D, UILobbyContentMenu)
{
    FIELDS(m_audioClip, m_trNameTagAttach, m_bNameTagPosFix, m_contentObj, m_lstObstacleObj);
}

void UILobbyContent3D::InitContent(const Handle<UILobbyContentNameTag>& nameTagTemplate)
{
    // Runs before the template check, so a building without a tag still gets its opening level and
    // its lock.
    const std::string keyName = UILobbyContentMenu::InitContent();
    if (!nameTagTemplate)
        return;
    m_uiNameTag = Instantiate(nameTagTemplate);
    if (m_uiNameTag)
        m_uiNameTag->InitNameTag(m_trNameTagAttach, keyName, m_eType);
}

void UILobbyContent3D::OnStart()
{
    StringData::s_onLanguage.Add(this, &UILobbyContent3D::OnLanguage);
    // The event reports later changes, so the current language is applied once by hand.
    OnLanguage(StringData::currentLanguage());
}

void UILobbyContent3D::OnDestroy()
{
    StringData::s_onLanguage.Remove(this, &UILobbyContent3D::OnLanguage);
}

void UILobbyContent3D::CheckOneSidedObj(const Handle<LobbyOneSidedObjManager>& manager)
{
    m_contentObj->CheckOneSidedObj(manager);
    for (const auto& obstacle : m_lstObstacleObj)
        if (obstacle)
            obstacle->CheckOneSidedObj(manager);
}

void UILobbyContent3D::OnChangedUserLevel(int iUserLevel)
{
    // The base must go first: it updates m_bContentsLocked, which the tag is then given.
    UILobbyContentMenu::OnChangedUserLevel(iUserLevel);
    if (m_uiNameTag)
        m_uiNameTag->OnChangedUserLevel(m_bContentsLocked, m_iContentOpenUserLevel);
}

void UILobbyContent3D::OnLanguage(LANGUAGE)
{
    if (m_uiNameTag)
        m_uiNameTag->OnLanguage(m_bContentsLocked, m_iContentOpenUserLevel);
}

void UILobbyContent3D::OnClickMenu()
{
    // Played before the base looks at the lock, so a locked building sounds too.
    if (m_audioClip)
        SoundManager::Instance()->PlayEffect(m_audioClip, false);
    UILobbyContentMenu::OnClickMenu();
}

void UILobbyContent3D::OnChangedCameraTransform(Vector3 posCamera, Vector3 dirCamera, float cameraPlaneD,
                                                float fHideTagMinDist, const List<Handle<Collider>>* lstHitCollider)
{
    // On false this method leaves the tag and the obstacles as the last update set them.
    if (!m_contentObj->CheckActive(dirCamera, cameraPlaneD, lstHitCollider))
        return;
    if (m_uiNameTag)
        m_uiNameTag->OnChangedCameraTransform(posCamera, dirCamera, fHideTagMinDist, m_bNameTagPosFix);
    for (const auto& obstacle : m_lstObstacleObj)
        if (obstacle)
            obstacle->OnChangedCameraTransform(dirCamera, cameraPlaneD, lstHitCollider);
}

Handle<UILobbyContent3D> UILobbyContent3D::FindByCollider(const Handle<Collider>& collider)
{
    if (!collider)
        return nullptr;
    // The search climbs the parents, so a collider on a child part of the building finds it too.
    const Handle<Node> hit = collider->node();
    if (const auto own = hit->GetComponentInParent<UILobbyContent3D>())
        return own;
    return nullptr;
}

} // namespace orvex
