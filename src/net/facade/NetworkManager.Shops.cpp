/*
 * Handles purchases, refreshes and package rewards for the game's shops, sending a request when
 * online and composing the ack from the shop tables when offline. Four refreshing shops share the
 * two templates DeliverRefresh and DeliverSlot for their offline answers, and the guild shop uses
 * the refresh one; they differ just in reply type, group table and price list. Prices of those
 * shops come from NetworkManager::GetServerPrice, while other offers carry their cost in their own
 * row. Stock, buy counters and buffs are read but not changed here, so a purchase reaches the
 * player's state through the delivered reply.
 */
#include "net/NetworkManager.h"
#include "protocol/common/MakeReward.h"

#include "net/facade/Facade.h"
#include "net/senders/BattleRequests.h"
#include "protocol/guild/GuildShop.h"
#include "protocol/item/ItemRecords.h"
#include "protocol/research/PowerBoard.h"
#include "protocol/rift/Rift.h"
#include "protocol/shop/BlackShop.h"
#include "protocol/shop/ItemShop.h"
#include "protocol/shop/PieceShop.h"
#include "protocol/shop/Shop.h"
#include "protocol/store/PackageReward.h"
#include "protocol/store/Purchase.h"
#include "state/BuyCounter.h"
#include "state/UserManager.h"
#include "tables/records/items/PieceChestData.h"
#include "tables/records/shops/BlackShopData.h"
#include "tables/records/shops/PowerBallShopData.h"
#include "tables/records/shops/ShopBMData.h"
#include "tables/records/shops/ShopGroupData.h"
#include "ui/common/CommonUI.h"

