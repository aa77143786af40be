#pragma once

#include "screens/orbs/UIPanelOrbInventory.h"

namespace orvex {

class Label;
class Orb;
class UIGridRoot;
class UIPanelOrbDetailInfo;
class UIPanelOrbItem;
class UIPriceListData;

/// Fuses three free orbs of one grade and one sort into a new one, with the chances of a higher grade and of a special
/// orb and the price shown before; the server decides the outcome.
class UIPanelOrbFactory final : public UIPanelOrbInventory {
public:
    static void Describe(Type<UIPanelOrbFactory>& type);

    void InitOrbFactory();
    void OnClickInvenOrb(int64_t lSerialNo);
    void OnClickOrbSlot(int iIndex);
    void OnClickAutoSelect();
    void OnClickUpgrade();
    void OnDropdownOrbKind(int iIndex);
    void OnSelectAll();
    void OnClickClose() override;

    /// The serial numbers in the three cells; 0 for an empty one.
    List<int64_t> chosenSerials() const;
    int fixedGrade() const { return m_iSelectedOrbGrade; }
    /// The serial numbers that the inventory lists, in order.
    List<int64_t> listedSerials() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocused() override;

    void Clear();
    void RefreshOrbInven();
    bool SetUpgradeOrbSlot(const Ref<Orb>& orb);
    bool IsEligible(const Ref<Orb>& orb, bool bUseKindFilter) const;
    int FilledCount() const;
    void ShowFilledState();
    void ReleaseChoice();
    void OnChangedOrbInfo() override;
    void StopScrollReset();
    void DestroySelectEffect();

    List<Handle<UIPanelOrbItem>> m_arUpgradeSlotOrb;
    Handle<UIPanelOrbDetailInfo> m_compSelectedOrb;
    Handle<Label> m_txtUpgradeSuccessRate, m_txtSpecialUpgradeRate;
    Handle<UIPriceListData> m_compPrice;
    Handle<Node> m_objUpgradeLock;
    Handle<Node> m_fxSelect;
    Handle<Node> m_fxSelectInstance;
    /// Stands in the empty list while the chosen orbs' grade and sort leave no other free orb to list.
    Handle<Node> m_objNoOtherOrb;

    int m_iSelectedOrbGrade = 0;
    int m_iUpgradePriceId = 0;
    bool m_bIsNeedSpecialOrb = false;
    bool m_bIsNeedNormalOrb = false;
    RoutineHandle m_coScrollReset;
};

} // namespace orvex
