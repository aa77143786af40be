/*
 * Creates reward entries and combines two of the same type and id into one range of amounts. Both
 * ways of combining start from CopyAsRange and write only to that copy, so the operands stay
 * unchanged.
 */
#include "tables/records/rewards/RewardItem.h"

#include <algorithm>

namespace orvex {

REFLECT(RewardItem)
{
    FIELDS(m_eType, m_iItemID, m_iAmount, m_iAmountMax, m_szName, m_fProb);
}

Ref<RewardItem> RewardItem::CreateRewardItem(ERewardType eType, int iItemID, int iAmount, int iAmountMax)
{
    const auto item = MakeRef<RewardItem>();
    item->m_eType = eType;
    item->m_iItemID = iItemID;
    item->m_iAmount = iAmount;
    item->m_iAmountMax = iAmountMax;
    item->m_fProb = 1;
    return item;
}

Ref<RewardItem> RewardItem::AddReward(const Ref<const RewardItem>& addItem) const
{
    const auto sum = CopyAsRange();
    if (!IsSameReward(addItem))
        return sum;
    // Only a certain reward raises the minimum, as an uncertain one may give nothing. Certain 2-3
    // plus certain 1-4 gives 3-7, but certain 2-3 plus uncertain 1-4 gives 2-7. If both are
    // uncertain, the smaller minimum stands.
    if (addItem->isCertain())
        sum->m_iAmount = (isCertain() ? m_iAmount : 0) + addItem->m_iAmount;
    else if (!isCertain())
        sum->m_iAmount = std::min(m_iAmount, addItem->m_iAmount);
    sum->m_iAmountMax += addItem->m_iAmountMax;
    return sum;
}

Ref<RewardItem> RewardItem::MergeReward(const Ref<const RewardItem>& mergeItem) const
{
    const auto either = CopyAsRange();
    if (!IsSameReward(mergeItem))
        return either;
    either->m_iAmount = std::min(m_iAmount, mergeItem->m_iAmount);
    either->m_iAmountMax = std::max(either->m_iAmountMax, mergeItem->m_iAmountMax);
    // The chances of alternatives add up: 0.5 and 0.5 make 1, which then counts as certain.
    either->m_fProb += mergeItem->m_fProb;
    return either;
}

Ref<RewardItem> RewardItem::CopyAsRange() const
{
    const auto copy = MakeRef<RewardItem>(*this);
    // A fixed amount of 5 with maximum 0 becomes the range 5 to 5, so that callers can add to the
    // maximum or compare it.
    copy->m_iAmountMax = std::max(m_iAmount, m_iAmountMax);
    return copy;
}

bool RewardItem::IsSameReward(const Ref<const RewardItem>& other) const
{
    return other && other->m_eType == m_eType && other->m_iItemID == m_iItemID;
}

} // namespace orvex
