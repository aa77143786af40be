#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class RewardPackData;
class UIRewardIcon;

/// A row of icons for the entries of a reward pack.
class UIRewardPackData final : public Component {
public:
    static void Describe(Type<UIRewardPackData>& type);

    /// The icons that are left over are hidden with `bDisableEmpty`, and else emptied.
    void InitRewardPackData(const Ref<const RewardPackData>& rewardPackData, bool bDisableEmpty);
    void InitRewardPackData(int iRewardPackID, bool bDisableEmpty);

private:
    List<Handle<UIRewardIcon>> m_arRewardIcons;
};

} // namespace orvex
