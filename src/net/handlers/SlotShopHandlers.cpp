/*
 * Applies the refresh and purchase replies of the item, honour, piece point, rift and guild shops.
 * The handlers check the result, pick the shop's state from UserManager and pass it with the reply
 * to a shared template: Restock() for a new stock, Buy() for a purchase. A refresh clears the sold
 * slots that purchases have marked. The guild shop differs in its refusal check and in not logging
 * its refreshes.
 */
#include "foundation/Debug.h"
#include "foundation/VornDefines.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/common/MakeReward.h"
#include "protocol/guild/GuildShop.h"
#include "protocol/rift/Rift.h"
#include "protocol/shop/ItemShop.h"
#include "protocol/shop/PieceShop.h"
#include "state/UserManager.h"
#include "ui/common/CommonUI.h"

namespace orvex {

namespace {

// The five shops with a changing stock. Their replies differ only in name.

using namespace ReplySteps;
using Shop = UserManager::ShopGroupState;

void Restock(Shop& shop, const auto& ack)
{
    // A paid refresh takes the count from 2 to 3, and a free one sets it back to 0. Without a
    // type, or with another one, the count stays.
    if (ack.HasRefreshType() && ack.RefreshType() == ERefreshType::RT_PAID_REFRESH)
        ++shop.refreshCount;
    else if (ack.HasRefreshType() && ack.RefreshType() == ERefreshType::RT_FREE_REFRESH)
        shop.refreshCount.Value(0);
    Pay(ack.Price());
    // Time and group are optional, and without them the shop keeps its old values.
    if (ack.HasRefreshTime())
        shop.SetUpdatedTime(VornDefines::GetDateTime(ack.RefreshTime()));
    if (ack.HasGroup())
        shop.groupID.Value(ack.Group());
    // Cleared even if the reply names no new group, so that slots sold from the old stock do not
    // appear sold in the new one.
    shop.slotState.Value(0);
}

void RestockAndLog(Shop& shop, const auto& ack, std::string_view logLabel)
{
    Restock(shop, ack);
    // Logged after Restock(), so the count includes this refresh: a paid one at 2 logs 3.
    LogManager::LogCustom(logLabel, shop.refreshCount.Value());
}

void Buy(Shop& shop, const auto& ack, SHOP_MODE mode)
{
    Pay(ack.Price());
    // The server counts slots from 1 and the shop state from 0, so slot 1 is marked at index 0.
    if (ack.HasBuySlot())
        shop.SetSoldOut(ack.BuySlot() - 1);
    // An item needs both an id and a count other than zero. Without them the price, the sold slot
    // and the log entry still stand.
    if (ack.HasItemId() && ack.ItemCount() != 0) {
        // Added before the popup opens, so the item is already owned when it is shown.
        AddItem(ack.ItemId(), ack.ItemCount());
        CommonUI::OpenRewardPopup(MakeReward(ERewardType::RW_ITEM, ack.ItemId(), ack.ItemCount()));
    }
    LogManager::BuyItemShop(mode);
}

void RECV_P_ITEM_SHOP_REFRESH_ACK(const P_ITEM_SHOP_REFRESH_ACK& ack)
{
    // The label means "shop list refresh (item)". The other three change the word in brackets to
    // honour, piece point or rift.
    if (!IsRefused(ack.Result()))
        RestockAndLog(UserManager::itemShop(), ack, "상점목록갱신(아이템)");
}

void RECV_P_HONOR_SHOP_REFRESH_ACK(const P_HONOR_SHOP_REFRESH_ACK& ack)
{
    // Leaves an error in the log for a result other than success, before the common check deals
    // with it.
    if (ack.Result() != EResultCode::RC_SUCCESS)
        Debug::LogError("The honour shop was not refreshed: " + ResultCodeName(ack.Result()));
    if (!IsRefused(ack.Result()))
        RestockAndLog(UserManager::honorShop(), ack, "상점목록갱신(명예)");
}

void RECV_P_PIECE_POINT_SHOP_REFRESH_ACK(const P_PIECE_POINT_SHOP_REFRESH_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        RestockAndLog(UserManager::piecePointShop(), ack, "상점목록갱신(조각포인트)");
}

void RECV_P_DIM_RIFT_SHOP_REFRESH_ACK(const P_DIM_RIFT_SHOP_REFRESH_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        RestockAndLog(UserManager::dimRiftShop(), ack, "상점목록갱신(균열)");
}

void RECV_P_GUILD_SHOP_REFRESH_ACK(const P_GUILD_SHOP_REFRESH_ACK& ack)
{
    // Guild replies have a refusal check of their own. Restock() is called directly, so no refresh
    // count is logged.
    if (!IsRefusedByGuild(ack.Result()))
        Restock(UserManager::guildShop(), ack);
}

void RECV_P_ITEM_SHOP_BUY_ACK(const P_ITEM_SHOP_BUY_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        Buy(UserManager::itemShop(), ack, SHOP_MODE::ITEM);
}

void RECV_P_HONOR_SHOP_BUY_ACK(const P_HONOR_SHOP_BUY_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        Buy(UserManager::honorShop(), ack, SHOP_MODE::HONOR);
}

void RECV_P_PIECE_POINT_SHOP_BUY_ACK(const P_PIECE_POINT_SHOP_BUY_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        Buy(UserManager::piecePointShop(), ack, SHOP_MODE::PIECE);
}

void RECV_P_DIM_RIFT_SHOP_BUY_ACK(const P_DIM_RIFT_SHOP_BUY_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        Buy(UserManager::dimRiftShop(), ack, SHOP_MODE::DIM_RIFT);
}

void RECV_P_GUILD_SHOP_BUY_ACK(const P_GUILD_SHOP_BUY_ACK& ack)
{
    // Unlike the guild's refresh, its purchase is logged, because Buy() does that itself.
    if (!IsRefusedByGuild(ack.Result()))
        Buy(UserManager::guildShop(), ack, SHOP_MODE::GUILD);
}

const ReplyHandlers handlers{
    RECV_P_ITEM_SHOP_REFRESH_ACK,     RECV_P_HONOR_SHOP_REFRESH_ACK,   RECV_P_PIECE_POINT_SHOP_REFRESH_ACK,
    RECV_P_DIM_RIFT_SHOP_REFRESH_ACK, RECV_P_GUILD_SHOP_REFRESH_ACK,   RECV_P_ITEM_SHOP_BUY_ACK,
    RECV_P_HONOR_SHOP_BUY_ACK,        RECV_P_PIECE_POINT_SHOP_BUY_ACK, RECV_P_DIM_RIFT_SHOP_BUY_ACK,
    RECV_P_GUILD_SHOP_BUY_ACK,
};

} // namespace

} // namespace orvex
