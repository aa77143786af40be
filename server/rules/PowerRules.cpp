/*
 * Runs a board of twenty prize cells and the reward tracks of the season pass. The account keeps
 * only the opened cells: opening takes tokens, then rolls, grants and stores a prize for each
 * chosen cell, and a reset empties the board so that all can be opened again. The pass keeps one
 * number per track, the last tier claimed, and a claim must name the next tier that has a reward
 * on that track.
 */
#include "protocol/research/PowerBoard.h"
#include "protocol/store/PackageReward.h"
#include "server/game/Rules.h"

namespace orvex::server {

namespace {

using enum EResultCode;
using enum ERewardType;

// PackageRules.cpp pays out the same item id under another name, so the two must change together.
constexpr int PowerToken = 1100;
constexpr int FirstCell = 1, LastCell = 20;
constexpr int MostCellsAtOnce = 5;

/// What a cell of the board may hold, with its weight in a hundred. The odds page of the content server lists them.
struct Prize {
    ERewardType type;
    int id;
    int count;
    int weight;
};
constexpr int BoardHero = 103220000;
// The weights add up to 100 and must go on doing so, or they stop being percentages.
constexpr std::array<Prize, 7> Prizes = {{
    {RW_GOLD, 0, 5'000, 30},
    {RW_ITEM, 1006, 5, 20},
    {RW_GEM, 0, 20, 15},
    {RW_ITEM, 1004, 3, 15},
    {RW_STAMINA, 0, 30, 10},
    {RW_ITEM, 1005, 2, 7},
    {RW_KESTREL, BoardHero, 1, 3},
}};

const Prize& RollPrize(Turn& turn)
{
    // Takes off the weight of each entry it passes. A roll of 52 becomes 22 after the first entry
    // and 2 after the second, which is below 15, so the third entry wins.
    int roll = turn.random.Range(0, 100);
    for (const Prize& prize : Prizes) {
        if (roll < prize.weight)
            return prize;
        roll -= prize.weight;
    }
    // Reached only by a roll that is not below the sum of the weights.
    return Prizes.back();
}

/// A hero that the player owns already comes as its pieces, named by the hero that was drawn.
S_GACHA_REWARD GrantPrize(Turn& turn, const Prize& prize)
{
    // Must be asked before the grant, since afterwards a new hero would look owned too.
    const bool isOwnedHero = prize.type == RW_KESTREL && turn.account.heroes.ContainsKey(prize.id);
    const S_REWARD granted = turn.Grant(prize.type, prize.id, prize.count).First();
    auto reward = S_GACHA_REWARD::CreateBuilder();
    reward.SetRewardType(granted.RewardType()).SetRewardId(granted.RewardId());
    // For a new hero the granted count goes into the evolution field and the count itself reads 1.
    if (prize.type == RW_KESTREL && !isOwnedHero)
        reward.SetRewardCount(1).SetRewardEvolution(granted.RewardCount()).SetOriginalKestrelId(0);
    else
        reward.SetRewardCount(granted.RewardCount()).SetRewardEvolution(0);
    reward.SetOriginalKestrelId(isOwnedHero ? prize.id : 0);
    return reward.Build();
}

P_POWER_BOARD_INFO_ACK ShowPowerBoard(Turn& turn, const P_POWER_BOARD_INFO_REQ&)
{
    auto reply = Success<P_POWER_BOARD_INFO_ACK>();
    // Hidden cells are not stored, so they are simply absent from the list.
    for (const auto& [slot, cell] : turn.account.powerBoard) {
        reply.AddPowerBoardList(P_POWER_BOARD_INFO_ACK::Types::S_POWER_BOARD::CreateBuilder()
                                    .SetSlot(slot)
                                    .SetRewardType(cell.type)
                                    .SetRewardId(cell.id)
                                    .SetRewardCount(cell.count));
    }
    return reply.Build();
}

/// A token a cell, up to five hidden cells at once.
P_POWER_BOARD_SELECT_ACK OpenPowerBoardCells(Turn& turn, const P_POWER_BOARD_SELECT_REQ& request)
{
    const List<int>& slots = request.SlotList();
    Require(!slots.IsEmpty() && slots.Count() <= MostCellsAtOnce, RC_INVALID_PACKET);
    List<int> seen;
    // Every slot is checked before a token is taken. A slot named twice would cost two tokens for
    // one cell, so repeats are refused.
    for (const int slot : slots) {
        Require(slot >= FirstCell && slot <= LastCell && !seen.Contains(slot), RC_INVALID_PACKET);
        Require(!turn.account.powerBoard.ContainsKey(slot), RC_INVALID_PACKET);
        seen.Add(slot);
    }
    turn.ChargeItem(PowerToken, slots.Count());

    auto reply = Success<P_POWER_BOARD_SELECT_ACK>();
    for (const int slot : slots) {
        const S_GACHA_REWARD reward = GrantPrize(turn, RollPrize(turn));
        // Keeps what was granted rather than what was rolled, so a hero already owned is shown as
        // pieces.
        turn.account.powerBoard.Set(slot, {reward.RewardType(), reward.RewardId(), reward.RewardCount()});
        reply.AddRewardList(
            P_POWER_BOARD_SELECT_ACK::Types::S_POWER_BOARD_SELECT::CreateBuilder().SetSlot(slot).SetReward(reward));
    }
    return reply.Build();
}

/// Free, once any cell is open.
P_POWER_BOARD_INIT_ACK ResetPowerBoard(Turn& turn, const P_POWER_BOARD_INIT_REQ&)
{
    Require(!turn.account.powerBoard.IsEmpty(), RC_INVALID_PACKET);
    // Prizes are rolled as cells open, so there is no hidden layout to renew.
    turn.account.powerBoard.Clear();
    return Success<P_POWER_BOARD_INIT_ACK>().Build();
}

// ---- The season pass ----

bool HasRewardOn(Row tier, bool isPaid)
{
    if (!isPaid)
        return tier.Int("m_rewardType") > 0;
    return tier.Int("m_megaReward1Type") > 0 || tier.Int("m_megaReward2Type") > 0;
}

/// One tier at a time on each track, in tier order, and only once the points reach it; the paid track needs the
/// premium pass.
P_BM_SHOP_RECV_PASS_REWARD_ACK ClaimPassTier(Turn& turn, const P_BM_SHOP_RECV_PASS_REWARD_REQ& request)
{
    const Row pass = turn.tables["Pass_info"].rows().Get(0);
    Require(static_cast<bool>(pass), RC_NOT_EXIST_PASS_INFO);
    // The start time is inside the window, the end time outside it.
    Require(pass.Time("m_startTime") <= turn.now && turn.now < pass.Time("m_endTime"), RC_NOT_PASS_EVENT_TIME);
    Pass& progress = turn.account.pass;
    const bool isPaid = request.IsPaid();
    Require(!isPaid || progress.isPaid, RC_CAN_NOT_RECV_PAID_PASS_REWARD);

    // A reference into the account, so the assignment after the grants moves the chosen track on
    // and leaves the other alone.
    int& claimed = isPaid ? progress.paidTierClaimed : progress.freeTierClaimed;
    // Tiers without a reward on this track are passed over: after tier 3, if tier 4 has no free
    // reward, the free claim must name tier 5. The rows need to be in rising tier order, as
    // nothing here looks for the lowest match.
    const Row next = turn.tables["Reward_pass"].Where("m_iPassId", pass.Int("m_iPassId")).Find([&](Row tier) {
        return tier.Int("m_iTier") > claimed && HasRewardOn(tier, isPaid);
    });
    Require(next && next.Int("m_iTier") == request.PassRecvTierLv(), RC_CAN_NOT_RECV_PASS_CONDITION);
    // A tier opens at its start, not its end: with a total of 300 and a need of 100, 200 points
    // are enough.
    const int tierStart = next.Int("m_iTierPointTotal") - next.Int("m_iTierPointNeed");
    Require(progress.points >= tierStart, RC_CAN_NOT_RECV_PASS_CONDITION);

    auto reply = Success<P_BM_SHOP_RECV_PASS_REWARD_ACK>();
    if (isPaid) {
        // HasRewardOn accepts a tier with only one of the two paid rewards, so either call may
        // meet a type of 0.
        reply.AddRangeRewardList(turn.GrantColumns(next, "m_megaReward1Type", "m_megaReward1ID", "m_megaReward1Count"));
        reply.AddRangeRewardList(turn.GrantColumns(next, "m_megaReward2Type", "m_megaReward2ID", "m_megaReward2Count"));
    } else {
        reply.AddRangeRewardList(turn.GrantColumns(next, "m_rewardType", "m_rewardID", "m_rewardCount"));
    }
    claimed = next.Int("m_iTier");
    return reply.SetIsPaid(isPaid).SetPassRecvTierLv(claimed).Build();
}

RULES(ShowPowerBoard, OpenPowerBoardCells, ResetPowerBoard, ClaimPassTier);

} // namespace

} // namespace orvex::server
