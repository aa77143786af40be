/*
 * Buys store packages and opens shop chests, then checks when they pay and what they add to the
 * account. Buy goes through the platform for a purchase token and hands it to the game, after
 * which Monthly, Growth and Attend build the claims for that product; Chest stands apart, since it
 * needs no store purchase. The steps of a test share crystals and purchase records, so totals are
 * compared with a value read at a chosen point, and the clock is moved to reach later days.
 */
#include "protocol/shop/Shop.h"
#include "protocol/store/PackageReward.h"
#include "protocol/store/Purchase.h"
#include "server/web/Platform.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;
using enum ERewardType;

class PackageRules : public RulesFixture {
protected:
    /// Pays in the store and hands the receipt in, as the client does after the payment.
    P_BM_SHOP_BUY_ACK Buy(int product)
    {
        std::string token;
        Edit([&](Turn& turn) { token = turn.platform.Purchase(turn.account.number, product).value().purchaseToken; });
        return Granted<P_BM_SHOP_BUY_ACK>(New<P_BM_SHOP_BUY_REQ>().SetId(product).SetStampToken(token));
    }

    static WireMessage Monthly(int product)
    {
        return Whole(New<P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_REQ>().SetId(product));
    }
    // The goal is a level for product 101 and a stage id for product 102.
    static WireMessage Growth(int product, int goal)
    {
        return Whole(New<P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_REQ>().SetId(product).SetRecvParam(goal));
    }
    static WireMessage Attend(int product, int day)
    {
        return Whole(New<P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_REQ>().SetId(product).SetAttendanceDay(day));
    }
    static WireMessage Chest(int id, bool isFree)
    {
        return Whole(New<P_SHOP_GACHA_REQ>().SetGachaId(id).SetIsFree(isFree));
    }
};

TEST_F(PackageRules, AMonthlyPackagePaysOnceADayForAsManyDaysAsItPromises)
{
    // Read before buying, because the total checked below includes the crystals paid at once: 300
    // and 100 from the two purchases, then 50 from the claim.
    const int before = client.account().crystals;
    const auto bought = Buy(100);
    EXPECT_EQ(bought.BuyGem(), 300);
    // The power-token calendar pays 100 crystals at once as well.
    EXPECT_EQ(bought.MonthProductEndTime() - StartOfDay(bought.BuyTime()), 20 * SecondsPerDay);
    EXPECT_EQ(Buy(104).MonthProductEndTime() - StartOfDay(bought.BuyTime()), 14 * SecondsPerDay);

    const auto claim = client.Ask<P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_ACK>(Monthly(100));
    ASSERT_EQ(claim.Result(), RC_SUCCESS);
    EXPECT_EQ(claim.RewardType(), int(RW_GEM));
    EXPECT_TRUE(claim.HasRewardId());
    EXPECT_EQ(claim.RewardCount(), 50);
    EXPECT_EQ(client.account().crystals, before + 300 + 100 + 50);
    EXPECT_EQ(client.account().purchases.Get(100).lastClaim, claim.LastRecvTime());

    const auto token = client.Ask<P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_ACK>(Monthly(104));
    EXPECT_EQ(token.RewardType(), int(RW_ITEM));
    EXPECT_EQ(token.RewardId(), 1100);
    EXPECT_EQ(token.RewardCount(), 2);

    ExpectRefusals({
        {"twice in a day", Monthly(100), RC_ALREADY_RECV_BM_SHOP_MONTH_PRODUCT},
        {"a package not bought", Monthly(103), RC_NOT_BUY_BM_SHOP_PRODUCT},
        {"a product that is not monthly", Monthly(1), RC_NOT_EXIST_BM_SHOP_PRODUCT},
        {"an unknown product", Monthly(99), RC_NOT_EXIST_BM_SHOP_PRODUCT},
    });
    PassDays(1);
    EXPECT_EQ(ResultOf(Monthly(100)), RC_SUCCESS);
    // Days 0 and 1 have been claimed; 19 more lead to day 20, where the end time has been reached
    // and the package counts as not bought.
    PassDays(19);
    EXPECT_EQ(ResultOf(Monthly(100)), RC_NOT_BUY_BM_SHOP_PRODUCT);
}

