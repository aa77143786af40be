/*
 * Hands the drag and wheel calls that reach this component on to one scroll view and keeps no
 * state of the gesture itself. Presses and releases go along too, so the list gets the whole
 * gesture and not just its drag. With no scroll view set, both Accepts tests answer false and the
 * other handlers do nothing.
 */
#include "ui/widgets/UIScrollThroughCover.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/ScrollView.h"

namespace orvex {

REFLECT(UIScrollThroughCover, Component)
{
    FIELDS(m_scrollView);
}

bool UIScrollThroughCover::AcceptsDrag(const PointerEvent& event) const
{
    return m_scrollView && m_scrollView->AcceptsDrag(event);
}

void UIScrollThroughCover::OnPressWithin(const PointerEvent& event)
{
    if (m_scrollView)
        m_scrollView->OnPressWithin(event);
}

void UIScrollThroughCover::OnReleaseWithin(const PointerEvent& event)
{
    if (m_scrollView)
        m_scrollView->OnReleaseWithin(event);
}

void UIScrollThroughCover::OnBeginDrag(const PointerEvent& event)
{
    if (m_scrollView)
        m_scrollView->OnBeginDrag(event);
}

void UIScrollThroughCover::OnDrag(const PointerEvent& event)
{
    if (m_scrollView)
        m_scrollView->OnDrag(event);
}

void UIScrollThroughCover::OnEndDrag(const PointerEvent& event)
{
    if (m_scrollView)
        m_scrollView->OnEndDrag(event);
}

bool UIScrollThroughCover::AcceptsWheel(Vector2 notches) const
{
    return m_scrollView && m_scrollView->AcceptsWheel(notches);
}

void UIScrollThroughCover::OnWheel(Vector2 notches)
{
    if (m_scrollView)
        m_scrollView->OnWheel(notches);
}

} // namespace orvex
