/*
 * Applies the server's replies about selling, combining and using items to the player's local
 * state, then shows the outcome. Every handler tests the result before it changes anything, so a
 * refused reply leaves the inventory as it was. The three chest replies share one step that takes
 * the used item and grants the rewards, and differ in the popup and in the stamping. The table at
 * the end gathers the handlers in one ReplyHandlers object.
 */
#include "features/shop/UIPopupNormalGacha.h"
#include "foundation/VornDefines.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/item/Inventory.h"
#include "protocol/item/ItemUse.h"
#include "screens/items/UIPopupItemInfo.h"
#include "screens/items/UIPopupItemUseTreasure.h"
#include "state/UserManager.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

namespace {

using namespace ReplySteps;

void ShowChest(const List<S_REWARD>& rewards)
{
    if (const auto popup = UIWindowManager::Open<UIPopupItemUseTreasure>(WindowNames::ITEM_USE_TREASURE))
        popup->InitRewardPopup(rewards);
}

void RECV_P_ITEM_SELL_ACK(const P_ITEM_SELL_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The reply carries the amount sold as a positive number, so it is negated: a sale of 3 adds
    // -3.
    AddItem(ack.ItemId(), -ack.ItemCount());
    AddGold(ack.GetGold());
}

void ShowCraftFinished()
{
    if (const auto popup = UIWindowManager::Find<UIPopupItemInfo>(WindowNames::ITEM_INFO_WINDOW_NAME))
        popup->OnCraftFinished();
}

void RECV_P_ITEM_COMBINE_ACK(const P_ITEM_COMBINE_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    Pay(ack.Price());
    OrvexRPGNetwork::ProcessItemList(ack.UseItemListList(), false);
    AddItem(ack.CombineItemId(), 1);
    CommonUI::OpenItemInfoPopup(ack.CombineItemId());
    ShowCraftFinished();
}

void RECV_P_ITEM_COMBINE_AT_ONCE_ACK(const P_ITEM_COMBINE_AT_ONCE_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // One stamp, after the last change.
    const bool usesMaterials = ack.UseItemListCount() > 0;
    // The fourth argument asks for the stamp. With materials in the reply it is false, and the
    // list call after this one stamps; with none it is true, and the product's own call does.
    if (ack.HasCombineItemId() && ack.HasCount())
        UserManager::AddItem(ack.CombineItemId(), ack.CombineItemId(), ack.Count(), !usesMaterials, true);
    OrvexRPGNetwork::ProcessItemList(ack.UseItemListList(), true);
    Pay(ack.Price());
    ShowCraftFinished();
}

void TakeOne(int itemId)
{
    // The false leaves the stamp to a later step, such as StampItems in the summon handler.
    UserManager::AddItem(itemId, itemId, -1, false, true);
}

// The auto parameter makes this a template, so one body serves all three chest replies. The used
// item is taken only if the reply names it; the rewards are granted either way.
void OpenChest(const auto& ack)
{
    if (ack.HasItemId())
        TakeOne(ack.ItemId());
    Grant(ack.RewardListList());
}

void RECV_P_ITEM_USE_TREASURE_CHEST_ACK(const P_ITEM_USE_TREASURE_CHEST_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    OpenChest(ack);
    // It may have held nothing but currencies.
    StampItems();
    ShowChest(ack.RewardListList());
}

void RECV_P_ITEM_USE_PIECE_CHEST_ACK(const P_ITEM_USE_PIECE_CHEST_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    OpenChest(ack);
    ShowChest(ack.RewardListList());
}

void RECV_P_ITEM_USE_ORB_CHEST_ACK(const P_ITEM_USE_ORB_CHEST_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    OpenChest(ack);
    UIPopupNormalGacha::Open(ack.RewardListList());
}

void RECV_P_ITEM_USE_TITANFRAME_SUMMON_ACK(const P_ITEM_USE_TITANFRAME_SUMMON_ACK& ack)
{
    if (IsRefused(ack.Result()) || !ack.HasItemId())
        return;
    TakeOne(ack.ItemId());
    // A negative count is stored as 0, and a count that the reply leaves out keeps its old value.
    if (ack.HasTFSummon())
        UserManager::UserTitanframeSummon().Value(std::max(ack.TFSummon(), 0));
    if (ack.HasTFSummonTime())
        UserManager::titanframeRechargeUpdateTime(VornDefines::GetDateTime(ack.TFSummonTime()));
    StampItems();
}

void RECV_P_ITEM_USE_KESTREL_SELECT_TICKET_ACK(const P_ITEM_USE_KESTREL_SELECT_TICKET_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    UseUpItem(ack.ItemId());
    GrantAndShow(ack.RewardListList());
    UIWindowManager::Close(WindowNames::PUSH_REWARD_KESTREL_SELECT_POPUP_NAME);
}

// The handlers have internal linkage, so this table is their only way out of the file, and a new
// handler has to be listed here.
const ReplyHandlers handlers{
    RECV_P_ITEM_SELL_ACK,
    RECV_P_ITEM_COMBINE_ACK,
    RECV_P_ITEM_COMBINE_AT_ONCE_ACK,
    RECV_P_ITEM_USE_TREASURE_CHEST_ACK,
    RECV_P_ITEM_USE_PIECE_CHEST_ACK,
    RECV_P_ITEM_USE_ORB_CHEST_ACK,
    RECV_P_ITEM_USE_TITANFRAME_SUMMON_ACK,
    RECV_P_ITEM_USE_KESTREL_SELECT_TICKET_ACK,
};

} // namespace

} // namespace orvex
