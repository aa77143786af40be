/*
 * Checks the item rules by sending requests to the server and comparing both the reply and the
 * stored account: crafting, selling, opening chests, turning an invitation into hero pieces and
 * combining orbs. A test first sets exact holdings with Edit, then lists the requests that must be
 * refused, then sends one that must be granted. The helpers build whole messages, so the same
 * request can stand in a refusal table or be granted. Replies are checked against the account
 * because the two could differ.
 */
#include "protocol/item/Inventory.h"
#include "protocol/item/ItemUse.h"
#include "protocol/item/Orb.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

constexpr int Alloy1 = 500010001;
constexpr int Alloy2 = 500010002;
constexpr int TreasureChest = 2001;
constexpr int PieceChest = 2002;
constexpr int OrbChest = 2011;

class ChestRules : public RulesFixture {
protected:
    static WireMessage Craft(int material, int count)
    {
        return Whole(New<P_ITEM_COMBINE_AT_ONCE_REQ>().SetItemId(material).SetCount(count));
    }
    static WireMessage Sell(int item, int count)
    {
        return Whole(New<P_ITEM_SELL_REQ>().SetItemId(item).SetItemCount(count));
    }
    // The arguments are serial numbers of owned orbs, not table ids.
    static WireMessage Combine(int64_t a, int64_t b, int64_t c)
    {
        return Whole(New<P_ORB_ITEM_UPGRADE_REQ>().SetOrbSerialNo1(a).SetOrbSerialNo2(b).SetOrbSerialNo3(c));
    }

    /// Free orbs of these table ids, numbered from 1 in order, and nothing else.
    void GiveOrbs(const std::vector<int>& ids)
    {
        // The old orbs are cleared first so that serials 1, 2, 3 and so on match the order of the
        // list. The last serial is stored too, which keeps the account's counter in step with the
        // orbs put in by hand. The gold is ample, so a price gets in the way only where a test
        // takes the gold away.
        Edit([&](Turn& turn) {
            turn.account.orbs.Clear();
            int serial = 0;
            for (const int id : ids)
                turn.account.orbs.Set(++serial, {id});
            turn.account.lastOrbSerial = serial;
            turn.account.gold = 1'000'000;
        });
    }
};

TEST_F(ChestRules, CraftingTakesEachUnitsMaterialAndPriceAndGivesWhatTheMaterialTurnsInto)
{
    // Three units take 3 x 3 = 9 of the 10 alloys and 3 x 100 = 300 of the 1000 gold, which leaves
    // 1 alloy and 700 gold. The product is removed beforehand so that its final count is what was
    // crafted.
    Edit([](Turn& turn) {
        turn.account.items.Set(Alloy1, 10);
        turn.account.items.Remove(Alloy2);
        turn.account.gold = 1'000;
    });
    const auto crafted = Granted<P_ITEM_COMBINE_AT_ONCE_ACK>(Craft(Alloy1, 3));
    // Three of a grade make one of the next, for 100 gold each.
    EXPECT_EQ(crafted.CombineItemId(), Alloy2);
    EXPECT_EQ(crafted.Count(), 3);
    EXPECT_EQ(crafted.GetUseItemList(0).Count(), 9);
    EXPECT_EQ(crafted.Price().PriceCount(), 300);
    const Account account = client.account();
    EXPECT_EQ(account.items.Get(Alloy1), 1);
    EXPECT_EQ(account.items.Get(Alloy2), 3);
    EXPECT_EQ(account.gold, 700);

    // A count of zero is granted and does nothing, unlike a negative count, which is refused as an
    // invalid packet.
    const auto nothing = Granted<P_ITEM_COMBINE_AT_ONCE_ACK>(Craft(Alloy1, 0));
    EXPECT_EQ(nothing.Count(), 0);
    EXPECT_EQ(client.account().items.Get(Alloy1), 1) << "asking for none takes nothing";
}

TEST_F(ChestRules, ASingleCraftMakesOneUnitAsTheCraftAtOnceDoes)
{
    // These holdings cover one unit and leave 1 alloy and 50 gold. The second request then lacks
    // both material and gold, and the answer names the material.
    Edit([](Turn& turn) {
        turn.account.items.Set(Alloy1, 4);
        turn.account.items.Remove(Alloy2);
        turn.account.gold = 150;
    });
    const auto crafted = Granted<P_ITEM_COMBINE_ACK>(New<P_ITEM_COMBINE_REQ>().SetItemId(Alloy1));
    EXPECT_EQ(crafted.CombineItemId(), Alloy2);
    EXPECT_EQ(crafted.GetUseItemList(0).Count(), 3);
    EXPECT_EQ(crafted.Price().PriceCount(), 100);
    EXPECT_EQ(client.account().items.Get(Alloy1), 1);
    EXPECT_EQ(client.account().items.Get(Alloy2), 1);
    EXPECT_EQ(client.account().gold, 50);
    EXPECT_EQ(ResultOf(New<P_ITEM_COMBINE_REQ>().SetItemId(Alloy1)), RC_NOT_ENOUGH_ITEM);
}

