/*
 * Gives an enabled graphic a rectangle, and invalidates the layout whenever it is switched on or
 * off.
 */
#include "platform/ui/Graphic.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/Layout.h"

namespace orvex {

REFLECT(Graphic, Component)
{
    FIELDS(m_color, m_material, m_raycastTarget);
}

void Graphic::OnEnable()
{
    node()->AddRect();
    Layout::Invalidate(*this);
}

void Graphic::OnDisable()
{
    Layout::Invalidate(*this);
}

} // namespace orvex
