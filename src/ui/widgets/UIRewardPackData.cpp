/*
 * Joins the entries of all groups in a reward pack into one list and gives them to a fixed row of
 * icons by position. A null pack leaves the row as it was.
 */
#include "ui/widgets/UIRewardPackData.h"

#include "tables/records/rewards/RewardItem.h"
#include "tables/records/rewards/RewardPackData.h"
#include "ui/widgets/UIRewardIcon.h"

namespace orvex {

REFLECT(UIRewardPackData, Component)
{
    FIELDS(m_arRewardIcons);
}

void UIRewardPackData::InitRewardPackData(const Ref<const RewardPackData>& rewardPackData, bool bDisableEmpty)
{
    if (!rewardPackData)
        return;

    List<Ref<RewardItem>> entries;
    for (const auto& group : rewardPackData->groups()) {
        if (group)
            entries.AddRange(group->items());
    }

    for (int slot = 0; slot < m_arRewardIcons.Count(); ++slot) {
        const Handle<UIRewardIcon> icon = m_arRewardIcons[slot];
        if (!icon)
            continue;
        // Three entries on five icons leave slots 3 and 4 without one. Entries beyond the number
        // of icons are not shown.
        const Ref<RewardItem> entry = entries.Get(slot);
        if (bDisableEmpty)
            icon->SetActive(static_cast<bool>(entry));
        if (entry || !bDisableEmpty)
            icon->InitReward(entry);
    }
}

void UIRewardPackData::InitRewardPackData(int iRewardPackID, bool bDisableEmpty)
{
    InitRewardPackData(RewardPackData::GetTableData(iRewardPackID), bDisableEmpty);
}

} // namespace orvex
