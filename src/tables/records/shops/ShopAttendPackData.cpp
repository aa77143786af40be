/*
 * Looks up the days of an attendance package and turns their stored rewards into `S_REWARD`
 * values. A package is found by scanning for its id, while a single day is read directly by its
 * key.
 */
#include "tables/records/shops/ShopAttendPackData.h"

#include "protocol/common/MakeReward.h"

#include <algorithm>

namespace orvex {

REFLECT(ShopAttendPackData::RewardInfo)
{
    FIELDS(RewardId, ReawrdType, RewardCount);
}

REFLECT(ShopAttendPackData, TableRow)
{
    FIELDS(m_iId, m_iDay, m_lstReward, m_szRewardIcon, m_iRewardCount);
}

std::optional<S_REWARD> ShopAttendPackData::RewardInfo::Reward() const
{
    return ReawrdType >= 1 ? std::optional(MakeReward(ERewardType(ReawrdType), RewardId, RewardCount)) : std::nullopt;
}

int ShopAttendPackData::GetMaxAttendDay(int iAttendId)
{
    int lastDay = 0;
    // The maximum is taken over all rows, so their order does not matter and the sort is skipped.
    for (const auto& day : GetAttendData(iAttendId, false))
        lastDay = std::max(lastDay, day->m_iDay);
    return lastDay;
}

List<Ref<const ShopAttendPackData>> ShopAttendPackData::GetAttendData(int iAttendId, bool bSortByDay)
{
    auto days = FindAll([&](const ShopAttendPackData& row) { return row.m_iId == iAttendId; });
    if (bSortByDay)
        days.SortBy([](const auto& day) { return day->m_iDay; });
    return days;
}

std::optional<List<S_REWARD>> ShopAttendPackData::GetRewardList(int iAttendId, int iDay)
{
    // The key is the sum of both arguments: package 100, day 3 reads row 103.
    const auto day = GetTableData(iAttendId + iDay);
    if (!day)
        return std::nullopt;
    List<S_REWARD> rewards;
    for (const RewardInfo& info : day->m_lstReward) {
        // Entries with a type below 1 are dropped, so types 2, 0, 1 give two rewards. A day with
        // only such entries gives an empty list, which differs from the missing list of an unknown
        // day.
        if (const auto reward = info.Reward())
            rewards.Add(*reward);
    }
    return rewards;
}

} // namespace orvex
