/*
 * Sends hero growth, refinery and piece-draw requests through the rules fixture and checks each
 * reply's cost together with the account it leaves behind. A test first puts the account in a
 * known state with Edit or Prepare, then lists refusals or asks for the granted reply. Requests
 * within a test build on one another: an upgrade has to reach the top step before the evolution,
 * and a draw has to be bought before its prizes can be picked.
 */
#include "protocol/hero/HeroGrowth.h"
#include "protocol/store/Purchase.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

class HeroRules : public RulesFixture {
protected:
    // Returns a reference into the account it is given, so a refusal case can change the leader in
    // place.
    Hero& LeaderOf(Account& account) const { return account.heroes[leader()]; }

    /// The leader at a step and evolution, with its pieces and gold to spare.
    void Prepare(int evolution, int step)
    {
        const int id = leader();
        Edit([&](Turn& turn) {
            Hero& hero = turn.account.heroes[id];
            hero.evolution = evolution;
            hero.step = step;
            // Pieces are an item of their own, whose id stands in the hero's table row, so the
            // hero id serves here only as the key of that row.
            turn.account.items.Set(turn.tables["CONTENT_KESTREL"].Get(id).Int("m_iKestrelPieceID"), 100);
            turn.account.gold = 1'000'000;
        });
    }

    // Whole turns the builder into a WireMessage, so one list of refusals can hold requests of
    // different types.
    static WireMessage Upgrade(int hero) { return Whole(New<P_KESTREL_ENCHANT_REQ>().SetKestrelId(hero)); }
    static WireMessage Evolve(int hero) { return Whole(New<P_KESTREL_EVOLUTION_REQ>().SetKestrelId(hero)); }
};

TEST_F(HeroRules, GrowthIsRefusedWithoutItsStepOrItsPrice)
{
    // Step 0 is below the top step of 5, so the upgrades get as far as their price and the
    // unchanged evolution is refused for its step.
    Prepare(2, 0);
    const auto noPieces = [](Account& a) { a.items.Clear(); };
    // The cases rely on each change being gone by the next one: if step 5 stayed from the upgrade
    // past the top, the evolution below the top step would no longer be refused for that reason.
    ExpectRefusals({
        {"a hero not owned", Upgrade(103250000), RC_NOT_OWN_KESTREL},
        {"an upgrade without pieces", Upgrade(leader()), RC_NOT_ENOUGH_ITEM, noPieces},
        {"an upgrade without gold", Upgrade(leader()), RC_NOT_ENOUGH_GOLD, [](Account& a) { a.gold = 0; }},
        {"an upgrade past the top step", Upgrade(leader()), RC_ALREADY_MAX_ENCHANT_LV,
         [this](Account& a) { LeaderOf(a).step = 5; }},
        {"an evolution below the top step", Evolve(leader()), RC_NOT_YET_MAX_ENCHANT},
        {"an evolution past the last", Evolve(leader()), RC_ALREADY_MAX_EVOLUTION_LV,
         [this](Account& a) { LeaderOf(a).evolution = 6, LeaderOf(a).step = 5; }},
        {"an evolution without gold", Evolve(leader()), RC_NOT_ENOUGH_GOLD,
         [this](Account& a) { LeaderOf(a).step = 5, a.gold = 0; }},
    });
}