TEST_F(ChestRules, CraftingAndSellingRefuseWhatTheAccountCannotCover)
{
    Edit([](Turn& turn) {
        turn.account.items.Set(Alloy1, 10);
        turn.account.items.Set(1001, 5);
        turn.account.gold = 1'000;
    });
    // Each row is a name, a request, the expected result and, where needed, a change to the
    // account. Four units would need 12 alloys and 10 are held; three units cost 300 gold and 250
    // is left. Item 1001 is held, so its refusal comes from the missing price. The limit of 999 is
    // reported although 1000 units are not held either.
    ExpectRefusals({
        {"too few materials", Craft(Alloy1, 4), RC_NOT_ENOUGH_ITEM},
        {"too little gold", Craft(Alloy1, 3), RC_NOT_ENOUGH_GOLD, [](Account& a) { a.gold = 250; }},
        {"an item that turns into nothing", Craft(500010006, 1), RC_NOT_EXIST_ITEM},
        {"an unknown item", Craft(42, 1), RC_NOT_EXIST_ITEM},
        {"a negative count", Craft(Alloy1, -1), RC_INVALID_PACKET},
        {"selling more than is held", Sell(Alloy1, 11), RC_NOT_ENOUGH_ITEM},
        {"selling what has no price", Sell(1001, 1), RC_NOT_EXIST_PRICE_INFO},
        {"selling none", Sell(Alloy1, 0), RC_INVALID_PACKET},
        {"selling over 999 at once", Sell(Alloy1, 1'000), RC_TOO_MUCH_ITEM_SELL_COUNT},
    });
}

TEST_F(ChestRules, SellingPaysTheSellPriceOfEachUnit)
{
    Edit([](Turn& turn) {
        turn.account.items.Set(Alloy2, 4);
        // Starting from no gold makes the balance after the sale equal to the amount paid, here 3
        // x 200 = 600.
        turn.account.gold = 0;
    });
    const auto sold = Granted<P_ITEM_SELL_ACK>(Sell(Alloy2, 3));
    EXPECT_EQ(sold.ItemCount(), 3);
    EXPECT_EQ(client.account().items.Get(Alloy2), 1);
    EXPECT_EQ(client.account().gold, sold.GetGold());
    EXPECT_EQ(sold.GetGold(), 3 * 200) << "50 x 2 x 2 gold a unit";
}

TEST_F(ChestRules, AChestIsTakenAndItsPackGrantedAndOnlyAsTheKindItIs)
{
    Edit([](Turn& turn) {
        turn.account.items.Set(TreasureChest, 1);
        turn.account.items.Set(PieceChest, 1);
        turn.account.items.Set(OrbChest, 1);
    });
    // A row's change to the account does not outlast the row: the treasure chest removed here and
    // the filled orb bag would otherwise make the grants below fail.
    ExpectRefusals({
        {"a treasure chest opened as an orb chest", Whole(New<P_ITEM_USE_ORB_CHEST_REQ>().SetItemId(TreasureChest)),
         RC_NOT_EXIST_ITEM},
        {"a chest not held", Whole(New<P_ITEM_USE_TREASURE_CHEST_REQ>().SetItemId(TreasureChest)), RC_NOT_ENOUGH_ITEM,
         [](Account& a) { a.items.Remove(TreasureChest); }},
        {"an orb chest with a full bag", Whole(New<P_ITEM_USE_ORB_CHEST_REQ>().SetItemId(OrbChest)),
         RC_CAN_NOT_UPGRADE_ORB,
         [](Account& a) {
             // A hundred orbs fill the bag, and the chest is then refused before anything is taken
             // from it.
             for (int serial = 1; serial <= 100; ++serial)
                 a.orbs.Set(serial, {600101});
         }},
    });
    const auto treasure =
        Granted<P_ITEM_USE_TREASURE_CHEST_ACK>(New<P_ITEM_USE_TREASURE_CHEST_REQ>().SetItemId(TreasureChest));
    EXPECT_EQ(treasure.ItemId(), TreasureChest);
    EXPECT_GE(treasure.RewardListCount(), 1);
    const auto pieces = Granted<P_ITEM_USE_PIECE_CHEST_ACK>(New<P_ITEM_USE_PIECE_CHEST_REQ>().SetItemId(PieceChest));
    EXPECT_EQ(pieces.RewardListCount(), 1);
    // The account may own orbs already, so the test compares the count before and after instead of
    // expecting a fixed number.
    const int orbsBefore = client.account().orbs.Count();
    const auto orbs = Granted<P_ITEM_USE_ORB_CHEST_ACK>(New<P_ITEM_USE_ORB_CHEST_REQ>().SetItemId(OrbChest));
    ASSERT_EQ(orbs.RewardListCount(), 1);
    EXPECT_GT(orbs.GetRewardList(0).SerialNo(), 0) << "an orb comes with its serial number";
    const Account account = client.account();
    EXPECT_EQ(account.orbs.Count(), orbsBefore + 1);
    for (const int chest : {TreasureChest, PieceChest, OrbChest})
        EXPECT_EQ(account.items.Get(chest), 0) << chest;
}

TEST_F(ChestRules, AHeroInvitationTurnsIntoItsPiecesOfTheChosenHero)
{
    static constexpr int Invitation = 2100;
    // Hero and piece ids are read from the table, so the test holds for whichever hero stands last
    // in it.
    const Row hero = local.tables()["CONTENT_KESTREL"].rows().Last();
    const int piece = hero.Int("m_iKestrelPieceID");
    const auto use = [](int item, int kestrel) {
        return Whole(New<P_ITEM_USE_KESTREL_SELECT_TICKET_REQ>().SetItemId(item).SetKestrelId(kestrel));
    };
    // The piece chest is held so that its refusal is about the kind of item and not about a
    // missing one. The pieces start at none, which makes the final count of 20 the amount granted.
    Edit([&](Turn& turn) {
        turn.account.items.Set(Invitation, 1);
        turn.account.items.Set(PieceChest, 1);
        turn.account.items.Remove(piece);
    });
    ExpectRefusals({
        {"another item", use(PieceChest, hero.id()), RC_NOT_EXIST_ITEM},
        {"a hero that does not exist", use(Invitation, 42), RC_NOT_EXIST_KESTREL},
        {"an invitation not held", use(Invitation, hero.id()), RC_NOT_ENOUGH_ITEM,
         [](Account& a) { a.items.Remove(Invitation); }},
    });
    const auto used = Granted<P_ITEM_USE_KESTREL_SELECT_TICKET_ACK>(
        New<P_ITEM_USE_KESTREL_SELECT_TICKET_REQ>().SetItemId(Invitation).SetKestrelId(hero.id()));
    EXPECT_EQ(used.ItemId(), Invitation);
    EXPECT_EQ(used.KestrelId(), hero.id());
    ASSERT_EQ(used.RewardListCount(), 1);
    EXPECT_EQ(used.GetRewardList(0).RewardId(), piece);
    EXPECT_EQ(used.GetRewardList(0).RewardCount(), 20) << "the invitation's number of pieces";
    const Account account = client.account();
    EXPECT_EQ(account.items.Get(Invitation), 0);
    EXPECT_EQ(account.items.Get(piece), 20);
}

TEST_F(ChestRules, ThreeFreeOrbsOfOneGradeAndSortBecomeOneOrbOfThatGradeOrTheNext)
{
    // Grade 2 orbs: three normal ones of two kinds, a special one, one of grade 3.
    GiveOrbs({600102, 600202, 603302, 600002, 600103, 600102});
    // Orb 6 has the same id as orb 1 and would combine with 1 and 2 if it were free, so wearing it
    // is the one thing that refuses it.
    Edit([](Turn& turn) { turn.account.orbs[6].wearer = turn.account.leader; });
    // The numbers are serials from the list above: 4 is the special orb 600002, 5 is the grade 3
    // orb 600103, and 99 was never given out.
    ExpectRefusals({
        {"an orb twice", Combine(1, 1, 2), RC_INVALIED_ORB_UPGRADE_COMBINATION},
        {"a special orb among normal ones", Combine(1, 2, 4), RC_INVALIED_ORB_UPGRADE_COMBINATION},
        {"another grade", Combine(1, 2, 5), RC_INVALIED_ORB_UPGRADE_COMBINATION},
        {"a worn orb", Combine(1, 2, 6), RC_EQUIPED_ORB},
        {"an orb not owned", Combine(1, 2, 99), RC_NOT_OWN_ORB},
        {"without the price", Combine(1, 2, 3), RC_NOT_ENOUGH_GOLD, [](Account& a) { a.gold = 0; }},
    });
    const auto combined = Granted<P_ORB_ITEM_UPGRADE_ACK>(Combine(1, 2, 3));
    const Account account = client.account();
    for (const int gone : {1, 2, 3})
        EXPECT_FALSE(account.orbs.ContainsKey(gone)) << gone;
    const int64_t serial = combined.UpgradeOrb().SerialNo();
    ASSERT_TRUE(account.orbs.ContainsKey(int(serial)));
    // The last two digits of an orb's id are its grade, so 600102 % 100 = 2. Either grade is
    // accepted because the outcome varies.
    const int grade = account.orbs.Get(int(serial)).id % 100;
    EXPECT_TRUE(grade == 2 || grade == 3) << grade;
    // The combine price of grade 2: 1000 x 2 x 2 gold.
    EXPECT_EQ(combined.Price().PriceCount(), 4'000);
    EXPECT_EQ(account.gold, 1'000'000 - 4'000);
}

} // namespace
} // namespace orvex::server
