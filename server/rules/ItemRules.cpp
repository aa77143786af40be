/*
 * Answers the two inventory lists, items and orbs. Each handler walks its own map in the account
 * and turns every entry into a wire record without changing the account; an orb's record also
 * needs the tables and its serial.
 */
#include "protocol/item/Inventory.h"
#include "protocol/item/Orb.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

namespace orvex::server {

namespace {

P_ITEM_LIST_ACK ListItems(Turn& turn, const P_ITEM_LIST_REQ&)
{
    auto reply = Success<P_ITEM_LIST_ACK>();
    for (const auto& [id, count] : turn.account.items)
        reply.AddItemList(MakeItem(id, count));
    return reply.Build();
}

P_ORB_ITEM_LIST_ACK ListOrbs(Turn& turn, const P_ORB_ITEM_LIST_REQ&)
{
    auto reply = Success<P_ORB_ITEM_LIST_ACK>();
    for (const auto& [serial, orb] : turn.account.orbs)
        reply.AddOrbList(ToWire(turn.tables, serial, orb));
    return reply.Build();
}

RULES(ListItems, ListOrbs);

} // namespace

} // namespace orvex::server
