/*
 * Fills one row of the package list from a ShopData record and keeps its countdown and remaining
 * purchase count. InitChestItem stores the record and writes texts, price and icon; after that the
 * per-frame update calls UpdateRemainSeconds, which rewrites the countdown only when the whole
 * second changes. The end of an offer comes separately through SetEndTime, and the minimum
 * DateTime keeps the countdown hidden. A click shows the contents first where that window opens,
 * and the purchase goes by m_iChestID.
 */
#include "features/shop/UIShopPackageItem.h"

#include "features/shop/ShopItemOpenManager.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Scalar.h"
#include "platform/ui/Label.h"
#include "screens/items/UIPopupItemSetList.h"
#include "state/BuyCounter.h"
#include "state/UserManager.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/shops/ShopData.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIShopPackageItem, IShopItem)
{
    FIELDS(m_compPriceList, m_txtRemainTime, m_objRemainTime, m_txtProductName, m_txtProductDesc, m_txtEnableBuyCount,
           m_imgIcon, m_iChestID);
    METHODS(OnClick);
}

void UIShopPackageItem::OnStart()
{
    if (m_shopData)
        InitChestItem(m_shopData);
}

void UIShopPackageItem::InitChestItem(const Ref<const ShopData>& shopChest)
{
    if (!shopChest)
        return;
    m_iChestID = shopChest->TID;
    m_shopData = shopChest;
    TextEx::SetLocalizedText(m_txtProductName, shopChest->m_szProductName);
    TextEx::SetLocalizedText(m_txtProductDesc, shopChest->m_szProductDesc);
    m_txtRemainTime->text("");
    if (PriceListData::GetTableData(shopChest->m_iPriceListID))
        m_compPriceList->InitPriceList(shopChest->m_iPriceListID, 0, 1);
    // No time left is ever counted as -1, so the update below writes the label even when the row
    // is filled again with the same time left.
    m_iEndRemainSecondsOnUI = -1;
    UpdateRemainSeconds();
    UpdateEnableBuyCount();
    if (!shopChest->m_szIcon.empty())
        m_imgIcon->SetSpriteAsync(shopChest->m_szIcon);
}

void UIShopPackageItem::UpdateRemainSeconds()
{
    if (!m_shopData)
        return;
    if (m_endTime == DateTime::MinValue)
        return m_objRemainTime->SetActive(false);
    if (!ShowTimeLeft(*m_txtRemainTime, m_endTime, m_iEndRemainSecondsOnUI))
        return;
    if (!m_objRemainTime->activeSelf())
        m_objRemainTime->SetActive(true);
}

bool UIShopPackageItem::ShowTimeLeft(Label& label, DateTime endTime, int& shownSeconds)
{
    // With 89.2 seconds left this gives 90, and 0 is reached only at the end itself; an end in the
    // past also gives 0, not a negative count.
    const float remain = VornDefines::GetRemainTime(endTime, ShopItemOpenManager::GetDateTime());
    const int seconds = remain > 0 ? Math::CeilToInt(remain) : 0;
    if (seconds == shownSeconds)
        return false;
    shownSeconds = seconds;
    label.text(StringData::FormatLocalizedString(
        "STRING_CODE_GUILD_N_REMAIN", StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::DD_HH_MM_SS)));
    return true;
}

void UIShopPackageItem::UpdateEnableBuyCount()
{
    if (!m_shopData)
        return;
    const auto counter = UserManager::GetBuyCounter(m_shopData->m_eBuyCount);
    // A missing counter means nothing bought. With a limit of 5 and 2 bought the label reads 3/5;
    // buying past the limit reads 0/5, and a limit of 0 hides the label.
    const int bought = counter ? counter->buyCount() : 0;
    const int limit = m_shopData->m_iLimitCount;
    m_txtEnableBuyCount->SetActive(limit >= 1);
    m_txtEnableBuyCount->text(Format("{0}/{1}", std::max(0, limit - bought), limit));
}

void UIShopPackageItem::OnClick()
{
    // The contents are shown in the form of a shop row, whose button buys this row: the chest form has no action.
    if (const auto contents = UIWindowManager::Open<UIPopupItemSetList>(WindowNames::ITEM_SET_LIST_WINDOW_NAME)) {
        // The id is copied, so the purchase confirmed later is for the chest that was shown, even
        // if the row holds another one by then.
        const int chest = m_iChestID;
        return contents->OpenChestItemSet(chest, {this, [chest] { NetworkManager::BuyChestItem(chest, false); }},
                                          false);
    }
    NetworkManager::BuyChestItem(m_iChestID, false);
}

} // namespace orvex