TEST_F(HeroRules, AnUpgradeTakesItsStepsPiecesAndGoldAndAnEvolutionStartsAtStepZero)
{
    // One step below the top, so a single upgrade reaches step 5 and the evolution further down
    // can follow without another Prepare.
    Prepare(2, 4);
    const int gold = client.account().gold;
    const auto upgraded = Granted<P_KESTREL_ENCHANT_ACK>(New<P_KESTREL_ENCHANT_REQ>().SetKestrelId(leader()));
    // The table's fifth step of the second evolution: 4 pieces and 500 x 2 x (2 + 4) gold.
    EXPECT_EQ(upgraded.Enchant(), 5);
    EXPECT_EQ(upgraded.UseItem().Count(), 4);
    EXPECT_EQ(upgraded.UseGold(), 6'000);

    const auto evolved = Granted<P_KESTREL_EVOLUTION_ACK>(New<P_KESTREL_EVOLUTION_REQ>().SetKestrelId(leader()));
    EXPECT_EQ(evolved.Evolution(), 3);
    EXPECT_EQ(evolved.UseGold(), 20'000);
    // The copy keeps the account alive for as long as the hero reference into it is read.
    const server::Account account = client.account();
    const Hero& hero = account.heroes[leader()];
    EXPECT_EQ(hero.evolution, 3);
    EXPECT_EQ(hero.step, 0);
    // Both costs come off the same starting gold: 1,000,000 - 6,000 - 20,000 leaves 974,000.
    EXPECT_EQ(client.account().gold, gold - 6'000 - 20'000);
}

TEST_F(HeroRules, RefiningStopsAtTheTopLevelAndTheRefineryRisesOneLevelAtATime)
{
    const auto refine = [this](int gems) {
        return Whole(New<P_EXP_TOWER_USE_REQ>().SetKestrelId(leader()).SetUseExpGem(gems));
    };
    // The request names the level to reach, not the number of levels to add.
    const auto upgrade = [](int level) { return Whole(New<P_EXP_TOWER_UPGRADE_REQ>().SetLv(level)); };
    // Holding exactly 1000 makes 1001 the smallest count refused as too many, and lets the later
    // refining of 1000 use up the whole stock.
    Edit([](Turn& turn) {
        turn.account.items.Set(1006, 1000);
        turn.account.gold = 1'000'000;
        turn.account.crystals = 1'000;
    });
    // Level 3 counts as skipped because the refinery still has to reach level 2. The case past the
    // top sets level 10 first, so that 11 is the next level and is refused for the top rather than
    // for a skip.
    ExpectRefusals({
        {"no gems", refine(0), RC_INVALID_PACKET},
        {"more gems than held", refine(1001), RC_NOT_ENOUGH_ITEM},
        {"without gold", refine(1), RC_NOT_ENOUGH_GOLD, [](Account& a) { a.gold = 0; }},
        {"a level skipped", upgrade(3), RC_INVALID_PACKET},
        {"past the top", upgrade(11), RC_ALREADY_MAX_LV_EXP_TOWER, [](Account& a) { a.refineryLevel = 10; }},
        {"without crystals", upgrade(2), RC_NOT_ENOUGH_GEM, [](Account& a) { a.crystals = 0; }},
    });

    // A thousand gems are far more than the top allows; all go, the hero stops at the top level's start.
    const auto refined =
        Granted<P_EXP_TOWER_USE_ACK>(New<P_EXP_TOWER_USE_REQ>().SetKestrelId(leader()).SetUseExpGem(1000));
    EXPECT_EQ(refined.UseExpGem(), 1000);
    EXPECT_EQ(refined.UseGold(), 1000 * 100);
    // No gems are left by now, yet the refusal names the level, so the top level is checked before
    // the stock of gems.
    EXPECT_EQ(ResultOf(refine(1)), RC_ALREADY_MAX_LV);

    const auto upgraded = Granted<P_EXP_TOWER_UPGRADE_ACK>(New<P_EXP_TOWER_UPGRADE_REQ>().SetLv(2));
    EXPECT_EQ(upgraded.Lv(), 2);
    EXPECT_EQ(upgraded.UseGem(), 50);
    // A new login reads the level back, which shows that the upgrade was kept and not merely
    // echoed in its reply.
    EXPECT_EQ(client.LogIn().ExpTowerLv(), 2);
}

TEST_F(HeroRules, ThePieceDrawsFirstPullOfASaleIsFreeAndOfItsFivePrizesOnlyTheFirstPickIs)
{
    constexpr int Draw = 501;
    Edit([](Turn& turn) { turn.account.crystals = 1'000; });
    const auto buy = [] { return New<P_BM_SHOP_BUY_REQ>().SetId(Draw).SetStampToken(""); };
    const auto bought = Granted<P_BM_SHOP_BUY_ACK>(buy());
    // Stops the test here on another count, since entries 0 and 1 are read below and the refusals
    // take 4 as the last valid order.
    ASSERT_EQ(bought.BuyItemListCount(), 5);
    // The sale's first draw is its free pull: it takes no price and grants nothing yet.
    EXPECT_FALSE(bought.HasPrice() && bought.Price().PriceCount() > 0);
    EXPECT_EQ(client.account().crystals, 1'000);
    const S_REWARD first = bought.GetBuyItemList(0), second = bought.GetBuyItemList(1);
    // Taken before the pick, as the account may already hold some of this item.
    const int held = client.account().items.Get(first.RewardId());

    const auto pick = [](int order, int reward) {
        return Whole(New<P_BM_SHOP_GACHA_SELECT_REQ>().SetOrder(order).SetProductId(Draw).SetRewardId(reward));
    };
    const auto free = Granted<P_BM_SHOP_GACHA_SELECT_ACK>(
        New<P_BM_SHOP_GACHA_SELECT_REQ>().SetOrder(0).SetProductId(Draw).SetRewardId(first.RewardId()));
    EXPECT_FALSE(free.HasPrice() && free.Price().PriceCount() > 0);
    EXPECT_EQ(client.account().items.Get(first.RewardId()), held + first.RewardCount());

    // The first case depends on the free pick above having taken order 0. Orders count from zero,
    // so 5 is the first one past the five prizes, and a pick must name the very reward offered at
    // its order.
    ExpectRefusals({
        {"a prize twice", pick(0, first.RewardId()), RC_ALREADY_SELECTED_GACHA},
        {"another prize than offered", pick(1, second.RewardId() + 1), RC_INVALID_PACKET},
        {"past the five", pick(5, second.RewardId()), RC_INVALID_PACKET},
        {"the second without crystals", pick(1, second.RewardId()), RC_NOT_ENOUGH_GEM,
         [](Account& a) { a.crystals = 0; }},
    });
    const auto paid = Granted<P_BM_SHOP_GACHA_SELECT_ACK>(
        New<P_BM_SHOP_GACHA_SELECT_REQ>().SetOrder(1).SetProductId(Draw).SetRewardId(second.RewardId()));
    // Only order 0 was free, so order 1 is charged. Three prizes are still unpicked after it, and
    // they do not stop the next purchase from being a new, paid draw.
    EXPECT_EQ(paid.Price().PriceCount(), 75);

    // The next draw of the same sale takes the price list's first entry.
    EXPECT_EQ(Granted<P_BM_SHOP_BUY_ACK>(buy()).Price().PriceCount(), 50);
}

TEST_F(HeroRules, ADrawLeftBeforeItsFirstPickIsOfferedAgainForNothing)
{
    constexpr int Draw = 501;
    Edit([](Turn& turn) { turn.account.crystals = 1'000; });
    const auto buy = [] { return New<P_BM_SHOP_BUY_REQ>().SetId(Draw).SetStampToken(""); };
    const auto offered = Granted<P_BM_SHOP_BUY_ACK>(buy());
    // The player quits with the balls on screen, and buys the draw again once back.
    const auto again = Granted<P_BM_SHOP_BUY_ACK>(buy());
    EXPECT_FALSE(again.HasPrice() && again.Price().PriceCount() > 0);
    EXPECT_EQ(client.account().crystals, 1'000);
    // The loop reads both lists by the same index, so their counts must agree first.
    ASSERT_EQ(again.BuyItemListCount(), offered.BuyItemListCount());
    for (int i = 0; i < offered.BuyItemListCount(); ++i) {
        // Reward and count must match at every position, so leaving and returning cannot reroll
        // the prizes.
        EXPECT_EQ(again.GetBuyItemList(i).RewardId(), offered.GetBuyItemList(i).RewardId());
        EXPECT_EQ(again.GetBuyItemList(i).RewardCount(), offered.GetBuyItemList(i).RewardCount());
    }
    const S_REWARD first = again.GetBuyItemList(0);
    // The free pick belongs to the offer and not to the visit, so it still costs nothing after the
    // second purchase request.
    const auto free = Granted<P_BM_SHOP_GACHA_SELECT_ACK>(
        New<P_BM_SHOP_GACHA_SELECT_REQ>().SetOrder(0).SetProductId(Draw).SetRewardId(first.RewardId()));
    EXPECT_FALSE(free.HasPrice() && free.Price().PriceCount() > 0);

    // Once a prize is taken, the next purchase is a new draw at its price.
    EXPECT_EQ(Granted<P_BM_SHOP_BUY_ACK>(buy()).Price().PriceCount(), 50);
}

} // namespace
} // namespace orvex::server
