/*
 * Lets the user pick how many of one held item to sell and sends the sale as a request. The popup
 * keeps the item's UID, not the item, and looks it up again for each change, so the amount is
 * limited by what is held at that moment. An inventory update runs InitItemSell again, which
 * starts over at 1 or closes the popup when the item is gone.
 */
#include "screens/items/UIPopupItemSell.h"

#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIPriceListData.h"

#include <limits>

namespace orvex {

REFLECT(UIPopupItemSell, UIPopupWindowBase)
{
    FIELDS(m_compItemIcon, m_txtAmount, m_txtSellAmount, m_compPriceListSell);
    METHODS(OnClickMin, OnClickMax, OnClickDecrease, OnClickIncrease, OnClickSell, OnClickClose);
}

void UIPopupItemSell::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    UserManager::onItemUpdated.Add(this, &UIPopupItemSell::OnUpdatedItem);
}

void UIPopupItemSell::OnDestroy()
{
    UserManager::onItemUpdated.Remove(this, &UIPopupItemSell::OnUpdatedItem);
    UIPopupWindowBase::OnDestroy();
}

// Updates also arrive while the popup is hidden, since the subscription lasts from OnCreate to
// OnDestroy; those are ignored.
void UIPopupItemSell::OnUpdatedItem()
{
    if (node()->activeInHierarchy())
        InitItemSell(UserManager::GetItem(m_lItemUID));
}

void UIPopupItemSell::InitItemSell(const Ref<GameItem>& item)
{
    if (!item || item->amount() < 1 || !item->data() || !item->data()->isSellAvailable())
        return OnClickClose();
    m_lItemUID = item->UID();
    m_compItemIcon->InitUserItem(item);
    m_txtAmount->text(StringData::FormatItemCount(item->amount()));
    SetSellAmount(item, 1);
}

void UIPopupItemSell::SetSellAmount(const Ref<GameItem>& item, int iAmount)
{
    int priceList = 0;
    if (item && item->amount() > 0 && item->data()) {
        // The branch ensures at least 1 is held, which std::clamp needs for its upper bound not to
        // fall below the lower. With 1500 held the limit is 999, with 30 held it is 30.
        m_iSellAmount = std::clamp(iAmount, 1, std::min(item->amount(), MaxSellAmount));
        priceList = item->data()->m_iSellPrice;
    } else {
        m_iSellAmount = 0;
    }
    m_txtSellAmount->text(Format("{0}", m_iSellAmount));
    m_compPriceListSell->InitPriceList(priceList, 0, m_iSellAmount);
}

void UIPopupItemSell::SetSellAmount(int iAmount)
{
    SetSellAmount(UserManager::GetItem(m_lItemUID), iAmount);
}

void UIPopupItemSell::OnClickMin()
{
    SetSellAmount(1);
}

void UIPopupItemSell::OnClickMax()
{
    // Relies on the clamp to bring this down to the largest amount allowed.
    SetSellAmount(std::numeric_limits<int>::max());
}

void UIPopupItemSell::OnClickDecrease()
{
    // At 1 this asks for 0, which the clamp turns back into 1.
    SetSellAmount(m_iSellAmount - 1);
}

void UIPopupItemSell::OnClickIncrease()
{
    SetSellAmount(m_iSellAmount + 1);
}

void UIPopupItemSell::OnClickSell()
{
    if (const Ref<GameItem> item = UserManager::GetItem(m_lItemUID))
        NetworkManager::RequestItemSell(item->UID(), item->data()->TID, m_iSellAmount);
}

} // namespace orvex
