#include "protocol/store/Purchase.h"
#include "server/game/Rules.h"
#include "server/web/Platform.h"

namespace orvex::server {

namespace {

using enum EResultCode;
using enum ERewardType;

P_BM_SHOP_BUY_LIST_ACK ListPurchases(Turn& turn, const P_BM_SHOP_BUY_LIST_REQ&)
{
    const Pass& pass = turn.account.pass;
    auto reply = Success<P_BM_SHOP_BUY_LIST_ACK>();
    reply.SetIsPaid(pass.isPaid).SetPassTierPoint(pass.points);
    reply.SetFreePassRecvTierLv(pass.freeTierClaimed).SetPaidPassRecvTierLv(pass.paidTierClaimed);
    if (turn.account.guideEndTime != 0)
        reply.SetGuideQuestEndTime(turn.account.guideEndTime);
    for (const auto& [id, purchase] : turn.account.purchases) {
        reply.AddBuyList(P_BM_SHOP_BUY_LIST_ACK::Types::S_BUY_INFO::CreateBuilder()
                             .SetId(id)
                             .SetBuyTime(purchase.time)
                             .SetBuyCount(purchase.count)
                             .SetMonthProductEndTime(purchase.endTime)
                             .SetRecvParam(purchase.lastClaim)
                             .SetIsRecvGemBonus(purchase.hadBonus));
    }
    return reply.Build();
}

/// Every product is sold on the terms of its row.
P_BM_SHOP_CHANGED_LIST_ACK ListChangedProducts(Turn&, const P_BM_SHOP_CHANGED_LIST_REQ&)
{
    return {};
}

bool IsMonthly(Row product)
{
    return product.String("m_ePackageKind").ends_with("MONTH");
}

/// As many days as the client's totals count: the shop promises twenty payments, or fourteen of power tokens.
int PaidDaysOf(Row product)
{
    constexpr int MonthPackDays = 20;
    constexpr int PowerTokenMonthPackDays = 14;
    return product.String("m_ePackageKind") == "POWER_TOKEN_MONTH" ? PowerTokenMonthPackDays : MonthPackDays;
}

void RequireOnSale(const Turn& turn, Row product)
{
    Require(product.Int("m_iConStartLv") <= turn.level() && turn.level() <= product.Int("m_iConEndLv"),
            RC_CANNOT_BUY_LEVEL_LIMIT);
    Require(product.Time("m_ConStartTime") <= turn.now && turn.now < product.Time("m_ConEndTime"),
            RC_CANNOT_BUY_TIME_LIMIT);
    const int limit = product.Int("m_iConBuyCount");
    Require(limit < 1 || turn.account.purchases.Get(product.id()).count < limit, RC_CANNOT_BUY_COUNT_LIMIT);
}

P_BM_SHOP_BUY_CHECK_ACK CheckPurchase(Turn& turn, const P_BM_SHOP_BUY_CHECK_REQ& request)
{
    RequireOnSale(turn, turn.tables["Shop_BM"].Get(request.Id(), RC_NOT_EXIST_BM_SHOP_PRODUCT));
    return Success<P_BM_SHOP_BUY_CHECK_ACK>().SetId(request.Id()).Build();
}

using PurchaseReply = decltype(P_BM_SHOP_BUY_ACK::CreateBuilder());

/// The premium track, or whole tiers.
void DeliverPass(Turn& turn, Row product, PurchaseReply& reply)
{
    Pass& pass = turn.account.pass;
    const int tiers = product.Int("m_iTierAddValue");
    if (tiers < 1) {
        pass.isPaid = true;
        return;
    }
    const auto isAhead = [&](Row tier) { return tier.Int("m_iTierPointTotal") > pass.points; };
    const List<Row> ahead = turn.tables["Reward_pass"].rows().FindAll(isAhead);
    Require(!ahead.IsEmpty(), RC_CANNOT_BUY_COUNT_LIMIT);
    pass.points = ahead[std::min(tiers, ahead.Count()) - 1].Int("m_iTierPointTotal");
    reply.SetGainTierPoint(pass.points);
}

/// A hero that the hero shop sells to its owner comes as its pieces and as many again, as the purchase's question
/// says ("20 + 20").
List<S_REWARD> GrantOwnedHeroAsPieces(Turn& turn, int heroId)
{
    const Row hero = turn.tables["CONTENT_KESTREL"].Get(heroId, RC_NOT_EXIST_KESTREL);
    return turn.Grant(RW_ITEM, hero.Int("m_iKestrelPieceID"), 2 * hero.Int("m_iKestrelPiece"));
}

void DeliverGoods(Turn& turn, Row product, Purchase& purchase, PurchaseReply& reply)
{
    const std::string kind = product.String("m_eShopKind");
    const bool isDoubled = kind == "CRYSTAL" && !std::exchange(purchase.hadBonus, true);
    const int crystals = product.Int("m_iGemAmount") * (isDoubled ? 2 : 1);
    reply.SetBuyGem(crystals).SetBuyGold(product.Int("m_iGoldAmount")).SetBuyStamina(product.Int("m_iStaminaAmount"));
    turn.Grant(RW_GEM, 0, reply.BuyGem());
    turn.Grant(RW_GOLD, 0, reply.BuyGold());
    turn.Grant(RW_STAMINA, 0, reply.BuyStamina());

    const bool isHeroShop = kind.starts_with("KESTREL_SHOP");
    for (const Row item : product.Records("m_lstItems")) {
        const int id = item.Int("m_iId");
        if (id <= 0)
            continue;
        if (isHeroShop && turn.account.heroes.ContainsKey(id))
            reply.AddRangeBuyItemList(GrantOwnedHeroAsPieces(turn, id));
        else
            reply.AddRangeBuyItemList(turn.Grant(isHeroShop ? RW_KESTREL : RW_ITEM, id, item.Int("m_iCount")));
    }
}

/// Five prizes, of which nothing is granted yet: the purchase includes the first pick.
void OfferPieceDraw(Turn& turn, Row product, PurchaseReply& reply)
{
    PieceDraw draw;
    for (const S_REWARD& prize : turn.DrawPack(product.Int("m_iRewardId"))) {
        draw.items.Add(prize.RewardId());
        draw.counts.Add(prize.RewardCount());
        draw.taken.Add(0);
        reply.AddBuyItemList(prize);
    }
    Require(!draw.items.IsEmpty(), RC_WRONG_TABLE_INFO);
    turn.account.pieceDraws.Set(product.id(), draw);
}

/// The first pick comes with the purchase; the n-th after it costs entry n of the product's price list.
P_BM_SHOP_GACHA_SELECT_ACK PickPieceDraw(Turn& turn, const P_BM_SHOP_GACHA_SELECT_REQ& request)
{
    Require(turn.account.pieceDraws.ContainsKey(request.ProductId()), RC_NOT_EXIST_BM_SHOP_PRODUCT);
    PieceDraw& draw = turn.account.pieceDraws[request.ProductId()];
    const int order = request.Order();
    Require(order >= 0 && order < draw.items.Count() && draw.items[order] == request.RewardId(), RC_INVALID_PACKET);
    Require(!draw.taken[order], RC_ALREADY_SELECTED_GACHA);
    int picked = 0;
    for (const int taken : draw.taken)
        picked += taken;
    auto reply = Success<P_BM_SHOP_GACHA_SELECT_ACK>();
    if (picked > 0) {
        const Row product = turn.tables["Shop_BM"].Get(request.ProductId(), RC_NOT_EXIST_BM_SHOP_PRODUCT);
        reply.SetPrice(turn.ChargePriceList(product.Int("m_iPriceValue"), picked).price());
    }
    draw.taken[order] = 1;
    turn.Grant(RW_ITEM, draw.items[order], draw.counts[order]);
    return reply.SetOrder(order)
        .SetProductId(request.ProductId())
        .SetRewardId(draw.items[order])
        .SetCount(draw.counts[order])
        .Build();
}

/// The draw of a product that is kept with none of its prizes taken, as one left by a quit while its balls stood.
const PieceDraw* UnpickedDraw(const Turn& turn, Row product)
{
    if (product.String("m_eShopKind") != "KESTREL_PIECE_GACHA" || !turn.account.pieceDraws.ContainsKey(product.id()))
        return nullptr;
    const PieceDraw& draw = turn.account.pieceDraws[product.id()];
    return draw.taken.Exists([](int taken) { return taken != 0; }) ? nullptr : &draw;
}

/// A piece draw with a free pull gives one each sale: to an account that has not drawn it since the sale began.
bool IsFreeDraw(const Turn& turn, Row product)
{
    if (product.String("m_eShopKind") != "KESTREL_PIECE_GACHA" || !product.Bool("m_bFreeGachaAvailable"))
        return false;
    const Purchase bought = turn.account.purchases.Get(product.id());
    return bought.count == 0 || bought.time < product.Time("m_ConStartTime");
}

/// Also restores a purchase: the lobby hands in every receipt that the store still holds.
P_BM_SHOP_BUY_ACK DeliverPurchase(Turn& turn, const P_BM_SHOP_BUY_REQ& request)
{
    const Row product = turn.tables["Shop_BM"].Get(request.Id(), RC_NOT_EXIST_BM_SHOP_PRODUCT);
    PurchaseReply reply = Success<P_BM_SHOP_BUY_ACK>();
    // What has been paid for in money is delivered, even if the sale has ended since.
    if (product.String("m_ePriceType") == "REAL_MONEY") {
        Require(turn.platform.Consume(turn.account.number, product.id(), request.StampToken()),
                RC_PLINTH_PURCHASE_FAIL);
    } else {
        RequireOnSale(turn, product);
        // A draw paid for and left before its first pick is offered again for nothing, where a new one was charged
        // and the pick that the first had paid for was lost.
        if (const PieceDraw* kept = UnpickedDraw(turn, product)) {
            for (int i = 0; i < kept->items.Count(); ++i)
                reply.AddBuyItemList(MakeReward(RW_ITEM, kept->items[i], kept->counts[i]));
            const Purchase& bought = turn.account.purchases.Get(product.id());
            reply.SetId(product.id()).SetBuyTime(turn.now).SetBuyCount(bought.count);
            return reply.SetStampToken(request.StampToken()).SetMonthProductEndTime(bought.endTime).Build();
        }
        // The client offers the free pull as free; taking its price would charge for what it calls free.
        if (!IsFreeDraw(turn, product))
            reply.SetPrice(turn.ChargePriceList(product.Int("m_iPriceValue")).price());
    }

    Purchase& purchase = turn.account.purchases.GetOrAdd(product.id());
    purchase.time = turn.now;
    ++purchase.count;
    // A package pays once a day from the day it is bought, so it ends at a midnight: ended at the hour of purchase,
    // one bought in the evening paid a day more than it promises.
    if (IsMonthly(product))
        purchase.endTime = std::max(purchase.endTime, StartOfDay(turn.now)) + PaidDaysOf(product) * SecondsPerDay;
    if (product.String("m_eShopKind") == "KESTREL_PIECE_GACHA")
        OfferPieceDraw(turn, product, reply);
    else if (product.String("m_eShopKind") == "POWER_PASS")
        DeliverPass(turn, product, reply);
    else
        DeliverGoods(turn, product, purchase, reply);

    reply.SetId(product.id()).SetBuyTime(turn.now).SetBuyCount(purchase.count).SetStampToken(request.StampToken());
    return reply.SetMonthProductEndTime(purchase.endTime).Build();
}

RULES(ListPurchases, ListChangedProducts, CheckPurchase, DeliverPurchase, PickPieceDraw);

} // namespace

} // namespace orvex::server
