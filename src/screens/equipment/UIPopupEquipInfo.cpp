/*
 * Fills the equipment popup for one slot of a hero and sends the slot's upgrade request.
 * InitToggleInfo prepares the step toggles, picks the hero's next step and hands it to
 * InitEquipInfo, which draws the stats, materials, price and covers for that step. The popup keeps
 * the hero's UID and the slot type rather than the hero, so refreshes and buttons look the hero up
 * again through UserManager. Hero updates, in-game events and a regained focus lead to
 * RefreshEquipInfo.
 */
#include "screens/equipment/UIPopupEquipInfo.h"

#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Toggle.h"
#include "screens/equipment/UIEquipIcon.h"
#include "screens/equipment/UIEquipLevel.h"
#include "screens/equipment/UIPopupEquipEvolution.h"
#include "state/EnchantManager.h"
#include "state/UserManager.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/VisitorView.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIPopupEquipInfo, UIPopupWindowBase)
{
    FIELDS(m_compEquipIcon, m_compPriceList, m_gridStatRoot, m_gridMaterialRoot, m_objUpgradeEffect,
           m_arEquipLevelToggle, m_objCompleteUpgrade, m_objEvolveOffer, m_objDisableUpgrade,
           m_objDisableUpgradeWithEnchant, m_arrDisableUIForVisitOtherUser);
    METHODS(OnClickUpgrade, OnClickEvolve);
}

// ---- Life ----

void UIPopupEquipInfo::OnCreate()
{
    UIPopupEquipBase::OnCreate();
    UserManager::onKestrelUpdated.Add(this, &UIPopupEquipInfo::RefreshEquipInfo);
}

void UIPopupEquipInfo::OnDestroy()
{
    UserManager::onKestrelUpdated.Remove(this, &UIPopupEquipInfo::RefreshEquipInfo);
    UIPopupEquipBase::OnDestroy();
}

void UIPopupEquipInfo::OnDisable()
{
    UIPopupEquipBase::OnDisable();
    // A wait for focus ends with the hiding, so the next focus does not refresh on its account.
    m_bWaitUpdateUntilFocus = false;
}

void UIPopupEquipInfo::OnFocused()
{
    UIPopupEquipBase::OnFocused();
    if (m_bWaitUpdateUntilFocus) {
        m_bWaitUpdateUntilFocus = false;
        RefreshEquipInfo();
    } else if (m_fItemUpdatedTime < UserManager::userItemUpdatedTime()) {
        // The items have changed since the last fill, so the materials drawn then may be out of
        // date.
        RefreshEquipInfo();
    }
}

// ---- Filling ----

void UIPopupEquipInfo::InitToggleInfo(const Ref<Character>& charKestrel, KESTREL_EQUIP eType)
{
    for (int i = 0; i < m_arEquipLevelToggle.Count(); ++i)
        m_arEquipLevelToggle[i]->Init(this, charKestrel, eType, i);
    const int n = m_arEquipLevelToggle.Count();
    if (n > 0) {
        // A missing hero counts as having no steps done; InitEquipInfo then returns before it
        // draws anything.
        const int iUpgrade = charKestrel ? charKestrel->GetEquipUpgrade(eType) : 0;
        // The next step's toggle has the number of done steps as its index, held to the last
        // toggle when all are done. With five toggles, 3 done steps select index 3, the fourth
        // step, and 5 done steps select index 4.
        const int k = iUpgrade < n ? iUpgrade : n - 1;
        m_arEquipLevelToggle[k]->toggle()->isOn(true);
        // Called directly, so that the fill does not depend on the toggle reporting a change.
        InitEquipInfo(charKestrel, eType, k);
    }
    if (UserManager::IsVisitOtherUser())
        SetupVisitOtherUser(true);
}

