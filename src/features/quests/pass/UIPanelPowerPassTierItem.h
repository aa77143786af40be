#pragma once

#include "platform/runtime/Enum.h"
#include "platform/ui/RecyclingList.h"

namespace orvex {

class Label;
class PowerPassTierData;
class UIRewardIcon;

/// A tier of the pass: its normal reward and its two premium ones, each track locked, to claim, waiting its turn or
/// claimed.
class UIPanelPowerPassTierItem final : public RecyclingCell<Ref<const PowerPassTierData>> {
public:
    ENUM(state, Tier_Locked, Receivable, Receive_Lock, Received);

    static void Describe(Type<UIPanelPowerPassTierItem>& type);

    void UpdateContent(const Ref<const PowerPassTierData>& item) override { InitTierItem(item); }
    void InitTierItem(const Ref<const PowerPassTierData>& tierInfo);
    void SetState(state eState, bool bIsMega);
    void OnClickNormalReward();
    void OnClickMegaReward();
    void OnUpdatedTierReward(int iTier);

    /// The state of a track of a tier row, by the pass's figures.
    static state StateOf(int tier, int rowTier, bool hasReward, int lastClaimed, int claimable);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Label> m_txtTier;
    Handle<Node> m_objTierLock;
    Handle<UIRewardIcon> m_compNormalPassReward;
    Handle<Node> m_objNormalReceiveButton;
    Handle<Node> m_objDisableNormalReceiveButton;
    Handle<Node> m_objNormalTierLock;
    Handle<Node> m_objNormalReceived;
    List<Handle<UIRewardIcon>> m_arMegaPassReward;
    Handle<Node> m_objMegaReceiveButton;
    Handle<Node> m_objDisableMegaReceiveButton;
    Handle<Node> m_objMegaTierLock;
    List<Handle<Node>> m_arObjMegaReceived;
    Ref<const PowerPassTierData> m_tierData;
};

} // namespace orvex
