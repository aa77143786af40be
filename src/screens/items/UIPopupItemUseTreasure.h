#pragma once

#include "protocol/common/Reward.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class UIGridRoot;

/// Shows what a chest held, one icon a frame.
class UIPopupItemUseTreasure final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupItemUseTreasure>& type);

    void InitRewardPopup(const List<S_REWARD>& listReward);

private:
    Routine ShowRewardItems(List<S_REWARD> listReward);

    Handle<UIGridRoot> m_gridItemRoot;
};

} // namespace orvex
