/*
 * Merges what a sweep and the first clears paid into one list and fills the grid from a routine
 * that adds an icon at a time, each new call to SetReward replacing the last reveal.
 */
#include "screens/stages/MissionSweepItem.h"

#include "net/OrvexRPGNetwork.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIRewardIcon.h"

namespace orvex {

REFLECT(MissionSweepItem, Component)
{
    FIELDS(m_gridRewardRoot, m_fIntervalReward);
}

void MissionSweepItem::SetReward(const List<S_REWARD>& lstRewards, int iUserExp, int iGold,
                                 const List<S_REWARD>& lstFirstClear)
{
    // A reveal still running would go on adding its icons to the grid that is cleared next.
    StopAllRoutines();
    m_gridRewardRoot->ClearItems();
    List<S_REWARD> rewards = lstFirstClear;
    rewards.AddRange(lstRewards);
    StartRoutine(CoShowReward(OrvexRPGNetwork::MergeRewards(rewards, iUserExp, iGold)));
}

Routine MissionSweepItem::CoShowReward(List<S_REWARD> lstRewards)
{
    for (const S_REWARD& reward : lstRewards) {
        // Skipped entries come before the wait, so they leave no gap in the reveal.
        if (reward.RewardType() == 0 || reward.RewardCount() <= 0)
            continue;
        if (const auto icon = m_gridRewardRoot->CreateItem<UIRewardIcon>())
            icon->InitReward(reward, true);
        co_await Seconds(m_fIntervalReward);
    }
}

} // namespace orvex
