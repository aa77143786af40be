/*
 * Exercises the server's shops through their requests: rotating shops whose goods come as a
 * numbered group that a refresh replaces, the piece shop, the black market and the exchange of
 * power balls. The usual path is to ask for a refresh, take the group from its reply and buy a
 * slot of that group, since a purchase naming another group is refused. Edit or Funds sets up the
 * account first, and the account is read back to see what was taken and given. The rotating shops
 * keep separate state there, so restocking one does not stock another.
 */
#include "protocol/guild/GuildShop.h"
#include "protocol/quest/Quest.h"
#include "protocol/research/PowerBoard.h"
#include "protocol/rift/Rift.h"
#include "protocol/shop/BlackShop.h"
#include "protocol/shop/ItemShop.h"
#include "protocol/shop/PieceShop.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;
using enum ERefreshType;

class SlotShopRules : public RulesFixture {
protected:
    static WireMessage Refresh(ERefreshType type) { return Whole(New<P_ITEM_SHOP_REFRESH_REQ>().SetRefreshType(type)); }
    static WireMessage Buy(int group, int slot)
    {
        return Whole(New<P_ITEM_SHOP_BUY_REQ>().SetGroup(group).SetBuySlot(slot));
    }

    // The free refresh has to be granted for this to yield a group, so it fits an account whose
    // goods are unset or have stood their time. Called twice in a row, the second call would be
    // refused.
    int Restocked()
    {
        return Granted<P_ITEM_SHOP_REFRESH_ACK>(New<P_ITEM_SHOP_REFRESH_REQ>().SetRefreshType(RT_FREE_REFRESH)).Group();
    }

    void Funds(int gold, int gems)
    {
        Edit([&](Turn& turn) { turn.account.gold = gold, turn.account.crystals = gems; });
    }
};

TEST_F(SlotShopRules, AFreeRefreshComesOnceTheGoodsHaveStoodTheirTimeAndAPaidOneRisesInPrice)
{
    const int first = Restocked();
    EXPECT_NE(first, 0);
    EXPECT_EQ(ResultOf(Refresh(RT_FREE_REFRESH)), RC_IS_NOT_REFRESH_TIME);

    Funds(0, 1000);
    const auto paid = [&] {
        return Granted<P_ITEM_SHOP_REFRESH_ACK>(New<P_ITEM_SHOP_REFRESH_REQ>().SetRefreshType(RT_PAID_REFRESH));
    };
    const auto once = paid();
    const auto twice = paid();
    // The price list's first two steps, and never the group that was on sale.
    EXPECT_EQ(once.Price().PriceCount(), 10);
    EXPECT_EQ(twice.Price().PriceCount(), 20);
    EXPECT_NE(once.Group(), first);
    EXPECT_NE(twice.Group(), once.Group());
    EXPECT_EQ(client.account().crystals, 1000 - 30);
    EXPECT_EQ(client.account().itemShop.paidRefreshes, 2);

    // A day is long enough for the free refresh to be granted again, and afterwards the count that
    // sets the paid price is back at 0.
    PassDays(1);
    Restocked();
    EXPECT_EQ(client.account().itemShop.paidRefreshes, 0);
}

/// What the client asks for a paid refresh (the step of the shop's paid refreshes so far) is what is taken.
TEST_F(SlotShopRules, APaidRefreshOfTheHonorAndRiftShopsChargesTheStepOfItsCount)
{
    Funds(0, 1000);
    Edit([](Turn& turn) {
        // The count of earlier paid refreshes picks the price: 2 lead to the third step, 30, and 6
        // lie past the end of the list, where 50 holds. Members not named in the braces, such as
        // what has been sold, take their defaults.
        turn.account.honorShop = {.group = 1, .refreshTime = turn.now, .paidRefreshes = 2};
        turn.account.riftShop = {.group = 1, .refreshTime = turn.now, .paidRefreshes = 6};
    });
    const auto honor =
        Granted<P_HONOR_SHOP_REFRESH_ACK>(New<P_HONOR_SHOP_REFRESH_REQ>().SetRefreshType(RT_PAID_REFRESH));
    EXPECT_EQ(honor.Price().PriceCount(), 30);
    EXPECT_EQ(client.account().crystals, 1000 - 30);
    EXPECT_EQ(client.account().honorShop.paidRefreshes, 3);
    // Past the list's last step the price stays at that step.
    const auto rift =
        Granted<P_DIM_RIFT_SHOP_REFRESH_ACK>(New<P_DIM_RIFT_SHOP_REFRESH_REQ>().SetRefreshType(RT_PAID_REFRESH));
    EXPECT_EQ(rift.Price().PriceCount(), 50);
    EXPECT_EQ(client.account().crystals, 1000 - 30 - 50);
}

