#pragma once

#include "platform/runtime/Math.h"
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
    void OnLateUpdate() override { KeepTheLabAboveTheSlots(); }
    /// Where the lab's camera would draw the researchers of the slot that it looks at below the top of the slots, it
    /// draws its picture that much higher, its angles kept, though never so high that the subject stands above the
    /// middle of the room over the slots; elsewhere it stays where the camera puts it. It is settled anew only when the
    /// window's shape, the slots' top or the slot looked at changes, so that the player's pan moves the view as before.
    void KeepTheLabAboveTheSlots();

    static inline Handle<UIResearchHUD> s_current;

    Handle<UIGridRoot> m_gridSlotRoot;
    /// Of the layout; the lab's replies open the shared reward popup.
    Handle<UIPopupRewardGet> m_RewardPopup;
    /// What the lab's picture was last settled for: the window's size, the slots' top in pixels and the subject's
    /// place.
    Vector2 m_framedScreen;
    float m_framedSlotsTop = 0;
    Vector3 m_framedSubject;
};

} // namespace orvex
