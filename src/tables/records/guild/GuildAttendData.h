#pragma once

#include "protocol/common/Reward.h"
#include "tables/TableData.h"

namespace orvex {

/// A reward tier of the guild's daily attendance. The rows stand in ascending order.
class GuildAttendData final : public TableData<int, GuildAttendData> {
public:
    static constexpr auto TABLE_NAME = "Guild_Attend";
    static void Describe(Type<GuildAttendData>& type);

    /// The number of attending members from which the tier pays.
    int m_iCutOff = 0;
    ERewardType m_Reward1_Type{};
    int m_Reward1_ID = 0;
    int m_Reward1_Count = 0;
    ERewardType m_Reward2_Type{};
    int m_Reward2_ID = 0;
    /// Below 1 for no second reward.
    int m_Reward2_Count = 0;
};

} // namespace orvex
