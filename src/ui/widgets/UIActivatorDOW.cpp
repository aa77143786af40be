/*
 * Looks up the weekday once per call of InitDOWObjects and switches the seven node lists to match,
 * so a screen left open past midnight keeps the old day until it is called again.
 */
#include "ui/widgets/UIActivatorDOW.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"

namespace orvex {

REFLECT(UIActivatorDOW, Component)
{
    FIELDS(m_arrMonObjects, m_arrTueObjects, m_arrWedObjects, m_arrThuObjects, m_arrFriObjects, m_arrSatObjects,
           m_arrSunObjects);
}

void UIActivatorDOW::SetActives(const List<Handle<Node>>& arrObjects, bool bActive)
{
    for (const Handle<Node>& object : arrObjects)
        SetActiveEx(object, bActive);
}

void UIActivatorDOW::InitDOWObjects()
{
    // Sunday stands first because the weekday is used as the index: 0 takes Sunday's list, 3
    // Wednesday's.
    const std::array days = {&m_arrSunObjects, &m_arrMonObjects, &m_arrTueObjects, &m_arrWedObjects,
                             &m_arrThuObjects, &m_arrFriObjects, &m_arrSatObjects};
    const auto* today = days[ToInt(ServerClock::currentLocalTime().dayOfWeek())];
    for (const auto* day : days) {
        if (day != today)
            SetActives(*day, false);
    }
    // Last, since a node may belong to several days.
    SetActives(*today, true);
}

} // namespace orvex
