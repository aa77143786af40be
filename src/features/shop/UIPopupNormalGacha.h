#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class S_GACHA_REWARD;
class S_REWARD;
class UIItemIcon;

/// What a draw or an opened container gave, one icon a result.
class UIPopupNormalGacha final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupNormalGacha>& type);

    /// Opens the popup and shows the results.
    static void Open(const List<S_GACHA_REWARD>& lstRewards);
    static void Open(const List<S_REWARD>& lstRewards);

    // Result i goes to icon i; results beyond the icons are not shown.
    void InitNormalGachaReward(const List<S_GACHA_REWARD>& lstRewards);
    void InitNormalGachaReward(const List<S_REWARD>& lstRewards);

private:
    template <class Reward>
    void Fill(const List<Reward>& lstRewards);

    List<Handle<UIItemIcon>> m_arCompRewardItem;
};

} // namespace orvex
