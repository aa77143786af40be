/*
 * Shows one shop product by its shopID and sends its purchase. InitShopItem joins the product's
 * table row with the player's buy counter, and runs again on enabling and when that counter
 * reports a change, so that price, remaining count and refresh time stay in step. The clock is
 * then updated per frame. A purchase passes through the limit check, the contents window if the
 * product uses one, and the confirmation.
 */
#include "features/shop/UIShopItem.h"

#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Scalar.h"
#include "platform/ui/Label.h"
#include "screens/items/UIPopupItemSetList.h"
#include "state/BuyCounter.h"
#include "state/UserManager.h"
#include "tables/records/shops/ShopData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

namespace {

/// The tables' end time of what never ends.
const DateTime NoEndTime{2036, 7, 1};

} // namespace

REFLECT(UIShopItem, IShopItem)
{
    FIELDS(m_txtProductName, m_txtProductDesc, m_txtBuyCount, m_txtRefreshEndTime, m_compPriceList, m_spriteIcon);
    METHODS(OnClickBuy);
}

void UIShopItem::OnCreate()
{
    BuyCounter::onBuyCounter.Add(this, &UIShopItem::OnBuyCounter);
}

void UIShopItem::OnDestroy()
{
    BuyCounter::onBuyCounter.RemoveAll(this);
}

void UIShopItem::OnEnable()
{
    InitShopItem(ShopData::GetTableData(shopID));
}

// The event can carry a counter of another type, so the view is rebuilt only for the one that this
// product uses.
void UIShopItem::OnBuyCounter(BuyCounter& counter)
{
    const auto shopData = ShopData::GetTableData(shopID);
    if (shopData && counter.type() == shopData->m_eBuyCount)
        InitShopItem(shopData);
}

void UIShopItem::InitShopItem(const Ref<const ShopData>& shopData)
{
    if (!shopData)
        return;
    shopID = shopData->TID;
    // Forces the next UpdateRefreshTime to write the label even if the seconds happen to match the
    // old ones.
    m_iLastRemainSeconds = -1;
    int buyCount = 0;
    if (const auto counter = UserManager::GetBuyCounter(shopData->m_eBuyCount)) {
        m_dateRefreshEndTime = counter->refreshEndTime();
        buyCount = counter->buyCount();
    } else {
        m_dateRefreshEndTime = DateTime::MinValue;
    }
    // A counter that never starts over ends at a sentinel: counting down to it showed an absurd time, so only a real
    // refresh time is shown.
    const bool hasRefreshTime = m_dateRefreshEndTime >= DateTime::UnixEpoch && m_dateRefreshEndTime < NoEndTime;
    m_txtRefreshEndTime->SetActive(hasRefreshTime);

    const int limit = shopData->m_iLimitCount;
    // A limit below 1 means no limit. With a limit of 5 and 2 bought, the flag stays false and the
    // label gets 3 of 5; at 5 bought the flag is set and OnClickBuy refuses.
    m_bLimitCount = limit >= 1 && buyCount >= limit;
    TextEx::SetLocalizedText(m_txtProductName, shopData->m_szProductName);
    TextEx::SetLocalizedText(m_txtProductDesc, shopData->m_szProductDesc);
    if (m_txtBuyCount) {
        if (limit < 1) {
            m_txtBuyCount->text(std::to_string(buyCount));
            m_txtBuyCount->SetActive(buyCount != 0);
        } else {
            m_txtBuyCount->text(StringData::FormatProgressCount(limit - buyCount, limit));
            m_txtBuyCount->SetActive(true);
        }
    }
    if (m_compPriceList)
        m_compPriceList->InitPriceList(shopData->m_iPriceListID, buyCount, 1);
    if (m_spriteIcon && !shopData->m_szIcon.empty())
        m_spriteIcon->SetSpriteAsync(shopData->m_szIcon);
}

void UIShopItem::UpdateRefreshTime()
{
    if (!m_txtRefreshEndTime || !m_txtRefreshEndTime->activeSelf())
        return;
    const double left = (m_dateRefreshEndTime - ServerClock::currentServerTime).totalSeconds();
    // Rounds up and stops at zero, so 0.3 seconds left still show as 1. At zero the label is
    // hidden, and the check above then ends later calls until InitShopItem shows it again.
    const int seconds = std::max(0, Math::CeilToInt(left));
    if (seconds == m_iLastRemainSeconds)
        return;
    m_iLastRemainSeconds = seconds;
    m_txtRefreshEndTime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS));
    m_txtRefreshEndTime->SetActive(seconds > 0);
}

void UIShopItem::OnClickBuy()
{
    if (m_bLimitCount) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_CAN_NOT_BUY_TODAY_ANYMORE");
        return;
    }
    const auto shopData = ShopData::GetTableData(shopID);
    // If the contents window does not open, the tap falls through to the plain confirmation below.
    if (shopData && shopData->m_bUseProbGuide) {
        // The contents come first, and their buy button goes on to the confirmation.
        if (const auto contents = UIWindowManager::Open<UIPopupItemSetList>(WindowNames::ITEM_SET_LIST_WINDOW_NAME))
            return contents->OpenChestItemSet(shopID, {this, &UIShopItem::ConfirmBuy}, false);
    }
    ConfirmBuy();
}

void UIShopItem::ConfirmBuy()
{
    CommonUI::OpenConfirmBuy(shopID, {this, &UIShopItem::OnClickConfirmBuy});
}

void UIShopItem::OnClickConfirmBuy()
{
    NetworkManager::RequestBuyShopItem(shopID);
}

} // namespace orvex
