/*
 * Fills a line from its buff once, then rewrites the time at each update; the returned flag tells
 * the tooltip when to drop the line.
 */
#include "features/quests/events/UIEventBuffTooltipValue.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UIEventBuffTooltipValue, CachedComponent)
{
    FIELDS(m_objGuildBuff, m_txtValue, m_txtTime);
}

void UIEventBuffTooltipValue::InitData(Ref<EventBuff> buff)
{
    m_buffInfo = std::move(buff);
    if (!m_buffInfo)
        return;
    if (m_objGuildBuff)
        m_objGuildBuff->SetActive(m_buffInfo->isGuildBuff());
    // The value is a fraction and the cast cuts off decimals: 0.25 shows as 25%.
    if (m_txtValue)
        m_txtValue->text(Format("{0}%", static_cast<int>(m_buffInfo->fValue * 100)));
    // Blank until the first update writes the time.
    if (m_txtTime)
        m_txtTime->text("");
}

bool UIEventBuffTooltipValue::UpdateRemainTime()
{
    if (!m_buffInfo || !m_txtTime || !m_buffInfo->isEventOn()) {
        SetActive(false);
        return false;
    }
    m_txtTime->text(m_buffInfo->GetRemainTimeString());
    return true;
}

} // namespace orvex
