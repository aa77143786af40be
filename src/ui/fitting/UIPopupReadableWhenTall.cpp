/*
 * Scales a popup's window on enabling and again after each layout while enabled, from the room its
 * node leaves inside the margins.
 */
#include "ui/fitting/UIPopupReadableWhenTall.h"

#include "platform/runtime/Math.h"
#include "platform/ui/AfterLayout.h"
#include "ui/fitting/UIReadableWhenTall.h"

namespace orvex {

REFLECT(UIPopupReadableWhenTall, Component)
{
    FIELDS(m_window, m_margin);
}

void UIPopupReadableWhenTall::OnEnable()
{
    Apply();
    AfterLayout::onLaidOut.Add(this, &UIPopupReadableWhenTall::Apply);
}

void UIPopupReadableWhenTall::OnDisable()
{
    AfterLayout::onLaidOut.Remove(this, &UIPopupReadableWhenTall::Apply);
}

float UIPopupReadableWhenTall::Scale() const
{
    const Vector2 window = m_window ? m_window->size() : Vector2::zero;
    // A missing or unsized window keeps scale 1, which also avoids dividing by zero.
    if (window.x <= 0 || window.y <= 0)
        return 1;
    const Vector2 room = node()->size() - Vector2(2 * m_margin, 2 * m_margin);
    // A 720 x 1280 node with margin 20 holds a 400 x 300 window at 1.7, the smaller of 1.7 and
    // 4.13.
    return ReadableScaleWhenTall(*node(), Math::Min(room.x / window.x, room.y / window.y));
}

void UIPopupReadableWhenTall::Apply()
{
    if (!m_window)
        return;
    const float scale = Scale();
    const Vector3 wanted{scale, scale, 1};
    if (m_window->localScale() != wanted)
        m_window->localScale(wanted);
}

} // namespace orvex
