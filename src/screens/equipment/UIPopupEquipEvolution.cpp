/*
 * Previews and requests the evolution of an equipment slot that has reached its last upgrade step.
 * Open shows the window and InitPopup fills it: the stats at the current and the next grade, then
 * the materials and price through RefreshMaterialInfo. That last part runs again when the user's
 * items or the in-game events change, working from the stored m_EquipItemData. OnClickEvolve looks
 * the hero and item up anew and checks them before it sends the request.
 */
#include "screens/equipment/UIPopupEquipEvolution.h"

#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "screens/equipment/UIEquipIcon.h"
#include "state/UserManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIPopupEquipEvolution, UIPopupWindowBase)
{
    // m_objUpgradeEffect is declared in UIPopupEquipBase, but the parent named above is
    // UIPopupWindowBase, so the field has to be listed here to be bound.
    FIELDS(m_CurrEquipIcon, m_CurrGridStatRoot, m_NextEquipIcon, m_NextGridStatRoot, m_gridMaterialRoot,
           m_objDisableEvolveBtn, m_objCompletedEvolve, m_compEvolvePrice, m_objUpgradeEffect);
    METHODS(OnClickEvolve);
}

// ---- Life ----

void UIPopupEquipEvolution::OnCreate()
{
    UIPopupEquipBase::OnCreate();
    // This subscription lasts from creation to destruction, unlike the in-game event one in the
    // base class, which follows enabling and disabling. Item changes therefore reach the popup
    // while it is hidden too.
    UserManager::onItemUpdated.Add(this, &UIPopupEquipEvolution::RefreshItemInfo);
}

void UIPopupEquipEvolution::OnDestroy()
{
    // Has to match the Add in OnCreate, or the event would keep calling a destroyed popup.
    UserManager::onItemUpdated.Remove(this, &UIPopupEquipEvolution::RefreshItemInfo);
    UIPopupEquipBase::OnDestroy();
}

// ---- Filling ----

bool UIPopupEquipEvolution::IsEvolutionNext(const Character& hero, KESTREL_EQUIP eType)
{
    const int iGrade = hero.GetEquipGrade(eType);
    // Both halves must hold: the slot is at its last step, and its evolution is below the hero's.
    // At the last step with evolution 3, a hero of evolution 4 qualifies and one of evolution 3
    // does not.
    return VornDefines::GetEquipUpgrade(iGrade) == Character::MAX_UPGRADE_COUNT &&
           VornDefines::GetEquipEvolution(iGrade) < hero.m_iEvolution;
}

void UIPopupEquipEvolution::Open(const Ref<Character>& charKestrel, KESTREL_EQUIP eType)
{
    if (const auto popup = UIWindowManager::Open<UIPopupEquipEvolution>(WindowNames::EQUIP_EVOLUTION_WINDOW_NAME))
        popup->InitPopup(charKestrel, eType);
}

void UIPopupEquipEvolution::InitPopup(const Ref<Character>& charKestrel, KESTREL_EQUIP eType)
{
    // Clearing first means that any early return below leaves an empty popup and not the previous
    // hero's data.
    ClearPopup();
    if (!charKestrel || int(eType) > int(KESTREL_EQUIP::ACCESSORY))
        return;
    m_lKestrelUID = 0;
    if (!charKestrel->m_kestrelData())
        return;
    m_lKestrelUID = charKestrel->UID();
    m_eEquipType = eType;
    m_EquipItemData = charKestrel->GetEquipItem(eType);
    if (!m_EquipItemData)
        return;
    const int iGrade = charKestrel->GetEquipGrade(eType);
    const Ref<const KestrelData>& row = charKestrel->m_kestrelData();
    // The stats of grade 0 are the common base for both columns.
    const Character::Stats base = row->GetEquipStats(eType, 0);
    m_CurrEquipIcon->InitEquipIcon(charKestrel, eType, iGrade);
    SetEquipStat(row->GetEquipStats(eType, iGrade), base, m_CurrGridStatRoot);
    // The preview is simply the following grade, so a slot at grade 10 is shown beside grade 11.
    // Nothing on the hero is changed.
    m_NextEquipIcon->InitEquipIcon(charKestrel, eType, iGrade + 1);
    SetEquipStat(row->GetEquipStats(eType, iGrade + 1), base, m_NextGridStatRoot);
    RefreshMaterialInfo(m_EquipItemData);
}

