/*
 * Lists heroes whose pieces can be traded for points, one row each, and sends the trade once the
 * player confirms it. The popup collects the heroes and builds the rows; from there each row works
 * alone, from the click through the yes/no question to the request.
 */
#include "features/shop/UIPopupPieceShopSell.h"

#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "state/UserManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupPieceShopSellItem, Component)
{
    FIELDS(m_itemIcon);
    METHODS(OnClickItem);
}

REFLECT(UIPopupPieceShopSell, UIPopupWindowBase)
{
    FIELDS(m_objGridRoot);
}

void UIPopupPieceShopSellItem::InitItem(const Ref<const KestrelData>& kestrel)
{
    kestrelData = kestrel;
    if (m_itemIcon && kestrel)
        m_itemIcon->InitItemData(kestrel->pieceItemID(), kestrel->holdPieceItemCount());
}

void UIPopupPieceShopSellItem::OnClickItem()
{
    // A row that was given no hero stays inert: there is nothing to ask about or to send.
    if (!kestrelData)
        return;
    // The piece count and the points are read at the click, not when the row was built. Nothing is
    // sent here; SendSell runs as the answer to the question.
    GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(StringData::FormatLocalizedString(
                                    "STRING_CODE_PIECE_POINT_SELL_NOTIFY", kestrelData->holdPieceItemCount(),
                                    kestrelData->holdPieceSellPoint())),
                                {this, &UIPopupPieceShopSellItem::SendSell});
}

void UIPopupPieceShopSellItem::SendSell()
{
    // The request names the hero and carries no amount, so the figures in the question are for the
    // player's information.
    if (kestrelData)
        NetworkManager::RequestPieceSwitchToPoint(kestrelData->TID);
}

void UIPopupPieceShopSell::OpenPieceShopSell()
{
    if (const auto popup = UIWindowManager::Open<UIPopupPieceShopSell>(WindowNames::PIECE_SHOP_SELL_WINDOW_NAME))
        popup->InitPieceShopSell();
}

void UIPopupPieceShopSell::InitPieceShopSell()
{
    // Cleared before anything else, so that opening the popup again does not add a second set of
    // rows to the first.
    m_objGridRoot->ClearItems();
    maxGradeKestrelList = UserManager::CollectKestrelAvaiablePiecePointShop();
    if (maxGradeKestrelList.IsEmpty()) {
        OnClickClose();
        return;
    }
    for (const auto& kestrel : maxGradeKestrelList) {
        if (const auto row = m_objGridRoot->CreateItem<UIPopupPieceShopSellItem>(true))
            row->InitItem(kestrel);
    }
}

} // namespace orvex