namespace orvex {

using namespace facade;

namespace {

// The price lists of the shops' refreshes.
constexpr int ItemShopRefresh = 5;
constexpr int HonorShopRefresh = 40;
constexpr int GuildShopRefresh = 41;
constexpr int PiecePointShopRefresh = 44;
constexpr int RiftShopRefresh = 45;

constexpr int POWER_TOKEN_ITEM_ID = 1100;

// GroupTable has to be the table that the matching DeliverSlot call reads, because the group drawn
// here is later used as iGroupID when buying. The draw is given the table's row count, so new
// groups take part without a change here.
template <class Reply, class GroupTable>
void DeliverRefresh(ERefreshType type, int priceListId)
{
    // Reply may be any ack whose builder offers SetRefreshType, SetGroup, SetRefreshTime and
    // SetPrice; another shop needs no more than its types and price list id.
    auto reply = Success<Reply>();
    reply.SetRefreshType(type)
        .SetGroup(DrawShopGroup(GroupTable::dataDictionary().Count()))
        .SetRefreshTime(DeviceNow());
    Deliver(reply.SetPrice(NetworkManager::GetServerPrice(priceListId, 0)));
}

/// The offline answer to a slot of a refreshing shop: the goods of the slot, at their price.
template <class Reply, class GroupTable>
void DeliverSlot(int iGroupID, int iSlotNo)
{
    const auto group = GroupTable::GetTableData(iGroupID);
    // Slots are numbered from 1 and the items from 0, so slot 3 reads index 2. A default GroupItem
    // stands in for an unknown group and goes through the same empty-slot test.
    const GroupItem goods = group ? group->arrItems().Get(iSlotNo - 1) : GroupItem();
    if (goods.isEmptySlot())
        return;
    auto reply = Success<Reply>();
    reply.SetBuySlot(iSlotNo).SetItemId(goods.itemID()).SetItemCount(goods.amount());
    // The price belongs to the goods in the slot, not to the shop, and is looked up with a
    // purchase count of 0.
    Deliver(reply.SetPrice(NetworkManager::GetServerPrice(goods.priceID(), 0)));
}

// Picks the daily reward by package kind. Gems and gold are identified by reward type alone and
// pass id 0, whereas power tokens are ordinary items and need their item id. Any other kind gives
// nullopt, and the caller then leaves the reward fields unset.
std::optional<S_REWARD> DailyRewardOf(const ShopBMData& package)
{
    switch (package.m_ePackageKind) {
    case ShopBMData::EVENT_PACKAGE_KIND::MONTH: return MakeReward(ERewardType::RW_GEM, 0, package.m_iMonthGemAmount);
    case ShopBMData::EVENT_PACKAGE_KIND::GOLD_MONTH:
        return MakeReward(ERewardType::RW_GOLD, 0, package.m_iMonthGoldAmount);
    case ShopBMData::EVENT_PACKAGE_KIND::POWER_TOKEN_MONTH:
        return MakeReward(ERewardType::RW_ITEM, POWER_TOKEN_ITEM_ID, package.m_iMonthPowerTokenAmount);
    default: return std::nullopt;
    }
}

/// All three end times, with the product's hours added to its own.
S_BUFF_ITEM BuffsAfterBuying(const ItemFuncData& product)
{
    // Extends a running buff from its end and starts an idle one from now. The buff and product
    // enums are separate, so each call names both. If the gold buff runs until 10000 and the
    // product is GOLD_UP with duration 2.5, the hours are cut to 2 and the new end is 10000 + 7200
    // = 17200. The other two types add 0 and keep their present end, or report the current time
    // when idle.
    const auto endOf = [&](EventBuff::TYPE buffType, ItemFuncData::TYPE productType) {
        const auto buff = UserManager::GetBuffItem(buffType);
        const int bought = product.m_eFuncType == productType ? Math::TruncateToInt(product.m_fDuration) * 3600 : 0;
        return (buff && buff->isEventOn() ? Stamp(buff->dateEnd) : ServerNow()) + bought;
    };
    return S_BUFF_ITEM::CreateBuilder()
        .SetGoldBuffEndTime(endOf(EventBuff::TYPE::GOLD_UP, ItemFuncData::TYPE::GOLD_UP))
        .SetKestrelExpBuffEndTime(endOf(EventBuff::TYPE::KESTREL_EXP_UP, ItemFuncData::TYPE::KESTREL_EXP_UP))
        .SetUserExpBuffEndTime(endOf(EventBuff::TYPE::USER_EXP_UP, ItemFuncData::TYPE::USER_EXP_UP))
        .Build();
}

} // namespace

// Returns a finished message instead of a builder, with group 2 and 99 as the count of the first
// slot. It is a facade function, so code outside this class can use the same offline shop.
P_PIECE_SHOP_INFO_ACK facade::OfflinePieceShop()
{
    auto reply = Success<P_PIECE_SHOP_INFO_ACK>();
    return reply.SetGroup(2)
        .SetSlot1Count(99)
        .SetSlot2Count(0)
        .SetSlot3Count(0)
        .SetSlot4Count(0)
        .SetInitTime(0)
        .Build();
}

void NetworkManager::RequestBuyShopItem(int iShopItemID)
{
    if (IsOnline())
        return Server()->SEND_P_SHOP_BUY_REQ(UserNo(), iShopItemID);

    const auto product = ShopData::GetTableData(iShopItemID);
    if (!product)
        return;
    // Finds the counter for this product's purchase limit. Products without one get a null
    // counter, which the next two lines allow for.
    const auto counter = UserManager::GetBuyCounter(product->m_eBuyCount);
    const bool startsPeriod = counter && !counter->isRefreshCool();
    // The count includes this purchase: 1 when a new period begins, the stored count plus one
    // within a period (3 becomes 4), and 0 for products that are not counted. It also chooses the
    // price below, so a fourth purchase is charged at the price for count 4.
    const int buyCount = startsPeriod ? 1 : counter ? counter->buyCount() + 1 : 0;

    auto reply = Success<P_SHOP_BUY_ACK>();
    // Stamina is the one counted kind whose counter is written into this reply. The refresh time
    // is set only when a period begins; setting it on later purchases would keep pushing the
    // period forward.
    if (product->m_eBuyCount == ShopData::BUY_COUNT_TYPE::STAMINA) {
        reply.SetStaminaBuyCount(buyCount);
        if (startsPeriod)
            reply.SetStaminaRefreshTime(ServerNow());
    }
    // The reward packs are rolled in table order into one list, but the reply takes a single
    // reward, the first. The empty check keeps First from being called on a list without entries.
    List<S_REWARD> rewards;
    for (const int packId : product->listRewardIDs())
        rewards.AddRange(GenRewards(packId));
    if (!rewards.IsEmpty())
        reply.SetReward(rewards.First());
    Deliver(reply.SetShopId(iShopItemID).SetPrice(GetServerPrice(product->m_iPriceListID, buyCount)));
}

void NetworkManager::RequestBuyShopBMItem(int iShopBMItemId)
{
    if (IsOnline())
        return Server()->SEND_P_BM_SHOP_BUY_CHECK_REQ(UserNo(), iShopBMItemId);

    const auto product = ShopBMData::GetTableData(iShopBMItemId);
    if (!product)
        return;
    auto reply = Success<P_BM_SHOP_BUY_ACK>();
    // Amounts of zero or less leave their field unset, so the reply mentions only what the product
    // really contains.
    if (product->m_iGemAmount > 0)
        reply.SetBuyGem(product->m_iGemAmount);
    if (product->m_iGoldAmount > 0)
        reply.SetBuyGold(product->m_iGoldAmount);
    if (product->m_iStaminaAmount > 0)
        reply.SetBuyStamina(product->m_iStaminaAmount);
    for (const auto& [id, count] : product->m_lstItems) {
        // Item entries count only when both id and count are positive, so unused entries in the
        // row add nothing.
        if (id > 0 && count > 0)
            reply.AddBuyItemList(MakeReward(ERewardType::RW_ITEM, id, count));
    }
    Deliver(reply.SetId(iShopBMItemId).SetBuyTime(ServerNow()));
}

// The count is not part of the server request. It serves the offline reply, which echoes all four
// arguments.
void NetworkManager::RequestBMShopGachaSelect(int iOrder, int iProductId, int iRewardId, int iCount)
{
    if (IsOnline())
        return Server()->SEND_P_BM_SHOP_GACHA_SELECT_REQ(UserNo(), iOrder, iProductId, iRewardId);

    auto reply = Success<P_BM_SHOP_GACHA_SELECT_ACK>();
    Deliver(reply.SetOrder(iOrder).SetProductId(iProductId).SetRewardId(iRewardId).SetCount(iCount));
}

void NetworkManager::RequestReceiveMonthlyPackageReward(int iShopBMId)
{
    if (IsOnline())
        return Server()->SEND_P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_REQ(UserNo(), iShopBMId);

    const auto package = ShopBMData::GetTableData(iShopBMId);
    if (!package)
        return;
    auto reply = Success<P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_ACK>();
    // A package without a daily reward still gets a successful reply, just with no reward fields
    // set.
    if (const auto reward = DailyRewardOf(*package))
        reply.SetRewardType(reward->RewardType()).SetRewardId(reward->RewardId()).SetRewardCount(reward->RewardCount());
    Deliver(reply.SetId(iShopBMId).SetLastRecvTime(0));
}

void NetworkManager::RequestReceiveGrowthPackageReward(int iShopBMId, int iRecvParam)
{
    if (IsOnline())
        return Server()->SEND_P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_REQ(UserNo(), iShopBMId, iRecvParam);

    if (const auto package = ShopBMData::GetTableData(iShopBMId)) {
        auto reply = Success<P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_ACK>();
        // The gem amount is the package's own whatever iRecvParam says; the parameter is passed
        // back so the receiver can tell which step was claimed.
        Deliver(reply.SetId(iShopBMId).SetGainGem(package->m_iGemAmount).SetRecvParam(iRecvParam));
    }
}

// A free pick goes straight through, while a paid one waits for the confirm dialog. The callback
// runs after this method may have returned, so it captures the shop id by value.
void NetworkManager::BuyChestItem(int iShopID, bool bFree)
{
    if (bFree)
        RequestShopPick(iShopID, true);
    else
        CommonUI::OpenConfirmBuy(iShopID, {Forever, [iShopID] { RequestShopPick(iShopID, false); }});
}

void NetworkManager::RequestShopPick(int iShopID, bool bFree)
{
    // Comes before the connection test so that notices are paused for online and offline picks
    // alike.
    PauseNotices();
    if (IsOnline())
        return Server()->SEND_P_SHOP_GACHA_REQ(UserNo(), iShopID, bFree);

    const auto chest = ShopData::GetTableData(iShopID);
    if (!chest)
        return;
    auto reply = Success<P_SHOP_GACHA_ACK>();
    // Results from all of the chest's packs are joined in one list, unlike RequestBuyShopItem,
    // which sends a single reward.
    for (const int packId : chest->listRewardIDs())
        reply.AddRangeRewardList(GenGachaResults(packId));
    // A free pick asks for price list 0 instead of the chest's own list.
    Deliver(reply.SetGachaId(iShopID).SetPrice(GetServerPrice(bFree ? 0 : chest->m_iPriceListID, 0)));
}

void NetworkManager::RequestFuncShopBuy(int iShopId, std::string_view szNickName)
{
    if (IsOnline())
        return Server()->SEND_P_FUNC_SHOP_BUY_REQ(UserNo(), iShopId, szNickName);

    const auto product = ItemFuncData::GetTableData(iShopId);
    if (!product)
        return;
    auto reply = Success<P_FUNC_SHOP_BUY_ACK>();
    // Only the fields touched by the product type are filled. A nickname change carries the new
    // name and its time, the three buff types carry all end times, and other types get a reply
    // with just the shop id.
    switch (product->m_eFuncType) {
    case ItemFuncData::TYPE::NICKNAME_EDIT:
        // A string_view does not convert to std::string implicitly, so the name is copied
        // explicitly; the reply then owns it and does not depend on the caller's buffer.
        reply.SetNick(std::string(szNickName)).SetNickChangeTime(ServerNow());
        break;
    case ItemFuncData::TYPE::USER_EXP_UP:
    case ItemFuncData::TYPE::KESTREL_EXP_UP:
    case ItemFuncData::TYPE::GOLD_UP: reply.SetBuffItem(BuffsAfterBuying(*product)); break;
    default: break;
    }
    Deliver(reply.SetShopId(iShopId));
}

void NetworkManager::RequestItemShopRefresh(ERefreshType eRefreshType)
{
    if (IsOnline())
        return Server()->SEND_P_ITEM_SHOP_REFRESH_REQ(UserNo(), eRefreshType);

    DeliverRefresh<P_ITEM_SHOP_REFRESH_ACK, ShopGroupData>(eRefreshType, ItemShopRefresh);
}

void NetworkManager::RequestHonorShopRefresh(ERefreshType eRefreshType)
{
    if (IsOnline())
        return Server()->SEND_P_HONOR_SHOP_REFRESH_REQ(UserNo(), eRefreshType);

    DeliverRefresh<P_HONOR_SHOP_REFRESH_ACK, HonorShopGroupData>(eRefreshType, HonorShopRefresh);
}

void NetworkManager::RequestPiecePointShopRefresh(ERefreshType eRefreshType)
{
    if (IsOnline())
        return Server()->SEND_P_PIECE_POINT_SHOP_REFRESH_REQ(UserNo(), eRefreshType);

    DeliverRefresh<P_PIECE_POINT_SHOP_REFRESH_ACK, PiecePointShopGroupData>(eRefreshType, PiecePointShopRefresh);
}

void NetworkManager::RequestRiftShopRefresh(ERefreshType eRefreshType)
{
    if (IsOnline())
        return Server()->SEND_P_DIM_RIFT_SHOP_REFRESH_REQ(UserNo(), eRefreshType);

    DeliverRefresh<P_DIM_RIFT_SHOP_REFRESH_ACK, RiftShopGroupData>(eRefreshType, RiftShopRefresh);
}

// The guild id only goes to the server. Offline the refresh is the same as for the other shops,
// with the guild's own group table and price list.
void NetworkManager::RequestGuildShopRefresh(int iGuildGuid, ERefreshType eRefreshType)
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_SHOP_REFRESH_REQ(UserNo(), iGuildGuid, eRefreshType);

