/*
 * Shows one attendance package: its price, its purchase state and a row for each day, from which
 * the player claims the rewards in order. InitAttendPackage builds the whole page, both when the
 * tab is chosen and when an update names this package. A claim or a purchase only sends a request
 * and leaves the page as it is; the update event then brings the rebuild. The rows share the
 * package state that the page fetched, and each works out its look from the last day received.
 */
#include "features/shop/UIShopAttendPack.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Scalar.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "state/Packages.h"
#include "state/UserManager.h"
#include "tables/records/shops/ShopAttendPackData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/common/CommonUI.h"
#include "ui/common/StorePrice.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIShopAttendPackItem, Component)
{
    FIELDS(m_txtDay, m_sprRewardIcon, m_txtRewardCount, m_txtReceiveRemainTime, m_objOnGoing, m_objReceive,
           m_objReceived);
    METHODS(OnClickReceive);
}

REFLECT(UIShopAttendPack, Component)
{
    // The product id is listed with the reflected fields and no method assigns it, so a page stays
    // with one product throughout.
    FIELDS(m_iShopBMId, m_objAttendPackage, m_txtTitle, m_txtDescription, m_txtProductPrice, m_objPurchaseButton,
           m_objBlockPurchaseButton, m_GridItemRoot, m_scrollRect);
    METHODS(OnChangedTab, OnClickPurchase, RefreshAttendPackage);
}

namespace {

constexpr float TickSeconds = 1;
constexpr float ScrollSeconds = 0.3f;

} // namespace

// ---- A day ----

int UIShopAttendPackItem::day() const
{
    // Days count from 1, as the claim of last received plus one shows, so 0 means a row without
    // data.
    return m_attendPackData ? m_attendPackData->m_iDay : 0;
}

void UIShopAttendPackItem::InitItem(const Ref<const ShopAttendPackData>& shopData,
                                    const Ref<AttendPackageInfo>& packInfo)
{
    if (!shopData)
        return;
    m_attendPackData = shopData;
    m_attendPackInfo = packInfo;
    // A row may be filled again while its countdown runs; without this, a day that has become
    // receivable would go on counting.
    CancelInvoke(&UIShopAttendPackItem::RefreshRemainTime);

    const int today = shopData->m_iDay;
    m_txtDay->text(StringData::FormatLocalizedString("STRING_CODE_ATTEND_DAYS", today));
    m_sprRewardIcon->SetSpriteAsync(shopData->m_szRewardIcon);
    m_txtRewardCount->text(StringData::FormatItemCount(shopData->m_iRewardCount));

    const int last = packInfo ? packInfo->LastReceivedAttendDay() : 0;
    // Only the received days and the next one have a state to show. With day 3 received last, days
    // 1 to 4 go on below and day 5 onwards hides all three markers. Without a package every day is
    // hidden.
    if (!packInfo || today > last + 1) {
        m_objOnGoing->SetActive(false);
        m_objReceive->SetActive(false);
        m_objReceived->SetActive(false);
        return;
    }
    m_objOnGoing->SetActive(true);
    const bool isReceivable = packInfo->IsAttendPackReceivable();
    // The next reward has to wait for the server's day to change, so the time left today is shown,
    // at once and then every second.
    if (!isReceivable && !IsInvoking(&UIShopAttendPackItem::RefreshRemainTime)) {
        RefreshRemainTime();
        InvokeRepeating(&UIShopAttendPackItem::RefreshRemainTime, TickSeconds, TickSeconds);
    }
    m_objReceive->SetActive(isReceivable);
    m_objReceived->SetActive(today <= last);
}

void UIShopAttendPackItem::RefreshRemainTime()
{
    // Fractions are dropped, so 0.9 seconds left becomes 0 and the label is emptied instead of
    // showing 00:00:00.
    const int seconds = Math::TruncateToInt(OrvexRPGNetwork::currentServerRemainSecondsToday());
    if (m_attendPackInfo && seconds > 0)
        m_txtReceiveRemainTime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS));
    else
        m_txtReceiveRemainTime->text("");
}

void UIShopAttendPackItem::OnClickReceive()
{
    if (!m_attendPackInfo || !m_attendPackData)
        return;
    // Decided from the package as it is at the click, not from what the row displays. With day 3
    // received last, only the row of day 4 sends, and only while the package is receivable; the
    // day sent is then always the row's own.
    const int next = m_attendPackInfo->LastReceivedAttendDay() + 1;
    if (m_attendPackData->m_iDay != next || !m_attendPackInfo->IsAttendPackReceivable())
        return;
    OrvexRPGNetwork::Instance()->SEND_P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_REQ(UserManager::UserNo(),
                                                                                   m_attendPackInfo->m_iShopBMId, next);
}

