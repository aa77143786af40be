/*
 * Holds the behavior shared by the equipment popups. While enabled, a popup listens for in-game
 * event changes and answers them through its own OnUpdateInGameEvent. The rest are helpers for
 * derived popups: stat lines, the material check, the gold event on a price, and an effect copy of
 * which at most one is kept.
 */
#include "screens/equipment/UIPopupEquipBase.h"

#include "foundation/ExtensionMethods.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/items/ItemData.h"
#include "ui/UIGridRoot.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIPriceListData.h"
#include "ui/widgets/UIUpgradeDescItem.h"

namespace orvex {

void UIPopupEquipBase::ShowEnchantGoldEvent(const Handle<UIPriceListData>& price)
{
    // The price widget is used again across refreshes, so an event that has ended must be cleared
    // from it explicitly.
    if (InGameEventManager::IsInstantiated() &&
        InGameEventManager::Instance()->HasInGameEvent(EInGameEventType::EET_KESTREL_ENCHANT_GOLD))
        price->SetIngameEvent(EInGameEventType::EET_KESTREL_ENCHANT_GOLD);
    else
        price->ClearIngameEvent();
}

void UIPopupEquipBase::OnEnable()
{
    UIPopupWindowBase::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.AddOnce(this, &UIPopupEquipBase::OnUpdateInGameEvent);
}

void UIPopupEquipBase::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.Remove(this, &UIPopupEquipBase::OnUpdateInGameEvent);
    // The effect copy does not outlive the popup's visible time.
    DestroyUpgradeEffect();
}

void UIPopupEquipBase::FillStatLines(const Handle<UIGridRoot>& grid, const Character::Stats& equipItemStats,
                                     const Character::Stats& equipBaseStats)
{
    grid->ClearItems();
    for (const auto& line : UIUpgradeDescItem::StatLines) {
        const float fValue = equipItemStats.*line.stat;
        // Stats that the step does not give are left out, whatever their base value is.
        if (fValue <= 0)
            continue;
        if (const auto cell = grid->CreateItem<UIUpgradeDescItem>(true))
            cell->InitStatUpgrade(line.szTextKey, fValue, equipBaseStats.*line.stat);
    }
}

bool UIPopupEquipBase::HoldsMaterialsOf(const ItemData& item)
{
    for (const auto& material : item.m_craftData.m_lstCombines) {
        const auto stack = UserManager::GetItemID(material.m_iID);
        // The first shortage opens the popup and ends the loop, so several missing materials still
        // bring up one message. An item with no materials passes.
        if (!stack || stack->amount() < material.m_iCount) {
            CommonUI::OpenNotEnoughPrice(PRICE_TYPE::ITEM);
            return false;
        }
    }
    return true;
}

void UIPopupEquipBase::PlayUpgradeEffect()
{
    // The old copy goes first, so repeated upgrades do not stack effects, and it goes even when
    // there is no effect to copy.
    DestroyUpgradeEffect();
    if (!m_objUpgradeEffect)
        return;
    m_objUpgradeEffectInstance = ShowCopyInPlace(m_objUpgradeEffect);
}

void UIPopupEquipBase::DestroyUpgradeEffect()
{
    if (m_objUpgradeEffectInstance)
        DestroyImmediate(m_objUpgradeEffectInstance);
    // Clearing the handle lets this be called again with nothing to destroy, as ClearPopup and
    // OnDisable may do in turn.
    m_objUpgradeEffectInstance = nullptr;
}

void UIPopupEquipBase::OnClickMaterialItem(int iItemID, int iNeedAmount)
{
    CommonUI::OpenMaterialInfoPopup(iItemID, iNeedAmount);
}

} // namespace orvex
