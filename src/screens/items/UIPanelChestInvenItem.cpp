/*
 * Shows one chest item in a list cell and leads a tap to the request that opens it. InitChestItem
 * stores the item and fills the labels; OnClickChest opens a window that fits the item's type and
 * hands it UseChest as the action; UseChest then sends the request for the type held at that
 * moment. Both later steps read the stored item, not an argument.
 */
#include "screens/items/UIPanelChestInvenItem.h"

#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "screens/items/UIPopupItemSetList.h"
#include "screens/orbs/UIPopupOrbBox.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIPanelChestInvenItem, Component)
{
    FIELDS(m_txtChestName, m_txtChestDesc, m_txtChestAmount, m_sprChestIcon);
    METHODS(OnClickChest);
}

namespace {

/// Free orbs that leave no room for an orb chest's.
constexpr int FullOrbCount = 100;

} // namespace

void UIPanelChestInvenItem::OpenChestItemSet(int iItemId, EventClick onClick)
{
    // The action is moved only on the branch where a window exists, so the fallback still has a
    // usable callback.
    if (const auto popup = UIWindowManager::Open<UIPopupItemSetList>(WindowNames::ITEM_SET_LIST_WINDOW_NAME))
        popup->OpenChestItemSet(iItemId, std::move(onClick));
    else if (onClick)
        onClick();
}

void UIPanelChestInvenItem::InitChestItem(const Ref<GameItem>& userItem)
{
    if (!userItem)
        return;
    m_ChestItem = userItem;
    const Ref<const ItemData> item = userItem->data();
    if (!item)
        return;
    m_txtChestName->text(StringData::GetLocalizedString(item->m_szName));
    m_txtChestDesc->text(StringData::GetLocalizedString(item->m_szDesc));
    m_txtChestAmount->text(Format("{0}", userItem->amount()));
    m_sprChestIcon->SetSpriteAsync(item->m_szIconPath);
}

void UIPanelChestInvenItem::OnClickChest()
{
    if (!m_ChestItem || !m_ChestItem->data())
        return;
    const Ref<const ItemData> item = m_ChestItem->data();
    if (item->m_eItemType != ItemData::TYPE::ORB_CHEST)
        return OpenChestItemSet(item->TID, {this, &UIPanelChestInvenItem::UseChest});
    // Orb chests are stopped here before any request: at 99 available orbs the box still opens, at
    // 100 the message comes instead.
    if (!UserManager::UserOrbs().IsEmpty() && UserManager::GetAvailableOrbCount() >= FullOrbCount)
        return GlobalTopUI::OpenOkPopUp("STRING_CODE_ORB_INVENTORY_MAIL_FULL");
    if (const auto box = UIWindowManager::Open<UIPopupOrbBox>(WindowNames::ORB_BOX_POPUP_NAME))
        box->InitOrbBox(item, {this, &UIPanelChestInvenItem::UseChest});
}

void UIPanelChestInvenItem::UseChest()
{
    // This may run from a window's callback well after the tap, so the item and its table row are
    // checked again.
    if (!m_ChestItem || !m_ChestItem->data())
        return;
    const Ref<const ItemData> item = m_ChestItem->data();
    switch (item->m_eItemType) {
    case ItemData::TYPE::TREASURE: NetworkManager::RequestItemUseTreasureChest(item->TID); break;
    case ItemData::TYPE::PIECE_CHEST: NetworkManager::RequestPieceChestUse(item->TID); break;
    case ItemData::TYPE::ORB_CHEST: NetworkManager::RequestOrbChestOpen(item->TID); break;
    default: break;
    }
}

} // namespace orvex
