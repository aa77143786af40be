#include "protocol/shop/BlackShop.h"
#include "protocol/shop/PieceShop.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

namespace orvex::server {

namespace {

P_PIECE_SHOP_INFO_ACK DescribePieceShop(Turn& turn, const P_PIECE_SHOP_INFO_REQ&)
{
    PieceShop& shop = turn.account.pieceShop;
    const List<Row>& offers = turn.tables["CONTENT_PIECE_CHEST"].rows();
    if (shop.group == 0 && !offers.IsEmpty())
        shop.group = offers[turn.random.Range(0, offers.Count())].Int("m_iGroupId");

    auto reply = Success<P_PIECE_SHOP_INFO_ACK>();
    SetSeries(reply, "Slot{0}Count", shop.boughtToday);
    return reply.SetGroup(shop.group).SetInitTime(turn.now).Build();
}

P_SHOP_BLACK_INFO_ACK DescribeBlackShop(Turn& turn, const P_SHOP_BLACK_INFO_REQ&)
{
    const BlackShop& shop = turn.account.blackShop;
    return Success<P_SHOP_BLACK_INFO_ACK>()
        .SetEndTime(shop.endTime)
        .SetBuyState(shop.sold)
        .SetSlot(ToWire(shop))
        .Build();
}

RULES(DescribePieceShop, DescribeBlackShop);

} // namespace

} // namespace orvex::server
