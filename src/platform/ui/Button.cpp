/*
 * Passes a pointer click on to the listeners of `onClick` only while the control reports itself
 * usable.
 */
#include "platform/ui/Button.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/Image.h"

namespace orvex {

REFLECT(Button, Control)
{
    FIELDS(onClick, m_standsIn);
}

Handle<Image> Button::image() const
{
    return GetComponent<Image>();
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (isUsable())
        onClick.Raise();
}

} // namespace orvex
