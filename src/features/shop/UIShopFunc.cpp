/*
 * Fills the shop row of a function item and takes its purchase. The first enable loads the record
 * by m_iItemFuncID, and InitShopFunc can also be given one. A nickname change is treated apart:
 * the row counts down a lock after the last change and a press opens its own popup. For other
 * items a yes/no question leads to the purchase request.
 */
#include "features/shop/UIShopFunc.h"

#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Scalar.h"
#include "platform/ui/Label.h"
#include "startup/popups/UIPopupNickName.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemFuncData.h"
#include "tables/records/rewards/PriceListData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIShopFunc, IShopItem)
{
    FIELDS(m_txtProductName, m_txtProductDesc, m_txtBuyCount, m_imgProductIcon, m_compPriceList, m_objLock);
    METHODS(OnClick);
}

namespace {

/// A nickname stays for this long before it may be changed again.
constexpr int NickChangeLockSeconds = 30 * 24 * 3600;

bool IsNicknameChange(const Ref<const ItemFuncData>& item)
{
    return item && item->m_eFuncType == ItemFuncData::TYPE::NICKNAME_EDIT;
}

} // namespace

void UIShopFunc::OnCreate()
{
    // A new nickname moves the end of the lock at once, without the row being filled again.
    UserManager::onNickName.Add(this, &UIShopFunc::OnChangedNick);
}

void UIShopFunc::OnDestroy()
{
    UserManager::onNickName.RemoveAll(this);
}

void UIShopFunc::OnEnable()
{
    // std::exchange returns the former value, so the record is loaded on the first enable only.
    if (!std::exchange(m_bInitialized, true))
        InitShopFunc(ItemFuncData::GetTableData(m_iItemFuncID));
}

void UIShopFunc::OnUpdate()
{
    if (IsNicknameChange(m_ItemData))
        UpdateLock();
}

void UIShopFunc::InitShopFunc(const Ref<const ItemFuncData>& itemData)
{
    if (!itemData)
        return;
    m_ItemData = itemData;
    // OnClick and OnClickConfirmBuy look the item up by this id, so it must follow the record.
    m_iItemFuncID = itemData->TID;
    if (IsNicknameChange(itemData)) {
        // Sets the end time that UpdateLock reads; in the other order the lock would be judged by
        // the former value.
        OnChangedNick();
        UpdateLock();
    } else {
        m_txtBuyCount->SetActive(false);
        if (m_objLock)
            m_objLock->SetActive(false);
    }
    TextEx::SetLocalizedText(m_txtProductName, itemData->m_szName);
    TextEx::SetLocalizedText(m_txtProductDesc, itemData->m_szDesc);
    if (m_imgProductIcon)
        m_imgProductIcon->SetSpriteAsync(itemData->m_szIconPath);
    if (m_compPriceList)
        m_compPriceList->InitPriceList(itemData->m_iPriceID, 0, 1);
}

void UIShopFunc::OnChangedNick()
{
    // The lock lasts 2,592,000 seconds: a change on 1 March at 12:00 UTC holds until 31 March at
    // 12:00 UTC.
    m_dateLockEndTime = UserManager::userNickChangeTime().AddSeconds(NickChangeLockSeconds);
}

void UIShopFunc::UpdateLock()
{
    // MinValue means that no lock is running, so the row is left as it is.
    if (m_dateLockEndTime == DateTime::MinValue)
        return;
    const bool locked = m_dateLockEndTime > ServerClock::currentServerTime;
    // Fractions are dropped, so the last second of the lock shows as 0.
    const int seconds =
        locked ? Math::Truncate<int>((m_dateLockEndTime - ServerClock::currentServerTime).totalSeconds()) : 0;
    // This call still switches the countdown and the lock mark off below. Later frames then return
    // at the top until OnChangedNick sets a new end time.
    if (!locked)
        m_dateLockEndTime = DateTime::MinValue;
    m_txtBuyCount->SetActive(locked);
    if (locked)
        m_txtBuyCount->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::NONE));
    if (m_objLock)
        m_objLock->SetActive(locked);
}

void UIShopFunc::OnClick()
{
    const auto item = ItemFuncData::GetTableData(m_iItemFuncID);
    if (!item)
        return;
    const auto priceList = PriceListData::GetTableData(item->m_iPriceID);
    // A failed condition ends the press before any popup, for a nickname change too. An item
    // without a price list goes on, and the question then shows a default PriceData.
    if (priceList && !priceList->CheckCondition(0))
        return;
    if (IsNicknameChange(item)) {
        if (const auto popup = UIWindowManager::Open<UIPopupNickName>(WindowNames::NICKNAME_CHANGE_WINDOW_NAME))
            popup->InitNickName(item);
        // The nickname popup takes over, so the press ends here even if it did not open.
        return;
    }
    const PriceData price = priceList ? priceList->GetPrice(0) : PriceData();
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString(
            "STRING_CODE_ASK_BUY_SHOP_ITEM", StringData::FormatNumberWithCommaString(price.m_iAmount),
            StringData::GetTextMoneyName(price.m_ePriceType), StringData::GetLocalizedString(item->m_szName))),
        {this, &UIShopFunc::OnClickConfirmBuy});
}

void UIShopFunc::OnClickConfirmBuy()
{
    // The request carries the player's present name along with the item's id.
    NetworkManager::RequestFuncShopBuy(m_iItemFuncID, UserManager::UserName());
}

} // namespace orvex
