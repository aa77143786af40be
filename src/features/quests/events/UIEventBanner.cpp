/*
 * Runs a strip of banners that scrolls by itself, follows a drag and marks the current banner with
 * a dot. Dots, swipes and the timer all choose a banner through OnClickIndicator, which sets a
 * destination that UpdateBanner then moves toward frame by frame. A press suspends this until the
 * release picks a target. The strip's x runs from 0 at the first banner down to lastBannerX(), so
 * later banners lie at lower values.
 */
#include "features/quests/events/UIEventBanner.h"

#include "features/quests/UIIndicatorItem.h"
#include "features/quests/events/UIEventBannerItem.h"
#include "platform/input/Input.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "ui/UIGridRoot.h"

#include <cmath>

namespace orvex {

REFLECT(UIEventBanner, Component)
{
    FIELDS(m_gridEventBanner, m_gridBannerIndicator, m_objDefaultBanner, m_fAutoScrollInterval, m_fScrollDuration,
           m_fDragThreshHold);
}

const List<EventBannerInfo>& UIEventBanner::BuiltInBanners()
{
    static const List<EventBannerInfo> banners{
        {1, "010_Bundles/Icon/EventBanner/event_cbt_main.png", "", "2018-01-25", "2018-03-13"},
        {1, "010_Bundles/Icon/EventBanner/event_cbt_hottime.png", "", "2018-01-25", "2018-03-13"},
    };
    return banners;
}

Handle<Node> UIEventBanner::strip() const
{
    return m_gridEventBanner->node();
}

float UIEventBanner::stripX() const
{
    return strip()->localPosition().x;
}

void UIEventBanner::MoveStrip(float x)
{
    strip()->localPosition(strip()->localPosition().WithX(x));
}

float UIEventBanner::lastBannerX() const
{
    // Three banners give -2160 and a single one gives 0. An empty list would give a positive
    // limit, but OnUpdate asks only once InitBanner has found a banner.
    return static_cast<float>((m_lstBannerItem.Count() - 1) * BANNER_OFFSET);
}

void UIEventBanner::InitBanner()
{
    ClearEventBanner();
    for (const EventBannerInfo& info : BuiltInBanners()) {
        if (!info.CheckShowDate())
            continue;
        const auto item = m_gridEventBanner->CreateItem<UIEventBannerItem>();
        if (!item)
            continue;
        item->InitBannerItem(info, {this, &UIEventBanner::RefreshEventBanner});
        m_lstBannerItem.Add(item);
        if (const auto dot = m_gridBannerIndicator->CreateItem<UIIndicatorItem>()) {
            // The banner was added just above, so Count() - 1 is its own index.
            dot->InitIndicator(m_lstBannerItem.Count() - 1, {this, &UIEventBanner::OnClickIndicator});
            m_lstIndicatorItem.Add(dot);
        }
    }
    // m_bInitialized stays false here, which keeps scrolling and dragging off while the default
    // picture shows.
    if (m_lstBannerItem.IsEmpty()) {
        ClearEventBanner();
        m_objDefaultBanner->SetActive(true);
        return;
    }
    m_bInitialized = true;
    OnClickIndicator(0);
}

void UIEventBanner::ClearEventBanner()
{
    m_lstBannerItem = {};
    m_lstIndicatorItem = {};
    m_iCurBannerNo = 0;
    m_bInitialized = false;
    m_bIsPressed = false;
    m_fAutoScrollTime = 0;
    m_fStartTime = 0;
    m_fStartPosX = m_fCurPosX = m_fDestPosX = 0;
    m_gridEventBanner->ClearItems();
    m_gridBannerIndicator->ClearItems();
    m_objDefaultBanner->SetActive(false);
}

void UIEventBanner::OnClickIndicator(int iIndex)
{
    // With three banners, -1 becomes 0 and 3 becomes 2, so a step past either end stays on the end
    // banner.
    m_iCurBannerNo = iIndex < 0 ? 0 : iIndex >= m_lstBannerItem.Count() ? m_lstBannerItem.Count() - 1 : iIndex;
    SetDestBanner(static_cast<float>(m_iCurBannerNo * BANNER_OFFSET));
    OnChangedBanner();
}

void UIEventBanner::SetDestBanner(float fDestX)
{
    m_fStartTime = Time::time();
    // Starting from where the strip stands lets a new target take over in the middle of a scroll
    // or after a drag without a jump.
    m_fStartPosX = stripX();
    m_fDestPosX = fDestX;
}

void UIEventBanner::OnChangedBanner()
{
    for (const auto& dot : m_lstIndicatorItem)
        dot->SetIndicator(false);
    if (m_iCurBannerNo >= 0 && m_iCurBannerNo < m_lstIndicatorItem.Count())
        m_lstIndicatorItem[m_iCurBannerNo]->SetIndicator(true);
}

void UIEventBanner::OnAutoScrollBanner()
{
    m_fAutoScrollTime = 0;
    int next = m_iCurBannerNo + 1;
    // After the last banner the strip is put straight back to the start instead of scrolling back
    // past all the others.
    if (next >= m_lstBannerItem.Count()) {
        next = 0;
        strip()->localPosition(Vector3::zero);
    }
    OnClickIndicator(next);
}

float UIEventBanner::LerpPosition(float from, float to, float startTime, float duration)
{
    if (from == to || duration <= 0)
        return to;
    const float t = (Time::time() - startTime) / duration;
    // Returns the exact destination, because UpdateBanner compares positions for equality to tell
    // that the scroll is over.
    if (t >= 1)
        return to;
    if (t <= 0)
        return from;
    // Rounds down whichever way it moves: at t = 0.0625 a distance of -1080 gives -67.5 and so
    // -68, while 1080 gives 67.
    return from + std::floor((to - from) * t);
}

void UIEventBanner::UpdateBanner()
{
    if (m_fDestPosX != stripX()) {
        const float x = LerpPosition(m_fStartPosX, m_fDestPosX, m_fStartTime, m_fScrollDuration);
        if (x == m_fCurPosX)
            return;
        m_fCurPosX = x;
        MoveStrip(x);
        return;
    }
    // Counts only while the strip rests at its destination, so the time spent scrolling is not
    // part of the interval.
    m_fAutoScrollTime += Time::deltaTime();
    if (m_fAutoScrollTime > m_fAutoScrollInterval)
        OnAutoScrollBanner();
}

void UIEventBanner::OnUpdate()
{
    if (!m_bInitialized) {
        m_fAutoScrollTime = 0;
        return;
    }
    if (m_bIsPressed) {
        m_fAutoScrollTime = 0;
        const Vector2 pointer = Input::pointerPosition();
        const float x = stripX() + (pointer.x - m_vDragStartPos.x);
        // A move beyond either end is dropped and m_vDragStartPos stays, so the strip moves again
        // only once the pointer is back within range.
        if (x > 0 || x < lastBannerX())
            return;
        MoveStrip(x);
        m_vDragStartPos = Vector3(pointer.x, pointer.y, 0);
        return;
    }
    if (stripX() > 0) {
        MoveStrip(0);
        OnClickIndicator(0);
    } else if (stripX() < lastBannerX()) {
        MoveStrip(lastBannerX());
        OnClickIndicator(m_lstBannerItem.Count() - 1);
    } else {
        UpdateBanner();
    }
}

void UIEventBanner::OnPointerDown(const PointerEvent& event)
{
    if (!m_bInitialized)
        return;
    m_bIsPressed = true;
    // Stays fixed for the whole press, so that the release can measure the full swipe, while
    // m_vDragStartPos advances with each move.
    m_vStartPos = strip()->localPosition();
    m_vDragStartPos = Vector3(event.position.x, event.position.y, 0);
}

void UIEventBanner::OnPointerUp(const PointerEvent&)
{
    if (!m_bInitialized || !m_bIsPressed)
        return;
    m_bIsPressed = false;
    // Positive when the strip went left. Pressed at 0 and released at -100, d is 100, above the
    // default threshold of 30, so the next banner is chosen; a shorter drag returns to the current
    // one.
    const float d = m_vStartPos.x - stripX();
    int target = m_iCurBannerNo;
    if (std::abs(d) > m_fDragThreshHold)
        target += d > 0 ? 1 : -1;
    OnClickIndicator(target);
    UpdateBanner();
}

void UIEventBanner::OnPointerClick(const PointerEvent& event)
{
    // The tap goes to the banner under the finger.
    for (Handle<Node> hit = event.hit; hit && hit != node(); hit = hit->parent()) {
        // The node hit may lie deep inside a banner, so its parents are searched up to this
        // component's own node.
        if (const auto banner = hit->GetComponent<UIEventBannerItem>()) {
            banner->OnClickBannerItem();
            return;
        }
    }
}

} // namespace orvex
