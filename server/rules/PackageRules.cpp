#include "protocol/store/PackageReward.h"
#include "server/game/Rules.h"

namespace orvex::server {

namespace {

using enum EResultCode;
using enum ERewardType;

constexpr int PowerTokenItem = 1100;

/// A package of that kind that the account has bought.
Purchase& BoughtPackage(Turn& turn, Row product)
{
    Require(turn.account.purchases.Get(product.id()).count > 0, RC_NOT_BUY_BM_SHOP_PRODUCT);
    return turn.account.purchases[product.id()];
}

/// What one day of a monthly package pays.
S_REWARD DailyPayment(Row product)
{
    const std::string kind = product.String("m_ePackageKind");
    if (kind == "MONTH")
        return MakeReward(RW_GEM, 0, product.Int("m_iMonthGemAmount"));
    if (kind == "GOLD_MONTH")
        return MakeReward(RW_GOLD, 0, product.Int("m_iMonthGoldAmount"));
    Require(kind == "POWER_TOKEN_MONTH", RC_NOT_EXIST_BM_SHOP_PRODUCT);
    return MakeReward(RW_ITEM, PowerTokenItem, product.Int("m_iMonthPowerTokenAmount"));
}

/// Once a day while the package runs; the day is the player's, which is the server's.
P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_ACK ClaimMonthlyPayment(Turn& turn,
                                                            const P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_REQ& request)
{
    const Row product = turn.tables["Shop_BM"].Get(request.Id(), RC_NOT_EXIST_BM_SHOP_PRODUCT);
    const S_REWARD payment = DailyPayment(product);
    Purchase& package = BoughtPackage(turn, product);
    Require(turn.now < package.endTime, RC_NOT_BUY_BM_SHOP_PRODUCT);
    Require(package.lastClaim < StartOfDay(turn.now), RC_ALREADY_RECV_BM_SHOP_MONTH_PRODUCT);
    package.lastClaim = turn.now;
    turn.Grant(static_cast<ERewardType>(payment.RewardType()), payment.RewardId(), payment.RewardCount());
    // The client reads the reward only when all three fields are there, the id of a currency too.
    return Success<P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_ACK>()
        .SetId(product.id())
        .SetRewardType(payment.RewardType())
        .SetRewardId(payment.RewardId())
        .SetRewardCount(payment.RewardCount())
        .SetLastRecvTime(turn.now)
        .Build();
}

bool IsGoalMet(const Turn& turn, Row product, int goal)
{
    constexpr int Normal = 0;
    if (product.String("m_ePackageKind") == "LEVEL")
        return turn.level() >= goal;
    return turn.HasCleared(goal, Normal);
}

/// The steps in order: the claim names the lowest goal above the last one claimed, and that goal must be met.
P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_ACK ClaimGrowthStep(Turn& turn,
                                                         const P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_REQ& request)
{
    const Row product = turn.tables["Shop_BM"].Get(request.Id(), RC_NOT_EXIST_BM_SHOP_PRODUCT);
    const std::string kind = product.String("m_ePackageKind");
    Require(kind == "LEVEL" || kind == "MISSION", RC_DISMATCH_CONDITION_BM_SHOP_GROWTH_PRODUCT);
    Purchase& package = BoughtPackage(turn, product);
    Require(request.RecvParam() > package.lastClaim, RC_ALREADY_RECV_BM_SHOP_GROWTH_PRODUCT);

    Row next;
    for (const Row step : turn.tables["Package_Growth"].Where("m_iId", product.id())) {
        if (step.Int("m_iParam") > package.lastClaim && (!next || step.Int("m_iParam") < next.Int("m_iParam")))
            next = step;
    }
    Require(next && next.Int("m_iParam") == request.RecvParam(), RC_DISMATCH_CONDITION_BM_SHOP_GROWTH_PRODUCT);
    Require(IsGoalMet(turn, product, request.RecvParam()), RC_DISMATCH_CONDITION_BM_SHOP_GROWTH_PRODUCT);
    package.lastClaim = request.RecvParam();
    turn.Grant(RW_GEM, 0, next.Int("m_iGemAmount"));
    return Success<P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_ACK>()
        .SetId(product.id())
        .SetRecvParam(request.RecvParam())
        .SetGainGem(next.Int("m_iGemAmount"))
        .Build();
}

/// One day a server day, in order. For these packages the purchase keeps the last day claimed and its time.
P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_ACK
ClaimAttendanceDay(Turn& turn, const P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_REQ& request)
{
    const Row product = turn.tables["Shop_BM"].Get(request.Id(), RC_NOT_EXIST_BM_SHOP_PRODUCT);
    Require(product.String("m_eShopKind") == "ATTEND_PACKAGE", RC_NOT_EXIST_BM_SHOP_PRODUCT);
    Purchase& package = BoughtPackage(turn, product);
    Require(package.endTime < StartOfDay(turn.now), RC_ALREADY_RECV_REWARD);
    Require(request.AttendanceDay() == package.lastClaim + 1, RC_ATTENDANCE_DAY_IS_NOT_VALID);
    const Row day = turn.tables["SHOP_ATTEND"].Where("m_iId", product.Int("m_iShopKindValue")).Find([&](Row row) {
        return row.Int("m_iDay") == request.AttendanceDay();
    });
    Require(static_cast<bool>(day), RC_ATTENDANCE_DAY_IS_NOT_VALID);

    package.lastClaim = request.AttendanceDay();
    package.endTime = turn.now;
    auto reply = Success<P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_ACK>();
    for (const Row reward : day.Records("m_lstReward"))
        reply.AddRangeRewardList(turn.GrantColumns(reward, "ReawrdType", "RewardId", "RewardCount"));
    return reply.SetId(product.id()).SetAttendanceDay(request.AttendanceDay()).SetLastRecvTime(turn.now).Build();
}

RULES(ClaimMonthlyPayment, ClaimGrowthStep, ClaimAttendanceDay);

} // namespace

} // namespace orvex::server
