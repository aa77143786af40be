/*
 * Answers seven shop requests, each with one function that checks the request against its table
 * row and the account, takes the price, gives the goods and builds the reply. All of them work on
 * the same Turn, which carries the account, the tables, the clock and the random source. Prices
 * and goods come from the tables, and the request mostly just names what is wanted. The piece shop
 * must have been described once before it sells, because describing it is what picks its group.
 * BuyFunction hands its two kinds of product to ChangeNick and ExtendBuff.
 */
#include "protocol/research/PowerBoard.h"
#include "protocol/shop/BlackShop.h"
#include "protocol/shop/PieceShop.h"
#include "protocol/shop/Shop.h"
#include "server/game/Nicknames.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

namespace orvex::server {

namespace {

using enum EResultCode;

P_PIECE_SHOP_INFO_ACK DescribePieceShop(Turn& turn, const P_PIECE_SHOP_INFO_REQ&)
{
    PieceShop& shop = turn.account.pieceShop;
    const List<Row>& offers = turn.tables["CONTENT_PIECE_CHEST"].rows();
    // Group 0 means none has been picked yet. The draw is over rows, not groups, so a group with
    // more rows is likelier. Once set, the group is kept by later calls here.
    if (shop.group == 0 && !offers.IsEmpty())
        shop.group = offers[turn.random.Range(0, offers.Count())].Int("m_iGroupId");

    auto reply = Success<P_PIECE_SHOP_INFO_ACK>();
    SetSeries(reply, "Slot{0}Count", shop.boughtToday);
    return reply.SetGroup(shop.group).SetInitTime(turn.now).Build();
}

/// A slot of the group on sale, bought one lot at a time for its crystals until its most a day are sold.
P_PIECE_SHOP_BUY_ACK BuyPieceShopSlot(Turn& turn, const P_PIECE_SHOP_BUY_REQ& request)
{
    PieceShop& shop = turn.account.pieceShop;
    // The group must match the stored one, so a stale list buys nothing. Refusing 0 also stops a
    // purchase before any group has been picked, when 0 would equal 0.
    Require(request.Group() != 0 && request.Group() == shop.group, RC_WRONG_GROUP_NUM);
    // Slots are numbered from 1 in requests and in the table, but from 0 in boughtToday: slot 1
    // uses entry 0.
    const int slotIndex = request.BuySlot() - 1;
    Require(0 <= slotIndex && slotIndex < PieceShop::Slots, RC_CAN_NOT_BUY_ITEM);
    const List<Row> slots = turn.tables["CONTENT_PIECE_CHEST"].rows().FindAll(
        [&](Row row) { return row.Int("m_iGroupId") == request.Group() && row.Int("m_iSlotId") == request.BuySlot(); });
    Require(!slots.IsEmpty(), RC_CAN_NOT_BUY_ITEM);
    const Row slot = slots[0];
    Require(shop.boughtToday[slotIndex] < slot.Int("m_iMaxSellCount"), RC_CAN_NOT_BUY_MAX_COUNT);

    const int cost = turn.Charge(EPriceType::PT_GEM, slot.Int("m_iBuyCost")).PriceCount();
    const int count = slot.Int("m_iItemCount");
    // The counter runs in items, not in purchases: with a lot of 5 and a maximum of 10, two
    // purchases bring it to 10 and the third is refused.
    shop.boughtToday[slotIndex] += count;
    turn.Grant(ERewardType::RW_ITEM, slot.Int("m_iItemId"), count);
    return Success<P_PIECE_SHOP_BUY_ACK>()
        .SetBuySlot(request.BuySlot())
        .SetItemId(slot.Int("m_iItemId"))
        .SetItemCount(count)
        .SetUseGem(cost)
        .Build();
}

P_SHOP_BLACK_INFO_ACK DescribeBlackShop(Turn& turn, const P_SHOP_BLACK_INFO_REQ&)
{
    // Only read here. The sold field is a mask with one bit a slot, so 5 means that slots 1 and 3
    // are gone.
    const BlackShop& shop = turn.account.blackShop;
    return Success<P_SHOP_BLACK_INFO_ACK>()
        .SetEndTime(shop.endTime)
        .SetBuyState(shop.sold)
        .SetSlot(ToWire(shop))
        .Build();
}

/// Gold, stamina and experience gems.
P_SHOP_BUY_ACK BuyProduct(Turn& turn, const P_SHOP_BUY_REQ& request)
{
    const Row product = turn.tables["CONTENT_SHOP"].Get(request.ShopId(), RC_NOT_EXIST_SHOP_INFO);
    Require(product.String("m_eShopType") == "NORMAL", RC_WRONG_SHOP_TYPE);
    turn.RequireOpen(product.Int("m_iOpenConditionID"));

    Account& account = turn.account;
    const bool isStamina = product.String("m_eBuyCount") == "STAMINA";
    // A reference into the account, so the increment below is what records the purchase. Stamina
    // has a counter of its own, while other products are counted by id.
    int& bought = isStamina ? account.staminaPurchases : account.productsBoughtToday.GetOrAdd(product.id());
    const int limit = product.Int("m_iLimitCount");
    // A limit below 1 means no limit.
    Require(limit < 1 || bought < limit, RC_CAN_NOT_BUY_MAX_COUNT);

    auto reply = Success<P_SHOP_BUY_ACK>();
    // The client prices by the only counter that it is told of.
    reply.SetPrice(turn.ChargePriceList(product.Int("m_iPriceListID"), isStamina ? bought : 0).price());
    // Raised only after the charge, so the first stamina purchase is priced at step 0 and the
    // second at step 1.
    ++bought;
    if (isStamina) {
        // Only the purchase that takes the counter from 0 to 1 sets the time; later ones send the
        // same time back.
        if (bought == 1)
            account.staminaPurchaseTime = turn.now;
        reply.SetStaminaBuyCount(bought).SetStaminaRefreshTime(account.staminaPurchaseTime);
    }

    const List<S_REWARD> rewards = turn.GrantPack(product.Ints("m_lstRewardIDs").Get(0));
    // The reply has room for a single reward, so a pack that grants none or several is refused as
    // a table error.
    Require(rewards.Count() == 1, RC_WRONG_TABLE_INFO);
    return reply.SetShopId(product.id()).SetReward(rewards.First()).Build();
}

// Refuses a change within 30 days of the last one, and a name equal to the current one. The time
// is stamped after ChooseNick, so a name refused there does not start a new wait.
void ChangeNick(Turn& turn, const std::string& nick)
{
    constexpr int NickLock = 30 * SecondsPerDay;
    Require(turn.now - turn.account.nickChangeTime >= NickLock, RC_CANNOT_BUY_TIME_LIMIT);
    Require(nick != turn.account.nick, RC_ALREADY_USE_NICK);
    ChooseNick(turn, nick);
    turn.account.nickChangeTime = turn.now;
}

/// A buff that is still running is lengthened.
void ExtendBuff(Turn& turn, Row function)
{
    // Maps a function type to the account field that holds its end time. A type that is not listed
    // gives a null member pointer, which is refused below before it is used.
    const Dictionary<std::string, int Account::*> buffs = {
        {"GOLD_UP", &Account::goldBuffEndTime},
        {"KESTREL_EXP_UP", &Account::heroExpBuffEndTime},
        {"USER_EXP_UP", &Account::expBuffEndTime},
    };
    const auto buff = buffs.Get(function.String("m_eFuncType"));
    Require(buff != nullptr, RC_WRONG_TABLE_INFO);
    int& endTime = turn.account.*buff;
    // Counts from the later of the old end and now, so a lapsed buff gains nothing for the gap.
    // With now at 5000 and two hours bought, an end of 1000 becomes 12200 and an end of 6000
    // becomes 13200.
    endTime = std::max(endTime, turn.now) + static_cast<int>(function.Float("m_fDuration") * SecondsPerHour);
}

/// The chest of a summon: its packs drawn and granted, a hero already owned coming as its pieces. The free chest is
/// one of the hero-piece summons, once in each cool-down.
P_SHOP_GACHA_ACK DrawChest(Turn& turn, const P_SHOP_GACHA_REQ& request)
{
    const Row chest = turn.tables["CONTENT_SHOP"].Get(request.GachaId(), RC_NOT_EXIST_SHOP_INFO);
    Require(chest.String("m_eShopType") == "SUMMON", RC_WRONG_SHOP_TYPE);
    turn.RequireOpen(chest.Int("m_iOpenConditionID"));

    auto reply = Success<P_SHOP_GACHA_ACK>();
    Account& account = turn.account;
    // The free path is held back by the cool-down alone: it neither charges nor counts towards the
    // chest's daily limit.
    if (request.IsFree()) {
        const int coolTime = static_cast<int>(turn.tables.Define("FREE_CRYSTAL_CHEST_COOLTIME"));
        Require(chest.String("m_eShopKind") == "KESTREL_PIECE_GACHA", RC_IS_NOT_FREE_GACHA);
        Require(turn.now - account.freeGachaTime >= coolTime, RC_IS_NOT_FREE_GACHA);
        account.freeGachaTime = turn.now;
        reply.SetFreeGachaTime(turn.now);
    } else {
        const int limit = chest.Int("m_iLimitCount");
        int& bought = account.productsBoughtToday.GetOrAdd(chest.id());
        Require(limit < 1 || bought < limit, RC_CAN_NOT_BUY_MAX_COUNT);
        ++bought;
        reply.SetPrice(turn.ChargePriceList(chest.Int("m_iPriceListID")).price());
    }

    for (const int pack : chest.Ints("m_lstRewardIDs")) {
        for (const S_REWARD& drawn : turn.DrawPack(pack)) {
            const auto type = static_cast<ERewardType>(drawn.RewardType());
            Require(type != ERewardType::RW_ORB, RC_WRONG_TABLE_INFO);
            // Kept from the draw, because the grant may turn the hero into pieces and the client
            // still needs to know which hero was drawn. It is 0 for other rewards.
            const int hero = type == ERewardType::RW_KESTREL ? drawn.RewardId() : 0;
            for (const S_REWARD& granted : turn.Grant(type, drawn.RewardId(), drawn.RewardCount())) {
                // For a hero the reward's count carries its evolution, so the two are split: a
                // hero with count 3 is sent as count 1, evolution 3, while 20 pieces are sent as
                // count 20, evolution 0.
                const bool isHero = granted.RewardType() == int(ERewardType::RW_KESTREL);
                reply.AddRewardList(S_GACHA_REWARD::CreateBuilder()
                                        .SetRewardType(granted.RewardType())
                                        .SetRewardId(granted.RewardId())
                                        .SetRewardCount(isHero ? 1 : granted.RewardCount())
                                        .SetRewardEvolution(isHero ? granted.RewardCount() : 0)
                                        .SetOriginalKestrelId(hero));
            }
        }
    }
    return reply.SetGachaId(chest.id()).Build();
}

/// A change of nickname, or a timed buff.
P_FUNC_SHOP_BUY_ACK BuyFunction(Turn& turn, const P_FUNC_SHOP_BUY_REQ& request)
{
    const Row function = turn.tables["CONTENT_ITEM_FUNC"].Get(request.ShopId(), RC_NOT_EXIST_SHOP_INFO);
    auto reply = Success<P_FUNC_SHOP_BUY_ACK>();
    if (function.String("m_eFuncType") == "NICKNAME_EDIT") {
        ChangeNick(turn, request.Nick());
        reply.SetNick(turn.account.nick).SetNickChangeTime(turn.now);
    } else {
        ExtendBuff(turn, function);
        reply.SetBuffItem(BuffItemOf(turn.account));
    }
    // The charge comes last, after the helpers have had their chance to refuse the name or the
    // buff.
    return reply.SetShopId(function.id()).SetPrice(turn.ChargePriceList(function.Int("m_iPriceID")).price()).Build();
}

/// Power balls for a reward pack; an event exchange only within its time.
P_POWER_BALL_GACHA_ACK ExchangePowerBalls(Turn& turn, const P_POWER_BALL_GACHA_REQ& request)
{
    const Row exchange = turn.tables["Shop_Powerball"].Get(request.GachaId(), RC_NOT_EXIST_SHOP_INFO);
    if (exchange.String("m_eType") == "EVENT") {
        // The start is included and the end is not. Exchanges of other types skip this check.
        Require(exchange.Time("m_StartTime") <= turn.now && turn.now < exchange.Time("m_EndTime"),
                RC_CANNOT_BUY_TIME_LIMIT);
    }
    auto reply = Success<P_POWER_BALL_GACHA_ACK>();
    reply.SetPrice(turn.ChargeItem(exchange.Int("m_iPriceItemID"), exchange.Int("m_iPriceItemCount")));
    reply.AddRangeRewardList(turn.GrantPack(exchange.Int("m_iRewardId")));
    return reply.SetGachaId(exchange.id()).Build();
}

// ChangeNick and ExtendBuff are not listed, as they answer no request themselves and are called by
// BuyFunction.
RULES(DescribePieceShop, BuyPieceShopSlot, DescribeBlackShop, BuyProduct, DrawChest, BuyFunction, ExchangePowerBalls);

} // namespace

} // namespace orvex::server
