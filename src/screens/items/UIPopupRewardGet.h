#pragma once

#include "protocol/common/Reward.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class UIGridRoot;
class UIItemIcon;

/// Shows what the player has just received. `CommonUI::OpenRewardPopup` and its relatives open it.
class UIPopupRewardGet final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupRewardGet>& type);

    /// The level achievement event marks crystals only.
    void InitRewards(const List<S_REWARD>& lstRewards, bool bShowIngameEventBonusIcon,
                     bool bIsLevelAchieveRewardEventSet);
    void InitRewards(const List<S_GACHA_REWARD>& lstRewards);
    /// Runs when the player closes the popup. An empty one leaves the last.
    void SetAction(Callback<> action);

    void OnClickClose() override;
    /// Closes as the button does, so that the action runs; a bare hide skipped it.
    void OnEventEscape() override { OnClickClose(); }

private:
    void OnDisable() override;

    bool ClearRewards();
    template <class Reward>
    Handle<UIItemIcon> AddIcon(const Reward& reward);

    Handle<UIGridRoot> m_gridReward;
    Callback<> m_action;
    bool m_bContainKestrelSelectTicket = false;
};

} // namespace orvex