// ---- The package ----

void UIShopAttendPack::OnEnable()
{
    UserManager::OnUpdateAttendPack.Add(this, &UIShopAttendPack::OnUpdatePackageInfo);
    // Mended: a page built before the store's product list arrived kept its buy button empty until built again.
    StorePrice::Follow({this, &UIShopAttendPack::ShowPrice});
}

void UIShopAttendPack::OnDisable()
{
    // Both registrations made in OnEnable are undone here, so a hidden page no longer reacts to
    // package updates or to the store's prices.
    UserManager::OnUpdateAttendPack.RemoveAll(this);
    StorePrice::Unfollow(this);
}

void UIShopAttendPack::ShowPrice()
{
    // The store can call this before the page was ever built, so the product is looked up and
    // checked here again.
    const auto product = ShopBMData::GetTableData(m_iShopBMId);
    if (product && product->m_bIsAttendPack())
        StorePrice::Show(*m_txtProductPrice, *product);
}

void UIShopAttendPack::OnChangedTab(bool bIsOn)
{
    m_objAttendPackage->SetActive(bIsOn);
    if (bIsOn)
        InitAttendPackage();
}

void UIShopAttendPack::OnUpdatePackageInfo(int iShopBMId)
{
    // The event reports every attendance package by id; a page ignores the updates of the others.
    if (iShopBMId == m_iShopBMId)
        InitAttendPackage();
}

void UIShopAttendPack::InitAttendPackage()
{
    const auto product = ShopBMData::GetTableData(m_iShopBMId);
    // An id that is not an attendance package leaves the page untouched, as does a package without
    // days below.
    if (!product || !product->m_bIsAttendPack())
        return;
    const auto days = ShopAttendPackData::GetAttendData(product->m_iShopKindValue, true);
    if (days.IsEmpty())
        return;
    // May be empty when no package is held; the rows then show their rewards without any state.
    packInfo = UserManager::GetAttendPackage(m_iShopBMId);
    m_objBlockPurchaseButton->SetActive(!UserManager::IsAttendPackPurchaseable(m_iShopBMId));
    TextEx::SetLocalizedText(m_txtTitle, product->m_szName);
    TextEx::SetLocalizedText(m_txtDescription, product->m_szDesc);
    m_txtProductPrice->text(StringData::FormatBMShopItemPrice(product->m_iPriceValue));
    // Has to follow the table's price, which would otherwise overwrite what the store lists.
    ShowPrice();

    m_GridItemRoot->ClearItems();
    List<Handle<UIShopAttendPackItem>> received;
    for (const auto& day : days) {
        const auto row = m_GridItemRoot->CreateItem<UIShopAttendPackItem>(true);
        if (!row)
            continue;
        row->InitItem(day, packInfo);
        if (packInfo && packInfo->LastReceivedAttendDay() >= day->m_iDay)
            received.Add(row);
    }
    // Received days go to the end in their own order. With days 1 to 5 and two received, the rows
    // read 3, 4, 5, 1, 2, which puts the next day to claim at the top.
    for (const auto& row : received)
        row->node()->SetAsLastSibling();

    // An update can rebuild the page during a scroll, so the old one is stopped before two of them
    // move the same view. A new one starts only on an active page.
    coScrollRect.Stop();
    coScrollRect = {};
    if (isActiveAndEnabled())
        coScrollRect = StartRoutine(CoInitScroll(0));
}

Routine UIShopAttendPack::CoInitScroll(int iIndex)
{
    // Waits out the frame in which the rows were created, so the scroll does not start while they
    // are still being set up.
    co_await EndOfFrame();
    if (m_scrollRect)
        co_await CoInitScrollRect(m_scrollRect, iIndex, ScrollSeconds);
}

void UIShopAttendPack::OnClickPurchase()
{
    // Asked again at the click, since the blocked state on the page dates from its last build.
    if (UserManager::IsAttendPackPurchaseable(m_iShopBMId))
        CommonUI::OpenConfirmBuyBM(ShopBMData::GetTableData(m_iShopBMId), {this, &UIShopAttendPack::ConfirmBuyPackage});
}

void UIShopAttendPack::ConfirmBuyPackage()
{
    NetworkManager::RequestBuyShopBMItem(m_iShopBMId);
}

} // namespace orvex