    DeliverRefresh<P_GUILD_SHOP_REFRESH_ACK, GuildShopGroupData>(eRefreshType, GuildShopRefresh);
}

void NetworkManager::RequestItemShopBuy(int iGroupID, int iSlotNo)
{
    if (IsOnline())
        return Server()->SEND_P_ITEM_SHOP_BUY_REQ(UserNo(), iGroupID, iSlotNo);

    DeliverSlot<P_ITEM_SHOP_BUY_ACK, ShopGroupData>(iGroupID, iSlotNo);
}

void NetworkManager::RequestHonorShopBuy(int iGroupID, int iSlotNo)
{
    if (IsOnline())
        return Server()->SEND_P_HONOR_SHOP_BUY_REQ(UserNo(), iGroupID, iSlotNo);

    DeliverSlot<P_HONOR_SHOP_BUY_ACK, HonorShopGroupData>(iGroupID, iSlotNo);
}

void NetworkManager::RequestPiecePointShopBuy(int iGroupID, int iSlotNo)
{
    if (IsOnline())
        return Server()->SEND_P_PIECE_POINT_SHOP_BUY_REQ(UserNo(), iGroupID, iSlotNo);

    DeliverSlot<P_PIECE_POINT_SHOP_BUY_ACK, PiecePointShopGroupData>(iGroupID, iSlotNo);
}

