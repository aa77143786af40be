/*
 * Fills a grid with reward icons from one working list. The setters only store an event or a flag.
 * InitRewardPackData then folds the fixed amounts and the pack's groups into the list, boosting
 * currencies on the way in. Currency totals are drawn first and taken out of the list, and what
 * remains gets its drop bonus as it is drawn. The bonus flags are written while the list is built
 * and read when the totals are drawn, so building must come first.
 */
#include "screens/stages/UIRewardPackDataGrid.h"

#include "state/events/InGameEventData.h"

#include "tables/records/items/ItemData.h"
#include "tables/records/rewards/RewardItem.h"
#include "tables/records/rewards/RewardPackData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIRewardIcon.h"

namespace orvex {

REFLECT(UIRewardPackDataGrid, Component)
{
    FIELDS(m_gridRewardItem);
}

// Defaulted here because the header only declares InGameEventData, and destroying the unique_ptr
// member needs the complete type.
UIRewardPackDataGrid::UIRewardPackDataGrid() = default;
UIRewardPackDataGrid::~UIRewardPackDataGrid() = default;

void UIRewardPackDataGrid::SetIngameEventData(const InGameEventData& IngameEventData)
{
    // The grid keeps its own copy, so the argument may be a temporary. A null pointer stands for
    // no event.
    m_IngameEventData = std::make_unique<InGameEventData>(IngameEventData);
}

void UIRewardPackDataGrid::ClearIngameEventDataInfo()
{
    m_IngameEventData.reset();
}

namespace {

using enum ERewardType;
using Reward = UIRewardPackDataGrid::Reward;
using Rewards = UIRewardPackDataGrid::Rewards;

/// The currencies that lead the preview, in its order. Each is one total, whatever ids its entries carry.
constexpr ERewardType Totals[] = {RW_USEREXP, RW_GOLD, RW_GEM, RW_TITANFRAME_STAMINA, RW_DIM_RIFT_POINT};

// Combines a reward into the first entry it matches, or appends it, so an entry keeps the place
// where it first appeared. Records are const, so the result replaces the held reference.
void Fold(Rewards& rewards, const Reward& reward, Reward (*combine)(const Reward&, const Reward&))
{
    const bool isTotal = std::ranges::count(Totals, reward->m_eType) > 0;
    // Other kinds fold only with the same id: by kind alone, two different items were shown as one.
    for (Reward& held : rewards) {
        if (held->m_eType == reward->m_eType && (isTotal || held->m_iItemID == reward->m_iItemID)) {
            held = combine(held, reward);
            return;
        }
    }
    rewards.Add(reward);
}

/// In single precision, as the server pays it: 100 raised by 10 is 109.
int Raise(int value, int percent)
{
    return value + Math::FloorToInt(float(value) * (float(percent) * 0.01f));
}

// Applies the change to both ends of the amount range. An unused maximum of 0 stays 0 under Raise
// and under a factor.
Reward WithAmounts(const RewardItem& reward, const auto& change)
{
    return RewardItem::CreateRewardItem(reward.m_eType, reward.m_iItemID, change(reward.m_iAmount),
                                        change(reward.m_iAmountMax));
}

Reward Raised(const Reward& reward, int percent)
{
    return WithAmounts(*reward, [&](int amount) { return Raise(amount, percent); });
}

/// A factor of 0 is none.
Reward Scaled(const Reward& reward, float factor)
{
    if (factor <= 0)
        return reward;
    // Rounds up where Raise rounds down: 5 scaled by 1.5 gives 8, while 5 raised by 50 percent
    // gives 7.
    return WithAmounts(*reward, [&](int amount) { return Math::CeilToInt(float(amount) * factor); });
}

Ref<const ItemData> ItemOf(const Reward& reward)
{
    return reward->m_eType == RW_ITEM ? ItemData::GetTableData(reward->m_iItemID) : nullptr;
}

} // namespace

void UIRewardPackDataGrid::InitRewardPackData(const Ref<const RewardPackData>& rewardPackData, bool bSkipLowGrade,
                                              int iUserExp, int iGold)
{
    // Cleared before the test, so a missing pack leaves an empty grid and not the previous icons.
    m_gridRewardItem->ClearItems();
    if (!rewardPackData)
        return;

    // Reset at each fill: FixedReward is skipped for amounts below 1, and WithEvents only ever
    // turns the gold flag on.
    bIsExpBonus = bIsGoldBonus = false;
    Rewards rewards;
    if (iUserExp >= 1)
        rewards.Add(FixedReward(RW_USEREXP, iUserExp, &InGameEventData::expRate, bIsExpBonus));
    if (iGold >= 1)
        rewards.Add(FixedReward(RW_GOLD, iGold, &InGameEventData::goldRate, bIsGoldBonus));
    for (const auto& group : rewardPackData->groups())
        ApplyRewardGroup(group->items(), rewards);

    // Totals are drawn before the filter, because RemoveLowGrade drops whatever is not an item and
    // would take the currencies with it.
    CreateTotals(rewards);
    CreateReward(bSkipLowGrade ? RemoveLowGrade(rewards) : rewards);
}

Reward UIRewardPackDataGrid::FixedReward(ERewardType type, int amount, int InGameEventData::*rate, bool& isRaised) const
{
    const auto& event = m_IngameEventData;
    isRaised = event && (*event).*rate >= 1 &&
               (event->eInGameEventType == EInGameEventType::EET_MISSION ||
                event->eInGameEventType == EInGameEventType::EET_DOW);
    return RewardItem::CreateRewardItem(type, 0, isRaised ? Raise(amount, (*event).*rate) : amount, 0);
}

// Boosts currencies entry by entry, before they are folded. For gold, a dropAllRate of 1 or more
// replaces the bonus factor; the two are not multiplied. Other kinds pass unchanged and wait for
// CreateReward.
Reward UIRewardPackDataGrid::WithEvents(const Reward& reward)
{
    const float factor = m_IngameEventData ? m_IngameEventData->GetBonusRate() : 0;
    switch (reward->m_eType) {
    case RW_GOLD:
        if (!m_IngameEventData || m_IngameEventData->dropAllRate < 1)
            return Scaled(reward, factor);
        bIsGoldBonus = true;
        return Raised(reward, m_IngameEventData->dropAllRate);
    // The doubling counts only without a bonus factor: under a factor of 1.5 the result is 1.5
    // times, not 3.
    case RW_GEM: return Scaled(reward, factor <= 0 && bIsLevelAchieveRewardEventSet ? 2 : factor);
    case RW_USEREXP:
    case RW_TITANFRAME_STAMINA: return Scaled(reward, factor);
    default: return reward;
    }
}

// Entries of one group are merged among themselves first, and the results are then added to those
// of earlier groups. Folding straight into the shared list would treat alternatives and sure
// rewards alike.
void UIRewardPackDataGrid::ApplyRewardGroup(const List<Ref<RewardItem>>& group, Rewards& rewards)
{
    Rewards alternatives;
    for (const Reward entry : group) {
        if (entry)
            Fold(alternatives, WithEvents(entry), MergeReward);
    }
    for (const Reward& reward : alternatives)
        Fold(rewards, reward, AddReward);
}

void UIRewardPackDataGrid::CreateTotals(Rewards& rewards)
{
    // One mark for each place in Totals, in the same order. An empty one leaves the icon's mark
    // untouched.
    const std::optional<bool> marks[] = {bIsExpBonus, bIsGoldBonus, bIsLevelAchieveRewardEventSet, {}, {}};
    for (size_t i = 0; i < std::size(Totals); ++i) {
        const auto isThis = [&](const Reward& reward) { return reward->m_eType == Totals[i]; };
        if (const Reward total = rewards.Find(isThis))
            AddCell(total, marks[i]);
        // Taken out so that CreateReward does not draw it again.
        rewards.RemoveAll(isThis);
    }
}

void UIRewardPackDataGrid::CreateReward(const Rewards& dicItems)
{
    const auto& event = m_IngameEventData;
    for (const Reward& reward : dicItems) {
        if (!event || reward->m_eType == RW_ORB) {
            AddCell(reward, false);
            continue;
        }
        // The general rate overrides the item's own, and either one overrides the bonus factor. It
        // works on the folded amount: 10 raised by 50 percent gives 15, where two fives raised
        // apart would give 14.
        const int percent = event->dropAllRate >= 1 ? event->dropAllRate : event->GetDropBonusRate(reward->m_iItemID);
        if (percent >= 1)
            AddCell(Raised(reward, percent), event->GetBonusRate() == 0);
        else
            AddCell(Scaled(reward, event->GetBonusRate()), false);
    }
}

void UIRewardPackDataGrid::AddCell(const Reward& reward, std::optional<bool> hasBonus)
{
    const auto cell = m_gridRewardItem->CreateItem<UIRewardIcon>();
    if (!cell)
        return;
    cell->InitReward(reward, 0);
    if (hasBonus && cell->itemIcon())
        cell->itemIcon()->SetInGameEventBonus(*hasBonus);
}

Reward UIRewardPackDataGrid::MergeReward(const Reward& orgItem, const Reward& mergeItem)
{
    return orgItem ? Reward(orgItem->MergeReward(mergeItem)) : mergeItem;
}

Reward UIRewardPackDataGrid::AddReward(const Reward& orgItem, const Reward& addItem)
{
    return orgItem ? Reward(orgItem->AddReward(addItem)) : addItem;
}

Rewards UIRewardPackDataGrid::RemoveLowGrade(const Rewards& dicItems)
{
    return dicItems.FindAll([&](const Reward& reward) { return IsTopGrade(ItemOf(reward), dicItems); });
}

bool UIRewardPackDataGrid::IsTopGrade(const Ref<const ItemData>& itemData, const Rewards& dicItems)
{
    if (!itemData)
        return false;
    // The strict comparison keeps ties: of grades 3, 5 and 5 in one group, the 3 goes and both
    // fives stay. Items with a group below 1 compete with nothing.
    return itemData->m_iGroupID < 1 || !dicItems.Exists([&](const Reward& reward) {
        const auto other = ItemOf(reward);
        return other && other->m_iGroupID == itemData->m_iGroupID && other->m_iGrade > itemData->m_iGrade;
    });
}

} // namespace orvex
