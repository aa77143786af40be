#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/List.h"
#include "screens/orbs/UIPanelOrbInventory.h"

#include <optional>

namespace orvex {

class Character;
class Label;
class LayoutItem;
class Scrollbar;
class UIGridRoot;
class UIKestrelIcon;
class UIPanelOrbDetailInfo;
class UIPanelOrbSlotItem;

/// One hero's six orb slots, a summary of the orbs it carries, the player's free orbs under a kind filter, and a
/// comparison of a free orb with the one in its slot. From here orbs are equipped, taken off and looked up.
class UIPanelOrbManage final : public UIPanelOrbInventory {
public:
    using EventOnChangedSelectedInvenOrb = Event<int64_t>;

    static void Describe(Type<UIPanelOrbManage>& type);

    /// The selected free orb, -1 for none.
    static inline EventOnChangedSelectedInvenOrb onChangedSelectedInvenOrb;

    void InitOrbManage(const Ref<Character>& charKestrel);
    /// After the equip and unequip replies.
    void OnEquipOrb();
    void OnUnEquipOrb();

    void OnClickOrbSlot(int iSlotNo);
    void OnClickInvenOrb(int64_t lSerialNo);
    void OnClickCloseOrbDetail();
    void OnDropdownOrbKind(int iIndex);
    void OnClickOrbFactory();
    void OnPointerDownClass();
    void OnPointerUpClass();
    void OnClickClose() override;

    void ShowKestrelStat(bool bShow);
    void RefreshTotalOrbInfo();
    void RefreshOrbSlot(const Ref<Character>& charKestrel);
    void RefreshOrbInven();
    void OnChangedSelectedSlot();
    void OnChangedOrbInfo() override;
    void SetupVisitOtherUser(bool isVisitOtherUser);

    int selectedSlot() const { return m_iSelectedOrbSlot; }
    int64_t selectedInvenOrb() const { return m_lSelectedInvenOrbSerialNo; }
    List<int64_t> listedOrbs() const;

    void OnFocused() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Where the panels stand one above the other, the comparison asks for the height that shows both orbs whole, and
    /// the free orbs beside it give it up down to a line of cells; elsewhere each keeps the least that its template
    /// gives it. It fits once the frame's layout has placed the panels, so that a live resize draws them settled.
    void FitComparison();
    void Clear();
    void RefreshKestrelInfo(const Ref<Character>& charKestrel);
    static void PlayEffect(const Handle<Node>& effect, Handle<Node>& instance);
    Handle<UIPanelOrbSlotItem> SlotWidget(int iSlotNo) const;

    Handle<Node> m_objStatInfo;
    Handle<Node> m_objDetailInfo;
    Handle<UIGridRoot> m_gridEquippedOrbInfo;
    Handle<Scrollbar> m_equippedOrbScrollBar;
    Handle<Node> m_objEmptyStatInfo;
    Handle<UIPanelOrbDetailInfo> m_compEquippedOrb;
    Handle<UIPanelOrbDetailInfo> m_compSelectedOrb;
    List<Handle<UIPanelOrbSlotItem>> m_arOrbSlots;
    Handle<UIKestrelIcon> m_compKestrelIcon;
    Handle<Label> m_txtKestrelName;
    Handle<Label> m_txtKestrelCombatPower;
    Handle<Node> m_transKestrelClass;
    Handle<Node> m_fxEquip;
    Handle<Node> m_fxUnEquip;
    Handle<Node> m_fxEquipInstance;
    Handle<Node> m_fxUnEquipInstance;
    Handle<LayoutItem> m_layoutInventory;
    /// The least heights that the template gives the comparison's panel and the free orbs.
    std::optional<float> m_fMiddleLeast, m_fInventoryLeast;
    List<Handle<Node>> m_arrDisableUIForVisitOtherUser;
    List<Handle<Node>> m_arrEnableUIForVisitOtherUser;

    Ref<Character> m_charKestrel;
    int m_iSelectedOrbSlot = -1;
    int64_t m_lSelectedInvenOrbSerialNo = -1;
    RoutineHandle m_scrollReset;
    RoutineHandle m_equippedScrollReset;
};

} // namespace orvex
