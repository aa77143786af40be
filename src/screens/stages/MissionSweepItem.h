#pragma once

#include "platform/scene/Component.h"
#include "protocol/common/Reward.h"

namespace orvex {

class UIGridRoot;

/// What one sweep paid, revealed an icon at a time.
class MissionSweepItem final : public Component {
public:
    static void Describe(Type<MissionSweepItem>& type);

    void SetReward(const List<S_REWARD>& lstRewards, int iUserExp, int iGold, const List<S_REWARD>& lstFirstClear);

private:
    Routine CoShowReward(List<S_REWARD> lstRewards);

    Handle<UIGridRoot> m_gridRewardRoot;
    float m_fIntervalReward = 0.05f;
};

} // namespace orvex
