/*
 * Sends shop requests: refreshing and buying from the shops, gacha, store purchases and the
 * rewards tied to them. Buying in the in-game shops passes EDuplicate::DROP, while refreshes,
 * gacha and reward claims keep Request's default. Store purchases follow neither path alone: the
 * sender first searches the shared send queue for the same purchase and gives up if it finds one.
 * Prices and stock are not checked here, so a call says what the user wants, not what was granted.
 */
#include "net/OrvexRPGNetwork.h"
#include "protocol/shop/BlackShop.h"
#include "protocol/shop/ItemShop.h"
#include "protocol/shop/PieceShop.h"
#include "protocol/shop/Shop.h"
#include "protocol/store/PackageReward.h"
#include "protocol/store/Promotion.h"
#include "protocol/store/Purchase.h"
#include "tables/records/shops/BlackShopData.h"

namespace orvex {

void OrvexRPGNetwork::SEND_P_ITEM_SHOP_REFRESH_REQ(int64_t guid, ERefreshType refreshType)
{
    Request(P_ITEM_SHOP_REFRESH_REQ::CreateBuilder().SetGuid(guid).SetRefreshType(refreshType));
}

void OrvexRPGNetwork::SEND_P_ITEM_SHOP_BUY_REQ(int64_t guid, int group, int buySlot)
{
    // The item is named by group and slot rather than by item id, so both must come from the shop
    // list the user is looking at.
    Request(P_ITEM_SHOP_BUY_REQ::CreateBuilder().SetGuid(guid).SetGroup(group).SetBuySlot(buySlot), EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_SHOP_GACHA_REQ(int64_t guid, int gachaId, bool isFree)
{
    Request(P_SHOP_GACHA_REQ::CreateBuilder().SetGuid(guid).SetGachaId(gachaId).SetIsFree(isFree));
}

void OrvexRPGNetwork::SEND_P_HONOR_SHOP_REFRESH_REQ(int64_t guid, ERefreshType refreshType)
{
    Request(P_HONOR_SHOP_REFRESH_REQ::CreateBuilder().SetGuid(guid).SetRefreshType(refreshType));
}

void OrvexRPGNetwork::SEND_P_HONOR_SHOP_BUY_REQ(int64_t guid, int group, int buySlot)
{
    Request(P_HONOR_SHOP_BUY_REQ::CreateBuilder().SetGuid(guid).SetGroup(group).SetBuySlot(buySlot), EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_SHOP_BUY_REQ(int64_t guid, int shopId)
{
    Request(P_SHOP_BUY_REQ::CreateBuilder().SetGuid(guid).SetShopId(shopId), EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_FUNC_SHOP_BUY_REQ(int64_t guid, int shopId, std::string_view nick)
{
    // The nick is set for whichever shopId is passed; no shop id is singled out here.
    Request(P_FUNC_SHOP_BUY_REQ::CreateBuilder().SetGuid(guid).SetShopId(shopId).SetNick(nick), EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_PIECE_SHOP_BUY_REQ(int64_t guid, int group, int buySlot)
{
    Request(P_PIECE_SHOP_BUY_REQ::CreateBuilder().SetGuid(guid).SetGroup(group).SetBuySlot(buySlot), EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_PIECE_POINT_SHOP_REFRESH_REQ(int64_t guid, ERefreshType refreshType)
{
    Request(P_PIECE_POINT_SHOP_REFRESH_REQ::CreateBuilder().SetGuid(guid).SetRefreshType(refreshType));
}

void OrvexRPGNetwork::SEND_P_PIECE_POINT_SHOP_BUY_REQ(int64_t guid, int group, int buySlot)
{
    Request(P_PIECE_POINT_SHOP_BUY_REQ::CreateBuilder().SetGuid(guid).SetGroup(group).SetBuySlot(buySlot),
            EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_PIECE_SWITCH_TO_POINT_REQ(int64_t guid, int kestrelId)
{
    Request(P_PIECE_SWITCH_TO_POINT_REQ::CreateBuilder().SetGuid(guid).SetKestrelId(kestrelId));
}

void OrvexRPGNetwork::SEND_P_SHOP_BLACK_BUY_REQ(int64_t guid, int id, int itemId, int buySlot, int buyCount)
{
    // Sends the item id along with the slot and count, unlike the group and slot purchases above,
    // so the caller must keep item and slot in step.
    Request(
        P_SHOP_BLACK_BUY_REQ::CreateBuilder().SetGuid(guid).SetId(id).SetItemId(itemId).SetBuySlot(buySlot).SetBuyCount(
            buyCount),
        EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_SHOP_BLACK_SLOT_ITEM_REQ(int64_t guid, const List<Ref<const BlackShopData>>& rows)
{
    // The packet has ten named slots instead of a list, so rows needs at least ten entries, none
    // of them null; rows past the tenth are ignored. Position matters: rows[0] fills slot 1 and
    // rows[9] fills slot 10, so reordering the rows changes which slot each TID lands in. Build is
    // called here because the result is nested in another message, whereas Request takes the outer
    // builder as it is.
    const auto slots = S_SHOP_BLACK_SLOT::CreateBuilder()
                           .SetSlot1(rows[0]->TID)
                           .SetSlot2(rows[1]->TID)
                           .SetSlot3(rows[2]->TID)
                           .SetSlot4(rows[3]->TID)
                           .SetSlot5(rows[4]->TID)
                           .SetSlot6(rows[5]->TID)
                           .SetSlot7(rows[6]->TID)
                           .SetSlot8(rows[7]->TID)
                           .SetSlot9(rows[8]->TID)
                           .SetSlot10(rows[9]->TID)
                           .Build();
    Request(P_SHOP_BLACK_SLOT_ITEM_REQ::CreateBuilder().SetGuid(guid).SetSlot(slots));
}

void OrvexRPGNetwork::SEND_P_BM_SHOP_BUY_CHECK_REQ(int64_t guid, int id)
{
    Request(P_BM_SHOP_BUY_CHECK_REQ::CreateBuilder().SetGuid(guid).SetId(id));
}

void OrvexRPGNetwork::SEND_P_BM_SHOP_BUY_REQ(int64_t guid, int id, std::string_view stampToken,
                                             std::string_view productId, float realCash, std::string_view currencyType,
                                             std::string_view marketId, std::string_view plinthGuid)
{
    // Restored purchases come in a burst, so only the very same purchase counts as a duplicate.
    const auto isSamePurchase = [&](const Packet& queued) {
        // The packet type has to be tested before parsing, because other packets in the queue hold
        // bodies of a different layout.
        if (!queued->Is(P_BM_SHOP_BUY_REQ::PacketId))
            return false;
        const auto purchase = P_BM_SHOP_BUY_REQ::ParseFrom(queued->body());
        // Both id and token must match. With id 7 and token A queued, a call with 7 and B is sent,
        // and so is 8 with A; a second 7 with A is not. Price, currency and product id play no
        // part in the comparison.
        return purchase.Id() == id && purchase.StampToken() == stampToken;
    };
    // Looks just at packets still in the queue, so a purchase that has already left it can be sent
    // again. With an empty queue nothing matches and the request goes out. A match returns
    // silently, leaving the queued packet to do the work.
    if (std::ranges::any_of(m_queueSendPacket, isSamePurchase))
        return;

    // Keeps the default duplicate mode on purpose: EDuplicate::DROP could discard a different
    // purchase from the same burst, which the check above lets through.
    Request(P_BM_SHOP_BUY_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetId(id)
                .SetStampToken(stampToken)
                .SetProductId(productId)
                .SetRealCash(realCash)
                .SetCurrencyType(currencyType)
                .SetMarketId(marketId)
                .SetPlinthGuid(plinthGuid));
}

void OrvexRPGNetwork::SEND_P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_REQ(int64_t guid, int id)
{
    Request(P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_REQ::CreateBuilder().SetGuid(guid).SetId(id));
}

void OrvexRPGNetwork::SEND_P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_REQ(int64_t guid, int id, int recvParam)
{
    Request(P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_REQ::CreateBuilder().SetGuid(guid).SetId(id).SetRecvParam(recvParam));
}

void OrvexRPGNetwork::SEND_P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_REQ(int64_t guid, int id, int attendanceDay)
{
    Request(P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_REQ::CreateBuilder().SetGuid(guid).SetId(id).SetAttendanceDay(
        attendanceDay));
}

void OrvexRPGNetwork::SEND_P_BM_SHOP_GACHA_SELECT_REQ(int64_t guid, int order, int productId, int rewardId)
{
    // Three ints in a row, order, product and reward, so a mix-up in the call would not be caught
    // by the compiler.
    Request(
        P_BM_SHOP_GACHA_SELECT_REQ::CreateBuilder().SetGuid(guid).SetOrder(order).SetProductId(productId).SetRewardId(
            rewardId));
}

void OrvexRPGNetwork::SEND_P_BM_SHOP_RECV_PASS_REWARD_REQ(int64_t guid, bool isPaid, int passRecvTierLv)
{
    // The paid flag goes out beside the tier level, so a claim states both; one call covers one
    // flag value.
    Request(P_BM_SHOP_RECV_PASS_REWARD_REQ::CreateBuilder().SetGuid(guid).SetIsPaid(isPaid).SetPassRecvTierLv(
        passRecvTierLv));
}

void OrvexRPGNetwork::SEND_P_AD_VIEW_REWARD_REQ(int64_t guid, EAdViewRewardType adType)
{
    Request(P_AD_VIEW_REWARD_REQ::CreateBuilder().SetGuid(guid).SetAdType(adType));
}

} // namespace orvex
