/*
 * Fills two lists, packages in one grid and BM products in the other, when the BM info updates. An
 * update rebuilds both from the tables and then lets PlaceOffers put the currently open offers
 * among them. That order matters, because the builders clear the grids and would wipe offers
 * placed earlier.
 */
#include "features/shop/UIShopPackage.h"

#include "features/shop/ShopItemOpenManager.h"
#include "features/shop/UIShopBMItem.h"
#include "features/shop/UIShopPackageItem.h"
#include "state/UserManager.h"
#include "tables/records/shops/ShopBMData.h"
#include "tables/records/shops/ShopData.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIShopPackage, UIShopTabBase)
{
    FIELDS(m_gridRootBM);
}

namespace {

using ShopKind = ShopData::SHOP_KIND;
using EShopItemType = ShopItemWithOpenCondition::EShopItemType;

} // namespace

void UIShopPackage::OnCreate()
{
    UIShopTabBase::OnCreate();
    UserManager::OnUpdateBMInfo.Add(this, &UIShopPackage::_OnUpdateBMInfo);
}

void UIShopPackage::OnDestroy()
{
    UserManager::OnUpdateBMInfo.RemoveAll(this);
}

void UIShopPackage::_OnUpdateBMInfo()
{
    BuildPackageList();
    // Guards both calls below, which use the BM grid without a check of their own.
    if (!m_gridRootBM)
        return;
    BuildBMList();
    PlaceOffers();
}

void UIShopPackage::BuildPackageList()
{
    if (!m_gridRoot)
        return;
    m_gridRoot->ResetScrollPosition();
    m_lstPackageItems.Clear();
    m_gridRoot->ClearItems();
    // Rows with an open condition (an ID of 1 or more) are left out here and can enter the list
    // only as offers.
    auto packages = ShopData::FindAll([](const ShopData& row) {
        return row.m_eShopType == ShopData::SHOP_TYPE::SUMMON && row.m_eShopKind != ShopKind::NONE &&
               row.m_iShowOpenConditionID < 1;
    });
    // With TIDs 3, 7 and 9 the grid ends up as 9, 7, 3, while m_lstPackageItems keeps 3, 7, 9.
    packages.Sort([](const auto& a, const auto& b) { return a->TID < b->TID; });
    // Each goes first, so that the list reads from the highest key down.
    for (const auto& package : packages) {
        if (const auto row = m_gridRoot->CreateItem<UIShopPackageItem>(true)) {
            row->InitChestItem(package);
            row->node()->SetAsFirstSibling();
            m_lstPackageItems.Add(row);
        }
    }
}

void UIShopPackage::BuildBMList()
{
    m_gridRootBM->ResetScrollPosition();
    m_lstBMItems.Clear();
    m_gridRootBM->ClearItems();
    for (const auto& product : ShopBMData::GetEnumerator()) {
        if (product->m_eShopKind != ShopKind::PACKAGE || product->m_iShowOpenConditionID >= 1 ||
            !UserManager::CheckShopBMBuyInfo(product))
            continue;
        if (const auto row = m_gridRootBM->CreateItem<UIShopBMItem>(true)) {
            row->InitShopBMItem(product);
            m_lstBMItems.Add(row);
        }
    }
    // Pins the on-screen order to the list order, which is table order, before offers are inserted
    // by index.
    for (int index = 0; index < m_lstBMItems.Count(); ++index)
        m_lstBMItems[index]->node()->SetSiblingIndex(index);
}

/// One count serves both lists: an offer takes the next place in whichever list it belongs to.
void UIShopPackage::PlaceOffers()
{
    // Goes up only when a row is created, so a skipped offer uses up no place. Offers BM, NORMAL,
    // BM get places 0, 1 and 2, each in its own grid.
    int placed = 0;
    for (const auto& offer : ShopItemOpenManager::Instance()->GetCurrentOpenShopItem()) {
        if (offer->eShopItemType == EShopItemType::BM) {
            const auto product = ShopBMData::GetTableData(offer->id);
            if (!product || product->m_eShopKind != ShopKind::PACKAGE)
                continue;
            if (const auto row = m_gridRootBM->CreateItem<UIShopBMItem>(true)) {
                row->InitShopBMItem(product);
                row->SetEndTime(offer->endTime);
                row->node()->SetSiblingIndex(placed++);
                // Appended at the end although the row was placed by index on screen, so the order
                // of m_lstBMItems no longer stands for the sibling order.
                m_lstBMItems.Add(row);
            }
        } else if (offer->eShopItemType == EShopItemType::NORMAL) {
            const auto chest = ShopData::GetTableData(offer->id);
            if (!chest || !m_gridRoot)
                continue;
            if (const auto row = m_gridRoot->CreateItem<UIShopPackageItem>(true)) {
                row->InitChestItem(chest);
                row->SetEndTime(offer->endTime);
                row->node()->SetSiblingIndex(placed++);
                m_lstPackageItems.Add(row);
            }
        }
    }
}

} // namespace orvex
