#include "hud/floating/UISpeechBubble.h"

#include "battle/combat/SkillObject.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tables/records/skills/SkillData.h"

#include <algorithm>
#include <vector>

namespace orvex {

REFLECT(UISpeechBubble, Component)
{
    FIELDS(m_objSpeechBubble, m_textSpeechBubble, m_objWarning, m_sliderWarning);
}

namespace {

constexpr float SkillBubbleSeconds = 1.2f;
/// Between two bubbles that one lifts above the other, in screen pixels.
constexpr float SpreadGapPixels = 2;

} // namespace

void UISpeechBubble::OnStart()
{
    m_bShowBubble = m_objSpeechBubble->activeSelf();
}

void UISpeechBubble::InitBubble()
{
    m_bShowBubble = false;
    m_fHideTime = 0;
    m_fWarnHideTime = 0;
    m_objSpeechBubble->SetActive(false);
    m_objWarning->SetActive(false);
    Lift(0);
    KeepAt({});
}

void UISpeechBubble::ShowBubble(std::string_view szText, float fWarnTime, float fDuration)
{
    if (!m_bShowBubble) {
        m_objSpeechBubble->SetActive(true);
        m_bShowBubble = true;
        m_fShownAt = Time::time();
    }
    m_fHideTime = Time::time() + fWarnTime + fDuration;
    m_textSpeechBubble->text(std::string(szText));
    m_objWarning->SetActive(false);
    if (fWarnTime <= 0) {
        m_fWarnHideTime = 0;
        return;
    }
    m_objWarning->SetActive(true);
    m_fWarnHideTime = Time::time() + fWarnTime;
    m_sliderWarning->minValue(Time::time());
    m_sliderWarning->maxValue(m_fWarnHideTime);
    m_sliderWarning->SetWithoutNotify(Time::time());
}

void UISpeechBubble::ShowSkill(const SkillObject& skill)
{
    ShowBubble(StringData::GetLocalizedString(skill.skillData()->m_szName), skill.skillData()->m_fWarnTime,
               SkillBubbleSeconds);
}

void UISpeechBubble::OnUpdate()
{
    UpdateBubble();
    UpdateWarning();
}

void UISpeechBubble::UpdateBubble()
{
    if (!m_bShowBubble || m_fHideTime > Time::time())
        return;
    m_bShowBubble = false;
    m_objSpeechBubble->SetActive(false);
}

void UISpeechBubble::UpdateWarning()
{
    if (!m_bShowBubble || m_fWarnHideTime <= 0)
        return;
    if (Time::time() < m_fWarnHideTime) {
        m_sliderWarning->SetWithoutNotify(Time::time());
        return;
    }
    m_fWarnHideTime = 0;
    m_objWarning->SetActive(false);
}

Rect UISpeechBubble::HomeOnScreen() const
{
    const Vector3 scale = node()->worldScale();
    const Rect own = node()->rect();
    const Vector3 pivot = node()->position();
    return {pivot.x + (own.x - m_vKept.x) * scale.x, pivot.y + (own.y - m_fLift - m_vKept.y) * scale.y,
            own.width * scale.x, own.height * scale.y};
}

Rect UISpeechBubble::PlaceOnScreen() const
{
    const Vector3 scale = node()->worldScale();
    Rect place = HomeOnScreen();
    place.x += m_vKept.x * scale.x;
    place.y += m_vKept.y * scale.y;
    return place;
}

void UISpeechBubble::Lift(float pixels)
{
    const float scale = node()->worldScale().y;
    const float lift = scale > 0 ? pixels / scale : 0;
    if (lift == m_fLift)
        return;
    node()->anchoredPosition(node()->anchoredPosition() + Vector2(0, lift - m_fLift));
    m_fLift = lift;
}

void UISpeechBubble::KeepAt(Vector2 pixels)
{
    const Vector3 scale = node()->worldScale();
    const Vector2 kept(scale.x > 0 ? pixels.x / scale.x : 0, scale.y > 0 ? pixels.y / scale.y : 0);
    if (kept == m_vKept)
        return;
    node()->anchoredPosition(node()->anchoredPosition() + (kept - m_vKept));
    m_vKept = kept;
}

// Mended: a name stood over the mark of its own actor's dodge, which the template sets just below it, and over the
// mark of a neighbour's; it now rises clear of every mark, as of the names placed before it.
// Mended: a monster's name, sent below a neighbour's that it would cover, lay over its own bar and hid its health.
void UISpeechBubble::Spread(const List<Spoken>& bubbles, const List<Rect>& ceilings, const List<Rect>& marks)
{
    struct Placed {
        Handle<UISpeechBubble> bubble;
        Rect place;
        Rect rect;
        std::optional<Rect> ownBar;
    };
    std::vector<Placed> shown;
    for (const auto& [bubble, ownBar] : bubbles) {
        if (!bubble)
            continue;
        if (!bubble->isShown())
            bubble->Lift(0);
        else
            shown.push_back({bubble, bubble->PlaceOnScreen(), {}, ownBar});
    }
    // The bubble shown first keeps its place, but for the marks of dodges, and each later one rises clear of those
    // before it, so that none swaps places while its actors walk; of those shown at once the lowest stays.
    std::stable_sort(shown.begin(), shown.end(), [](const Placed& a, const Placed& b) {
        if (a.bubble->m_fShownAt != b.bubble->m_fShownAt)
            return a.bubble->m_fShownAt < b.bubble->m_fShownAt;
        return a.place.y != b.place.y ? a.place.y < b.place.y : a.place.x < b.place.x;
    });
    // From `rect`, up past each mark, its own actor's bar and each bubble placed before the `count`th that it would
    // cover, or down below them.
    const auto clear = [&](Rect rect, size_t count, bool up) {
        for (bool moved = true; moved;) {
            moved = false;
            const auto pass = [&](const Rect& other) {
                if (!rect.Overlaps(other))
                    return;
                rect.y = up ? other.yMax() + SpreadGapPixels : other.yMin() - SpreadGapPixels - rect.height;
                moved = true;
            };
            for (const Rect& mark : marks)
                pass(mark);
            if (const auto& own = shown[count].ownBar)
                pass(*own);
            for (size_t j = 0; j < count; ++j)
                pass(shown[j].rect);
        }
        return rect;
    };
    // A name lifted under the top row could not be read at all: it goes below those it would cover instead.
    const auto underACeiling = [&](const Rect& at) {
        return std::any_of(ceilings.begin(), ceilings.end(), [&](const Rect& row) { return at.Overlaps(row); });
    };
    for (size_t i = 0; i < shown.size(); ++i) {
        Rect rect = clear(shown[i].place, i, true);
        if (rect.y != shown[i].place.y && underACeiling(rect))
            rect = clear(shown[i].place, i, false);
        shown[i].rect = rect;
        shown[i].bubble->Lift(rect.y - shown[i].place.y);
    }
}

} // namespace orvex
