#include "screens/heroes/UIPopupKestrelGet.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/device/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "state/character/Character.h"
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
// over a hero screen's skills on a narrow phone; it takes the place that covers least of what lies under it.
void UIPopupKestrelGet::OnLateUpdate()
{
    if (!m_designedPosition)
        m_designedPosition = node()->anchoredPosition();
    node()->anchoredPosition(*m_designedPosition);
    const auto canvas = Canvas::RootOf(*node());
    const float scale = canvas ? canvas->scaleFactor() : 0;
    if (scale <= 0)
        return;
    const Rect designed = Canvas::ScreenRectOf(*node());
    const Rect place = ClearestPlace(designed);
    node()->anchoredPosition(*m_designedPosition + (place.position() - designed.position()) / scale);
}

Rect UIPopupKestrelGet::ClearestPlace(const Rect& designed) const
{
    List<Rect> controls;
    const Handle<Node> layer = node()->parent();
    for (const Handle<Control>& control : SceneManager::FindComponents<Control>()) {
        if (control->activeInHierarchy() && control->isUsable() && !(layer && control->node()->IsChildOf(layer)))
            controls.Add(Canvas::ScreenRectOf(*control->node()));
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
            if (area < least - 0.5f || (area <= least + 0.5f && away < nearest)) {
                best = at;
                least = area;
                nearest = away;
            }
        }
    }
    return best;
}

void UIPopupKestrelGet::OnDisable()
{
    s_fHideTime = NoNotice;
}

void UIPopupKestrelLevelUp::InitPopup(const Ref<Character>& /*charData*/, int /*iPrevLv*/, int /*iNextLv*/) {}

} // namespace orvex