void NetworkManager::RequestRiftShopBuy(int iGroupID, int iSlotNo)
{
    if (IsOnline())
        return Server()->SEND_P_DIM_RIFT_SHOP_BUY_REQ(UserNo(), iGroupID, iSlotNo);

    DeliverSlot<P_DIM_RIFT_SHOP_BUY_ACK, RiftShopGroupData>(iGroupID, iSlotNo);
}

void NetworkManager::RequestPieceSwitchToPoint(int iKestrelId)
{
    if (IsOnline())
        return Server()->SEND_P_PIECE_SWITCH_TO_POINT_REQ(UserNo(), iKestrelId);

    const auto hero = KestrelData::GetTableData(iKestrelId);
    // Without pieces to exchange there is nothing to convert, so an unknown hero and one with a
    // count below 1 both end without a reply.
    if (!hero || hero->holdPieceItemCount() < 1)
        return;
    // Points and item both come from the hero's record, so the reply covers the held pieces as a
    // whole and not a chosen number.
    Deliver(Success<P_PIECE_SWITCH_TO_POINT_ACK>()
                .SetPiecePoint(hero->holdPieceSellPoint())
                .SetItemId(hero->pieceItemID()));
}

void NetworkManager::RequestPowerBallGacha(int iGachaId)
{
    if (IsOnline())
        return Server()->SEND_P_POWER_BALL_GACHA_REQ(UserNo(), iGachaId);

    const auto exchange = PowerBallShopData::GetTableData(iGachaId);
    if (!exchange)
        return;
    auto reply = Success<P_POWER_BALL_GACHA_ACK>();
    reply.AddRangeRewardList(GenRewards(exchange->m_iRewardId));
    // The price is an item with a count rather than a currency, so it is built as S_ITEM and not
    // fetched through GetServerPrice.
    Deliver(reply.SetGachaId(iGachaId).SetPrice(
        S_ITEM::CreateBuilder().SetId(exchange->m_iPriceItemID).SetCount(exchange->m_iPriceItemCount)));
}

