/*
 * Shows the offers of the black market as a shop tab and sends a purchase for the one the player
 * confirms. The tab and its rows both listen to OnChangedBlackShopInfo: on a change the visible
 * tab builds its list again and a row redraws its sold-out mark. Each frame the tab either hides
 * itself because the market is closed or writes the time left. A press on a row passes through a
 * confirmation to SendBuy, which uses the offer and slot that InitItem stored.
 */
#include "features/shop/UIShopBlack.h"

#include "features/shop/BlackShopManager.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Scalar.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/shops/BlackShopData.h"
#include "ui/UIGridRoot.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIShopBlackItem, Component)
{
    FIELDS(m_compItemIcon, m_sprMoneyIcon, m_txtPrice, m_txtDiscountRate, m_objSoldOut, m_objLockBuy);
    METHODS(OnClickBuyItem);
}

REFLECT(UIShopBlack, UIShopTabBase)
{
    FIELDS(m_txtShopCloseRemainTime);
}

namespace {

bool IsMarketOpen()
{
    const auto market = BlackShopManager::Instance();
    return market && BlackShopManager::IsBlackShopAvailable() && market->IsBlackShopOpened();
}

} // namespace

// ---- Rows ----

void UIShopBlackItem::OnCreate()
{
    BlackShopManager::OnChangedBlackShopInfo.Add(this, &UIShopBlackItem::RefreshStatus);
}

void UIShopBlackItem::OnDestroy()
{
    BlackShopManager::OnChangedBlackShopInfo.RemoveAll(this);
}

void UIShopBlackItem::InitItem(const Ref<const BlackShopData>& shopData, int iSlotIndex)
{
    // Stored before the null check, so a row without an offer still knows its slot. On a new row
    // the offer then stays null and a press does nothing.
    m_iSlotIndex = iSlotIndex;
    if (!shopData)
        return;
    m_shopData = shopData;
    m_ItemData = ItemData::GetTableData(shopData->m_iItemID);
    m_compItemIcon->InitItemData(m_ItemData, shopData->m_iCount);
    m_sprMoneyIcon->SetSpriteAsync(VornDefines::GetMoneySpritePath(shopData->m_ePriceType));
    m_txtDiscountRate->text(std::to_string(shopData->m_iDiscountRate) + "%");
    m_txtPrice->text(StringData::FormatNumberWithCommaString(shopData->m_iPriceValue));
    RefreshStatus();
}

void UIShopBlackItem::RefreshStatus()
{
    const auto market = BlackShopManager::Instance();
    // Without a manager the slot does not count as sold out.
    m_objSoldOut->SetActive(market && market->IsBlackShopSlotItemSoldOut(m_iSlotIndex));
    m_objLockBuy->SetActive(false);
}

void UIShopBlackItem::OnClickBuyItem()
{
    // Both records are needed: the item gives the name, the offer gives the count and the price.
    if (!m_ItemData || !m_shopData)
        return;
    CommonUI::OpenConfirmBuy(StringData::GetLocalizedString(m_ItemData->m_szName), m_shopData->m_iCount,
                             m_shopData->m_ePriceType, m_shopData->m_iPriceValue, {this, &UIShopBlackItem::SendBuy});
}

void UIShopBlackItem::SendBuy()
{
    // Slots count from 0 here and from 1 in the request, so the third row, index 2, is sent as 3.
    if (m_shopData)
        NetworkManager::RequestBlackShopBuy(m_shopData->TID, m_shopData->m_iItemID, m_iSlotIndex + 1,
                                            m_shopData->m_iCount);
}

// ---- The tab ----

void UIShopBlack::OnCreate()
{
    UIShopTabBase::OnCreate();
    BlackShopManager::OnChangedBlackShopInfo.Add(this, &UIShopBlack::OnChangedBlackShop);
}

void UIShopBlack::OnDestroy()
{
    BlackShopManager::OnChangedBlackShopInfo.RemoveAll(this);
}

void UIShopBlack::OnEnable()
{
    UIShopTabBase::OnEnable();
    // The market may have changed while the tab was hidden, so its state is read afresh.
    OnChangedBlackShop();
}

void UIShopBlack::OnChangedBlackShop()
{
    if (m_toggleTab)
        m_toggleTab->interactable(IsMarketOpen());
    // Stays empty while the market is closed, since OnUpdate returns before it writes the time.
    m_txtShopCloseRemainTime->text("");
    const auto market = BlackShopManager::Instance();
    SetToggleNewMark(market && market->ShowNewIcon());
    // The offers arrive after the tab was shown: the list follows them.
    if (isTabVisible())
        InitItemList(0);
}

void UIShopBlack::OnUpdate()
{
    // IsMarketOpen also proves that the manager exists, which is why Instance() is used below
    // without a check.
    if (!IsMarketOpen()) {
        if (m_toggleTab)
            m_toggleTab->SetActive(false);
        if (m_objTabRoot)
            m_objTabRoot->SetActive(false);
        return;
    }
    // Fractions are dropped later: 90.7 seconds left shows as 90.
    const float remain =
        VornDefines::GetRemainTime(BlackShopManager::Instance()->ShopEndTime(), ServerClock::currentServerTime);
    // Under a second left shows as 0, never as a negative time.
    const int seconds = remain >= 1 ? static_cast<int>(remain) : 0;
    if (m_txtShopCloseRemainTime)
        m_txtShopCloseRemainTime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS));
}

// This tab has a single list, so the group id is ignored.
void UIShopBlack::InitItemList(int)
{
    const auto market = BlackShopManager::Instance();
    if (!m_gridRoot || !market)
        return;
    // Cleared before the check below, so the offers of an earlier opening do not stay on screen
    // while the new ones are awaited.
    m_gridRoot->ClearItems();
    // The list stays empty until the server has confirmed the offers of this opening.
    if (!market->IsShopItemListInitialized)
        return;
    const auto& offers = market->arSlotItem();
    // The row's index is its slot number, on which the sold-out mark and the request depend, so no
    // slot may be skipped or reordered. The offers must hold at least MAX_ITEM_SLOT_COUNT entries.
    for (int index = 0; index < BlackShopManager::MAX_ITEM_SLOT_COUNT; ++index) {
        if (const auto row = m_gridRoot->CreateItem<UIShopBlackItem>(true))
            row->InitItem(offers[index], index);
    }
}

} // namespace orvex
