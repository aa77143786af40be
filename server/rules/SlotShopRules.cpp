#include "protocol/guild/GuildShop.h"
#include "protocol/rift/Rift.h"
#include "protocol/shop/BlackShop.h"
#include "protocol/shop/ItemShop.h"
#include "protocol/shop/PieceShop.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

namespace orvex::server {

namespace {

using enum EResultCode;
using enum ERefreshType;

/// A shop's goods last this long before a free refresh is due.
constexpr int RestockSeconds = 8 * SecondsPerHour;
/// The black market's slots, and the bit of each in the sold mask.
constexpr int BlackMarketSlots = 10;

/// One of the five shops whose goods change in groups.
struct SlotShop {
    RotatingShop Account::*state;
    const char* groupTable;
    int refreshPriceList;
};

constexpr SlotShop ItemShop{&Account::itemShop, "CONTENT_SHOP_GROUP", 5};
constexpr SlotShop HonorShop{&Account::honorShop, "CONTENT_SHOP_HONOR", 40};
constexpr SlotShop GuildShop{&Account::guildShop, "CONTENT_GUILD_SHOP", 41};
constexpr SlotShop PiecePointShop{&Account::piecePointShop, "CONTENT_SHOP_PIECE", 44};
constexpr SlotShop RiftShop{&Account::riftShop, "SHOP_RIFT", 45};

void RequireGuild(const Turn& turn, int guild)
{
    Require(turn.account.guild != 0, RC_NOT_EXIST_GUILD);
    Require(turn.account.guild == guild, RC_NOT_EXIST_GUILD);
}

/// A free refresh is due once the goods have stood for their time, or before the shop has any; a paid one is priced by
/// the paid refreshes since the last free one. Either draws another group than the one on sale.
template <class Reply>
Reply Restock(Turn& turn, const SlotShop& kind, ERefreshType type)
{
    RotatingShop& shop = turn.account.*kind.state;
    const List<Row>& groups = turn.tables[kind.groupTable].rows();
    Require(!groups.IsEmpty(), RC_NOT_EXIST_SHOP_GROUP);

    auto reply = Success<Reply>();
    if (type == RT_FREE_REFRESH) {
        Require(shop.group == 0 || turn.now >= shop.refreshTime + RestockSeconds, RC_IS_NOT_REFRESH_TIME);
        shop.paidRefreshes = 0;
        shop.refreshTime = turn.now;
    } else {
        Require(type == RT_PAID_REFRESH, RC_NOT_DEFINED);
        Require(shop.group != 0, RC_IS_NOT_REFRESH_TIME);
        reply.SetPrice(turn.ChargePriceList(kind.refreshPriceList, shop.paidRefreshes).price());
        ++shop.paidRefreshes;
    }

    const List<Row> others = groups.FindAll([&](Row group) { return group.id() != shop.group; });
    const List<Row>& pool = others.IsEmpty() ? groups : others;
    shop.group = pool[turn.random.Range(0, pool.Count())].id();
    shop.sold = 0;
    return reply.SetRefreshType(type).SetGroup(shop.group).SetRefreshTime(shop.refreshTime).Build();
}

/// The slot must be in the group on sale, so a tap on a list that was refreshed meanwhile buys nothing.
template <class Reply>
Reply BuySlot(Turn& turn, const SlotShop& kind, int group, int slotNumber)
{
    RotatingShop& shop = turn.account.*kind.state;
    Require(group != 0 && group == shop.group, RC_WRONG_GROUP_NUM);
    const List<Row> slots = turn.tables[kind.groupTable].Get(group, RC_NOT_EXIST_SHOP_GROUP).Records("m_arItems");
    const int slotIndex = slotNumber - 1;
    Require(0 <= slotIndex && slotIndex < slots.Count() && slotIndex < 31, RC_CAN_NOT_BUY_ITEM);
    const Row slot = slots[slotIndex];
    Require(slot.Int("m_iItemID") != 0, RC_CAN_NOT_BUY_ITEM);
    const int bit = 1 << slotIndex;
    Require((shop.sold & bit) == 0, RC_ALREADY_BUY_ITEM);

    auto reply = Success<Reply>();
    reply.SetPrice(turn.ChargePriceList(slot.Int("m_iPriceID")).price());
    shop.sold |= bit;
    turn.Grant(ERewardType::RW_ITEM, slot.Int("m_iItemID"), slot.Int("m_iAmount"));
    // A purchase counts towards the day's shopping quest and the guide's step of buying, which waited for ever.
    turn.AdvanceQuests("ITEM_BUY_COUNT");
    return reply.SetBuySlot(slotNumber).SetItemId(slot.Int("m_iItemID")).SetItemCount(slot.Int("m_iAmount")).Build();
}

P_ITEM_SHOP_REFRESH_ACK RefreshItemShop(Turn& turn, const P_ITEM_SHOP_REFRESH_REQ& request)
{
    return Restock<P_ITEM_SHOP_REFRESH_ACK>(turn, ItemShop, request.RefreshType());
}

P_ITEM_SHOP_BUY_ACK BuyItemShopSlot(Turn& turn, const P_ITEM_SHOP_BUY_REQ& request)
{
    return BuySlot<P_ITEM_SHOP_BUY_ACK>(turn, ItemShop, request.Group(), request.BuySlot());
}

P_HONOR_SHOP_REFRESH_ACK RefreshHonorShop(Turn& turn, const P_HONOR_SHOP_REFRESH_REQ& request)
{
    return Restock<P_HONOR_SHOP_REFRESH_ACK>(turn, HonorShop, request.RefreshType());
}

P_HONOR_SHOP_BUY_ACK BuyHonorShopSlot(Turn& turn, const P_HONOR_SHOP_BUY_REQ& request)
{
    return BuySlot<P_HONOR_SHOP_BUY_ACK>(turn, HonorShop, request.Group(), request.BuySlot());
}

P_GUILD_SHOP_REFRESH_ACK RefreshGuildShop(Turn& turn, const P_GUILD_SHOP_REFRESH_REQ& request)
{
    RequireGuild(turn, request.GuildGuid());
    return Restock<P_GUILD_SHOP_REFRESH_ACK>(turn, GuildShop, request.RefreshType());
}

P_GUILD_SHOP_BUY_ACK BuyGuildShopSlot(Turn& turn, const P_GUILD_SHOP_BUY_REQ& request)
{
    RequireGuild(turn, request.GuildGuid());
    return BuySlot<P_GUILD_SHOP_BUY_ACK>(turn, GuildShop, request.Group(), request.BuySlot());
}

/// Open to an account with a hero at the highest evolution and upgrade.
void RequireFullyEnchantedHero(const Turn& turn)
{
    const auto isFull = [](const Hero& hero) {
        return hero.evolution >= Hero::MaxEvolution && hero.step >= Hero::StepsPerEvolution - 1;
    };
    const auto hasFull = [&] {
        for (const auto& [id, hero] : turn.account.heroes) {
            if (isFull(hero))
                return true;
        }
        return false;
    };
    Require(hasFull(), RC_NOT_ENOUGH_SWITCH_CONDITION);
}

P_PIECE_POINT_SHOP_REFRESH_ACK RefreshPiecePointShop(Turn& turn, const P_PIECE_POINT_SHOP_REFRESH_REQ& request)
{
    RequireFullyEnchantedHero(turn);
    return Restock<P_PIECE_POINT_SHOP_REFRESH_ACK>(turn, PiecePointShop, request.RefreshType());
}

P_PIECE_POINT_SHOP_BUY_ACK BuyPiecePointShopSlot(Turn& turn, const P_PIECE_POINT_SHOP_BUY_REQ& request)
{
    RequireFullyEnchantedHero(turn);
    return BuySlot<P_PIECE_POINT_SHOP_BUY_ACK>(turn, PiecePointShop, request.Group(), request.BuySlot());
}

P_DIM_RIFT_SHOP_REFRESH_ACK RefreshRiftShop(Turn& turn, const P_DIM_RIFT_SHOP_REFRESH_REQ& request)
{
    return Restock<P_DIM_RIFT_SHOP_REFRESH_ACK>(turn, RiftShop, request.RefreshType());
}

P_DIM_RIFT_SHOP_BUY_ACK BuyRiftShopSlot(Turn& turn, const P_DIM_RIFT_SHOP_BUY_REQ& request)
{
    return BuySlot<P_DIM_RIFT_SHOP_BUY_ACK>(turn, RiftShop, request.Group(), request.BuySlot());
}

/// Every piece of a fully enchanted hero is traded at the hero's own rate.
P_PIECE_SWITCH_TO_POINT_ACK SellPieces(Turn& turn, const P_PIECE_SWITCH_TO_POINT_REQ& request)
{
    const Hero& hero = turn.OwnedHero(request.KestrelId());
    Require(hero.evolution >= Hero::MaxEvolution && hero.step >= Hero::StepsPerEvolution - 1,
            RC_NOT_ENOUGH_SWITCH_CONDITION);
    const Row row = turn.tables["CONTENT_KESTREL"].Get(hero.id);
    const int pieceItem = row.Int("m_iKestrelPieceID");
    const int held = turn.account.items.Get(pieceItem);
    Require(pieceItem != 0 && held > 0, RC_NOT_ENOUGH_ITEM);

    turn.ChargeItem(pieceItem, held);
    const int points = held * row.Int("m_iKestrelPieceSellPoint");
    turn.Grant(ERewardType::RW_PIECE_POINT, 0, points);
    return Success<P_PIECE_SWITCH_TO_POINT_ACK>().SetPiecePoint(points).SetItemId(pieceItem).Build();
}

/// The client draws the ten offers; the server only keeps them, for a market that is open and has none yet.
P_SHOP_BLACK_SLOT_ITEM_ACK KeepBlackMarketOffers(Turn& turn, const P_SHOP_BLACK_SLOT_ITEM_REQ& request)
{
    BlackShop& shop = turn.account.blackShop;
    Require(turn.now < shop.endTime, RC_BlACK_MARKET_CLOSED);
    if (shop.offers.IsEmpty()) {
        const S_SHOP_BLACK_SLOT& slots = request.Slot();
        const List<int> offers{slots.Slot1(), slots.Slot2(), slots.Slot3(), slots.Slot4(), slots.Slot5(),
                               slots.Slot6(), slots.Slot7(), slots.Slot8(), slots.Slot9(), slots.Slot10()};
        for (const int offer : offers)
            turn.tables["Shop_Special"].Get(offer, RC_NOT_EXIST_SHOP_INFO);
        shop.offers = offers;
        shop.sold = 0;
    }
    return Success<P_SHOP_BLACK_SLOT_ITEM_ACK>().SetSlot(ToWire(shop)).Build();
}

/// The price and the goods are the table's, whatever the request says of them.
P_SHOP_BLACK_BUY_ACK BuyBlackMarketSlot(Turn& turn, const P_SHOP_BLACK_BUY_REQ& request)
{
    BlackShop& shop = turn.account.blackShop;
    Require(turn.now < shop.endTime, RC_BlACK_MARKET_CLOSED);
    const int slotIndex = request.BuySlot() - 1;
    Require(0 <= slotIndex && slotIndex < std::min(shop.offers.Count(), BlackMarketSlots), RC_CAN_NOT_BUY_ITEM);
    Require(shop.offers[slotIndex] == request.Id(), RC_CAN_NOT_BUY_ITEM);
    Require((shop.sold & (1 << slotIndex)) == 0, RC_ALREADY_BUY_ITEM);

    const Row offer = turn.tables["Shop_Special"].Get(request.Id(), RC_NOT_EXIST_SHOP_INFO);
    auto reply = Success<P_SHOP_BLACK_BUY_ACK>();
    reply.SetPrice(turn.Charge(PriceTypeNamed(offer.String("m_ePriceType")), offer.Int("m_iPriceValue")));
    shop.sold |= 1 << slotIndex;
    turn.Grant(ERewardType::RW_ITEM, offer.Int("m_iItemID"), offer.Int("m_iCount"));
    return reply.SetBuySlot(request.BuySlot())
        .SetItemId(offer.Int("m_iItemID"))
        .SetBuyCount(offer.Int("m_iCount"))
        .Build();
}

RULES(RefreshItemShop, BuyItemShopSlot, RefreshHonorShop, BuyHonorShopSlot, RefreshGuildShop, BuyGuildShopSlot,
      RefreshPiecePointShop, BuyPiecePointShopSlot, RefreshRiftShop, BuyRiftShopSlot, SellPieces, KeepBlackMarketOffers,
      BuyBlackMarketSlot);

} // namespace

} // namespace orvex::server
