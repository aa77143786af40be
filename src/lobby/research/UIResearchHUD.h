#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class UIGridRoot;
class UIPopupRewardGet;

/// The lab's screen: the five research slots, the chat and the way out. The back key closes the focused popup, or
/// leaves the lab.
class UIResearchHUD final : public Component {
public:
    static void Describe(Type<UIResearchHUD>& type);

    /// The HUD of the lab while it lives.
    static Handle<UIResearchHUD> s_currentResearchHUD() { return s_current; }

    void InitResearch();
    /// As a tap on the cell of that index, 0 for slot 1.
    void OnClickResearchSlot(int index);
    void OnClickChat();
    void OnClickExit();
    // Buttons of the bar that do nothing in the lab.
    void OnClickBuyStamina() {}
    void OnClickBuyCrystal() {}
    void OnClickBuyGold() {}

    /// Leaves the lab for the lobby's gold purchase; the not-enough-gold popup's answer.
    static void GoToGoldShop();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override { InitResearch(); }
    void OnUpdate() override;

    static inline Handle<UIResearchHUD> s_current;

    Handle<UIGridRoot> m_gridSlotRoot;
    /// Of the layout; the lab's replies open the shared reward popup.
    Handle<UIPopupRewardGet> m_RewardPopup;
};

} // namespace orvex
