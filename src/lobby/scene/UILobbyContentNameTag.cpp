#include "lobby/scene/UILobbyContentNameTag.h"

#include "foundation/StringData.h"
#include "lobby/scene/UILobbyContent3D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Label.h"
#include "ui/UILocalizedText.h"

namespace orvex {

REFLECT(UILobbyContentNameTag::LockGroup)
{
    FIELDS(root, txtLimit);
}

REFLECT(UILobbyContentNameTag, CachedComponent)
{
    FIELDS(m_txtName, m_objLock);
    METHODS(OnClickName);
}

namespace {

constexpr auto LevelLimitText = "STRING_CODE_AVAILABLE_WHEN_USER_LEVEL";

} // namespace

void UILobbyContentNameTag::InitNameTag(Handle<Node> parent, const std::string& keyName,
                                        UILobbyContentMenu::CONTENT_TYPE)
{
    SetActive(true);
    SetParent(parent, false);
    ResetLocalTransform();
    m_trParent = parent;
    const Handle<Node> origin = parent->parent();
    m_posOrigin = origin ? origin->position() : Vector3::zero;
    m_vecPosInit = parent->position() - m_posOrigin;
    m_vecPosInitOnPlane = Vector3::ProjectOnPlane(m_vecPosInit, parent->up());
    if (m_txtName)
        TextEx::SetLocalizedText(m_txtName, keyName);
    SetActive(false);
}

void UILobbyContentNameTag::OnChangedUserLevel(bool bLocked, int iOpenLevelIfLocked)
{
    if (m_objLock.root)
        m_objLock.root->SetActive(bLocked);
    OnLanguage(bLocked, iOpenLevelIfLocked);
}

void UILobbyContentNameTag::OnLanguage(bool bLocked, int iOpenLevelIfLocked)
{
    if (m_objLock.txtLimit)
        m_objLock.txtLimit->text(bLocked ? StringData::FormatLocalizedString(LevelLimitText, iOpenLevelIfLocked)
                                         : std::string());
}

void UILobbyContentNameTag::OnChangedCameraTransform(Vector3 posCamera, Vector3 dirCamera, float fHideTagMinDist,
                                                     bool bFixPos)
{
    const Vector3 tag = node()->position();
    const Vector3 foot = Vector3::ProjectOnPlane(tag - posCamera, dirCamera) + posCamera;
    const float depth = Vector3::Distance(tag, foot);
    const bool shown = depth > fHideTagMinDist;
    SetActive(shown);
    if (!shown)
        return;

    if (!bFixPos && m_trParent) {
        const Vector3 up = m_trParent->up();
        const Vector3 toCamera = Vector3::ProjectOnPlane(posCamera - m_posOrigin, up);
        float angle = Vector3::Angle(m_vecPosInitOnPlane, toCamera);
        if (angle != 0 && Vector3::Cross(m_vecPosInitOnPlane, toCamera).y < 0)
            angle = -angle;
        m_trParent->position(m_posOrigin + Quaternion::AngleAxis(angle, up) * m_vecPosInit);
    }
    const Vector3 facing = (foot - tag).normalized();
    node()->forward(facing);
}

// A hall's name is a button of its own: the name of a hall that stands behind another shows over the front one's
// roof, where a tap reached the front hall or, on the name, nothing.
void UILobbyContentNameTag::OnClickName()
{
    if (const auto hall = m_trParent ? m_trParent->GetComponentInParent<UILobbyContent3D>() : nullptr)
        hall->OnClickMenu();
}

std::optional<Rect> UILobbyContentNameTag::ScreenArea() const
{
    std::optional<Rect> area;
    for (const auto& graphic : GetComponentsInChildren<Graphic>()) {
        if (!graphic->enabled() || graphic->alpha() <= 0)
            continue;
        const Rect drawn = Canvas::ScreenRectOf(*graphic->node());
        area = area ? area->Union(drawn) : drawn;
    }
    return area;
}

bool UILobbyContentNameTag::covered() const
{
    return m_cover && m_cover->alpha() <= 0;
}

void UILobbyContentNameTag::covered(bool value)
{
    if (!m_cover) {
        if (!value)
            return;
        const auto canvas = GetComponentInChildren<Canvas>(true);
        if (!canvas)
            return;
        m_cover = canvas->node()->GetOrAddComponent<GroupOpacity>();
    }
    m_cover->alpha(value ? 0.0f : 1.0f);
    m_cover->interactable(!value);
    m_cover->blocksRaycasts(!value);
}

} // namespace orvex
