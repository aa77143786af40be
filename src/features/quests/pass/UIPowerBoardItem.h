#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"

namespace orvex {

class Animator;
class UIItemIcon;

/// One cell of the power board: face down until its slot holds a reward, then the reward.
class UIPowerBoardItem final : public Component {
public:
    ENUM(STATE, Unknown, Received);
    /// Takes the slot; answers whether the cell is now selected.
    using EventOnClick = Callback<bool(int iSlotNo)>;

    static constexpr auto OpenState = "Open";
    static constexpr auto AlreadyOpenState = "Already Open";

    static void Describe(Type<UIPowerBoardItem>& type);

    void InitItem(int iSlotNo, EventOnClick onClick);
    /// Reveals the slot's reward with the opening animation.
    void OnReceivedReward(int iSlotNo);
    void OnClick();
    void OnClickCancelSelect();
    /// Where the card turns: from then on it counts as open.
    void Open();
    void ShowKestrelRewardFX(bool bShow);

    STATE state() const { return m_eState; }
    int slotNo() const { return m_iSlotNo; }
    bool isSelected() const { return m_bSelected; }

private:
    void OnDisable() override;
    void ShowReward();

    EventOnClick onClick;
    Handle<UIItemIcon> m_compItem;
    Handle<Node> m_objSelected;
    Handle<Node> m_objBack;
    Handle<Node> m_objOpened;
    Handle<Animator> m_Animator;
    Handle<Node> m_objSpecialReward;
    STATE m_eState = STATE::Unknown;
    int m_iSlotNo = 0;
    bool m_bSelected = false;
};

/// On the animated part of a cell: its opening animation calls `Open` where the card turns.
class UIPowerBoardItemOpenListener final : public Component {
public:
    static void Describe(Type<UIPowerBoardItemOpenListener>& type);

    void Open();

private:
    void OnDestroy() override { m_compItem = nullptr; }

    /// The cell that it found on its last call.
    Handle<UIPowerBoardItem> m_compItem;
};

} // namespace orvex
