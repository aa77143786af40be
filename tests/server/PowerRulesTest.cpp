/*
 * Checks two reward systems on an account prepared by BecomeVeteran: a board whose cells are
 * opened with tokens, and a pass whose tiers are claimed on a free and a paid track. Open and
 * Claim build the requests, and the tests compare the answers with the account's tokens, gold and
 * claimed tiers. The board keeps its opened cells until a shuffle, so a cell has to be turned back
 * before it can be opened again.
 */
#include "protocol/research/PowerBoard.h"
#include "protocol/store/PackageReward.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

constexpr int Token = 1100;

class PowerRules : public RulesFixture {
protected:
    // Runs while the fixture is being constructed, before GoogleTest calls SetUp, so BecomeVeteran
    // can rely only on what the base constructor has made ready.
    PowerRules() { BecomeVeteran(); }

    static WireMessage Open(const List<int>& slots)
    {
        auto request = New<P_POWER_BOARD_SELECT_REQ>();
        request.AddRangeSlot(slots);
        return Whole(request);
    }
    static WireMessage Claim(bool isPaid, int tier)
    {
        return Whole(New<P_BM_SHOP_RECV_PASS_REWARD_REQ>().SetIsPaid(isPaid).SetPassRecvTierLv(tier));
    }
};

TEST_F(PowerRules, CellsCostATokenEachKeepTheirPrizeAndAShuffleTurnsThemBack)
{
    // Six tokens less two opened cells leave four, which makes the five-cell request below one
    // token short.
    Edit([](Turn& turn) { turn.account.items.Set(Token, 6); });
    const auto opened = Granted<P_POWER_BOARD_SELECT_ACK>(Open({3, 17}));
    ASSERT_EQ(opened.RewardListCount(), 2);
    EXPECT_EQ(opened.GetRewardList(0).Slot(), 3);
    EXPECT_TRUE(opened.GetRewardList(1).HasReward());
    EXPECT_EQ(client.account().items.Get(Token), 4);

    const auto board = client.Ask<P_POWER_BOARD_INFO_ACK>(New<P_POWER_BOARD_INFO_REQ>());
    ASSERT_EQ(board.PowerBoardListCount(), 2);
    const S_GACHA_REWARD& first = opened.GetRewardList(0).Reward();
    EXPECT_EQ(board.GetPowerBoardList(0).RewardType(), first.RewardType());
    EXPECT_EQ(board.GetPowerBoardList(0).RewardCount(), first.RewardCount());

    // The six-cell request also exceeds the four tokens but is refused as an invalid packet: the
    // shape of a request is judged before its price.
    ExpectRefusals({
        {"an open cell", Open({3}), RC_INVALID_PACKET},
        {"no cell", Open({}), RC_INVALID_PACKET},
        {"six cells", Open({1, 2, 4, 5, 6, 7}), RC_INVALID_PACKET},
        {"a cell twice", Open({1, 1}), RC_INVALID_PACKET},
        {"a cell off the board", Open({21}), RC_INVALID_PACKET},
        {"too few tokens", Open({1, 2, 4, 5, 6}), RC_NOT_ENOUGH_ITEM},
    });

    Granted<P_POWER_BOARD_INIT_ACK>(Whole(New<P_POWER_BOARD_INIT_REQ>()));
    EXPECT_TRUE(client.account().powerBoard.IsEmpty());
    EXPECT_EQ(client.account().items.Get(Token), 4) << "a shuffle is free";
    EXPECT_EQ(ResultOf(Whole(New<P_POWER_BOARD_INIT_REQ>())), RC_INVALID_PACKET) << "nothing to shuffle";
}

TEST_F(PowerRules, EveryPrizeIsGrantedAndAHeroThePlayerHasComesAsItsPieces)
{
    Edit([](Turn& turn) { turn.account.items.Set(Token, 100); });
    // Twelve rounds of five cells cost 60 of the 100 tokens. The shuffle closing each round is
    // needed, since opening cells 1 to 5 again without it would be refused.
    for (int round = 0; round < 12; ++round) {
        const int gold = client.account().gold;
        const auto opened = Granted<P_POWER_BOARD_SELECT_ACK>(Open({1, 2, 3, 4, 5}));
        int goldWon = 0;
        for (const auto& cell : opened.RewardListList()) {
            const S_GACHA_REWARD& reward = cell.Reward();
            if (reward.RewardType() == int(ERewardType::RW_GOLD))
                goldWon += reward.RewardCount();
            EXPECT_GT(reward.RewardCount(), 0);
            if (reward.OriginalKestrelId() != 0)
                EXPECT_EQ(reward.RewardType(), int(ERewardType::RW_ITEM)) << "owned already";
        }
        EXPECT_EQ(client.account().gold, gold + goldWon);
        Granted<P_POWER_BOARD_INIT_ACK>(Whole(New<P_POWER_BOARD_INIT_REQ>()));
    }
    EXPECT_EQ(client.account().items.Get(Token), 40);
}

TEST_F(PowerRules, PassTiersAreClaimedInOrderOnEachTrackOnceThePointsReachThem)
{
    // Fields not named here fall back to their defaults, so no tier counts as claimed on either
    // track.
    Edit([](Turn& turn) { turn.account.pass = {.isPaid = false, .points = 250}; });
    const int gold = client.account().gold;
    const auto first = Granted<P_BM_SHOP_RECV_PASS_REWARD_ACK>(Claim(false, 1));
    EXPECT_EQ(first.PassRecvTierLv(), 1);
    EXPECT_EQ(client.account().gold, gold + 1000);
    EXPECT_EQ(client.account().pass.freeTierClaimed, 1);

    // Tier 2 is next in turn after the claim above, so lowering the points to 99 leaves the points
    // as the reason for its refusal.
    ExpectRefusals({
        {"a tier out of turn", Claim(false, 3), RC_CAN_NOT_RECV_PASS_CONDITION},
        {"a tier claimed", Claim(false, 1), RC_CAN_NOT_RECV_PASS_CONDITION},
        {"the mega track without the pass", Claim(true, 1), RC_CAN_NOT_RECV_PAID_PASS_REWARD},
        {"a tier not reached", Claim(false, 2), RC_CAN_NOT_RECV_PASS_CONDITION, [](Account& a) { a.pass.points = 99; }},
    });

    // Changes the one flag and leaves the free claim in place; the paid track still begins at its
    // own tier 1.
    Edit([](Turn& turn) { turn.account.pass.isPaid = true; });
    const auto mega = Granted<P_BM_SHOP_RECV_PASS_REWARD_ACK>(Claim(true, 1));
    EXPECT_TRUE(mega.IsPaid());
    ASSERT_EQ(mega.RewardListCount(), 1) << "the first tier has one mega reward";
    EXPECT_EQ(mega.GetRewardList(0).RewardType(), int(ERewardType::RW_GEM));
    EXPECT_EQ(client.account().pass.paidTierClaimed, 1);
    EXPECT_EQ(client.account().pass.freeTierClaimed, 1);
}

} // namespace
} // namespace orvex::server
