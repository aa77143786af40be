#include "ui/fitting/UIPopupReadableWhenTall.h"

#include "platform/runtime/Math.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Canvas.h"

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
    const Handle<Canvas> canvas = Canvas::RootOf(*node());
    const Vector2 screen = canvas ? canvas->node()->size() : Vector2::zero;
    const float canvasScale = canvas ? canvas->scaleFactor() : 0;
    const Vector2 window = m_window ? m_window->size() : Vector2::zero;
    if (screen.y <= screen.x || canvasScale <= 0 || window.x <= 0 || window.y <= 0)
        return 1;
    const Vector2 room = node()->size() - Vector2(2 * m_margin, 2 * m_margin);
    const float held = Math::Min(room.x / window.x, room.y / window.y);
    return Math::Max(1.0f, Math::Min(1 / canvasScale, held));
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
