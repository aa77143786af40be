#include "protocol/store/Purchase.h"
#include "server/game/Rules.h"

namespace orvex::server {

namespace {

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

RULES(ListPurchases, ListChangedProducts);

} // namespace

} // namespace orvex::server
