#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/scene/Component.h"

namespace orvex {

class Label;
class UIAsyncSprite;

/// The hub's five countdowns: to the end of the earliest research, the black shop's close, the end of a new guild
/// member's wait, the rift's daily reset, and the local midnight after which the lobby advert can be watched again.
/// The hub runs them each frame while it is in front, so that they stop behind another window and catch up on its
/// next focus. A countdown that passes zero reads as -1 until its owner changes state, but for the rift's wait, which
/// ends itself, and the advert's, which sets its button up again.
class UIHubCountdowns final : public Component {
public:
    static void Describe(Type<UIHubCountdowns>& type);
    static void RestoreDefaults();
    /// How the hub writes the seconds left: hours, minutes and seconds.
    static std::string CountdownText(int seconds);

    /// Each countdown once, in their order.
    void UpdateAll();
    /// Takes the end of the earliest research that runs.
    void SetResearchRemainTime();
    /// The black shop's tile shows while the shop is open to the player, open now and its slots are known.
    void OnChangedBlackShop();
    /// The advert's reward, and its lock while no advert can be watched; once until the next reset.
    void SetLobbyAdReward();
    void InitLobbyAdReward();

private:
    void UpdateResearchRemainTime();
    void UpdateBlackShopCloseRemainTime();
    void UpdateGuildContentBlockRemainTime();
    void UpdateDimRiftWaintForInitRemainTime();
    void UpdateLobbyAdWatchRemainTime();

    /// The minimum date while no research runs.
    static inline DateTime s_dtResearchRemainTime = DateTime::MinValue;
    bool bSetLobbyADReward = false;

    Handle<Node> m_objResearchRemainTime;
    Handle<Label> m_txtResearchRemainTime;
    Handle<Node> m_objBlackShop;
    Handle<Label> m_txtBlackShopCloseRemainTime;
    Handle<Node> m_objGuildContentBlock;
    Handle<Label> m_txtGuildContentBlockRemainTime;
    /// The rift's tile while it waits for its reset: its lock and the wait in place of the level.
    Handle<Node> m_objLockDimRiftButton;
    Handle<Label> m_txtDimRiftButton, m_txtDImRiftWaitForInitRemainTime;
    Handle<Node> m_objLobbyAdWatchCoolTime;
    Handle<Label> m_txtLobbyAdWatchRemainTime;
    Handle<UIAsyncSprite> m_sprLobbyAdReward, m_sprLockLobbyAdReward;
};

} // namespace orvex