/// Bought late in the evening and claimed each morning: the day of purchase is the first of its twenty.
TEST_F(PackageRules, AMonthlyPackageBoughtLateInTheDayPaysTheDaysItPromisesAndNoMore)
{
    // Moves to the next time the clock shows that hour, strictly later than now. From 22:00,
    // moveTo(8) advances ten hours; at exactly 8:00 it advances a whole day, so the loop below
    // cannot stand still.
    const auto moveTo = [&](int hour) {
        const int now = local.clock().now();
        int next = StartOfDay(now) + hour * SecondsPerHour;
        if (next <= now)
            next += SecondsPerDay;
        local.clock().Advance(TimeSpan::FromSeconds(next - now));
    };
    moveTo(22);
    Buy(100);
    int payments = 0;
    // There are 22 attempts: one at 22:00 on the day of purchase, then one at 8:00 on each of the
    // next 21 days. The end falls on the midnight that opens day 20, so days 0 to 19 pay and the
    // last two attempts are refused.
    for (int day = 0; day <= 21; ++day) {
        payments += ResultOf(Monthly(100)) == RC_SUCCESS ? 1 : 0;
        moveTo(8);
    }
    EXPECT_EQ(payments, 20);
    EXPECT_EQ(ResultOf(Monthly(100)), RC_NOT_BUY_BM_SHOP_PRODUCT) << "it has ended";

    // Bought again while it runs, it runs twenty days more, to a midnight still.
    const auto first = Buy(103);
    moveTo(15);
    const auto again = Buy(103);
    // The second purchase adds its days to the old end, not to 15:00 of the day it is made, so no
    // paid day is lost.
    EXPECT_EQ(again.MonthProductEndTime(), first.MonthProductEndTime() + 20 * SecondsPerDay);
    EXPECT_EQ(again.MonthProductEndTime() % SecondsPerDay, 0);
}

TEST_F(PackageRules, GrowthStepsAreClaimedInOrderOnceTheirGoalIsMet)
{
    Buy(101);
    Buy(102);
    // Level 12: the steps of levels 5 and 10 are met.
    Edit([](Turn& turn) { turn.account.exp = turn.tables["CONTENT_USER_EXP"].Get(12).Int("m_iExpTotal"); });
    const int before = client.account().crystals;
    // Account edits in a row last for that row alone: product 101 is removed in the third, yet
    // claimed right after the list. Product 100 has not been bought either, but is refused for its
    // condition, so a missing step is reported before a missing purchase.
    ExpectRefusals({
        {"a later step first", Growth(101, 10), RC_DISMATCH_CONDITION_BM_SHOP_GROWTH_PRODUCT},
        {"a goal that is no step", Growth(101, 7), RC_DISMATCH_CONDITION_BM_SHOP_GROWTH_PRODUCT},
        {"a package not bought", Growth(101, 5), RC_NOT_BUY_BM_SHOP_PRODUCT,
         [](Account& account) { account.purchases.Remove(101); }},
        {"a stage not cleared", Growth(102, 601030000), RC_DISMATCH_CONDITION_BM_SHOP_GROWTH_PRODUCT},
        {"a product without steps", Growth(100, 5), RC_DISMATCH_CONDITION_BM_SHOP_GROWTH_PRODUCT},
    });

    const auto first = Granted<P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_ACK>(Growth(101, 5));
    EXPECT_EQ(first.RecvParam(), 5);
    EXPECT_EQ(first.GainGem(), 300);
    EXPECT_EQ(Granted<P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_ACK>(Growth(101, 10)).GainGem(), 400);
    EXPECT_EQ(client.account().crystals, before + 700);
    EXPECT_EQ(ResultOf(Growth(101, 10)), RC_ALREADY_RECV_BM_SHOP_GROWTH_PRODUCT);
    EXPECT_EQ(ResultOf(Growth(101, 15)), RC_DISMATCH_CONDITION_BM_SHOP_GROWTH_PRODUCT);

    Edit([](Turn& turn) { turn.account.stages.GetOrAdd(601030000).results[0].clears = 1; });
    EXPECT_EQ(Granted<P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_ACK>(Growth(102, 601030000)).GainGem(), 450);
}