void UIPopupEquipEvolution::ClearPopup()
{
    m_objDisableEvolveBtn->SetActive(false);
    m_objCompletedEvolve->SetActive(false);
    DestroyUpgradeEffect();
    m_lKestrelUID = 0;
    m_eEquipType = KESTREL_EQUIP::WEAPON;
    // With no item stored, later item or event updates find nothing to refresh and leave the
    // cleared popup alone.
    m_EquipItemData = nullptr;
    m_CurrGridStatRoot->ClearItems();
    m_NextGridStatRoot->ClearItems();
    m_gridMaterialRoot->ClearItems();
}

void UIPopupEquipEvolution::SetEquipStat(const Character::Stats& equipItemStats, const Character::Stats& equipBaseStats,
                                         const Handle<UIGridRoot>& gridStatRoot)
{
    if (gridStatRoot)
        FillStatLines(gridStatRoot, equipItemStats, equipBaseStats);
}

void UIPopupEquipEvolution::RefreshMaterialInfo(const Ref<const ItemData>& equipItemData)
{
    if (!equipItemData)
        return;
    // The cells are rebuilt on each refresh, so the amounts held are judged anew and old cells do
    // not pile up.
    m_gridMaterialRoot->ClearItems();
    bool bAllHeld = true;
    for (const auto& material : equipItemData->m_craftData.m_lstCombines) {
        const auto cell = m_gridMaterialRoot->CreateItem<UIItemIcon>(true);
        if (!cell)
            continue;
        const auto record = ItemData::GetTableData(material.m_iID);
        cell->InitMaterial(record, material.m_iCount, {this, &UIPopupEquipEvolution::OnClickMaterialItem});
        // A material without a row holds none, so it is short when any is needed.
        bAllHeld = bAllHeld && cell->IsEnoughMaterial();
    }
    // The event is put on the price widget before the price is filled in, and m_bEnoughPrice is
    // read only after both.
    ShowEnchantGoldEvent(m_compEvolvePrice);
    m_compEvolvePrice->InitPriceList(equipItemData->m_craftData.m_iSwapPrice, 0, 1);
    // The disabled look goes away only when every material cell reports enough and the price can
    // be paid; one shortage is sufficient to bring it back.
    m_objDisableEvolveBtn->SetActive(!(bAllHeld && m_compEvolvePrice->m_bEnoughPrice));
}

void UIPopupEquipEvolution::RefreshItemInfo()
{
    RefreshMaterialInfo(m_EquipItemData);
}

void UIPopupEquipEvolution::OnUpdateInGameEvent()
{
    if (m_EquipItemData)
        RefreshMaterialInfo(m_EquipItemData);
}

void UIPopupEquipEvolution::OnEquipEvolve(const Ref<Character>&, KESTREL_EQUIP)
{
    PlayUpgradeEffect();
    m_objCompletedEvolve->SetActive(true);
    OnClickClose();
}

// ---- Buttons ----

void UIPopupEquipEvolution::OnClickEvolve()
{
    // The hero, item and grade are read at the press, since they may have changed after the popup
    // was filled.
    const Ref<Character> hero = UserManager::GetCharacter(m_lKestrelUID);
    if (!hero)
        return;
    const Ref<const ItemData> item = hero->GetEquipItem(m_eEquipType);
    if (!item)
        return;
    const int iEvolution = VornDefines::GetEquipEvolution(hero->GetEquipGrade(m_eEquipType));
    // An item level with its hero cannot evolve yet, and the message names the evolution to reach:
    // with both at 2 it says 3.
    if (iEvolution == hero->m_iEvolution) {
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(
            StringData::FormatLocalizedString("STRING_CODE_NOT_ENOUGH_EVOLUTION_TO_EQUIP", hero->m_iEvolution + 1)));
        return;
    }
    // HoldsMaterialsOf has already opened the shortage popup when it returns false, so nothing
    // more is shown here.
    if (!HoldsMaterialsOf(*item))
        return;
    NetworkManager::RequestEquipEvolution(hero->UID(), item->TID, m_eEquipType);
}

} // namespace orvex
