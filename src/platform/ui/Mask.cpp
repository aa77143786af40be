#include "platform/ui/Mask.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(Mask, Component) {}

Rect Mask::clipRect() const
{
    // Rects run y up, so the top's inset lies at the maximum.
    const Rect rect = node()->rect();
    const Vector2 low = rect.min() + Vector2(m_insets.left, m_insets.bottom);
    const Vector2 high = rect.max() - Vector2(m_insets.right, m_insets.top);
    return Rect::MinMax(low, Vector2::Max(high, low));
}

} // namespace orvex
