/*
 * Places a building's name tag, turns it to the camera and keeps its text readable. InitNameTag
 * records the attach point's offset from its parent, and each camera move rotates that recorded
 * offset, not the current one, so errors do not add up as the point circles. The lock and language
 * calls share one path that writes the level text. The other methods measure the drawn tag in
 * screen pixels, scale it, or cover it without deactivating it.
 */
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

/// Screen pixels to one unit of the canvas, as it stands now.
float PixelsPerUnit(const Node& canvas)
{
    // Projecting two points one unit apart takes in the canvas's scale and its distance from the
    // camera together.
    return Vector2::Distance(Canvas::LocalToScreen(canvas, {}), Canvas::LocalToScreen(canvas, {0, 1}));
}

} // namespace

void UILobbyContentNameTag::InitNameTag(Handle<Node> parent, const std::string& keyName,
                                        UILobbyContentMenu::CONTENT_TYPE)
{
    // Active during the setup and off again at its end; the first camera update then decides
    // whether the tag shows.
    SetActive(true);
    SetParent(parent, false);
    ResetLocalTransform();
    m_trParent = parent;
    const Handle<Node> origin = parent->parent();
    // An attach point without a parent circles the world's origin.
    m_posOrigin = origin ? origin->position() : Vector3::zero;
    m_vecPosInit = parent->position() - m_posOrigin;
    // Only the part of the offset across the up axis can be compared with the direction to the
    // camera; m_vecPosInit keeps the height for the final position.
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
    // The point of the camera's plane nearest the tag. With the camera at the origin looking along
    // z and the tag at (3, 0, 10), the foot is (3, 0, 0) and the depth 10, so a limit of 6 shows
    // the tag; a depth of exactly 6 hides it.
    const Vector3 foot = Vector3::ProjectOnPlane(tag - posCamera, dirCamera) + posCamera;
    const float depth = Vector3::Distance(tag, foot);
    const bool shown = depth > fHideTagMinDist;
    SetActive(shown);
    if (!shown)
        return;

    if (!bFixPos && m_trParent) {
        const Vector3 up = m_trParent->up();
        const Vector3 toCamera = Vector3::ProjectOnPlane(posCamera - m_posOrigin, up);
        // Angle has no sign, so the cross product's y supplies it. From an offset along +z, a
        // camera towards +x gives y > 0 and +90 degrees, one towards -x gives -90. This relies on
        // an up axis that points broadly along world y.
        float angle = Vector3::Angle(m_vecPosInitOnPlane, toCamera);
        if (angle != 0 && Vector3::Cross(m_vecPosInitOnPlane, toCamera).y < 0)
            angle = -angle;
        // Moves the attach point, and the tag follows as its child.
        m_trParent->position(m_posOrigin + Quaternion::AngleAxis(angle, up) * m_vecPosInit);
    }
    // Still right after the move above: foot minus tag runs along dirCamera wherever the tag
    // stands.
    const Vector3 facing = (foot - tag).normalized();
    node()->forward(facing);
}

// A hall's name is a button of its own: the name of a hall that stands behind another shows over the front one's
// roof, where a tap reached the front hall or, on the name, nothing.
void UILobbyContentNameTag::OnClickName()
{
    // Goes through the building's own click, so its sound and lock apply here too.
    if (const auto hall = m_trParent ? m_trParent->GetComponentInParent<UILobbyContent3D>() : nullptr)
        hall->OnClickMenu();
}

std::optional<Rect> UILobbyContentNameTag::ScreenArea() const
{
    std::optional<Rect> area;
    // The first rectangle is taken as it is; a union with an empty one could stretch the area to
    // the origin.
    for (const Rect& drawn : ScreenPlates())
        area = area ? area->Union(drawn) : drawn;
    return area;
}

List<Rect> UILobbyContentNameTag::ScreenPlates() const
{
    List<Rect> plates;
    for (const auto& graphic : GetComponentsInChildren<Graphic>())
        if (graphic->enabled() && graphic->alpha() > 0)
            plates.Add(Canvas::ScreenRectOf(*graphic->node()));
    return plates;
}

bool UILobbyContentNameTag::covered() const
{
    return m_cover && m_cover->alpha() <= 0;
}

void UILobbyContentNameTag::covered(bool value)
{
    // The opacity group is made on the first cover, so uncovering a tag that never had one does
    // nothing.
    if (!m_cover) {
        if (!value)
            return;
        const auto canvas = GetComponentInChildren<Canvas>(true);
        if (!canvas)
            return;
        m_cover = canvas->node()->GetOrAddComponent<GroupOpacity>();
    }
    // The node's active state is left alone, so a camera update that shows or hides the tag does
    // not undo the cover.
    m_cover->alpha(value ? 0.0f : 1.0f);
    m_cover->interactable(!value);
    m_cover->blocksRaycasts(!value);
}

float UILobbyContentNameTag::ReadableScale(float pixelsPerUnit, float smallestFontSize, float leastPixels)
{
    const float drawn = pixelsPerUnit * smallestFontSize;
    // At 0.5 pixels per unit a font of 20 is drawn 10 high: asking for 15 gives a scale of 1.5,
    // while asking for 8 gives 0.8, which is raised to 1. A drawn size of zero also gives 1 and
    // avoids the division.
    return drawn > 0 ? Math::Max(1.0f, leastPixels / drawn) : 1.0f;
}

std::optional<float> UILobbyContentNameTag::SmallestFontSize() const
{
    std::optional<float> smallest;
    // Empty labels are skipped, so the cleared level text of an unlocked tag does not count.
    // Starting from infinity lets the first label win.
    for (const auto& label : GetComponentsInChildren<Label>())
        if (label->enabled() && !label->text().empty())
            smallest = Math::Min(smallest.value_or(Math::Infinity), label->shownFontSize());
    return smallest;
}

std::optional<float> UILobbyContentNameTag::SmallestTextPixels() const
{
    const auto canvas = GetComponentInChildren<Canvas>();
    const std::optional<float> smallest = SmallestFontSize();
    if (!canvas || !smallest)
        return std::nullopt;
    return *smallest * PixelsPerUnit(*canvas->node());
}

void UILobbyContentNameTag::KeepReadable(float leastPixels)
{
    const auto canvas = GetComponentInChildren<Canvas>();
    const std::optional<float> smallest = SmallestFontSize();
    const float size = node()->localScale().x;
    if (!canvas || !smallest || size <= 0)
        return;
    // The canvas's units grow with the tag: what they are at its own size.
    const float pixelsPerUnit = PixelsPerUnit(*canvas->node()) / size;
    // Because the present scale was divided out, repeated calls settle. At scale 2 and 1 pixel per
    // unit the tag's own value is 0.5; with a font of 20 and 15 pixels wanted the result is 1.5,
    // and the next call finds 1.5 again.
    const float scale = ReadableScale(pixelsPerUnit, *smallest, leastPixels);
    if (scale != size)
        node()->localScale(Vector3::one * scale);
}

} // namespace orvex
