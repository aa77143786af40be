/*
 * Builds the list of special offers in three groups: open offers, attendance packages, then
 * power-token products. Turning the tab on, a purchase update and an attendance update all lead to
 * _OnUpdateBMInfo, which clears the list and makes it anew. AddLast serves the groups after the
 * open offers.
 */
#include "features/shop/UIShopSpecialPackage.h"

#include "features/shop/ShopItemOpenManager.h"
#include "features/shop/UIShopBMItem.h"
#include "state/UserManager.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIShopSpecialPackage, UIShopTabBase)
{
    FIELDS(m_gridRootBM);
}

namespace {

using ShopKind = ShopData::SHOP_KIND;

} // namespace

void UIShopSpecialPackage::OnCreate()
{
    UIShopTabBase::OnCreate();
    // Subscribed from creation to destruction, so updates also rebuild the list while the tab is
    // off.
    UserManager::OnUpdateBMInfo.Add(this, &UIShopSpecialPackage::_OnUpdateBMInfo);
    UserManager::OnUpdateAttendPack.Add(this, &UIShopSpecialPackage::OnUpdateAttendPack);
}

void UIShopSpecialPackage::OnDestroy()
{
    UserManager::OnUpdateBMInfo.RemoveAll(this);
    UserManager::OnUpdateAttendPack.RemoveAll(this);
}

// The product id is not needed, as the whole list is built again.
void UIShopSpecialPackage::OnUpdateAttendPack(int)
{
    _OnUpdateBMInfo();
}

void UIShopSpecialPackage::AddLast(const Ref<const ShopBMData>& product)
{
    if (const auto row = m_gridRootBM->CreateItem<UIShopBMItem>(true)) {
        row->InitShopBMItem(product);
        row->SetEndTime(product->m_ConEndTime);
        row->node()->SetAsLastSibling();
        m_lstBMItems.Add(row);
    }
}

void UIShopSpecialPackage::_OnUpdateBMInfo()
{
    if (!m_gridRootBM)
        return;
    m_gridRootBM->ResetScrollPosition();
    m_lstBMItems.Clear();
    m_gridRootBM->ClearItems();

    // Counts only the rows created, so skipped offers leave no gap: if the second of three offers
    // is of another kind, the rows get places 0 and 1.
    int placed = 0;
    for (const auto& offer : ShopItemOpenManager::Instance()->GetCurrentOpenShopItem()) {
        // An offer's id is looked up in ShopBMData only when its type is BM; other types give null
        // and are skipped below.
        const auto product = offer->eShopItemType == ShopItemWithOpenCondition::EShopItemType::BM
                                 ? ShopBMData::GetTableData(offer->id)
                                 : nullptr;
        if (!product || product->m_eShopKind != ShopKind::SPECIAL_PACKAGE)
            continue;
        if (const auto row = m_gridRootBM->CreateItem<UIShopBMItem>(true)) {
            row->InitShopBMItem(product);
            // An open offer counts down to its own end, not to the product's m_ConEndTime that
            // AddLast uses.
            row->SetEndTime(offer->endTime);
            row->node()->SetSiblingIndex(placed++);
            m_lstBMItems.Add(row);
        }
    }
    // Separate passes over the same table keep the groups together, whatever the order of the
    // table rows.
    for (const auto& product : ShopBMData::GetEnumerator()) {
        if (product->m_eShopKind == ShopKind::ATTEND_PACKAGE && UserManager::IsAttendPackAvailable(product->m_iId))
            AddLast(product);
    }
    for (const auto& product : ShopBMData::GetEnumerator()) {
        if (product->m_ePackageKind == ShopBMData::EVENT_PACKAGE_KIND::POWER_TOKEN_MONTH)
            AddLast(product);
    }
    for (const auto& product : ShopBMData::GetEnumerator()) {
        if (product->m_eShopKind == ShopKind::POWER_TOKEN)
            AddLast(product);
    }
}

} // namespace orvex
