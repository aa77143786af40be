#pragma once

#include "protocol/common/Reward.h"
#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A day of a special attendance event.
class EventAttendData final : public TableData<int, EventAttendData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_EVENT_ATTEND";
    static void Describe(Type<EventAttendData>& type);

    static List<Ref<const EventAttendData>> GetAttendDataList(int iGroupId);
    /// At least 1.
    static int GetLastEventAttendDay(int iGroupId);

    int m_iGroupId = 0;
    int m_iDayNo = 0;
    ERewardType m_eRewardType{};
    int m_iRewardId = 0;
    int m_iRewardCount = 0;
    // Read from the group's first day.
    std::string m_szEventName;
    std::string m_szEventDesc;
};

} // namespace orvex
