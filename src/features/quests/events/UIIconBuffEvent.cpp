/*
 * Switches a fixed icon on and off each frame with the game's buff of its type, and on a press
 * opens the tooltip for both the game's and the guild's buff of that type.
 */
#include "features/quests/events/UIIconBuffEvent.h"

#include "features/quests/events/UIEventBuffTooltip.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"

namespace orvex {

REFLECT(UIIconBuffEvent, UIIconBuffEventBase)
{
    FIELDS(m_eType, m_objIcon, m_txtTime, m_bTooltipOnly);
}

void UIIconBuffEvent::OnUpdate()
{
    if (!m_bTooltipOnly)
        UpdateBuffEvent();
}

void UIIconBuffEvent::UpdateBuffEvent()
{
    // The guild's buff has no part in lighting the icon; it appears only in the tooltip.
    const Ref<EventBuff> buff = UserManager::GetGameBuff(m_eType);
    const bool running = buff && buff->isEventOn();
    m_objIcon->SetActive(running);
    if (running && m_txtTime)
        m_txtTime->text(buff->GetRemainTimeString());
}

void UIIconBuffEvent::OnPointerDownIcon()
{
    if (!m_objIcon)
        return;
    UIEventBuffTooltip::ShowTooltip(UserManager::GetGameBuff(m_eType), UserManager::GetGuildBuff(m_eType),
                                    m_objIcon->position(), m_bTooltipLeftToRightDir);
}

} // namespace orvex
