#pragma once

#include "protocol/common/Reward.h"
#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A day of the board for new or for returning players. The rows of a group stand in day order.
class AttendReturnData final : public TableData<int, AttendReturnData> {
public:
    static constexpr auto TABLE_NAME = "Attendance_Return";
    static void Describe(Type<AttendReturnData>& type);

    int m_iGroupId = 0;
    int m_iAttendDay = 0;
    std::string m_szComment;
    // Up to three rewards; a type of 0 is none.
    ERewardType m_eRewardType01{};
    int m_iRewardId01 = 0;
    int m_iRewardCount01 = 0;
    ERewardType m_eRewardType02{};
    int m_iRewardId02 = 0;
    int m_iRewardCount02 = 0;
    ERewardType m_eRewardType03{};
    int m_iRewardId03 = 0;
    int m_iRewardCount03 = 0;
};

} // namespace orvex