// The item id and count arguments are used only online. Offline the offer's row decides both, so
// arguments that differ from the table do not alter the reply.
void NetworkManager::RequestBlackShopBuy(int iOfferId, int iItemId, int iSlotNo, int iCount)
{
    if (IsOnline())
        return Server()->SEND_P_SHOP_BLACK_BUY_REQ(UserNo(), iOfferId, iItemId, iSlotNo, iCount);

    const auto offer = BlackShopData::GetTableData(iOfferId);
    if (!offer)
        return;
    auto reply = Success<P_SHOP_BLACK_BUY_ACK>();
    reply.SetBuySlot(iSlotNo).SetItemId(offer->m_iItemID).SetBuyCount(offer->m_iCount);
    Deliver(reply.SetPrice(S_PRICE::CreateBuilder()
                               .SetPriceType(static_cast<int>(offer->m_ePriceType))
                               .SetPriceCount(offer->m_iPriceValue)));
}

void NetworkManager::RequestPieceShopInfo()
{
    if (IsOnline())
        return Server()->SEND_P_PIECE_SHOP_INFO_REQ(UserNo());

    // OfflinePieceShop has already built its message, so it goes to OrvexRPGNetwork::Deliver and
    // not to the unqualified Deliver that is given builders elsewhere.
    OrvexRPGNetwork::Deliver(OfflinePieceShop());
}

void NetworkManager::RequestPieceShopBuy(int iGroupId, int iSlotId)
{
    if (IsOnline())
        return Server()->SEND_P_PIECE_SHOP_BUY_REQ(UserNo(), iGroupId, iSlotId);

    // Several rows may share a group and slot. All matches are collected and the last one supplies
    // item and cost, so row order in the table matters when there are duplicates. The empty check
    // must precede Last.
    const auto slots = PieceChestData::FindAll(
        [&](const PieceChestData& slot) { return slot.m_iGroupId == iGroupId && slot.m_iSlotId == iSlotId; });
    if (slots.IsEmpty())
        return;
    auto reply = Success<P_PIECE_SHOP_BUY_ACK>();
    Deliver(reply.SetBuySlot(iSlotId)
                .SetItemId(slots.Last()->m_iItemId)
                .SetItemCount(1)
                .SetUseGem(slots.Last()->m_iBuyCost));
}

} // namespace orvex
