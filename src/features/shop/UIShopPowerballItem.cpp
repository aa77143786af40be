/*
 * Shows one power ball exchange: its texts, the price item with the player's count of it, and for
 * an event exchange the time left. InitPowerBallShopItem stores the record that the other methods
 * read and starts a one-second timer for events. The count follows the item updates of UserManager
 * while the row is enabled. A purchase runs from OnClickBuy through the contents window to
 * ConfirmBuy, which checks the held items before it asks the server.
 */
#include "features/shop/UIShopPowerballItem.h"

#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Scalar.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "screens/items/UIPopupItemSetList.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/shops/PowerBallShopData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIShopPowerballItem, IShopItem)
{
    FIELDS(m_sprIcon, m_sprPriceItemIcon, m_txtName, m_txtDesc, m_txtDesc2, m_txtPriceItemCount, m_txtRemainTime);
    METHODS(OnClickBuy);
}

namespace {

constexpr float TickSeconds = 1;

bool IsEvent(const Ref<const PowerBallShopData>& shop)
{
    return shop && shop->m_eType == PowerBallShopData::PowerBallType::EVENT;
}

} // namespace

void UIShopPowerballItem::OnEnable()
{
    UserManager::onItemUpdated.Add(this, &UIShopPowerballItem::RefreshItemCount);
    // A row is made on a page that is yet to show: its count is read once it does.
    RefreshItemCount();
}

void UIShopPowerballItem::OnDisable()
{
    // Ends the subscription made in OnEnable and the timer, so a disabled row gets neither item
    // updates nor ticks.
    UserManager::onItemUpdated.RemoveAll(this);
    CancelInvoke(&UIShopPowerballItem::UpdateRemainSeconds);
}

void UIShopPowerballItem::InitPowerBallShopItem(const Ref<const PowerBallShopData>& shopData)
{
    if (!shopData)
        return;
    m_shopData = shopData;
    m_sprIcon->SetSpriteAsync(shopData->m_szIconPath);
    TextEx::SetLocalizedText(m_txtName, shopData->m_szName);
    TextEx::SetLocalizedText(m_txtDesc, shopData->m_szdesc);
    TextEx::SetLocalizedText(m_txtDesc2, shopData->m_szdesc2);
    RefreshItemCount();
    // Hidden to begin with, so an exchange that is no event shows no time; UpdateRemainSeconds
    // turns the label on for a running event.
    if (m_txtRemainTime)
        m_txtRemainTime->SetActive(false);
    if (IsEvent(shopData)) {
        // A row filled again while its timer runs must not get a second one. The direct call draws
        // the time at once, as the first tick comes a second later.
        if (!IsInvoking(&UIShopPowerballItem::UpdateRemainSeconds)) {
            UpdateRemainSeconds();
            InvokeRepeating(&UIShopPowerballItem::UpdateRemainSeconds, TickSeconds, TickSeconds);
        }
    } else {
        CancelInvoke(&UIShopPowerballItem::UpdateRemainSeconds);
    }
}

void UIShopPowerballItem::RefreshItemCount()
{
    if (!m_shopData || !activeInHierarchy())
        return;
    const auto priceItem = ItemData::GetTableData(m_shopData->m_iPriceItemID);
    if (m_sprPriceItemIcon && priceItem)
        m_sprPriceItemIcon->SetSpriteAsync(priceItem->m_szIconPath);
    if (!m_txtPriceItemCount)
        return;
    const int held = UserManager::GetItemCount(m_shopData->m_iPriceItemID);
    // Holding exactly the price is enough: 5 of 5 is green, 4 of 5 is red.
    const char* colour = held < m_shopData->m_iPriceItemCount ? "#D60000FF" : "#00AB3AFF";
    m_txtPriceItemCount->text(std::string("<color=") + colour + ">" + std::to_string(held) + "</color>/" +
                              std::to_string(m_shopData->m_iPriceItemCount));
}

void UIShopPowerballItem::UpdateRemainSeconds()
{
    if (!m_txtRemainTime)
        return;
    if (!IsEvent(m_shopData)) {
        m_txtRemainTime->text("");
        return;
    }
    // Outside its period the row hides itself, so the list need not be rebuilt when an event ends
    // while the page is open.
    if (!m_shopData->IsTimeValid()) {
        SetActive(false);
        CancelInvoke(&UIShopPowerballItem::UpdateRemainSeconds);
        return;
    }
    const float remain = VornDefines::GetRemainTime(m_shopData->m_EndTime, ServerClock::currentServerTime);
    // Rounded up, so 0.4 seconds left still reads as 1; the label is written only when this number
    // changes.
    const int seconds = remain > 0 ? Math::CeilToInt(remain) : 0;
    if (seconds == m_iEndRemainSecondsOnUI)
        return;
    m_iEndRemainSecondsOnUI = seconds;
    m_txtRemainTime->SetActive(true);
    m_txtRemainTime->text(StringData::FormatLocalizedString(
        "STRING_CODE_GUILD_N_REMAIN", StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::DD_HH_MM_SS)));
}

void UIShopPowerballItem::OnClickBuy()
{
    if (!m_shopData)
        return;
    // The contents come first; without them the exchange is asked for at once.
    if (const auto contents = UIWindowManager::Open<UIPopupItemSetList>(WindowNames::ITEM_SET_LIST_WINDOW_NAME))
        return contents->OpenShopPowerBallItemSet(m_shopData, {this, &UIShopPowerballItem::ConfirmBuy});
    NetworkManager::RequestPowerBallGacha(m_shopData->m_iId);
}

void UIShopPowerballItem::ConfirmBuy()
{
    if (!m_shopData)
        return;
    // Checked at confirmation, since the held count can change while the contents window is open.
    if (m_shopData->CheckEnoughItemCount())
        NetworkManager::RequestPowerBallGacha(m_shopData->m_iId);
    else
        GlobalTopUI::OpenOkPopUp("STRING_CODE_NOT_ENOUGH_ITEM");
}

} // namespace orvex
