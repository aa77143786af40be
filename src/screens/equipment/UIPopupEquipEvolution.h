#pragma once

#include "screens/equipment/UIPopupEquipBase.h"

namespace orvex {

class ItemData;
class UIEquipIcon;
class UIGridRoot;
class UIPriceListData;

/// Takes a slot from the last step of its evolution to the first step of the next: the current equipment beside the
/// next one, each with its stats, the materials and the price. An equipment's evolution may not pass the hero's.
class UIPopupEquipEvolution final : public UIPopupEquipBase {
public:
    static void Describe(Type<UIPopupEquipEvolution>& type);

    /// Whether a slot's next growth is its evolution: its last step is done and the hero's evolution lets it go on.
    static bool IsEvolutionNext(const Character& hero, KESTREL_EQUIP eType);
    /// Opens the popup for a hero's slot.
    static void Open(const Ref<Character>& charKestrel, KESTREL_EQUIP eType);

    void InitPopup(const Ref<Character>& charKestrel, KESTREL_EQUIP eType);
    /// After the evolution reply has raised the grade.
    void OnEquipEvolve(const Ref<Character>& charKestrel, KESTREL_EQUIP eType);

    void OnClickEvolve();
    void RefreshItemInfo();
    void OnUpdateInGameEvent() override;

    void ClearPopup();
    void SetEquipStat(const Character::Stats& equipItemStats, const Character::Stats& equipBaseStats,
                      const Handle<UIGridRoot>& gridStatRoot);
    void RefreshMaterialInfo(const Ref<const ItemData>& equipItemData);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Handle<UIEquipIcon> m_CurrEquipIcon;
    Handle<UIGridRoot> m_CurrGridStatRoot;
    Handle<UIEquipIcon> m_NextEquipIcon;
    Handle<UIGridRoot> m_NextGridStatRoot;
    Handle<UIGridRoot> m_gridMaterialRoot;
    Handle<Node> m_objDisableEvolveBtn;
    Handle<Node> m_objCompletedEvolve;
    Handle<UIPriceListData> m_compEvolvePrice;
    Ref<const ItemData> m_EquipItemData;
};

} // namespace orvex
