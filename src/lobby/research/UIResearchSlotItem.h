#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/scene/Component.h"

namespace orvex {

class ResearchSlot;
class UIPopupResearchDetail;
class UIPopupResearchSelect;
class UIResearchIcon;

/// One research slot of the lab's HUD, locked, empty, researching or complete. A tap buys it, opens the choice of a
/// subject, shows the running research, or collects the finished one.
class UIResearchSlotItem final : public Component {
public:
    using EventOnClickSlot = Event<int>;

    static void Describe(Type<UIResearchSlotItem>& type);
    static void RestoreDefaults();

    static inline EventOnClickSlot s_onSelectItem;
    static int selectedSlotNo() { return s_iSelectedSlotNo; }
    /// Announces a change only.
    static void selectedSlotNo(int iSlotNo);

    void InitSlot(int iSlotNo, Ref<ResearchSlot> slotInfo);
    void OnClickSlot();
    void OnClickDetail();

    int slotNo() const { return m_iSlotNo; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void _SetSlotInfo();
    void _OnSelectSlot(int iSelected);
    void _OnUpdateSlot(int iSlotNo, Ref<ResearchSlot> slotInfo);
    void ShowLooks(bool bBlock, bool bEmpty, bool bReward);
    void CheckSlotPurchase();
    void ShowSelect();

    static inline int s_iSelectedSlotNo = 0;

    Handle<UIResearchIcon> m_ResearchIcon;
    Handle<Node> m_objBlockSlot;
    Handle<Node> m_objReward;
    Handle<Node> m_objEmptySlot;
    Handle<UIPopupResearchDetail> m_ResearchDetail;
    Handle<UIPopupResearchSelect> m_ResearchSelectPopup;
    Ref<ResearchSlot> m_ResearchSlotInfo;
    int m_iSlotNo = 0;
    Handle<Node> m_objSelected;
    Handle<Node> m_objDetailButton;
    bool m_bSelectable = false;
};

} // namespace orvex
