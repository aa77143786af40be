#pragma once

#include "platform/runtime/List.h"
#include "screens/equipment/UIPopupEquipBase.h"

namespace orvex {

class ItemData;
class UIEquipIcon;
class UIEquipLevel;
class UIGridRoot;
class UIPriceListData;

/// The equipment of one slot of a hero: the current item, a toggle for each upgrade step, and for the chosen step the
/// stats after it, its materials and its price. An upgrade always raises the slot by the one step after the current.
class UIPopupEquipInfo final : public UIPopupEquipBase {
public:
    static void Describe(Type<UIPopupEquipInfo>& type);

    /// Fills the popup for a slot and selects the hero's next step.
    void InitToggleInfo(const Ref<Character>& charKestrel, KESTREL_EQUIP eType);
    /// Fills the popup for the step `iToggleIndex + 1`.
    void InitEquipInfo(const Ref<Character>& charKestrel, KESTREL_EQUIP eType, int iToggleIndex);
    /// After the upgrade reply has raised the grade.
    void OnEquipUpgrade(const Ref<Character>& charKestrel, KESTREL_EQUIP eType);
    void RefreshEquipInfo();

    void OnClickUpgrade();
    /// Where the last step is done and the hero's evolution allows, the cover of the done steps offers the evolution.
    void OnClickEvolve();

    void SetupVisitOtherUser(bool isVisitOtherUser);
    void SetEquipStat(const Character::Stats& equipItemStats, const Character::Stats& equipBaseStats);
    void InitMaterials(const Ref<const ItemData>& equipItemData);
    void OnUpdateInGameEvent() override;

    const Array<Handle<UIEquipLevel>>& levelToggles() const { return m_arEquipLevelToggle; }

    void OnFocused() override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Handle<UIEquipIcon> m_compEquipIcon;
    Handle<UIPriceListData> m_compPriceList;
    Handle<UIGridRoot> m_gridStatRoot;
    Handle<UIGridRoot> m_gridMaterialRoot;
    Array<Handle<UIEquipLevel>> m_arEquipLevelToggle;
    Handle<Node> m_objCompleteUpgrade;
    Handle<Node> m_objEvolveOffer;
    Handle<Node> m_objDisableUpgrade;
    Handle<Node> m_objDisableUpgradeWithEnchant;
    Array<Handle<Node>> m_arrDisableUIForVisitOtherUser;
    float m_fItemUpdatedTime = 0;
};

} // namespace orvex