TEST_F(PackageRules, AnAttendancePackagePaysItsDaysInOrderOneAServerDay)
{
    Buy(105);
    const int before = client.account().crystals;
    const auto first = Granted<P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_ACK>(Attend(105, 1));
    ASSERT_EQ(first.RewardListCount(), 1);
    EXPECT_EQ(first.GetRewardList(0).RewardCount(), 20);
    EXPECT_EQ(client.account().crystals, before + 20);
    // For this kind of package endTime holds the time of the last claim. Rows below set it to 0 to
    // get past the once-a-day check, and one also sets lastClaim to 7 so that day 8 is next in
    // turn and is refused for lying beyond the package.
    EXPECT_EQ(client.account().purchases.Get(105).endTime, first.LastRecvTime());

    ExpectRefusals({
        {"the next day on the same day", Attend(105, 2), RC_ALREADY_RECV_REWARD},
        {"a day skipped", Attend(105, 3), RC_ATTENDANCE_DAY_IS_NOT_VALID,
         [](Account& account) { account.purchases[105].endTime = 0; }},
        {"a package not bought", Attend(106, 1), RC_NOT_BUY_BM_SHOP_PRODUCT},
        {"a product of another kind", Attend(100, 1), RC_NOT_EXIST_BM_SHOP_PRODUCT},
        {"past the last day", Attend(105, 8), RC_ATTENDANCE_DAY_IS_NOT_VALID,
         [](Account& account) { account.purchases[105].endTime = 0, account.purchases[105].lastClaim = 7; }},
    });
    PassDays(1);
    EXPECT_EQ(Granted<P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_ACK>(Attend(105, 2)).AttendanceDay(), 2);
}

TEST_F(PackageRules, AChestIsFreeOncePerCoolDownAndOtherwiseCostsItsPrice)
{
    const auto free = Granted<P_SHOP_GACHA_ACK>(Chest(44, true));
    EXPECT_EQ(free.FreeGachaTime(), client.account().freeGachaTime);
    EXPECT_FALSE(free.HasPrice());
    ASSERT_EQ(free.RewardListCount(), 1);

    // Chest 42 is tried with freeGachaTime at 0, since otherwise the free draw just taken could be
    // the reason for the refusal instead of the kind of chest.
    ExpectRefusals({
        {"a second free chest", Chest(44, true), RC_IS_NOT_FREE_GACHA},
        {"a free chest of another kind", Chest(42, true), RC_IS_NOT_FREE_GACHA,
         [](Account& account) { account.freeGachaTime = 0; }},
        {"a product that is no chest", Chest(11, false), RC_WRONG_SHOP_TYPE},
        {"without the crystals", Chest(44, false), RC_NOT_ENOUGH_GEM, [](Account& account) { account.crystals = 0; }},
    });

    Edit([](Turn& turn) { turn.account.crystals = 1000; });
    const auto paid = Granted<P_SHOP_GACHA_ACK>(Chest(43, false));
    EXPECT_EQ(paid.Price().PriceCount(), 900);
    // This is 1000 less the price of 900, so the ten draws are expected to contain no crystals.
    EXPECT_EQ(client.account().crystals, 100);
    EXPECT_EQ(paid.RewardListCount(), 10);
    // A hero drawn a second time comes as its pieces, and still names the hero.
    for (const S_GACHA_REWARD& reward : paid.RewardListList()) {
        if (reward.RewardType() == int(RW_KESTREL))
            EXPECT_EQ(reward.OriginalKestrelId(), reward.RewardId());
        else if (reward.OriginalKestrelId() != 0)
            EXPECT_TRUE(client.account().heroes.ContainsKey(reward.OriginalKestrelId()));
    }
    PassDays(1);
    EXPECT_EQ(ResultOf(Chest(44, true)), RC_SUCCESS);
}

} // namespace
} // namespace orvex::server