TEST_F(SlotShopRules, ASlotIsBoughtOnceFromTheGroupOnSale)
{
    const int group = Restocked();
    Funds(100'000, 0);
    const int held = client.account().items.Get(1006);
    // Slot 1 of every group: ten of item 1006 for 3,000 gold.
    const auto bought = Granted<P_ITEM_SHOP_BUY_ACK>(New<P_ITEM_SHOP_BUY_REQ>().SetGroup(group).SetBuySlot(1));
    EXPECT_EQ(bought.BuySlot(), 1);
    EXPECT_EQ(bought.ItemId(), 1006);
    EXPECT_EQ(bought.ItemCount(), 10);
    EXPECT_EQ(client.account().gold, 100'000 - 3'000);
    EXPECT_EQ(client.account().items.Get(1006), held + 10);
    EXPECT_EQ(client.account().itemShop.sold, 1);

    // Slot 1 is sold by now, so the rows for the group and the gold use slot 2; with slot 1 they
    // could be refused as already bought. Slots count from 1, and 17 lies past the last.
    ExpectRefusals({
        {"the same slot again", Buy(group, 1), RC_ALREADY_BUY_ITEM},
        {"a group no longer on sale", Buy(group + 1, 2), RC_WRONG_GROUP_NUM},
        {"slot 0", Buy(group, 0), RC_CAN_NOT_BUY_ITEM},
        {"a slot past the group", Buy(group, 17), RC_CAN_NOT_BUY_ITEM},
        {"without the gold", Buy(group, 2), RC_NOT_ENOUGH_GOLD, [](Account& a) { a.gold = 0; }},
    });
}

/// Any of the shop's pages will do for the day's quest to buy something and for the guide's step of buying.
TEST_F(SlotShopRules, APurchaseCountsTowardsTheDaysShoppingQuestAndTheGuidesStepOfBuying)
{
    constexpr int ShoppingQuest = 720050001;
    constexpr int BuyingStep = 10;
    Edit([](Turn& turn) {
        turn.account.guideQuest = {.id = BuyingStep};
        turn.account.honor = 100'000;
    });
    // Asked before anything is bought, so that the success at the end can be put down to the
    // purchase.
    EXPECT_EQ(ResultOf(New<P_QUEST_REWARD_REQ>().SetQuestId(ShoppingQuest)), RC_NOT_ENOUGH_FINISH_COUNT_QUEST);
    const int group =
        Granted<P_HONOR_SHOP_REFRESH_ACK>(New<P_HONOR_SHOP_REFRESH_REQ>().SetRefreshType(RT_FREE_REFRESH)).Group();
    Granted<P_HONOR_SHOP_BUY_ACK>(New<P_HONOR_SHOP_BUY_REQ>().SetGroup(group).SetBuySlot(1));
    // The server sends this notice by itself after the purchase, so it is awaited and not asked
    // for.
    EXPECT_EQ(client.Await<P_GUIDE_QUEST_CHANGED_INFO>().Count(), 1);
    EXPECT_EQ(ResultOf(New<P_QUEST_REWARD_REQ>().SetQuestId(ShoppingQuest)), RC_SUCCESS);
}

TEST_F(SlotShopRules, TheGuildAndPiecePointShopsAreOpenOnlyToThoseWhoQualify)
{
    // Belonging to some guild is not enough: the second row has the account in guild 7 and asks
    // for guild 8. The last two rows share one condition, a hero at its last evolution and last
    // step.
    ExpectRefusals({
        {"the guild shop outside a guild",
         Whole(New<P_GUILD_SHOP_REFRESH_REQ>().SetGuildGuid(0).SetRefreshType(RT_FREE_REFRESH)), RC_NOT_EXIST_GUILD},
        {"the guild shop of another guild",
         Whole(New<P_GUILD_SHOP_REFRESH_REQ>().SetGuildGuid(8).SetRefreshType(RT_FREE_REFRESH)), RC_NOT_EXIST_GUILD,
         [](Account& a) { a.guild = 7; }},
        {"the piece-point shop without a fully enchanted hero",
         Whole(New<P_PIECE_POINT_SHOP_REFRESH_REQ>().SetRefreshType(RT_FREE_REFRESH)), RC_NOT_ENOUGH_SWITCH_CONDITION},
        {"selling the pieces of a hero below the top", Whole(New<P_PIECE_SWITCH_TO_POINT_REQ>().SetKestrelId(leader())),
         RC_NOT_ENOUGH_SWITCH_CONDITION},
    });
}

/// The guild's, the piece points' and the rift's shops each restock their own state and sell its first slot once, for
/// their own currency.
TEST_F(SlotShopRules, TheGuildPiecePointAndRiftShopsSellTheirOwnGroupOnSale)
{
    constexpr int Guild = 7;
    constexpr int Plenty = 1'000'000;
    Edit([&](Turn& turn) {
        turn.account.guild = Guild;
        Hero& hero = turn.account.heroes[leader()];
        // The piece-point shop needs a hero at the very top. Steps count from 0, hence
        // StepsPerEvolution - 1, and hero is a reference, so the change lands in the account
        // itself.
        hero.evolution = Hero::MaxEvolution;
        hero.step = Hero::StepsPerEvolution - 1;
        turn.account.gold = turn.account.crystals = Plenty;
        turn.account.guildCoins = turn.account.piecePoints = turn.account.riftPoints = Plenty;
    });
    // Which currency a slot asks for is left open. The five balances start at 1,000,000 each, so
    // their sum falls below 5,000,000 once something has been paid from one of them.
    const auto expectBought = [&](const auto& bought, const RotatingShop& shop) {
        EXPECT_EQ(bought.BuySlot(), 1);
        EXPECT_NE(bought.ItemId(), 0);
        EXPECT_EQ(shop.sold, 1);
        const Account account = client.account();
        EXPECT_LT(account.gold + account.crystals + account.guildCoins + account.piecePoints + account.riftPoints,
                  5 * Plenty)
            << "nothing was paid";
    };

    const int guildGroup = Granted<P_GUILD_SHOP_REFRESH_ACK>(
                               New<P_GUILD_SHOP_REFRESH_REQ>().SetGuildGuid(Guild).SetRefreshType(RT_FREE_REFRESH))
                               .Group();
    const auto guildBought = Granted<P_GUILD_SHOP_BUY_ACK>(
        New<P_GUILD_SHOP_BUY_REQ>().SetGuildGuid(Guild).SetGroup(guildGroup).SetBuySlot(1));
    expectBought(guildBought, client.account().guildShop);
    EXPECT_EQ(client.account().itemShop.group, 0);

    const int pieceGroup =
        Granted<P_PIECE_POINT_SHOP_REFRESH_ACK>(New<P_PIECE_POINT_SHOP_REFRESH_REQ>().SetRefreshType(RT_FREE_REFRESH))
            .Group();
    expectBought(
        Granted<P_PIECE_POINT_SHOP_BUY_ACK>(New<P_PIECE_POINT_SHOP_BUY_REQ>().SetGroup(pieceGroup).SetBuySlot(1)),
        client.account().piecePointShop);

    const int riftGroup =
        Granted<P_DIM_RIFT_SHOP_REFRESH_ACK>(New<P_DIM_RIFT_SHOP_REFRESH_REQ>().SetRefreshType(RT_FREE_REFRESH))
            .Group();
    expectBought(Granted<P_DIM_RIFT_SHOP_BUY_ACK>(New<P_DIM_RIFT_SHOP_BUY_REQ>().SetGroup(riftGroup).SetBuySlot(1)),
                 client.account().riftShop);

    // The last row names slot 2, which is still unsold, so that the refusal comes from the lost
    // membership and not from an earlier purchase.
    ExpectRefusals({
        {"the guild shop's slot again",
         Whole(New<P_GUILD_SHOP_BUY_REQ>().SetGuildGuid(Guild).SetGroup(guildGroup).SetBuySlot(1)),
         RC_ALREADY_BUY_ITEM},
        {"the rift shop's slot again", Whole(New<P_DIM_RIFT_SHOP_BUY_REQ>().SetGroup(riftGroup).SetBuySlot(1)),
         RC_ALREADY_BUY_ITEM},
        {"the guild shop after leaving the guild",
         Whole(New<P_GUILD_SHOP_BUY_REQ>().SetGuildGuid(Guild).SetGroup(guildGroup).SetBuySlot(2)), RC_NOT_EXIST_GUILD,
         [](Account& a) { a.guild = 0; }},
    });
}

/// A slot of the piece shop sells one lot of pieces for 20 crystals, ten times, from the group that the shop shows.
TEST_F(SlotShopRules, APieceShopSlotSellsItsPiecesUpToItsMost)
{
    const int group = Granted<P_PIECE_SHOP_INFO_ACK>(New<P_PIECE_SHOP_INFO_REQ>()).Group();
    ASSERT_NE(group, 0);
    Funds(0, 1'000);
    const Account before = client.account();
    const auto buy = [&](int slot) { return Whole(New<P_PIECE_SHOP_BUY_REQ>().SetGroup(group).SetBuySlot(slot)); };
    const auto bought = Granted<P_PIECE_SHOP_BUY_ACK>(buy(1));
    EXPECT_EQ(bought.BuySlot(), 1);
    EXPECT_EQ(bought.ItemCount(), 1);
    EXPECT_EQ(bought.UseGem(), 20);
    EXPECT_EQ(client.account().crystals, 1'000 - 20);
    EXPECT_EQ(client.account().items.Get(bought.ItemId()), before.items.Get(bought.ItemId()) + 1);
    EXPECT_EQ(Granted<P_PIECE_SHOP_INFO_ACK>(New<P_PIECE_SHOP_INFO_REQ>()).Slot1Count(), 1);
    // Nine more after the first make ten, for 200 of the 1,000 crystals, so the eleventh lot is
    // stopped by the slot's limit and not for want of crystals.
    for (int more = 1; more < 10; ++more)
        Granted<P_PIECE_SHOP_BUY_ACK>(buy(1));

    // The expression group % 2 + 1 gives 2 for group 1 and 1 for group 2, so it differs from the
    // group on sale. The row with 19 crystals is one short of the price and uses slot 2, as slot 1
    // has reached its limit.
    ExpectRefusals({
        {"the eleventh lot", buy(1), RC_CAN_NOT_BUY_MAX_COUNT},
        {"another group", Whole(New<P_PIECE_SHOP_BUY_REQ>().SetGroup(group % 2 + 1).SetBuySlot(2)), RC_WRONG_GROUP_NUM},
        {"a slot past the group", buy(13), RC_CAN_NOT_BUY_ITEM},
        {"without the crystals", buy(2), RC_NOT_ENOUGH_GEM, [](Account& a) { a.crystals = 19; }},
    });
}

TEST_F(SlotShopRules, SellingPiecesTradesAllThatAreHeldAtTheHerosRate)
{
    const int id = leader();
    int pieceItem = 0;
    int rate = 0;
    Edit([&](Turn& turn) {
        Hero& hero = turn.account.heroes[id];
        hero.evolution = Hero::MaxEvolution;
        hero.step = Hero::StepsPerEvolution - 1;
        // The piece item and its rate come from the leader's own row, so the test does not depend
        // on which hero leads.
        const Row row = turn.tables["CONTENT_KESTREL"].Get(id);
        pieceItem = row.Int("m_iKestrelPieceID");
        rate = row.Int("m_iKestrelPieceSellPoint");
        turn.account.items.Set(pieceItem, 7);
        turn.account.piecePoints = 5;
    });
    // With a rate of 0 the sums below would hold although nothing had been paid.
    ASSERT_GT(rate, 0);
    const auto sold = Granted<P_PIECE_SWITCH_TO_POINT_ACK>(New<P_PIECE_SWITCH_TO_POINT_REQ>().SetKestrelId(id));
    // The reply carries the points gained and the account the new balance: at a rate of 10, seven
    // pieces would bring 70 and leave 75. Starting from 5 keeps the two apart.
    EXPECT_EQ(sold.PiecePoint(), 7 * rate);
    EXPECT_EQ(sold.ItemId(), pieceItem);
    EXPECT_EQ(client.account().piecePoints, 5 + 7 * rate);
    EXPECT_EQ(client.account().items.Get(pieceItem), 0);
    EXPECT_EQ(ResultOf(New<P_PIECE_SWITCH_TO_POINT_REQ>().SetKestrelId(id)), RC_NOT_ENOUGH_ITEM);

    // The shop opens with the hero.
    EXPECT_NE(
        Granted<P_PIECE_POINT_SHOP_REFRESH_ACK>(New<P_PIECE_POINT_SHOP_REFRESH_REQ>().SetRefreshType(RT_FREE_REFRESH))
            .Group(),
        0);
}

TEST_F(SlotShopRules, TheBlackMarketSellsItsKeptOffersAtTheTablesPrice)
{
    // The request proposes an offer for each of the ten slots. It is refused while the market is
    // closed; once open, the server keeps the offers, and a purchase is checked against them.
    const auto slots = S_SHOP_BLACK_SLOT::CreateBuilder()
                           .SetSlot1(1)
                           .SetSlot2(2)
                           .SetSlot3(3)
                           .SetSlot4(4)
                           .SetSlot5(5)
                           .SetSlot6(6)
                           .SetSlot7(7)
                           .SetSlot8(8)
                           .SetSlot9(321)
                           .SetSlot10(271)
                           .Build();
    EXPECT_EQ(ResultOf(New<P_SHOP_BLACK_SLOT_ITEM_REQ>().SetSlot(slots)), RC_BlACK_MARKET_CLOSED);

    Edit([&](Turn& turn) { turn.account.blackShop.endTime = turn.now + 3600, turn.account.gold = 100'000; });
    EXPECT_EQ(Granted<P_SHOP_BLACK_SLOT_ITEM_ACK>(New<P_SHOP_BLACK_SLOT_ITEM_REQ>().SetSlot(slots)).Slot().Slot9(),
              321);

    // The item id and count sent here do not match the goods, since the slot and the offer's id
    // are what decide.
    const auto buy = [](int slot, int id) {
        return Whole(New<P_SHOP_BLACK_BUY_REQ>().SetBuySlot(slot).SetId(id).SetItemId(1).SetBuyCount(999));
    };
    // Offer 1 is slot 0 of the goods: twenty of item 1006 for 3,000 gold, whatever the request says.
    const auto bought =
        Granted<P_SHOP_BLACK_BUY_ACK>(New<P_SHOP_BLACK_BUY_REQ>().SetBuySlot(1).SetId(1).SetItemId(1).SetBuyCount(999));
    EXPECT_EQ(bought.ItemId(), 1006);
    EXPECT_EQ(bought.BuyCount(), 20);
    EXPECT_EQ(client.account().gold, 100'000 - 3'000);
    EXPECT_EQ(client.account().blackShop.sold, 1);

    // Slot 2 holds offer 2, so offer 3 is refused there although slot 3 has it, and 11 lies past
    // the ten slots. The closed row asks for a matching pair, which leaves the end time as the
    // reason for its refusal.
    ExpectRefusals({
        {"the same slot again", buy(1, 1), RC_ALREADY_BUY_ITEM},
        {"an offer that is not in the slot", buy(2, 3), RC_CAN_NOT_BUY_ITEM},
        {"slot 11", buy(11, 1), RC_CAN_NOT_BUY_ITEM},
        {"a closed market", buy(2, 2), RC_BlACK_MARKET_CLOSED, [](Account& a) { a.blackShop.endTime = 1; }},
    });
}

} // namespace
} // namespace orvex::server

namespace orvex::server {
namespace {

// An unnamed namespace reopened in the same translation unit is the same namespace, so the fixture
// and the enumerators brought in above are visible here.
TEST_F(SlotShopRules, PowerBallsAreExchangedForTheirPack)
{
    Edit([](Turn& turn) { turn.account.items.Set(1200, 3); });
    const auto exchanged = Granted<P_POWER_BALL_GACHA_ACK>(New<P_POWER_BALL_GACHA_REQ>().SetGachaId(1));
    EXPECT_EQ(exchanged.Price().Count(), 1);
    EXPECT_GT(exchanged.RewardListCount(), 0);
    // Exchange 1 takes one of the three balls. The two that are left are too few for exchange 2,
    // so the first row below depends on this one having been paid.
    EXPECT_EQ(client.account().items.Get(1200), 2);
    ExpectRefusals({
        {"too few balls", Whole(New<P_POWER_BALL_GACHA_REQ>().SetGachaId(2)), RC_NOT_ENOUGH_ITEM},
        {"an unknown exchange", Whole(New<P_POWER_BALL_GACHA_REQ>().SetGachaId(99)), RC_NOT_EXIST_SHOP_INFO},
    });
}

} // namespace
} // namespace orvex::server
