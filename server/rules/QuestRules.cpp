/*
 * Lists and pays three sorts of quests: ordinary chains, event chains and the guide. Each chain is
 * one QuestProgress in the account, holding the current quest's id, its count and whether the
 * chain has ended. A claim checks that the request names the current quest and that its goal is
 * reached, moves the progress on, and then grants the reward. Claiming an ordinary quest can also
 * raise the count of another chain.
 */
#include "protocol/quest/Quest.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

namespace orvex::server {

namespace {

using enum EResultCode;

/// Only each chain's current quest: the client takes the others of its key as done.
P_QUEST_LIST_ACK ListQuests(Turn& turn, const P_QUEST_LIST_REQ&)
{
    auto reply = Success<P_QUEST_LIST_ACK>();
    for (const Row quest : turn.tables["CONTENT_QUEST_RE"].rows()) {
        // A chain is on one quest at a time, so it is listed at the row that matches and skipped
        // at its other rows.
        if (const QuestProgress& chain = turn.QuestChainOf(quest); chain.id == quest.id())
            reply.AddQuestList(ToWire(chain));
    }
    return reply.Build();
}

P_EVENT_QUEST_LIST_ACK ListEventQuests(Turn& turn, const P_EVENT_QUEST_LIST_REQ&)
{
    auto reply = Success<P_EVENT_QUEST_LIST_ACK>();
    // Chains that have ended are sent as well.
    for (const auto& [subType, chain] : turn.account.eventQuests)
        reply.AddQuestList(ToWire(chain));
    return reply.Build();
}

P_GUIDE_QUEST_INFO_ACK DescribeGuideQuest(Turn& turn, const P_GUIDE_QUEST_INFO_REQ&)
{
    const QuestProgress& step = turn.account.guideQuest;
    return Success<P_GUIDE_QUEST_INFO_ACK>()
        .SetQuestId(step.id)
        .SetCount(step.count)
        .SetIsRecvReward(step.isDone)
        .Build();
}

void RequireClaimable(const QuestProgress& chain, Row quest)
{
    Require(chain.id == quest.id(), RC_NOT_IN_PROGRESS_QUEST);
    // The last quest of a chain keeps its id and a full count, so only this flag stops a second
    // claim.
    Require(!chain.isDone, RC_ALREADY_FINISH_QUEST);
    Require(chain.count >= quest.Int("m_iConditionValue"), RC_NOT_ENOUGH_FINISH_COUNT_QUEST);
}

/// The client moves its own copy of the chain on by the same rules.
QuestProgress Successor(const QuestProgress& chain, Row quest)
{
    const int goal = quest.Int("m_iConditionValue");
    const int next = quest.Int("m_iNextQuestID");
    if (next < 1)
        return {.id = chain.id, .count = goal, .isDone = true};

    const std::string carry = quest.String("m_eAccurType");
    // With 12 counted and a goal of 10, the next quest starts at 2. RequireClaimable comes first,
    // so the result is never negative.
    if (carry == "SUBTRACT_PREVIOUS")
        return {.id = next, .count = chain.count - goal};
    // A quest may name itself as the next one. If it kept its count it could be claimed again at
    // once, so it starts from 0.
    return {.id = next, .count = carry == "MAINTAIN_PREVIOUS" && next != chain.id ? chain.count : 0};
}

/// The daily and the weekly tab each have a chain that counts the tab's other claims.
void CountClaim(Turn& turn, Row claimed)
{
    constexpr auto Counting = "DAILY_QUEST_COMPLETE";
    // A counting quest must not count claims of its own sort.
    if (claimed.String("m_eCondition") == Counting)
        return;
    for (const Row quest : turn.tables["CONTENT_QUEST_RE"].Where("m_eCondition", Counting)) {
        const QuestProgress& chain = turn.QuestChainOf(quest);
        // Counts only for the same tab, and only on the row where the chain stands now, so a chain
        // with several rows is not raised once for each.
        if (quest["m_eType"] == claimed["m_eType"] && chain.id == quest.id() && !chain.isDone)
            ++turn.ChangeQuestChainOf(quest).count;
    }
}

P_QUEST_REWARD_ACK ClaimQuest(Turn& turn, const P_QUEST_REWARD_REQ& request)
{
    const Row quest = turn.tables["CONTENT_QUEST_RE"].Get(request.QuestId(), RC_NOT_EXIST_QUEST_INFO);
    // A reference to the stored chain, so assigning the successor below moves the account on.
    QuestProgress& chain = turn.ChangeQuestChainOf(quest);
    RequireClaimable(chain, quest);
    Require(turn.account.exp >= quest.Int("m_iOpenExp"), RC_NOT_ENOUGH_USER_LEVEL);
    chain = Successor(chain, quest);
    CountClaim(turn, quest);

    // The second reward column applies once the account's series is above 0.
    const int pack = quest.Int(turn.account.series > 0 ? "m_iQuestRewardID2" : "m_iQuestRewardID");
    return Success<P_QUEST_REWARD_ACK>().SetQuestId(quest.id()).AddRangeRewardList(turn.GrantPack(pack)).Build();
}

P_EVENT_QUEST_REWARD_ACK ClaimEventQuest(Turn& turn, const P_EVENT_QUEST_REWARD_REQ& request)
{
    const Row quest = turn.tables["CONTENT_EVENT_QUEST"].Get(request.QuestId(), RC_NOT_EXIST_QUEST_INFO);
    // Event chains are kept by condition type. A missing one is answered like a count that is too
    // low.
    QuestProgress* chain = turn.account.eventQuests.Find(quest.Int("m_iConditionType"));
    Require(chain != nullptr, RC_NOT_ENOUGH_FINISH_COUNT_QUEST);
    RequireClaimable(*chain, quest);
    if (const int next = quest.Int("m_iNextQuestId"); next > 0) {
        // Unlike in Successor, the whole count carries over: with 7 counted at a goal of 5, a next
        // goal of 10 lacks only 3.
        chain->id = next;
    } else {
        chain->count = quest.Int("m_iConditionValue");
        chain->isDone = true;
    }

    const List<S_REWARD> rewards = turn.GrantPack(quest.Int("m_iRewardId"));
    return Success<P_EVENT_QUEST_REWARD_ACK>().SetQuestId(quest.id()).AddRangeRewardList(rewards).Build();
}

P_GUIDE_QUEST_REWARD_ACK ClaimGuideStep(Turn& turn, const P_GUIDE_QUEST_REWARD_REQ& request)
{
    QuestProgress& guide = turn.account.guideQuest;
    // Fetched before the guide is overwritten, because the goal, the next id and the rewards all
    // belong to the step being claimed.
    const Row step = turn.guideStep();
    Require(step && guide.id == request.QuestId(), RC_NOT_IN_PROGRESS_QUEST);
    Require(guide.count >= step.Int("m_iGoalValue"), RC_NOT_ENOUGH_FINISH_COUNT_QUEST);
    // Only the id is given, so the old count is not carried over. A next id of 0 or less is stored
    // as 0, which ends the guide and records the time.
    guide = {.id = std::max(0, step.Int("m_iNextQuestId"))};
    if (guide.id == 0)
        turn.account.guideEndTime = turn.now;

    auto reply = Success<P_GUIDE_QUEST_REWARD_ACK>();
    for (const Row reward : step.Records("rewardDatas"))
        reply.AddRangeRewardList(turn.GrantColumns(reward, "eRewardType", "rewardId", "rewardCount"));
    return reply.SetQuestId(request.QuestId()).SetNextQuestId(guide.id).Build();
}

RULES(ListQuests, ListEventQuests, DescribeGuideQuest, ClaimQuest, ClaimEventQuest, ClaimGuideStep);

} // namespace

} // namespace orvex::server
