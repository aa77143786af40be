/*
 * Keeps the last list of days it was given and passes it on as cell data, so a call without one
 * shows the kept days again.
 */
#include "features/quests/events/EventAttendItemController.h"

#include "platform/runtime/Reflect.h"
#include "tables/records/quests/EventAttendData.h"

namespace orvex {

REFLECT(EventAttendItemController, RecyclingListBase) {}

void EventAttendItemController::InitItemList(std::optional<Days> lstAttendData, bool bIsReset)
{
    if (lstAttendData)
        m_lstAttendData = std::move(lstAttendData);
    if (m_lstAttendData)
        SetCellData(*m_lstAttendData, bIsReset);
}

void EventAttendItemController::OnStart()
{
    // Shows days that were handed over before the start.
    InitItemList(std::nullopt, true);
}

} // namespace orvex
