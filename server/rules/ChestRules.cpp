/*
 * Answers the requests that use up items or orbs: crafting, selling, opening chests, redeeming
 * hero tickets and combining orbs. The handlers look up the content row, check the request against
 * it, charge the player through the turn and then grant the result, which the reply reports. Craft
 * serves both crafting requests and OpenChest all three kinds of chest. Combining draws its
 * outcome from the turn's random source and replaces three orbs in the account with one.
 */
#include "protocol/item/Inventory.h"
#include "protocol/item/ItemUse.h"
#include "protocol/item/Orb.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

namespace orvex::server {

namespace {

using enum EResultCode;
using enum ERewardType;

/// Orbs that no hero wears; a chest of orbs waits until there is room.
constexpr int MostFreeOrbs = 100;
// The top grade: a successful upgrade roll on orbs of grade 6 still makes grade 6.
constexpr int MostOrbGrade = 6;
constexpr int OrbsPerCombine = 3;
// Slot 0 marks a special orb; normal orbs use slots 1 to `NormalOrbSlots`.
constexpr int SpecialOrbSlot = 0;
constexpr int NormalOrbSlots = 5;
constexpr int MillionthsInWhole = 1'000'000;

// Refuses an unknown id with RC_NOT_EXIST_ITEM, so callers can use the row without a check.
Row ItemRow(const Turn& turn, int id)
{
    return turn.tables["CONTENT_ITEM"].Get(id, RC_NOT_EXIST_ITEM);
}

/// What one craft took and made.
struct Crafted {
    int made = 0;
    // Stays empty, like `paid`, when nothing was crafted.
    S_ITEM used;
    S_PRICE paid;
};

/// Crafts `count` units of what a material turns into, each for the material's swap count and price.
Crafted Craft(Turn& turn, int materialId, int count)
{
    const Row material = ItemRow(turn, materialId);
    const Row craft = material.Record("m_craftData");
    Crafted crafted{.made = craft.Int("m_iSwapID")};
    const int perUnit = craft.Int("m_iSwapCount");
    // A material without a target item or a swap count cannot be crafted.
    Require(crafted.made > 0 && perUnit > 0, RC_NOT_EXIST_ITEM);
    // A negative count would turn into a negative charge below.
    Require(count >= 0, RC_INVALID_PACKET);
    if (count == 0)
        return crafted;

    // The material is charged in one go: 5 per unit and a count of 3 take 15.
    crafted.used = turn.ChargeItem(material.id(), perUnit * count);
    // The price list is charged once per unit and the amounts are added up, so three units at 100
    // report 300. The type reported is that of the last charge.
    for (int unit = 0; unit < count; ++unit) {
        const S_PRICE price = turn.ChargePriceList(craft.Int("m_iSwapPrice")).price();
        crafted.paid = MakePrice(EPriceType(price.PriceType()), crafted.paid.PriceCount() + price.PriceCount());
    }
    turn.Grant(RW_ITEM, crafted.made, count);
    return crafted;
}

P_ITEM_COMBINE_AT_ONCE_ACK CraftAtOnce(Turn& turn, const P_ITEM_COMBINE_AT_ONCE_REQ& request)
{
    const Crafted crafted = Craft(turn, request.ItemId(), request.Count());
    auto reply = Success<P_ITEM_COMBINE_AT_ONCE_ACK>().SetCombineItemId(crafted.made).SetCount(request.Count());
    // Craft charged nothing for a count of 0, so the reply leaves out the used item and the price.
    if (request.Count() == 0)
        return reply.Build();
    return reply.AddUseItemList(crafted.used).SetPrice(crafted.paid).Build();
}

/// One unit, of what the named material turns into, as the craft panel makes them.
P_ITEM_COMBINE_ACK CraftOne(Turn& turn, const P_ITEM_COMBINE_REQ& request)
{
    const Crafted crafted = Craft(turn, request.ItemId(), 1);
    return Success<P_ITEM_COMBINE_ACK>()
        .SetCombineItemId(crafted.made)
        .SetPrice(crafted.paid)
        .AddUseItemList(crafted.used)
        .Build();
}

/// Each unit brings the gold of the item's sell price list.
P_ITEM_SELL_ACK SellItem(Turn& turn, const P_ITEM_SELL_REQ& request)
{
    constexpr int MostSoldAtOnce = 999;
    const Row item = ItemRow(turn, request.ItemId());
    const int priceList = item.Int("m_iSellPrice");
    // An item whose price list is 0 cannot be sold.
    Require(priceList > 0, RC_NOT_EXIST_PRICE_INFO);
    // Both limits are checked before the charge, each with its own code: 0 is an invalid packet,
    // 1000 is too many.
    Require(request.ItemCount() >= 1, RC_INVALID_PACKET);
    Require(request.ItemCount() <= MostSoldAtOnce, RC_TOO_MUCH_ITEM_SELL_COUNT);
    turn.ChargeItem(item.id(), request.ItemCount());

    int gold = 0;
    for (const Row price : turn.tables["CONTENT_PRICELIST"].Get(priceList).Records("m_lstPriceData")) {
        // Only gold rows pay; rows of other price types are skipped. Gold rows of 100 and 20 bring
        // 360 for three items.
        if (price.String("m_ePriceType") == "GOLD")
            gold += price.Int("m_iAmount") * request.ItemCount();
    }
    turn.Grant(RW_GOLD, 0, gold);
    return Success<P_ITEM_SELL_ACK>().SetItemId(item.id()).SetItemCount(request.ItemCount()).SetGetGold(gold).Build();
}

/// Takes one chest of the given type and grants a draw of its reward pack.
List<S_REWARD> OpenChest(Turn& turn, int itemId, const std::string& type)
{
    const Row chest = ItemRow(turn, itemId);
    // Keeps each request to its own sort of chest. Without it an orb chest could be opened through
    // another request, past the limit on free orbs.
    Require(chest.String("m_eItemType") == type, RC_NOT_EXIST_ITEM);
    turn.ChargeItem(itemId, 1);
    return turn.GrantPack(chest.Int("m_iRewardId"));
}

P_ITEM_USE_TREASURE_CHEST_ACK OpenTreasureChest(Turn& turn, const P_ITEM_USE_TREASURE_CHEST_REQ& request)
{
    auto reply = Success<P_ITEM_USE_TREASURE_CHEST_ACK>().SetItemId(request.ItemId());
    for (const S_REWARD& reward : OpenChest(turn, request.ItemId(), "TREASURE"))
        reply.AddRewardList(reward);
    return reply.Build();
}

P_ITEM_USE_PIECE_CHEST_ACK OpenPieceChest(Turn& turn, const P_ITEM_USE_PIECE_CHEST_REQ& request)
{
    auto reply = Success<P_ITEM_USE_PIECE_CHEST_ACK>().SetItemId(request.ItemId());
    for (const S_REWARD& reward : OpenChest(turn, request.ItemId(), "PIECE_CHEST"))
        reply.AddRewardList(reward);
    return reply.Build();
}

/// Takes one hero invitation and gives its number of pieces of the hero the player chose.
P_ITEM_USE_KESTREL_SELECT_TICKET_ACK UseHeroTicket(Turn& turn, const P_ITEM_USE_KESTREL_SELECT_TICKET_REQ& request)
{
    const Row ticket = ItemRow(turn, request.ItemId());
    // The field that Craft reads as the cost of a unit is here the number of pieces that the
    // ticket gives.
    const int pieces = ticket.Record("m_craftData").Int("m_iSwapCount");
    Require(ticket.String("m_eItemType") == "KESTREL_SELECT_TICKET" && pieces > 0, RC_NOT_EXIST_ITEM);
    // The hero is looked up before the ticket is charged, so an unknown hero is refused first.
    const Row hero = turn.tables["CONTENT_KESTREL"].Get(request.KestrelId(), RC_NOT_EXIST_KESTREL);
    turn.ChargeItem(ticket.id(), 1);
    auto reply = Success<P_ITEM_USE_KESTREL_SELECT_TICKET_ACK>().SetItemId(ticket.id()).SetKestrelId(hero.id());
    for (const S_REWARD& reward : turn.Grant(RW_ITEM, hero.Int("m_iKestrelPieceID"), pieces))
        reply.AddRewardList(reward);
    return reply.Build();
}

// Counts by walking all orbs of the account; a wearer of 0 means that no hero wears the orb.
int FreeOrbCount(const Account& account)
{
    int count = 0;
    for (const auto& [serial, orb] : account.orbs)
        count += orb.wearer == 0 ? 1 : 0;
    return count;
}

P_ITEM_USE_ORB_CHEST_ACK OpenOrbChest(Turn& turn, const P_ITEM_USE_ORB_CHEST_REQ& request)
{
    // Looks at the count before the chest is opened: 99 free orbs pass, 100 are refused.
    Require(FreeOrbCount(turn.account) < MostFreeOrbs, RC_CAN_NOT_UPGRADE_ORB);
    auto reply = Success<P_ITEM_USE_ORB_CHEST_ACK>().SetItemId(request.ItemId());
    for (const S_REWARD& reward : OpenChest(turn, request.ItemId(), "ORB_CHEST"))
        reply.AddRewardList(reward);
    return reply.Build();
}

/// The free orb of a serial, refused when it is not the player's or a hero wears it.
Row FreeOrb(const Turn& turn, int64_t serial)
{
    // The request's serial has 64 bits and the account's keys are ints, so the range is checked
    // before the cast. Otherwise 4294967297 would be cut down to 1 and name another orb.
    Require(serial > 0 && serial <= INT32_MAX && turn.account.orbs.ContainsKey(int(serial)), RC_NOT_OWN_ORB);
    const OwnedOrb& orb = turn.account.orbs.Get(int(serial));
    Require(orb.wearer == 0, RC_EQUIPED_ORB);
    return turn.tables["ORB_LIST"].Get(orb.id, RC_NOT_EXIST_ORB);
}

bool Chance(Turn& turn, int millionths)
{
    // The upper bound is exclusive, so the draw runs from 0 to 999,999: a chance of 0 never
    // succeeds, 1,000,000 always does, and 250,000 does one time in four.
    return turn.random.Range(0, MillionthsInWhole) < millionths;
}

/// Three free orbs of one grade and one sort make one new orb, perhaps a grade higher, perhaps a special one; the
/// chances and the price are the grade's row of the combine table.
P_ORB_ITEM_UPGRADE_ACK CombineOrbs(Turn& turn, const P_ORB_ITEM_UPGRADE_REQ& request)
{
    const int64_t serials[OrbsPerCombine] = {request.OrbSerialNo1(), request.OrbSerialNo2(), request.OrbSerialNo3()};
    // The same orb must not count twice, and the checks on each orb below would not notice it.
    Require(serials[0] != serials[1] && serials[0] != serials[2] && serials[1] != serials[2],
            RC_INVALIED_ORB_UPGRADE_COMBINATION);
    List<Row> orbs;
    for (const int64_t serial : serials)
        orbs.Add(FreeOrb(turn, serial));
    const int grade = orbs[0].Int("m_iGrade");
    const bool special = orbs[0].Int("m_iSlotNo") == SpecialOrbSlot;
    // Grade and sort are compared with those of the first orb. Kinds may differ, and so may the
    // slots of normal orbs.
    for (const Row& orb : orbs) {
        Require(orb.Int("m_iGrade") == grade && (orb.Int("m_iSlotNo") == SpecialOrbSlot) == special,
                RC_INVALIED_ORB_UPGRADE_COMBINATION);
    }
    Row odds;
    for (const Row row : turn.tables["ORB_PROB"].rows()) {
        // An empty row tests false, so the first matching row is kept.
        if (!odds && row.Int("m_iGrade") == grade && row.Bool("m_isSpecialOrb") == special)
            odds = row;
    }
    Require(bool(odds), RC_NOT_EXIST_ORB_UPGRADE_INFO);
    const S_PRICE price = turn.ChargePriceList(odds.Int("m_iPriceID")).price();

    // Each orb is equally likely to pass on its kind, so a kind that two of the three share has
    // two chances in three. The order of this draw and the next ones matters: changing it changes
    // what a given seed produces.
    const std::string kind = orbs[turn.random.Range(0, OrbsPerCombine)].String("m_eKind");
    const int newGrade = std::min(grade + (Chance(turn, odds.Int("m_iProbUpgrade")) ? 1 : 0), MostOrbGrade);
    // Special orbs always stay special, and no draw is spent on them here.
    const bool becomesSpecial = special || Chance(turn, odds.Int("m_iProbSpecialUpgrade"));
    const int slot = becomesSpecial ? SpecialOrbSlot : turn.random.Range(1, NormalOrbSlots + 1);
    int made = 0;
    for (const Row row : turn.tables["ORB_LIST"].rows()) {
        if (!made && row.String("m_eKind") == kind && row.Int("m_iSlotNo") == slot && row.Int("m_iGrade") == newGrade)
            made = row.id();
    }
    // Refuses an outcome for which the table has no orb, before the three orbs are removed.
    Require(made > 0, RC_CAN_NOT_UPGRADE_ORB);

    for (const int64_t serial : serials)
        turn.account.orbs.Remove(int(serial));
    // The new orb's serial is known only from the reward that Grant returns; with it the stored
    // orb is fetched for the reply.
    const int serial = int(turn.Grant(RW_ORB, made, 1)[0].SerialNo());
    return Success<P_ORB_ITEM_UPGRADE_ACK>()
        .SetOrbSerialNo1(serials[0])
        .SetOrbSerialNo2(serials[1])
        .SetOrbSerialNo3(serials[2])
        .SetUpgradeOrb(ToWire(turn.tables, serial, turn.account.orbs.Get(serial)))
        .SetPrice(price)
        .Build();
}

RULES(CraftAtOnce, CraftOne, SellItem, OpenTreasureChest, OpenPieceChest, OpenOrbChest, UseHeroTicket, CombineOrbs);

} // namespace

} // namespace orvex::server
