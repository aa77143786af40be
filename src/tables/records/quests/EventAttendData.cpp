/*
 * Gathers the days of one attendance event by its group and derives the event's last day from that
 * selection.
 */
#include "tables/records/quests/EventAttendData.h"

#include <algorithm>

namespace orvex {

REFLECT(EventAttendData, TableRow)
{
    FIELDS(m_iGroupId, m_iDayNo, m_eRewardType, m_iRewardId, m_iRewardCount, m_szEventName, m_szEventDesc);
}

List<Ref<const EventAttendData>> EventAttendData::GetAttendDataList(int iGroupId)
{
    return FindAll([&](const EventAttendData& day) { return day.m_iGroupId == iGroupId; });
}

int EventAttendData::GetLastEventAttendDay(int iGroupId)
{
    // Starting at 1 covers a group without rows; taking the maximum means the rows may stand in
    // any order.
    int lastDay = 1;
    for (const auto& day : GetAttendDataList(iGroupId))
        lastDay = std::max(lastDay, day->m_iDayNo);
    return lastDay;
}

} // namespace orvex
