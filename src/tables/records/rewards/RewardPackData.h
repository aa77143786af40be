#pragma once

#include "protocol/common/Reward.h"
#include "tables/TableData.h"
#include "tables/records/rewards/RewardItem.h"

namespace orvex {

class OrbData;

/// The contents of a chest, drop or package. Each group gives at most one of its entries.
class RewardPackData final : public TableData<int, RewardPackData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_REWARD";
    static constexpr bool isFolio = true;
    static void Describe(Type<RewardPackData>& type);

    class RewardGroup final : public Object {
    public:
        static void Describe(Type<RewardGroup>& type);

        bool isIncludedReward(ERewardType eType, int iItemID) const;
        /// Whether it holds an orb of the same kind and grade. An entry without an orb row ends the search.
        bool isIncludedReward(ERewardType eType, const OrbData& orbInfo) const;
        bool IsIncludedKestrelPiece() const;
        const List<Ref<RewardItem>>& items() const { return m_lstItems; }

        int m_iGroupID = 0;
        List<Ref<RewardItem>> m_lstItems;
    };

    Ref<const RewardGroup> GetGroup(int iGroupID) const;
    bool IsIncludedItem(int iItemID) const;
    /// Whether the pack can give an orb of that orb's kind and grade.
    bool IsIncludedItem(const Ref<const OrbData>& orbInfo) const;
    const List<Ref<RewardGroup>>& groups() const { return m_lstGroups; }

    List<Ref<RewardGroup>> m_lstGroups;
};

} // namespace orvex
