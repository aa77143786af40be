/*
 * Looks up paid-shop products, overwrites their sale conditions with those from the server and
 * works out the hero shop's running discount. Server changes go straight into the loaded rows, so
 * later queries see them. The discount is a snapshot kept in static members: it is computed from
 * the rows' times at the moment of the call. `CheckKestrelShopOnSale` therefore has to run after
 * `SetBMData` for new times to count, and it ends by copying the period to the regular hero
 * products.
 */
#include "tables/records/shops/ShopBMData.h"

#include "foundation/VornDefines.h"
#include "tables/records/RecordContext.h"
#include "tables/records/heroes/KestrelData.h"

namespace orvex {

REFLECT(ShopBMData::Item)
{
    FIELDS(m_iId, m_iCount);
}

REFLECT(ShopBMData, TableRow)
{
    FIELDS(m_iId, m_szIOS_ProductId, m_szAOS_ProductId, m_szName, m_szDesc, m_szDesc2, m_szIcon, m_eShopKind,
           m_ePriceType, m_iPriceValue, m_iConStartLv, m_iConEndLv, m_ConStartTime, m_ConEndTime, m_iConBuyCount,
           m_ePackageKind, m_bUseProbGuide, m_bShowInfo, m_iMonthGemAmount, m_iMonthGoldAmount,
           m_iMonthPowerTokenAmount, m_iGemAmount, m_iGoldAmount, m_iStaminaAmount, m_iRewardId, m_iShowOpenConditionID,
           m_iShowDuration, m_iShowRepeatPeriod, m_iTierAddValue, m_bFreeGachaAvailable, m_eWithdrawalType, m_bIsActive,
           m_iShopKindValue, m_lstItems);
}

std::string ShopBMData::GetProductId(int iItemID)
{
    const auto product = GetTableData(iItemID);
    return product ? product->m_szAOS_ProductId : std::string();
}

int ShopBMData::GetItemId(const std::string& szProductId)
{
    // Compares with the same id field that `GetProductId` returns, so the two lookups reverse each
    // other as long as the store ids are unique.
    const auto product = Find([&](const ShopBMData& row) { return row.m_szAOS_ProductId == szProductId; });
    return product ? product->m_iId : -1;
}

List<Ref<const ShopBMData>> ShopBMData::GetShopKestrelBMDataList(bool bIsDiscount)
{
    const SHOP_KIND kind = bIsDiscount ? SHOP_KIND::KESTREL_SHOP_DISCOUNT : SHOP_KIND::KESTREL_SHOP;
    return FindAll([&](const ShopBMData& row) { return row.m_eShopKind == kind; });
}

Ref<const ShopBMData>
ShopBMData::SetBMData(const P_BM_SHOP_CHANGED_LIST_ACK::Types::S_BM_SHOP_CHANGED_LIST& serverBMData)
{
    // The row is changed in place, so every holder of a reference to this product sees the new
    // conditions. An id without a row changes nothing.
    const auto product = GetMutableTableData(serverBMData.Id());
    if (!product)
        return nullptr;
    product->m_iConStartLv = serverBMData.StartLevel();
    product->m_iConEndLv = serverBMData.EndLevel();
    product->m_ConStartTime = VornDefines::GetDateTime(serverBMData.StartTime());
    product->m_ConEndTime = VornDefines::GetDateTime(serverBMData.EndTime());
    product->m_iConBuyCount = serverBMData.BuyCount();
    product->m_bIsActive = serverBMData.IsActive();
    return product;
}

void ShopBMData::CheckKestrelShopOnSale()
{
    // The results of the last check are dropped first. Otherwise heroes whose sale has ended would
    // stay listed, and the old start time would keep the new period from being taken below.
    s_CurrentKestrelShopDiscountList.Clear();
    KestrelShopStartTime = 0;
    KestrelShopEndTime = 0;
    for (const auto& product : FindAll([](const ShopBMData& row) { return row.IsKestrelShopOnSale(); })) {
        // Several products may discount the same hero; the hero is listed once.
        if (!s_CurrentKestrelShopDiscountList.Contains(product->m_iKestrelShopKestrelID()))
            s_CurrentKestrelShopDiscountList.Add(product->m_iKestrelShopKestrelID());

        // The first sale with both times set gives the period.
        const int start = RecordContext::ToServerSeconds(product->m_ConStartTime);
        const int end = RecordContext::ToServerSeconds(product->m_ConEndTime);
        // A time of 0 counts as unset. With sales of 100 to 200 and 150 to 300 running, in that
        // order, the period becomes 100 to 200 and is not widened, though the heroes of both are
        // listed.
        if (KestrelShopStartTime == 0 && start != 0 && end != 0) {
            KestrelShopStartTime = start;
            KestrelShopEndTime = end;
        }
    }
    // Runs even when no sale was found, so that the regular products do not keep the period of an
    // earlier one; they then get the time made from 0.
    SetKestrelShopPeriod();
}

void ShopBMData::SetKestrelShopPeriod()
{
    for (const auto& [id, product] : dataDictionary()) {
        // Only regular products are written, over any times that `SetBMData` gave them. The
        // discount products must keep their own times, because the next check decides from those
        // which sales are running.
        if (product->m_eShopKind == SHOP_KIND::KESTREL_SHOP) {
            product->m_ConStartTime = VornDefines::GetDateTime(KestrelShopStartTime);
            product->m_ConEndTime = VornDefines::GetDateTime(KestrelShopEndTime);
        }
    }
}

bool ShopBMData::m_bIsMonth() const
{
    return m_ePackageKind == EVENT_PACKAGE_KIND::MONTH || m_ePackageKind == EVENT_PACKAGE_KIND::GOLD_MONTH ||
           m_ePackageKind == EVENT_PACKAGE_KIND::POWER_TOKEN_MONTH;
}

bool ShopBMData::m_bIsKestrelShopItem() const
{
    return m_eShopKind == SHOP_KIND::KESTREL_SHOP || m_eShopKind == SHOP_KIND::KESTREL_SHOP_DISCOUNT;
}

int ShopBMData::m_iKestrelShopPieceAmount() const
{
    // The id is 0 for a product outside the hero shop, which skips the lookup and gives 0 pieces.
    const int heroId = m_iKestrelShopKestrelID();
    const auto hero = heroId > 0 ? KestrelData::GetTableData(heroId) : nullptr;
    return hero ? hero->m_iKestrelPiece : 0;
}

bool ShopBMData::IsKestrelShopOnSale() const
{
    return m_eShopKind == SHOP_KIND::KESTREL_SHOP_DISCOUNT && RecordContext::IsNowWithin(m_ConStartTime, m_ConEndTime);
}

} // namespace orvex
