#pragma once

#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"
#include "protocol/common/Reward.h"

#include <string>

namespace orvex {

/// One reward: what it gives, how many, and with what chance.
class RewardItem final : public Object {
public:
    static void Describe(Type<RewardItem>& type);

    /// A certain reward.
    static Ref<RewardItem> CreateRewardItem(ERewardType eType, int iItemID, int iAmount, int iAmountMax);

    // Both give a new entry, and ignore an argument that is missing or another reward.

    /// This and `addItem` as the results of different groups, which all come.
    Ref<RewardItem> AddReward(const Ref<const RewardItem>& addItem) const;
    /// This and `mergeItem` as alternatives within one group.
    Ref<RewardItem> MergeReward(const Ref<const RewardItem>& mergeItem) const;

    ERewardType m_eType{};
    /// The id of an item, orb or hero; unused for a currency.
    int m_iItemID = 0;
    int m_iAmount = 0;
    /// Not above `m_iAmount`: exactly that amount.
    int m_iAmountMax = 0;
    std::string m_szName;
    /// The chance within its group; 1 or more is certain.
    float m_fProb = 0;

private:
    Ref<RewardItem> CopyAsRange() const;
    bool IsSameReward(const Ref<const RewardItem>& other) const;
    bool isCertain() const { return m_fProb >= 1; }
};

} // namespace orvex
