#pragma once

#include "protocol/common/Reward.h"
#include "tables/TableData.h"

#include <optional>
#include <string>

namespace orvex {

/// One day of an attendance package. Keyed by package id plus day.
class ShopAttendPackData final : public TableData<int, ShopAttendPackData> {
public:
    static constexpr auto TABLE_NAME = "SHOP_ATTEND";
    static void Describe(Type<ShopAttendPackData>& type);

    struct RewardInfo {
        static void Describe(Type<RewardInfo>& type);

        /// Nothing when the type is below 1.
        std::optional<S_REWARD> Reward() const;

        int RewardId = 0;
        /// An `ERewardType`.
        int ReawrdType = 0;
        int RewardCount = 0;
    };

    /// 0 for an unknown package.
    static int GetMaxAttendDay(int iAttendId);
    static List<Ref<const ShopAttendPackData>> GetAttendData(int iAttendId, bool bSortByDay);
    /// The rewards of one day; nothing when the day has no row.
    static std::optional<List<S_REWARD>> GetRewardList(int iAttendId, int iDay);

    const List<RewardInfo>& lstReward() const { return m_lstReward; }

    int m_iId = 0;
    int m_iDay = 0;
    List<RewardInfo> m_lstReward;
    std::string m_szRewardIcon;
    int m_iRewardCount = 0;
};

} // namespace orvex
