/*
 * Ends a press by hiding the shared tooltip; a second call for the same press changes nothing,
 * since hiding only deactivates the window.
 */
#include "features/quests/events/UIIconBuffEventBase.h"

#include "features/quests/events/UIEventBuffTooltip.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(UIIconBuffEventBase, CachedComponent)
{
    FIELDS(m_trTooltip, m_bTooltipLeftToRightDir);
}

void UIIconBuffEventBase::OnPointerUp(const PointerEvent&)
{
    UIEventBuffTooltip::HideTooltip();
}

void UIIconBuffEventBase::OnPointerExit(const PointerEvent&)
{
    UIEventBuffTooltip::HideTooltip();
}

} // namespace orvex
