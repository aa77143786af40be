#include "screens/heroes/UIPopupKestrelGet.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/device/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "state/character/Character.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

#include <limits>

namespace orvex {

REFLECT(UIPopupKestrelGet, Component)
{
    FIELDS(m_fShowDuration, m_txtKestrelName);
}

REFLECT(UIPopupKestrelLevelUp, Component)
{
    FIELDS(m_txtKestrelLevel, m_txtContent);
}

namespace {

constexpr float NoNotice = std::numeric_limits<float>::lowest();
/// How far apart the places are that the banner tries, in screen pixels.
constexpr float PlaceStep = 16;
/// How many frames choose the banner's place after its shape or the window in front has changed, or look whether it
/// still stands clear after the scenes have: that frame, whose controls may not have been laid out for it yet, and the
/// next.
constexpr int ChoicesAtAChange = 2;
/// How much more of a place, in square screen pixels, controls must cover to count as covering more: less is a
/// rounding of their edges.
constexpr float CoveredSlack = 0.5f;

} // namespace

float UIPopupKestrelGet::s_fHideTime = NoNotice;

const FrameStep UIPopupKestrelGet::s_resetAtShutdown(Phase::Shutdown, "hero notice", [] { s_fHideTime = NoNotice; });

void UIPopupKestrelGet::NoticeKestrelGet(const Ref<Character>& newKestrel)
{
    if (const auto notice = UIWindowManager::Open<UIPopupKestrelGet>(WindowNames::KESTREL_GET_NOTICE_WINDOW_NAME))
        notice->SetKestrelGet(newKestrel);
}

bool UIPopupKestrelGet::isShow()
{
    return s_fHideTime > Time::time();
}

void UIPopupKestrelGet::SetKestrelGet(const Ref<Character>& newKestrel)
{
    if (!newKestrel)
        return;
    s_fHideTime = Time::time() + m_fShowDuration;
    m_txtKestrelName->text(StringData::FormatLocalizedString("STRING_CODE_GET_KESTREL",
                                                             StringData::GetLocalizedString(newKestrel->name())));
}

void UIPopupKestrelGet::OnUpdate()
{
    if (Time::time() < s_fHideTime)
        return;
    node()->SetActive(false);
    UIPopupQuestNotice::ShowQuestComplete();
}

// At the top of the window the banner lay over the hero list's tabs, filters and Hero Book button, and a fixed corner
// over a hero screen's skills on a narrow phone; it takes the place that covers least of what lies under it. It
// chooses that place once for a shape and the window in front, where it tried every place of the window against every
// control in each frame that it stood shown, and kept none, so that it moved about as the hero list's cards scrolled
// under it.
void UIPopupKestrelGet::StandClear()
{
    if (!m_designedPosition)
        m_designedPosition = node()->anchoredPosition();
    const auto canvas = Canvas::RootOf(*node());
    const float scale = canvas ? canvas->scaleFactor() : 0;
    if (scale <= 0)
        return;
    const auto focused = UIFocusWindow::GetFocusedWindow();
    const Surroundings now{.screen = Screen::size(), .scale = scale, .front = focused ? focused->node() : nullptr};
    if (!m_chosenFor || *m_chosenFor != now) {
        m_chosenFor = now;
        m_iChoicesLeft = ChoicesAtAChange;
    } else if (LooksAgain() && FixedControlsCovered(Canvas::ScreenRectOf(*node())) > m_fFixedCovered + CoveredSlack) {
        // A control of the screen under it has come to lie under the banner, as another tab's.
        m_iChoicesLeft = ChoicesAtAChange;
    }
    if (m_iChoicesLeft > 0) {
        --m_iChoicesLeft;
        node()->anchoredPosition(*m_designedPosition);
        const Rect designed = Canvas::ScreenRectOf(*node());
        const Rect place = ClearestPlace(designed);
        m_vChosenOffset = (place.position() - designed.position()) / scale;
        m_fFixedCovered = FixedControlsCovered(place);
    }
    node()->anchoredPosition(*m_designedPosition + m_vChosenOffset);
}

bool UIPopupKestrelGet::LooksAgain()
{
    if (m_iLookedVersion != Node::hierarchyVersion()) {
        m_iLookedVersion = Node::hierarchyVersion();
        m_iLooksLeft = ChoicesAtAChange;
    }
    if (m_iLooksLeft <= 0)
        return false;
    --m_iLooksLeft;
    return true;
}

const List<UIPopupKestrelGet::ControlUnder>& UIPopupKestrelGet::ControlsUnder() const
{
    if (m_controlsUnder && m_iControlsVersion == Node::hierarchyVersion())
        return *m_controlsUnder;
    m_iControlsVersion = Node::hierarchyVersion();
    m_controlsUnder.emplace();
    const Handle<Node> layer = node()->parent();
    for (const Handle<Control>& control : SceneManager::FindComponents<Control>()) {
        if (!control->activeInHierarchy() || (layer && control->node()->IsChildOf(layer)))
            continue;
        const Handle<ScrollView> view = control->node()->GetComponentInParent<ScrollView>();
        const bool scrolls = view && view->content() && control->node()->IsChildOf(view->content());
        m_controlsUnder->Add({control, scrolls});
    }
    return *m_controlsUnder;
}

float UIPopupKestrelGet::FixedControlsCovered(const Rect& at) const
{
    float area = 0;
    for (const ControlUnder& under : ControlsUnder()) {
        if (under.scrolls || !under.control || !under.control->isUsable())
            continue;
        const Rect control = Canvas::ScreenRectOf(*under.control->node());
        if (control.Overlaps(at)) {
            const Rect both = control.Intersection(at);
            area += both.width * both.height;
        }
    }
    return area;
}

Rect UIPopupKestrelGet::ClearestPlace(const Rect& designed) const
{
    List<Rect> controls;
    for (const ControlUnder& under : ControlsUnder()) {
        if (under.control && under.control->isUsable())
            controls.Add(Canvas::ScreenRectOf(*under.control->node()));
    }
    const auto covered = [&](const Rect& at) {
        float area = 0;
        for (const Rect& control : controls) {
            if (control.Overlaps(at)) {
                const Rect both = control.Intersection(at);
                area += both.width * both.height;
            }
        }
        return area;
    };
    const Vector2 screen = Screen::size();
    const Vector2 room = screen - designed.size();
    Rect best = designed;
    float least = covered(designed);
    float nearest = 0;
    if (least <= 0 || room.x < 0 || room.y < 0)
        return best;
    const Vector2 margin = Vector2::Min(designed.position(), room - designed.position());
    for (float y = std::max(0.0f, margin.y); y <= room.y - std::max(0.0f, margin.y); y += PlaceStep) {
        for (float x = std::max(0.0f, margin.x); x <= room.x - std::max(0.0f, margin.x); x += PlaceStep) {
            const Rect at(x, y, designed.width, designed.height);
            const float area = covered(at);
            const float away = (at.position() - designed.position()).magnitude();
            if (area < least - CoveredSlack || (area <= least + CoveredSlack && away < nearest)) {
                best = at;
                least = area;
                nearest = away;
            }
        }
    }
    return best;
}

void UIPopupKestrelGet::OnEnable()
{
    // Mended: it chose its place in its late update, from the layout of the frame before, so that for the frame of a
    // live resize it stood where the former shape had put it.
    AfterLayout::onLaidOut.Add(this, &UIPopupKestrelGet::StandClear);
}

void UIPopupKestrelGet::OnDisable()
{
    AfterLayout::onLaidOut.Remove(this, &UIPopupKestrelGet::StandClear);
    s_fHideTime = NoNotice;
    m_chosenFor.reset();
    m_controlsUnder.reset();
}

void UIPopupKestrelLevelUp::InitPopup(const Ref<Character>& /*charData*/, int /*iPrevLv*/, int /*iNextLv*/) {}

} // namespace orvex
