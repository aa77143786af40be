/*
 * Handles what guild members do together: quests, item trade, buffs and the counts of their
 * actions. A handler gets the player's guild from Guilds, checks rank, time and state with
 * Require, changes that guild and hands it to Save; the purely reading ones skip the last step. A
 * quest goes from QUEST_WAIT to QUEST_START, then back to QUEST_WAIT when claimed or to
 * QUEST_CANCEL when given up. A trade request gathers units from givers until its owner collects
 * them. The periods, quests and trades that handlers work on are references into the guild they
 * hold, so changes to them last through Save.
 */
#include "protocol/guild/GuildExchange.h"
#include "protocol/guild/GuildMembership.h"
#include "protocol/guild/GuildQuest.h"
#include "protocol/guild/GuildShop.h"
#include "server/core/Clock.h"
#include "server/game/Guilds.h"
#include "server/game/Rules.h"
#include "server/game/Social.h"

namespace orvex::server {

namespace {

using enum EResultCode;
using enum EGuildMemberGrade;
using enum EQuestState;

/// A started quest may be given up once it has run this long.
constexpr int QuestCancelCoolTime = SecondsPerHour;
/// How long a request for items stays open.
constexpr int TradeRequestSeconds = 72'000;
constexpr int OwnTradeRequestOnly = 1;
constexpr int MailRewardsAtMost = 2;

// ---- Quests ----

int StateOf(EQuestState state)
{
    return static_cast<int>(state);
}

List<S_MY_GUILD_QUEST_INFO> QuestListOf(const GuildQuestPeriod& period)
{
    return period.quests.Map([](const GuildQuestProgress& quest) {
        return S_MY_GUILD_QUEST_INFO::CreateBuilder()
            .SetQuestId(quest.number)
            .SetQuestCount(quest.count)
            .SetQuestState(static_cast<EQuestState>(quest.state))
            .SetQuestCancelTime(quest.cancelTime)
            .Build();
    });
}

Row PeriodRow(const Turn& turn, const GuildQuestPeriod& period)
{
    return turn.tables["Guild_Quest_Data"].Find(period.id);
}

/// Quests are started in the first term of a period only.
bool IsPlayingTerm(const Turn& turn, const GuildQuestPeriod& period)
{
    const Row row = PeriodRow(turn, period);
    // An empty row counts as not playing. With an end at 10000, m_iConfirmData 600 and
    // m_iBreakData 1400, a quest can be started up to 7999 and no longer at 8000.
    return row && turn.now < period.endTime - row.Int("m_iConfirmData") - row.Int("m_iBreakData");
}

/// The period's quest of that number, as the request names it.
GuildQuestProgress& RequestedQuest(GuildQuestPeriod& period, int guildQuestId, int number)
{
    // An id of 0 means that no period is running. The second comparison turns away a request that
    // names another period, such as one that has since ended.
    Require(period.id != 0 && guildQuestId == period.id, RC_GUILD_QUEST_INITTIME);
    const int index = period.quests.FindIndex([&](const GuildQuestProgress& quest) { return quest.number == number; });
    Require(index >= 0, RC_NOT_EXIST_GUILD_QUEST);
    // A reference into the list, so what the caller assigns lands in the guild that it saves. It
    // holds only while the list keeps its elements in place.
    return period.quests[index];
}

/// The guild whose quests an officer chooses or gives up: the master and the sub master only, while its contents are
/// open to them.
Guild OfficersGuild(const Guilds& guilds, const Turn& turn, int requested)
{
    Guild guild = guilds.Mine(requested);
    Guilds::RequireGrade(guild, turn.account.number, GUILD_SUB_MASTER);
    Guilds::RequireOpenContents(guild, turn.account.number, turn.now);
    return guild;
}

P_GUILD_QUEST_INFO_ACK DescribeGuildQuests(Turn& turn, const P_GUILD_QUEST_INFO_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    GuildQuestPeriod& period = CurrentQuestPeriod(guild, turn);
    auto reply = Success<P_GUILD_QUEST_INFO_ACK>();
    if (period.id == 0)
        return reply.Build();
    reply.SetGuildQuestId(period.id).SetTotalPoint(period.totalPoint).SetQuestEndTime(period.endTime);
    // std::exchange sets the flag and returns its old value: the first member to ask in a period
    // is told true, those after him false. The whole guild shares the flag, so it has to reach
    // Save below.
    reply.SetIsGuildQuestStart(!std::exchange(period.isAnnounced, true));
    for (const int64_t member : guild.members.Keys()) {
        reply.AddMemberQuestList(
            P_GUILD_QUEST_INFO_ACK::Types::S_MEMBER_QUEST_INFO::CreateBuilder().SetGuid(member).SetPoint(
                period.points.Get(member)));
    }
    reply.AddRangeQuestList(QuestListOf(period));
    guilds.Save(guild);
    return reply.Build();
}

/// The master and the sub master choose the guild's quest, one at a time and only while the period plays.
P_GUILD_QUEST_START_ACK StartGuildQuest(Turn& turn, const P_GUILD_QUEST_START_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = OfficersGuild(guilds, turn, request.GuildGuid());
    GuildQuestPeriod& period = CurrentQuestPeriod(guild, turn);
    GuildQuestProgress& quest = RequestedQuest(period, request.GuildQuestId(), request.QuestId());
    Require(IsPlayingTerm(turn, period), RC_GUILD_QUEST_INITTIME);
    Require(StartedQuest(period) == nullptr, RC_ALREADY_START_GUILD_QUEST);
    // A quest given up stays at QUEST_CANCEL and fails here, while a claimed one is back at
    // QUEST_WAIT and passes.
    Require(quest.state == StateOf(QUEST_WAIT), RC_INVALID_GUILD_QUEST);
    // Replaced whole, so no progress of an earlier round carries over. Started at 5000, the quest
    // can be given up from 8600 on.
    quest = {.number = quest.number,
             .count = 0,
             .state = StateOf(QUEST_START),
             .cancelTime = turn.now + QuestCancelCoolTime};
    guilds.Save(guild);
    return Success<P_GUILD_QUEST_START_ACK>()
        .SetGuildQuestId(period.id)
        .SetQuestId(quest.number)
        .SetQuestCancelTime(quest.cancelTime)
        .Build();
}

/// The same ranks give the quest up, once it has run for a while; it cannot be started again in the period.
P_GUILD_QUEST_CANCEL_ACK CancelGuildQuest(Turn& turn, const P_GUILD_QUEST_CANCEL_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = OfficersGuild(guilds, turn, request.GuildGuid());
    GuildQuestPeriod& period = CurrentQuestPeriod(guild, turn);
    GuildQuestProgress& quest = RequestedQuest(period, request.GuildQuestId(), request.QuestId());
    // A quest that reached its count but was not claimed is still at QUEST_START, so it can be
    // given up as well, and its count is lost.
    Require(quest.state == StateOf(QUEST_START), RC_GUILD_QUEST_WAIT_STATE);
    Require(turn.now >= quest.cancelTime, RC_GUILD_QUEST_COOL_TIME);
    quest.state = StateOf(QUEST_CANCEL);
    quest.count = 0;
    guilds.Save(guild);
    return Success<P_GUILD_QUEST_CANCEL_ACK>()
        .SetGuildQuestId(period.id)
        .SetQuestId(quest.number)
        .AddRangeQuestList(QuestListOf(period))
        .Build();
}

/// Every member is sent the steps that the guild's total has newly reached.
void PayReachedSteps(Turn& turn, Guild& guild, GuildQuestPeriod& period)
{
    const Row row = PeriodRow(turn, period);
    for (const Row step : turn.tables["Guild_Quest_Reward"].Where("m_iId", row.Int("m_iQuestRewardId"))) {
        // One claim can reach several steps. If the total rises from 90 to 210 with steps at 100,
        // 200 and 300, the first two are paid now and the third is passed over until a later claim
        // reaches it.
        if (period.totalPoint < step.Int("m_iCompletePoint") || period.paidSteps.Contains(step.id()))
            continue;
        // Noted by row id in the period, even when the step turns out to have no rewards, so that
        // a later claim does not pay it again. It lasts only because the caller saves the guild
        // afterwards.
        period.paidSteps.Add(step.id());
        List<S_REWARD> rewards;
        for (const Row reward : step.Records("m_lstQuestReward")) {
            if (reward.Int("m_iRewardCount") > 0)
                rewards.Add(MakeReward(RewardTypeNamed(reward.String("m_RewardType")), reward.Int("m_iRewardId"),
                                       reward.Int("m_iRewardCount")));
        }
        // Relies on the six step codes having consecutive values. Step 3 gives the first code plus
        // 2; a step of 0 is taken as 1, and a step of 8 as 6.
        const auto code = static_cast<EMailCode>(static_cast<int>(EMailCode::MC_GUILD_QUEST_STEP_1) +
                                                 std::clamp(step.Int("m_iStep"), 1, 6) - 1);
        for (const int64_t member : guild.members.Keys()) {
            Account& receiver = member == turn.account.number ? turn.account : turn.OtherPlayer(member);
            // Splits the rewards over as many mails as needed: five rewards make mails of two, two
            // and one. Without rewards no mail is sent.
            for (int first = 0; first < rewards.Count(); first += MailRewardsAtMost) {
                List<S_REWARD> part;
                for (int index = first; index < std::min(rewards.Count(), first + MailRewardsAtMost); ++index)
                    part.Add(rewards[index]);
                SendMail(turn, receiver, code, part);
            }
        }
    }
}

/// Any member claims the finished quest: its points go to him, up to the period's limit, and to the guild, unless he
/// has reached the limit already. The quest may then be started again.
P_GUILD_QUEST_REWARD_ACK ClaimGuildQuest(Turn& turn, const P_GUILD_QUEST_REWARD_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    Guilds::RequireOpenContents(guild, turn.account.number, turn.now);
    GuildQuestPeriod& period = CurrentQuestPeriod(guild, turn);
    GuildQuestProgress& quest = RequestedQuest(period, request.GuildQuestId(), request.QuestId());
    Require(quest.state == StateOf(QUEST_START), RC_GUILD_QUEST_WAIT_STATE);
    const Row row = turn.tables["Guild_Quest_List"].Get(period.CombinedId(quest.number));
    // Only the count decides. The playing term is not asked for as it is at the start, so a
    // finished quest can still be claimed after it, as long as its period is the current one.
    Require(quest.count >= row.Int("m_iQuestCount"), RC_INVALID_GUILD_QUEST);

    const int gain = row.Int("m_iRewardQpoint");
    const int limit = PeriodRow(turn, period).Int("m_iQuestMaxPoint");
    int& points = period.points.GetOrAdd(turn.account.number);
    // Looks at the member's points before the gain. With a limit of 100, a member at 95 who gains
    // 10 ends at 100 while the guild gets the full 10; his next claim adds nothing to either but
    // still frees the quest.
    if (points < limit)
        period.totalPoint += gain;
    points = std::min(points + gain, limit);
    // Open for another round. The fields not named here fall back to their defaults, so the old
    // progress and cancel time are dropped.
    quest = {.number = quest.number, .state = StateOf(QUEST_WAIT)};
    CountAction(guild, turn.account.number, EGuildMemberStatisticsAction::GMSA_QUEST_COUNT, turn.now);
    CountAction(guild, EGuildStatisticsAction::GSA_QUEST_CLEAR, turn.now);
    PayReachedSteps(turn, guild, period);
    guilds.Save(guild);
    return Success<P_GUILD_QUEST_REWARD_ACK>()
        .SetGuildQuestId(period.id)
        .SetQuestId(quest.number)
        .SetPoint(gain)
        .AddRangeQuestList(QuestListOf(period))
        .Build();
}

// ---- Trade ----

using S_GUILD_EXCHANGE_REQUEST = P_GUILD_EXCHANGE_LIST_ACK::Types::S_GUILD_EXCHANGE_REQUEST;

S_GUILD_EXCHANGE_REQUEST RecordOf(int64_t requester, const GuildTradeRequest& trade)
{
    return S_GUILD_EXCHANGE_REQUEST::CreateBuilder()
        .SetGuid(requester)
        .SetItemId(trade.itemId)
        .SetReceiveCount(trade.collected)
        .SetGiveCount(trade.given)
        .SetEndTime(trade.endTime)
        .Build();
}

/// The requests of those who are still members; the player's own alone when asked so.
P_GUILD_EXCHANGE_LIST_ACK ListTradeRequests(Turn& turn, const P_GUILD_EXCHANGE_LIST_REQ& request)
{
    Guilds guilds(turn);
    const Guild guild = guilds.Mine(request.GuildGuid());
    auto reply = Success<P_GUILD_EXCHANGE_LIST_ACK>();
    reply.SetType(request.Type());
    for (const auto& [requester, trade] : guild.trades) {
        const bool isOwn = requester == turn.account.number;
        // A former member's request may still be in the map; it is passed over here, not removed.
        if ((isOwn || request.Type() != OwnTradeRequestOnly) && guild.members.ContainsKey(requester))
            reply.AddRequestList(RecordOf(requester, trade));
    }
    return reply.Build();
}

/// One request at a time, for an item of "Guild_Trade", once the last one has ended and been collected.
P_GUILD_EXCHANGE_REQUEST_ACK AskForItems(Turn& turn, const P_GUILD_EXCHANGE_REQUEST_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    Guilds::RequireOpenContents(guild, turn.account.number, turn.now);
    Require(bool(turn.tables["Guild_Trade"].Find(request.ItemId())), RC_NOT_EXIST_GUILD_EXCHANGE_INFO);
    // A new request overwrites the old one together with any units not yet collected, so the old
    // one must be both over and emptied. With 5 given and 3 collected, the player first has to
    // fetch the other 2 through CollectItems.
    if (const auto* earlier = guild.trades.Find(turn.account.number)) {
        Require(earlier->endTime <= turn.now, RC_GUILD_EXCHANGE_REQUEST_NOT_END);
        Require(earlier->given <= earlier->collected, RC_GUILD_EXCHANGE_REQUEST_GIVE_REMAIN);
    }
    const GuildTradeRequest trade{.itemId = request.ItemId(), .endTime = turn.now + TradeRequestSeconds};
    guild.trades.Set(turn.account.number, trade);
    guilds.Save(guild);
    return Success<P_GUILD_EXCHANGE_REQUEST_ACK>().SetItemId(trade.itemId).SetEndTime(trade.endTime).Build();
}

/// One unit from the giver's stock to another member's open request, for the row's guild coins.
P_GUILD_EXCHANGE_GIVE_ACK GiveItem(Turn& turn, const P_GUILD_EXCHANGE_GIVE_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    Guilds::RequireOpenContents(guild, turn.account.number, turn.now);
    const int64_t requester = request.ReceiveGuid();
    Require(requester != turn.account.number, RC_INVALID_PACKET);
    auto* trade = guild.trades.Find(requester);
    // The null check has to come first. The item is compared because the member may have replaced
    // his request since the giver saw it.
    Require(trade && guild.members.ContainsKey(requester) && trade->itemId == request.ItemId(),
            RC_NOT_EXIST_GUILD_EXCHANGE);
    // At endTime itself giving is over, and AskForItems accepts a new request from that same
    // second, so the two never overlap.
    Require(trade->endTime > turn.now, RC_GUILD_EXCHANGE_REQUEST_END);
    const Row row = turn.tables["Guild_Trade"].Get(trade->itemId, RC_NOT_EXIST_GUILD_EXCHANGE_INFO);
    // The limit covers the whole request, across all givers and collections, since collecting does
    // not lower given.
    Require(trade->given < row.Int("m_iMaxCount"), RC_GUILD_EXCHANGE_MAX_GIVE_COUNT);
    turn.ChargeItem(trade->itemId, 1);
    const int coins = row.Int("m_iGuildCoin_1EA");
    turn.Grant(ERewardType::RW_GUILD_COIN, 0, coins);
    // Both counts rise together, but given lasts as long as the request and givers only until the
    // next collection. The givers therefore add up to given minus collected, the number that
    // CollectItems hands out.
    ++trade->given;
    ++trade->givers.GetOrAdd(turn.account.number);
    CountAction(guild, turn.account.number, EGuildMemberStatisticsAction::GMSA_EXCHANGE_GIVE, turn.now);
    CountAction(guild, EGuildStatisticsAction::GSA_EXCHANGE_GIVE, turn.now);
    guilds.Save(guild);
    return Success<P_GUILD_EXCHANGE_GIVE_ACK>()
        .SetReceiveGuid(requester)
        .SetGuildCoin(coins)
        .SetItemId(trade->itemId)
        .Build();
}

/// The units given since the last collection, also while the request still runs.
P_GUILD_EXCHANGE_RECEIVE_ACK CollectItems(Turn& turn, const P_GUILD_EXCHANGE_RECEIVE_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    auto* trade = guild.trades.Find(turn.account.number);
    // Unlike asking and giving, collecting does not require open contents.
    Require(trade && trade->given > trade->collected, RC_NOT_EXIST_GUILD_EXCHANGE_RECEIVE_ITEM);
    const int count = trade->given - trade->collected;
    turn.Grant(ERewardType::RW_ITEM, trade->itemId, count);
    auto reply = Success<P_GUILD_EXCHANGE_RECEIVE_ACK>();
    for (const auto& [giver, given] : trade->givers) {
        reply.AddGiverList(
            P_GUILD_EXCHANGE_RECEIVE_ACK::Types::S_GUILD_EXCHANGE_GIVER::CreateBuilder().SetGuid(giver).SetCount(
                given));
    }
    // Raised to given instead of setting both back to 0, because GiveItem measures given against
    // the row's limit. With 7 given and 4 collected before, 3 were handed out and both now stand
    // at 7. The givers are cleared only after the reply has taken them over.
    trade->collected = trade->given;
    trade->givers.Clear();
    reply.SetReceiveItemId(trade->itemId).SetReceiveCount(count);
    guilds.Save(guild);
    return reply.Build();
}

// ---- Buffs ----

/// Any member buys a buff for the whole guild with his crystals; a buff that still runs runs that much longer.
P_GUILD_BUFF_BUY_ACK BuyGuildBuff(Turn& turn, const P_GUILD_BUFF_BUY_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    Guilds::RequireOpenContents(guild, turn.account.number, turn.now);
    const Row row = turn.tables["Guild_Buff"].Get(request.BuffId(), RC_NOT_EXIST_GUILD_BUFF_INFO);
    const int price = row.Int("m_iPrice");
    turn.Charge(EPriceType::PT_GEM, price);
    // The new time starts at the latest end among purchases of the same buff, or now if none still
    // runs. At 1000, with the buff running until 5000 and a period of 3600, the new end is 8600;
    // without it, 4600.
    int from = turn.now;
    for (const GuildBuffPurchase& earlier : guild.buffs) {
        if (earlier.id == request.BuffId())
            from = std::max(from, earlier.endTime);
    }
    const GuildBuffPurchase purchase{turn.account.number, request.BuffId(), from + row.Int("m_iPeriodSeconds")};
    // Drops only purchases that are already over. An earlier one of the same buff that still runs
    // stays in the list beside the new one, whose end time lies beyond it.
    guild.buffs.RemoveAll([&](const GuildBuffPurchase& earlier) { return earlier.endTime <= turn.now; });
    guild.buffs.Add(purchase);
    CountAction(guild, turn.account.number, EGuildMemberStatisticsAction::GMSA_BUFF_BUY, turn.now);
    CountAction(guild, EGuildStatisticsAction::GSA_BUFF_BUY, turn.now);
    guilds.Save(guild);
    return Success<P_GUILD_BUFF_BUY_ACK>()
        .SetBuffId(purchase.id)
        .SetBuffEndTime(purchase.endTime)
        .SetUseGem(price)
        .Build();
}

// ---- Statistics ----

P_GUILD_ACTION_STATISTICS_ACK DescribeGuildActions(Turn& turn, const P_GUILD_ACTION_STATISTICS_REQ& request)
{
    Guilds guilds(turn);
    const Guild guild = guilds.Mine(request.GuildGuid());
    auto reply = Success<P_GUILD_ACTION_STATISTICS_ACK>();
    // The tallies are sent as stored, each with its own week, so the current week shows whether a
    // weekly count is still of this week.
    reply.SetCurrWeekNo(WeekNumberOf(turn.now));
    for (const auto& [action, tally] : guild.actions) {
        reply.AddStatisticsList(P_GUILD_ACTION_STATISTICS_ACK::Types::S_STATISTICS_INFO::CreateBuilder()
                                    .SetAction(static_cast<EGuildStatisticsAction>(action))
                                    .SetTotalCount(tally.totalCount)
                                    .SetWeekCount(tally.weekCount)
                                    .SetWeekNo(tally.weekNo));
    }
    return reply.Build();
}

/// Every member, those who never did it with zeros.
P_GUILD_MEMBER_ACTION_STATISTICS_ACK DescribeMemberActions(Turn& turn,
                                                           const P_GUILD_MEMBER_ACTION_STATISTICS_REQ& request)
{
    Guilds guilds(turn);
    const Guild guild = guilds.Mine(request.GuildGuid());
    auto reply = Success<P_GUILD_MEMBER_ACTION_STATISTICS_ACK>();
    reply.SetCurrWeekNo(WeekNumberOf(turn.now)).SetAction(request.Action());
    for (const auto& [member, membership] : guild.members) {
        const GuildActionTally tally = membership.actions.Get(static_cast<int>(request.Action()));
        reply.AddStatisticsList(P_GUILD_MEMBER_ACTION_STATISTICS_ACK::Types::S_STATISTICS_INFO::CreateBuilder()
                                    .SetMemberGuid(member)
                                    .SetTotalCount(tally.totalCount)
                                    .SetWeekCount(tally.weekCount)
                                    .SetWeekNo(tally.weekNo));
    }
    return reply.Build();
}

// The handlers sit in an unnamed namespace and nothing else here refers to them, so a new one has
// to be added to this list too.
RULES(DescribeGuildQuests, StartGuildQuest, CancelGuildQuest, ClaimGuildQuest, ListTradeRequests, AskForItems, GiveItem,
      CollectItems, BuyGuildBuff, DescribeGuildActions, DescribeMemberActions);

} // namespace

} // namespace orvex::server
