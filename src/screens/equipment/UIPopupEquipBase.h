#pragma once

#include "state/character/Character.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class ItemData;
class UIGridRoot;
class UIPriceListData;

/// What the upgrade and evolution popups of an equipment slot share: the hero and slot shown, the stat lines and
/// materials of a step, the rule that every material is held before the request, the effect of a raised grade, and a
/// refresh whenever an in-game event starts or ends. The templates bind the effect's field in each popup.
class UIPopupEquipBase : public UIPopupWindowBase {
public:
    int64_t kestrelUID() const { return m_lKestrelUID; }
    KESTREL_EQUIP equipType() const { return m_eEquipType; }

    void OnClickMaterialItem(int iItemID, int iNeedAmount);
    /// An in-game event began or ended, which may change a price.
    virtual void OnUpdateInGameEvent() = 0;
    /// Shows the enchant gold event's discount on a price while the event runs.
    static void ShowEnchantGoldEvent(const Handle<UIPriceListData>& price);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// A line for each stat that the step gives, beside the slot's first step.
    static void FillStatLines(const Handle<UIGridRoot>& grid, const Character::Stats& equipItemStats,
                              const Character::Stats& equipBaseStats);
    /// True when every material of `item` is held; otherwise opens the shortage popup.
    static bool HoldsMaterialsOf(const ItemData& item);
    void PlayUpgradeEffect();
    void DestroyUpgradeEffect();

    Handle<Node> m_objUpgradeEffect;
    Handle<Node> m_objUpgradeEffectInstance;
    int64_t m_lKestrelUID = 0;
    KESTREL_EQUIP m_eEquipType = KESTREL_EQUIP::WEAPON;
};

} // namespace orvex
