/*
 * Builds the requests for selling, combining and using items and for handling orbs, and passes
 * them to Request with its default duplicate mode. Stackable items are named by an int item id,
 * whereas orbs are named by a 64-bit serial number, so the two must not be mixed. Ownership and
 * amounts are not tested before sending.
 */
#include "net/OrvexRPGNetwork.h"
#include "protocol/item/Inventory.h"
#include "protocol/item/ItemUse.h"
#include "protocol/item/Orb.h"

namespace orvex {

void OrvexRPGNetwork::SEND_P_ITEM_SELL_REQ(int64_t guid, int itemId, int itemCount)
{
    // The count is not clamped: zero, a negative number or more than the user holds would go out
    // unchanged.
    Request(P_ITEM_SELL_REQ::CreateBuilder().SetGuid(guid).SetItemId(itemId).SetItemCount(itemCount));
}

void OrvexRPGNetwork::SEND_P_ITEM_COMBINE_REQ(int64_t guid, int itemId)
{
    Request(P_ITEM_COMBINE_REQ::CreateBuilder().SetGuid(guid).SetItemId(itemId));
}

void OrvexRPGNetwork::SEND_P_ITEM_USE_TREASURE_CHEST_REQ(int64_t guid, int itemId)
{
    Request(P_ITEM_USE_TREASURE_CHEST_REQ::CreateBuilder().SetGuid(guid).SetItemId(itemId));
}

void OrvexRPGNetwork::SEND_P_ITEM_USE_TITANFRAME_SUMMON_REQ(int64_t guid, int itemId)
{
    Request(P_ITEM_USE_TITANFRAME_SUMMON_REQ::CreateBuilder().SetGuid(guid).SetItemId(itemId));
}

void OrvexRPGNetwork::SEND_P_ITEM_USE_PIECE_CHEST_REQ(int64_t guid, int itemId)
{
    Request(P_ITEM_USE_PIECE_CHEST_REQ::CreateBuilder().SetGuid(guid).SetItemId(itemId));
}

void OrvexRPGNetwork::SEND_P_ITEM_USE_ORB_CHEST_REQ(int64_t guid, int itemId)
{
    Request(P_ITEM_USE_ORB_CHEST_REQ::CreateBuilder().SetGuid(guid).SetItemId(itemId));
}

void OrvexRPGNetwork::SEND_P_ITEM_USE_KESTREL_SELECT_TICKET_REQ(int64_t guid, int kestrelId, int itemId)
{
    // The hero comes before the item in the parameter list, and both are ints, so a swapped call
    // compiles without warning.
    Request(
        P_ITEM_USE_KESTREL_SELECT_TICKET_REQ::CreateBuilder().SetGuid(guid).SetKestrelId(kestrelId).SetItemId(itemId));
}

void OrvexRPGNetwork::SEND_P_ITEM_COMBINE_AT_ONCE_REQ(int64_t guid, int itemId, int count)
{
    // Unlike the plain combine request, this one states a count, so a single packet covers the
    // whole batch.
    Request(P_ITEM_COMBINE_AT_ONCE_REQ::CreateBuilder().SetGuid(guid).SetItemId(itemId).SetCount(count));
}

void OrvexRPGNetwork::SEND_P_ORB_ITEM_UPGRADE_REQ(int64_t guid, int64_t orbSerialNo1, int64_t orbSerialNo2,
                                                  int64_t orbSerialNo3)
{
    // The three serials are not compared with each other, so passing the same orb twice is not
    // caught here.
    Request(P_ORB_ITEM_UPGRADE_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetOrbSerialNo1(orbSerialNo1)
                .SetOrbSerialNo2(orbSerialNo2)
                .SetOrbSerialNo3(orbSerialNo3));
}

void OrvexRPGNetwork::SEND_P_ORB_ITEM_EQUIP_REQ(int64_t guid, int64_t orbSerialNo, int kestrelId, int slot,
                                                EOrbEquipType equipType)
{
    Request(P_ORB_ITEM_EQUIP_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetOrbSerialNo(orbSerialNo)
                .SetKestrelId(kestrelId)
                .SetSlot(slot)
                .SetEquipType(equipType));
}

void OrvexRPGNetwork::SEND_P_ORB_ITEM_UNEQUIP_REQ(int64_t guid, int64_t orbSerialNo, int kestrelId, int slot)
{
    // The equip type sent when equipping has no counterpart here; serial, hero and slot identify
    // the orb to remove.
    Request(P_ORB_ITEM_UNEQUIP_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetOrbSerialNo(orbSerialNo)
                .SetKestrelId(kestrelId)
                .SetSlot(slot));
}

} // namespace orvex
