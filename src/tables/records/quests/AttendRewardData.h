#pragma once

#include "platform/runtime/SortedList.h"
#include "tables/TableData.h"
#include "tables/records/rewards/RewardItem.h"

namespace orvex {

/// The monthly attendance board. Keyed by month, 1 to 12.
class AttendRewardData final : public TableData<int, AttendRewardData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_ATTEND";
    static void Describe(Type<AttendRewardData>& type);

    static constexpr int REWARD_COUNT = 31;

    const SortedList<int, Ref<RewardItem>>& listRewards() const { return m_lstRewards; }

    /// By day of the month.
    SortedList<int, Ref<RewardItem>> m_lstRewards;
};

} // namespace orvex
