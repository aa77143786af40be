/*
 * Checks the rules for prices, rewards, crafting, shops, passes, quests, research and guilds,
 * mostly at the values where a result changes. Rows are made in the test with AddRow, and the
 * static lookups of the records then find them by id, points or experience. Two pieces of state
 * are shared beyond a single record: the server clock and the hero shop's current discount list.
 * The shop test sets the clock, has the list rebuilt, and puts the clock back at the end.
 */
#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "tables/records/guild/GuildData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/quests/PowerPassTierData.h"
#include "tables/records/quests/QuestData.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "tables/records/rewards/PriceData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/rewards/RewardItem.h"
#include "tables/records/shops/ShopBMData.h"
#include "tables/records/shops/ShopData.h"
#include "tests/support/TableFixture.h"

namespace orvex {
namespace {

using EconomyRecords = TableFixture;

TEST_F(EconomyRecords, TheListTypeDecidesWhichPricesAreDue)
{
    using enum PriceListData::LIST_TYPE;
    const PriceData gold{PRICE_TYPE::GOLD, 10};
    const PriceData crystal{PRICE_TYPE::CRYSTAL, 20};
    // Both prices are in the list in each case; the type and the purchase count decide which are
    // due. For INCREASE_COST the count picks one price and is held within the list: -1 gives the
    // first and 9 the last.
    const struct {
        PriceListData::LIST_TYPE type;
        int buyCount;
        List<PriceData> due;
    } cases[] = {
        {NONE, 0, {}},
        {MARKET_COST, 0, {}},
        {ALL_COST, 1, {gold, crystal}},
        {INCREASE_COST, -1, {gold}},
        {INCREASE_COST, 9, {crystal}},
    };

    PriceListData list;
    list.m_lstPriceData = {gold, crystal};
    for (const auto& [type, buyCount, due] : cases) {
        list.m_eListType = type;
        EXPECT_EQ(list.GetPrices(buyCount), due) << EnumName(type) << buyCount;
    }
    list.m_lstPriceData.Clear();
    // An empty list gives a default price, although the type is still INCREASE_COST and would pick
    // an entry.
    EXPECT_EQ(list.GetPrice(0), PriceData());
}

TEST_F(EconomyRecords, RewardsAddAcrossGroupsAndMergeWithinOne)
{
    // The chance is set after creation and stays as given; 1 makes the reward certain.
    const auto reward = [](int amount, int max, float chance) {
        const auto item = RewardItem::CreateRewardItem(ERewardType::RW_ITEM, 1, amount, max);
        item->m_fProb = chance;
        return item;
    };
    const auto range = [](const Ref<RewardItem>& item) {
        return std::tuple(item->m_iAmount, item->m_iAmountMax, item->m_fProb);
    };
    const auto certain = reward(5, 5, 1);
    const auto possible = reward(2, 4, 0.25f);

    EXPECT_EQ(range(certain->AddReward(certain)), std::tuple(10, 10, 1.0f));
    // The minimum stays 5 because the second reward may not come at all, while the maximum is 5 +
    // 4 = 9. The result keeps the chance of the reward it was called on, as the next line shows
    // with 0.25. That certain can be used again here also shows that AddReward leaves its operands
    // unchanged.
    EXPECT_EQ(range(certain->AddReward(possible)), std::tuple(5, 9, 1.0f));
    EXPECT_EQ(range(possible->AddReward(certain)), std::tuple(5, 9, 0.25f));
    // Neither is certain, so the least that a win brings is one of them alone, 2, and the most is
    // 4 + 4 = 8.
    EXPECT_EQ(range(possible->AddReward(possible)), std::tuple(2, 8, 0.25f));
    // Within a group the rewards are alternatives: the range spans both, 2 to 6, and the chances
    // add up to 0.5.
    EXPECT_EQ(range(possible->MergeReward(reward(3, 6, 0.25f))), std::tuple(2, 6, 0.5f));
    // A maximum of 0 stands for the amount itself, and a null partner adds nothing.
    EXPECT_EQ(range(reward(5, 0, 1)->MergeReward(nullptr)), std::tuple(5, 5, 1.0f));
}

TEST_F(EconomyRecords, AShortfallIsCraftedFromMaterialsThatAllClaimsShare)
{
    // Unknown gets no row in the item table, unlike the other three.
    enum { Ingot = 1, Recipe, Ore, Unknown };
    AddRow<ItemData>(Ingot)->m_iRecipeID = Recipe;
    AddRow<ItemData>(Recipe)->m_craftData = {.m_iSwapCount = 1, .m_lstCombines = {{Ore, 2}}};
    const auto ore = AddRow<ItemData>(Ore);
    const Dictionary<int, int> held = {{Ingot, 4}, {Recipe, 9}, {Ore, 12}};
    const auto canAfford = [&](const List<ItemData::CraftMaterial>& materials) {
        // Makes a new counter for each call, so what one claim uses up does not reduce the next.
        return ItemData::ItemCounter([&](int id) { return held.Get(id); }).ClaimMaterials(materials);
    };

    // Four ingots are held and six are crafted at 2 ore each, which uses exactly the 12 ore in
    // stock. The material without a row does not stop the claim.
    EXPECT_TRUE(canAfford({{Ingot, 10}, {Unknown, 1}}));
    // Seven crafted ingots would take 14 ore, and there are 12.
    EXPECT_FALSE(canAfford({{Ingot, 11}}));
    EXPECT_FALSE(canAfford({{Ingot, 10}, {Ore, 1}}));
    // Either claim alone could be met; together they ask for 11 ingots and draw on one stock.
    EXPECT_FALSE(canAfford({{Ingot, 6}, {Ingot, 5}}));

    // Ore now needs ore to be made. Ten ingots were affordable above, but this claim must end in a
    // refusal and not in endless recursion.
    ore->m_iRecipeID = Recipe;
    EXPECT_FALSE(canAfford({{Ingot, 10}})) << "a recipe that needs its own product";
}

TEST_F(EconomyRecords, TheFirstRunningDiscountGivesTheHeroShopItsPeriod)
{
    using SHOP_KIND = ShopData::SHOP_KIND;
    using Change = P_BM_SHOP_CHANGED_LIST_ACK::Types::S_BM_SHOP_CHANGED_LIST;
    const auto regular = AddRow<ShopBMData>(9);
    regular->m_eShopKind = SHOP_KIND::KESTREL_SHOP;
    // Id, start and end. At time 500 the first period has just ended, the second is just beginning
    // and the third is in progress.
    for (const auto& [id, start, end] : {std::array{1, 100, 500}, {2, 500, 900}, {3, 200, 800}}) {
        const auto discount = AddRow<ShopBMData>(id);
        discount->m_eShopKind = SHOP_KIND::KESTREL_SHOP_DISCOUNT;
        discount->m_lstItems = {{id * 10, 1}};
        ShopBMData::SetBMData(Change::CreateBuilder()
                                  .SetId(id)
                                  .SetStartLevel(1)
                                  .SetEndLevel(60)
                                  .SetStartTime(start)
                                  .SetEndTime(end)
                                  .SetBuyCount(0)
                                  .SetIsActive(true)
                                  .Build());
    }

    ServerClock::currentServerTime = VornDefines::GetDateTime(500);
    ShopBMData::CheckKestrelShopOnSale();
    // The start belongs to a period and the end does not, so items 20 and 30 are on sale and 10 is
    // not.
    EXPECT_EQ(ShopBMData::s_CurrentKestrelShopDiscountList, (List{20, 30}));
    // The end comes from discount 2, the first that is running, not from discount 3, which ends
    // sooner at 800.
    EXPECT_EQ(regular->m_ConEndTime, VornDefines::GetDateTime(900));

    ServerClock::currentServerTime = VornDefines::GetDateTime(900);
    ShopBMData::CheckKestrelShopOnSale();
    EXPECT_TRUE(ShopBMData::s_CurrentKestrelShopDiscountList.IsEmpty());
    // With no discount running, the end time goes back to zero and does not keep the last one.
    EXPECT_EQ(regular->m_ConEndTime, VornDefines::GetDateTime(0));
    // The clock is static and would carry over into other tests.
    ServerClock::currentServerTime = {};
}

TEST_F(EconomyRecords, PassPointsStopAtTheTopTierOfTheirOwnPass)
{
    // Id, pass, tier and total points. The third row belongs to another pass and has a higher
    // tier, so it would show if passes were mixed.
    for (const auto& [id, pass, number, total] : {std::array{1, 1, 1, 100}, {2, 1, 2, 250}, {3, 2, 3, 900}}) {
        const auto tier = AddRow<PowerPassTierData>(id);
        tier->m_iPassId = pass;
        tier->m_iTier = number;
        tier->m_iTierPointTotal = total;
    }
    // Reaching a tier's total moves on to the next: 99 is still tier 1 and 100 is tier 2. 600 is
    // beyond the 250 of the last tier of pass 1 and stays at tier 2.
    for (const auto& [points, tier] : {std::pair{99, 1}, {100, 2}, {600, 2}})
        EXPECT_EQ(PowerPassTierData::PointToTier(1, points), tier) << points;

    const auto second = PowerPassTierData::GetMutableTableData(2);
    second->m_megaReward2Type = int(ERewardType::RW_GOLD);
    EXPECT_EQ(PowerPassTierData::GetRewardExistTierList(1, true), List<int>{2});
    // The list keeps a place for each reward, so an unset first one is an empty entry and the
    // second stays at index 1.
    EXPECT_FALSE(second->GetMegaRewardList()[0]);
    EXPECT_TRUE(second->GetMegaRewardList()[1]);
}

TEST_F(EconomyRecords, AQuestsSubTypeIsWhatIsLeftOfItsConditionKey)
{
    using TYPE = QuestData::TYPE;
    using RESET = QuestData::RESET;
    QuestData quest;
    quest.SetCondition(QuestData::CONDITION::CONTENT_MISSION_REPEAT_CLEAR_HARD);
    // The leading digit follows the reset, from 1 to 3, and is 7 for the guide quest, while
    // 613'005 stays the same. Once the parts for type, reset and condition are taken off, 5 must
    // be left each time.
    for (const auto& [type, reset, key] : {std::tuple{TYPE::AREA_REPEAT, RESET::NONE, 1'613'005},
                                           {TYPE::AREA_REPEAT, RESET::DAILY, 2'613'005},
                                           {TYPE::AREA_REPEAT, RESET::WEEKLY, 3'613'005},
                                           {TYPE::GUIDE_QUEST, RESET::NONE, 7'613'005}}) {
        quest.SetType(type);
        quest.SetReset(reset);
        quest.SetConditionKey(key);
        EXPECT_EQ(quest.GetSubType(), 5) << key;
    }
}

TEST_F(EconomyRecords, EachHeroShortensAResearchByOneToThreeAndAHalfPercent)
{
    EXPECT_EQ(ResearchSubjetData::GetReduceRate(0, 60), 1);
    EXPECT_EQ(ResearchSubjetData::GetReduceRate(35, 60), 3.5f);
    ResearchSubjetData subject;
    subject.m_iPeriod = 3600;
    // The rate is a percentage, not a fraction: 2 percent of 3600 is 72.
    EXPECT_EQ(subject.GetReduceTime(2.0f), 72);
}

TEST_F(EconomyRecords, AGuildLevelAddsToTheBaseLimitsOfTheKindsItLists)
{
    using enum GuildData::BENEFIT_KIND;
    AddRow<GuildData>(1)->m_iExpTotal = 50;
    const auto second = AddRow<GuildData>(2);
    second->m_iExpTotal = 100;
    second->m_dicBenefits = {{MEMBER_MAX_COUNT, 5}};

    // 10 is below the 50 of the first level, so no row is found and the key reads -1. 99 is still
    // level 1, and 100 reaches level 2 exactly.
    for (const auto& [exp, level] : {std::pair{10, -1}, {99, 1}, {100, 2}})
        EXPECT_EQ(KeyOf(GuildData::GetFromExp(exp)), level) << exp;
    // The level's own 5 is added to a base of 30. A kind that the level does not list reads 0, and
    // GetBenefit on the row itself gives the 5 without the base.
    EXPECT_EQ(second->CreateLimitData()->GetBenefit(MEMBER_MAX_COUNT), 35);
    EXPECT_EQ(second->CreateLimitData()->GetBenefit(SHOP_SLOT), 0);
    EXPECT_EQ(second->GetBenefit(MEMBER_MAX_COUNT), 5);
}

} // namespace
} // namespace orvex
