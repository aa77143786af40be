#pragma once

#include "platform/scene/Component.h"
#include "protocol/common/Reward.h"

namespace orvex {

struct InGameEventData;
class ItemData;
class RewardItem;
class RewardPackData;
class UIGridRoot;

/// Previews what a reward pack pays: one icon for each reward, with a range where the amount is left to chance.
class UIRewardPackDataGrid final : public Component {
public:
    using Reward = Ref<const RewardItem>;
    /// One entry for each type and id, in the order in which they first appear.
    using Rewards = List<Reward>;

    static void Describe(Type<UIRewardPackDataGrid>& type);
    UIRewardPackDataGrid();
    ~UIRewardPackDataGrid() override;

    /// `bSkipLowGrade` keeps only the best item of each group. The two amounts are paid beside the pack.
    void InitRewardPackData(const Ref<const RewardPackData>& rewardPackData, bool bSkipLowGrade = false,
                            int iUserExp = 0, int iGold = 0);

    // These take effect at the next fill, and stay.
    void SetIngameEventData(const InGameEventData& IngameEventData);
    void ClearIngameEventDataInfo();
    /// Doubles crystals.
    void SetLevelAchieveRewardEvent(bool bSet) { bIsLevelAchieveRewardEventSet = bSet; }
    bool IsLevelAchieveRewardEventSet() const { return bIsLevelAchieveRewardEventSet; }

    /// As alternatives.
    static Reward MergeReward(const Reward& orgItem, const Reward& mergeItem);
    /// As rewards that both come.
    static Reward AddReward(const Reward& orgItem, const Reward& addItem);
    /// Also drops whatever is no item.
    static Rewards RemoveLowGrade(const Rewards& dicItems);
    static bool IsTopGrade(const Ref<const ItemData>& itemData, const Rewards& dicItems);

private:
    Reward FixedReward(ERewardType type, int amount, int InGameEventData::*rate, bool& isRaised) const;
    Reward WithEvents(const Reward& reward);
    void ApplyRewardGroup(const List<Ref<RewardItem>>& group, Rewards& rewards);
    void CreateTotals(Rewards& rewards);
    void CreateReward(const Rewards& dicItems);
    void AddCell(const Reward& reward, std::optional<bool> hasBonus);

    Handle<UIGridRoot> m_gridRewardItem;
    std::unique_ptr<InGameEventData> m_IngameEventData;
    bool bIsExpBonus = false;
    bool bIsGoldBonus = false;
    bool bIsLevelAchieveRewardEventSet = false;
};

} // namespace orvex
