/*
 * Ties an icon to one buff, lights the picture of its type and rewrites a shortened time each
 * frame, until the buff ends and the icon hides. A press opens the lobby layout of the shared
 * tooltip for the same buff, placed under m_trTooltip.
 */
#include "features/quests/events/UIIconBuffEventLobby.h"

#include "features/quests/events/UIEventBuffTooltip.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UIIconBuffEventLobby::BuffIconSet)
{
    FIELDS(objAttackUp, objHpUp, objGoldUp, objUserExpUp, objKestrelExpUp);
}

REFLECT(UIIconBuffEventLobby, UIIconBuffEventBase)
{
    FIELDS(m_txtTime, m_objGuildBuff, m_iconSet);
}

void UIIconBuffEventLobby::BuffIconSet::SetBuffIcon(EventBuff::TYPE eType)
{
    using enum EventBuff::TYPE;
    switch (eType) {
    case ATTACK_UP: setActiveIcon(objAttackUp); break;
    case HP_UP: setActiveIcon(objHpUp); break;
    case GOLD_UP: setActiveIcon(objGoldUp); break;
    case USER_EXP_UP: setActiveIcon(objUserExpUp); break;
    case KESTREL_EXP_UP: setActiveIcon(objKestrelExpUp); break;
    default: break;
    }
}

void UIIconBuffEventLobby::BuffIconSet::setActiveIcon(const Handle<Node>& icon)
{
    if (icon)
        icon->SetActive(true);
    // Gathered once, leaving out unassigned pictures, so the loop below can use each entry without
    // a test.
    if (lstObj.IsEmpty()) {
        for (const Handle<Node>& each : {objAttackUp, objHpUp, objGoldUp, objUserExpUp, objKestrelExpUp}) {
            if (each)
                lstObj.Add(each);
        }
    }
    // If the wanted picture is unassigned, no entry matches it and all of them go dark.
    for (const Handle<Node>& each : lstObj) {
        if (each != icon)
            each->SetActive(false);
    }
}

void UIIconBuffEventLobby::SetBuffEvent(Ref<EventBuff> buff)
{
    m_buffData = std::move(buff);
    // Without a buff the picture stays as it was, and the next update hides the icon.
    if (!m_buffData)
        return;
    if (m_objGuildBuff)
        m_objGuildBuff->SetActive(m_buffData->isGuildBuff());
    m_iconSet.SetBuffIcon(m_buffData->buffType);
    UpdateBuffEvent();
}

std::string UIIconBuffEventLobby::ShortTime(TimeSpan remain)
{
    // The largest unit that reaches one wins and the rest is dropped: 1 day and 23 hours gives
    // 1d+, 59 seconds gives 59s.
    if (remain.days() >= 1)
        return Format("{0}d+", remain.days());
    if (remain.hours() >= 1)
        return Format("{0}h+", remain.hours());
    if (remain.minutes() >= 1)
        return Format("{0}m+", remain.minutes());
    return Format("{0}s", remain.seconds());
}

void UIIconBuffEventLobby::UpdateBuffEvent()
{
    // A missing time label hides the icon just as an ended buff does.
    if (m_txtTime && m_buffData && m_buffData->isEventOn()) {
        m_txtTime->text(ShortTime(m_buffData->remainTime()));
        return;
    }
    SetActive(false);
}

void UIIconBuffEventLobby::OnPointerDownIcon()
{
    if (m_buffData && m_trTooltip)
        UIEventBuffTooltip::ShowTooltipLobby(m_buffData, m_trTooltip, m_bTooltipLeftToRightDir);
}

} // namespace orvex
