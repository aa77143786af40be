/*
 * Registers the five events by name for templates to bind.
 */
#include "ui/UIPointerEvent.h"

namespace orvex {

REFLECT(UIPointerEvent, Component)
{
    FIELDS(PointerClick, PointerUp, PointerDown, PointerEnter, PointerExit);
}

} // namespace orvex