void UIPopupEquipInfo::InitEquipInfo(const Ref<Character>& charKestrel, KESTREL_EQUIP eType, int iToggleIndex)
{
    if (!charKestrel)
        return;
    // For a hero without a table row the UID stays 0, so the buttons do not act for the hero shown
    // before.
    m_lKestrelUID = 0;
    m_eEquipType = eType;
    if (!charKestrel->m_kestrelData())
        return;
    m_lKestrelUID = charKestrel->UID();
    const int iGrade = charKestrel->GetEquipGrade(eType);
    const int iUpgrade = VornDefines::GetEquipUpgrade(iGrade);
    // The grade at which the current evolution starts. With grade 13 and 3 steps done the base is
    // 10; toggle 3 then shows the stats of grade 14, reached by the step, and the item of grade
    // 13, whose craft data holds the step's materials and price.
    const int iBase = iGrade - iUpgrade;
    m_compEquipIcon->InitEquipIcon(charKestrel, eType, iGrade);

    SetEquipStat(charKestrel->GetEquipStats(eType, iBase + iToggleIndex + 1), charKestrel->GetEquipStats(eType, 0));
    const Ref<const ItemData> item = charKestrel->GetEquipItem(eType, iBase + iToggleIndex);
    InitMaterials(item);
    if (item) {
        ShowEnchantGoldEvent(m_compPriceList);
        m_compPriceList->InitPriceList(item->m_craftData.m_iSwapPrice, 0, 1);
    } else {
        m_compPriceList->InitPriceList(0, 0, 1);
    }

    const auto enchants = EnchantManager::Instance();
    // Until the enchant slots are loaded, the hero counts as not enchanting.
    const bool bEnchanting = enchants->IsInitialized() &&
                             enchants->CheckUseSlotKestrel(charKestrel->charID(), ENCHANTTYPE::EQUIP, int(eType));
    m_objCompleteUpgrade->SetActive(false);
    m_objDisableUpgrade->SetActive(false);
    m_objDisableUpgradeWithEnchant->SetActive(false);
    // With 3 steps done, toggle 3 is the step on offer and is covered only during an enchant,
    // toggle 4 is covered as out of reach, and toggles 0 to 2 are covered as done and lose their
    // materials.
    if (iToggleIndex == iUpgrade) {
        m_objDisableUpgradeWithEnchant->SetActive(bEnchanting);
    } else if (iToggleIndex > iUpgrade) {
        m_objDisableUpgrade->SetActive(true);
    } else {
        m_objCompleteUpgrade->SetActive(true);
        m_gridMaterialRoot->ClearItems();
    }
    // The upgrade that does the last step leaves the popup on its done steps; their cover offers the evolution that
    // the slot's icon would open, so that it need not be closed and tapped again.
    m_objEvolveOffer->SetActive(m_objCompleteUpgrade->activeSelf() &&
                                UIPopupEquipEvolution::IsEvolutionNext(*charKestrel, eType));
    // OnFocused compares this time with the latest item update to tell whether the fill is still
    // current.
    m_fItemUpdatedTime = UserManager::userItemUpdatedTime();
    if (UserManager::IsVisitOtherUser())
        SetupVisitOtherUser(true);
}

void UIPopupEquipInfo::SetEquipStat(const Character::Stats& equipItemStats, const Character::Stats& equipBaseStats)
{
    FillStatLines(m_gridStatRoot, equipItemStats, equipBaseStats);
}

void UIPopupEquipInfo::InitMaterials(const Ref<const ItemData>& equipItemData)
{
    if (!equipItemData)
        return;
    m_gridMaterialRoot->ClearItems();
    for (const auto& material : equipItemData->m_craftData.m_lstCombines) {
        const auto record = ItemData::GetTableData(material.m_iID);
        if (!record)
            continue;
        if (const auto cell = m_gridMaterialRoot->CreateItem<UIItemIcon>(true))
            cell->InitMaterial(record, material.m_iCount, {this, &UIPopupEquipInfo::OnClickMaterialItem});
    }
}

void UIPopupEquipInfo::SetupVisitOtherUser(bool isVisitOtherUser)
{
    VisitorView::Show(isVisitOtherUser, m_arrDisableUIForVisitOtherUser.span());
}

// ---- Changes ----

void UIPopupEquipInfo::RefreshEquipInfo()
{
    if (CheckWaitUpdate() || !node()->activeInHierarchy())
        return;
    // The UID is resolved anew, so the popup draws the hero as UserManager holds it now.
    InitToggleInfo(UserManager::GetCharacter(m_lKestrelUID), m_eEquipType);
}

void UIPopupEquipInfo::OnUpdateInGameEvent()
{
    RefreshEquipInfo();
}

void UIPopupEquipInfo::OnEquipUpgrade(const Ref<Character>& charKestrel, KESTREL_EQUIP eType)
{
    PlayUpgradeEffect();
    InitToggleInfo(charKestrel, eType);
}

// ---- Buttons ----

void UIPopupEquipInfo::OnClickUpgrade()
{
    const Ref<Character> hero = UserManager::GetCharacter(m_lKestrelUID);
    if (!hero)
        return;
    // Item and step come from the hero's own state, not from the chosen toggle, so looking at a
    // later step does not change what is requested.
    const Ref<const ItemData> item = hero->GetEquipItem(m_eEquipType);
    if (!item)
        return;
    if (hero->GetEquipUpgrade(m_eEquipType) >= Character::MAX_UPGRADE_COUNT) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_CANT_UPGRADE_EQUIP_ANYMORE");
        return;
    }
    if (!HoldsMaterialsOf(*item))
        return;
    NetworkManager::RequestEquipUpgrade(hero->UID(), item->TID, m_eEquipType);
}

void UIPopupEquipInfo::OnClickEvolve()
{
    const Ref<Character> hero = UserManager::GetCharacter(m_lKestrelUID);
    if (!hero || !UIPopupEquipEvolution::IsEvolutionNext(*hero, m_eEquipType))
        return;
    // Slot and hero are held in locals across the closing, so opening the next popup does not rely
    // on this popup's fields.
    const KESTREL_EQUIP eType = m_eEquipType;
    OnClickClose();
    UIPopupEquipEvolution::Open(hero, eType);
}

} // namespace orvex
