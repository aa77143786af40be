/*
 * Puts two veterans into one guild, client as its master and other as a plain member, and checks
 * what each may do and what each sees of the other's actions. Quests, item trade and buffs are
 * each taken through a whole life: refusals, the action, its effect on accounts and guild, and the
 * statistics it leaves. The steps within a test build on each other, since the guild, both
 * accounts and the clock carry over from one request to the next. Most deadlines are reached by
 * advancing the clock by exactly their length.
 */
#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildExchange.h"
#include "protocol/guild/GuildMembership.h"
#include "protocol/guild/GuildQuest.h"
#include "protocol/guild/GuildShop.h"
#include "protocol/mission/Mission.h"
#include "protocol/social/Visit.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;
using enum EQuestState;

constexpr int Stage = 601010000;
constexpr int TradeItem = 500010001;
/// Asked for ten at a time, for 5 guild coins each.
constexpr int TradeItemCount = 10;
constexpr int BuffPrice = 100;
// Four hours; a second purchase is expected to add the same again.
constexpr int BuffSeconds = 14'400;

/// The player founds an open guild and a second veteran joins it; a day later both may take part.
class GuildActivityRules : public RulesFixture {
protected:
    GuildActivityRules()
    {
        // Both are made veterans before the guild is founded and joined, and the day passes after
        // the join, so it counts for both memberships.
        BecomeVeteran();
        local.Edit(other.number(), MakeVeteran);
        guild =
            client
                .Ask<P_GUILD_CREATE_ACK>(Whole(
                    New<P_GUILD_CREATE_REQ>().SetName("Lanterns").SetType(EGuildType::EGT_PUBLIC_FREE).SetSymbol(1)))
                .GuildInfo()
                .Guid();
        // An EXPECT, because gtest's fatal checks cannot be used in a constructor; if the join
        // fails, the test body still runs.
        EXPECT_EQ(other.Ask<P_GUILD_JOIN_ACK>(New<P_GUILD_JOIN_REQ>().SetGuildGuid(guild)).Result(), RC_SUCCESS);
        PassDays(1);
    }

    // Fills in any of the start, cancel and reward requests. Quest numbers begin at 1, while the
    // quest list in the replies begins at 0, so quest 2 is GetQuestList(1).
    template <class Request>
    auto Quest(int number)
    {
        return New<Request>().SetGuildGuid(guild).SetGuildQuestId(1).SetQuestId(number);
    }

    // Reading has an effect: the first read of a period, by whichever member, reports its start,
    // and later ones do not. A test that checks the announcement must not call this beforehand.
    P_GUILD_QUEST_INFO_ACK Quests(RawClient& player)
    {
        return player.Ask<P_GUILD_QUEST_INFO_ACK>(New<P_GUILD_QUEST_INFO_REQ>().SetGuildGuid(guild));
    }

    static int PointsOf(const P_GUILD_QUEST_INFO_ACK& info, int64_t member)
    {
        for (const auto& entry : info.MemberQuestListList()) {
            if (entry.Guid() == member)
                return entry.Point();
        }
        // Tells a member who is not listed from one who is listed with 0 points.
        return -1;
    }

    static EResultCode WinMission(RawClient& player)
    {
        return player
            .Ask<P_MISSION_END_ACK>(
                Whole(New<P_MISSION_END_REQ>().SetMapId(Stage).SetDifficult(0).SetIsWin(true).SetClearGrade(3)))
            .Result();
    }

    RawClient other{local};
    // Has to stay below other: members are initialised in the order of their declaration, and this
    // one logs in through it.
    P_LOGIN_ACK otherLogin = other.LogIn("second device");
    int guild = 0;
};

TEST_F(GuildActivityRules, OfficersChooseTheQuestMissionsCountItAndAnyMemberClaimsIt)
{
    const auto first = Quests(client);
    EXPECT_EQ(first.GuildQuestId(), 1);
    EXPECT_TRUE(first.IsGuildQuestStart()) << "the first reader announces the period";
    EXPECT_FALSE(Quests(other).IsGuildQuestStart());
    ASSERT_EQ(first.QuestListCount(), 5);
    EXPECT_EQ(first.GetQuestList(0).QuestState(), QUEST_WAIT);

    // A plain member is refused however his client asks; the master starts one quest at a time.
    EXPECT_EQ(other.Ask<P_GUILD_QUEST_START_ACK>(Quest<P_GUILD_QUEST_START_REQ>(1)).Result(), RC_GUILD_AUTHORITY);
    // From here quest 1 runs, which is what the refusals below depend on: quest 2 because one is
    // running, quest 9 because the list has five.
    const auto started = Granted<P_GUILD_QUEST_START_ACK>(Quest<P_GUILD_QUEST_START_REQ>(1));
    EXPECT_EQ(client.Ask<P_GUILD_QUEST_START_ACK>(Quest<P_GUILD_QUEST_START_REQ>(2)).Result(),
              RC_ALREADY_START_GUILD_QUEST);
    EXPECT_EQ(client.Ask<P_GUILD_QUEST_START_ACK>(Quest<P_GUILD_QUEST_START_REQ>(9)).Result(),
              RC_NOT_EXIST_GUILD_QUEST);
    // Too soon after the start; further down, a cancel is granted once an hour has passed.
    EXPECT_EQ(client.Ask<P_GUILD_QUEST_CANCEL_ACK>(Quest<P_GUILD_QUEST_CANCEL_REQ>(1)).Result(),
              RC_GUILD_QUEST_COOL_TIME);
    EXPECT_EQ(other.Ask<P_GUILD_QUEST_CANCEL_ACK>(Quest<P_GUILD_QUEST_CANCEL_REQ>(1)).Result(), RC_GUILD_AUTHORITY);
    EXPECT_GT(started.QuestCancelTime(), 0);

    // Three won missions of any member finish "clear 3 missions", and every member hears of each.
    EXPECT_EQ(other.Ask<P_GUILD_QUEST_REWARD_ACK>(Quest<P_GUILD_QUEST_REWARD_REQ>(1)).Result(), RC_INVALID_GUILD_QUEST);
    // One win more than the quest needs. The fourth must still succeed as a mission, but the guild
    // is not told of it.
    for (int win = 0; win < 4; ++win)
        EXPECT_EQ(WinMission(other), RC_SUCCESS);
    const auto heard = client.Take<P_GUILD_QUEST_CHANGED_INFO>();
    EXPECT_EQ(heard.Count(), 3) << "the fourth win is beyond the target";
    EXPECT_EQ(heard[0].Id(), 1001);

    const auto claimed = other.Ask<P_GUILD_QUEST_REWARD_ACK>(Quest<P_GUILD_QUEST_REWARD_REQ>(1));
    ASSERT_EQ(claimed.Result(), RC_SUCCESS);
    EXPECT_EQ(claimed.Point(), 30);
    // The claim puts the quest back to waiting, which is why the master's own claim below is
    // refused: the reward is paid once for the guild, not once for each member.
    EXPECT_EQ(claimed.GetQuestList(0).QuestState(), QUEST_WAIT) << "to be done again";
    const auto after = Quests(client);
    EXPECT_EQ(after.TotalPoint(), 30);
    // The points go to the member who claimed, so the master stays at 0 although he started the
    // quest.
    EXPECT_EQ(PointsOf(after, other.number()), 30);
    EXPECT_EQ(PointsOf(after, client.number()), 0);
    EXPECT_EQ(client.Ask<P_GUILD_QUEST_REWARD_ACK>(Quest<P_GUILD_QUEST_REWARD_REQ>(1)).Result(),
              RC_GUILD_QUEST_WAIT_STATE)
        << "claimed once";

    // Given up after its hour, a quest stays closed for the period.
    Granted<P_GUILD_QUEST_START_ACK>(Quest<P_GUILD_QUEST_START_REQ>(2));
    local.clock().Advance(TimeSpan::FromHours(1));
    const auto cancelled = Granted<P_GUILD_QUEST_CANCEL_ACK>(Quest<P_GUILD_QUEST_CANCEL_REQ>(2));
    EXPECT_EQ(cancelled.GetQuestList(1).QuestState(), QUEST_CANCEL);
    EXPECT_EQ(client.Ask<P_GUILD_QUEST_START_ACK>(Quest<P_GUILD_QUEST_START_REQ>(2)).Result(), RC_INVALID_GUILD_QUEST);

    const auto counted = client.Ask<P_GUILD_MEMBER_ACTION_STATISTICS_ACK>(
        New<P_GUILD_MEMBER_ACTION_STATISTICS_REQ>().SetGuildGuid(guild).SetAction(
            EGuildMemberStatisticsAction::GMSA_QUEST_COUNT));
    ASSERT_EQ(counted.StatisticsListCount(), 2);
    // The finished quest counts for the member who won its missions and claimed it. The master
    // started two and gave one up, and has 0.
    for (const auto& row : counted.StatisticsListList())
        EXPECT_EQ(row.TotalCount(), row.MemberGuid() == other.number() ? 1 : 0);
}

TEST_F(GuildActivityRules, AMemberAsksForItemsTheOthersGiveOneAtATimeAndHeCollects)
{
    const auto ask = [&](int item) {
        return Whole(New<P_GUILD_EXCHANGE_REQUEST_REQ>().SetGuildGuid(guild).SetItemId(item));
    };
    // Built once and sent by both players. It names the master as receiver, so when he sends it
    // himself he is giving to himself.
    const auto give =
        New<P_GUILD_EXCHANGE_GIVE_REQ>().SetGuildGuid(guild).SetReceiveGuid(client.number()).SetItemId(TradeItem);
    ExpectRefusals({{"an item that the trade lacks", ask(1004), RC_NOT_EXIST_GUILD_EXCHANGE_INFO}});
    const auto asked = Granted<P_GUILD_EXCHANGE_REQUEST_ACK>(ask(TradeItem));
    // 72,000 seconds are 20 hours, the same span that the clock is advanced further down.
    EXPECT_EQ(asked.EndTime(), local.clock().now() + 72'000);
    EXPECT_EQ(client.Ask<P_GUILD_EXCHANGE_REQUEST_ACK>(ask(TradeItem)).Result(), RC_GUILD_EXCHANGE_REQUEST_NOT_END);

    // The other gives two, for his coins; the asker cannot give to himself.
    local.Edit(other.number(), [](Turn& turn) { turn.account.items.Set(TradeItem, 2); });
    const int coins = other.account().guildCoins;
    for (int unit = 0; unit < 2; ++unit)
        EXPECT_EQ(other.Ask<P_GUILD_EXCHANGE_GIVE_ACK>(give).GuildCoin(), 5);
    EXPECT_EQ(other.Ask<P_GUILD_EXCHANGE_GIVE_ACK>(give).Result(), RC_NOT_ENOUGH_ITEM);
    EXPECT_EQ(other.account().guildCoins, coins + 10);
    EXPECT_EQ(other.account().items.Get(TradeItem), 0);
    EXPECT_EQ(client.Ask<P_GUILD_EXCHANGE_GIVE_ACK>(give).Result(), RC_INVALID_PACKET);

    const auto listed =
        client.Ask<P_GUILD_EXCHANGE_LIST_ACK>(New<P_GUILD_EXCHANGE_LIST_REQ>().SetGuildGuid(guild).SetType(2));
    ASSERT_EQ(listed.RequestListCount(), 1);
    EXPECT_EQ(listed.GetRequestList(0).GiveCount(), 2);

    // Read after the gifts were made: they wait in the request and reach the asker's items when he
    // collects them.
    const int held = client.account().items.Get(TradeItem);
    const auto collected =
        Granted<P_GUILD_EXCHANGE_RECEIVE_ACK>(New<P_GUILD_EXCHANGE_RECEIVE_REQ>().SetGuildGuid(guild));
    EXPECT_EQ(collected.ReceiveCount(), 2);
    ASSERT_EQ(collected.GiverListCount(), 1);
    EXPECT_EQ(collected.GetGiverList(0).Guid(), other.number());
    EXPECT_EQ(collected.GetGiverList(0).Count(), 2);
    EXPECT_EQ(client.account().items.Get(TradeItem), held + 2);
    EXPECT_EQ(
        client.Ask<P_GUILD_EXCHANGE_RECEIVE_ACK>(New<P_GUILD_EXCHANGE_RECEIVE_REQ>().SetGuildGuid(guild)).Result(),
        RC_NOT_EXIST_GUILD_EXCHANGE_RECEIVE_ITEM);

    // A full request takes no more, and an ended one neither; then a new one may be made.
    local.Edit(other.number(), [](Turn& turn) { turn.account.items.Set(TradeItem, TradeItemCount); });
    // Starts at 2 because units already collected still count towards the ten.
    for (int unit = 2; unit < TradeItemCount; ++unit)
        EXPECT_EQ(other.Ask<P_GUILD_EXCHANGE_GIVE_ACK>(give).Result(), RC_SUCCESS);
    EXPECT_EQ(other.Ask<P_GUILD_EXCHANGE_GIVE_ACK>(give).Result(), RC_GUILD_EXCHANGE_MAX_GIVE_COUNT);
    local.clock().Advance(TimeSpan::FromHours(20));
    // The time is up, but eight units lie uncollected and block a new request. Collecting them
    // clears the way; a gift after that is refused because the request has ended.
    EXPECT_EQ(client.Ask<P_GUILD_EXCHANGE_REQUEST_ACK>(ask(TradeItem)).Result(), RC_GUILD_EXCHANGE_REQUEST_GIVE_REMAIN);
    Granted<P_GUILD_EXCHANGE_RECEIVE_ACK>(New<P_GUILD_EXCHANGE_RECEIVE_REQ>().SetGuildGuid(guild));
    EXPECT_EQ(other.Ask<P_GUILD_EXCHANGE_GIVE_ACK>(give).Result(), RC_GUILD_EXCHANGE_REQUEST_END);
    Granted<P_GUILD_EXCHANGE_REQUEST_ACK>(ask(TradeItem + 1));

    // The giver's record counts his units.
    const auto record =
        client.Ask<P_USER_VISIT_GUILD_INFO_ACK>(New<P_USER_VISIT_GUILD_INFO_REQ>().SetUserGuid(other.number()));
    ASSERT_EQ(record.StatisticListCount(), 1);
    EXPECT_EQ(record.GetStatisticList(0).Action(), EGuildMemberStatisticsAction::GMSA_EXCHANGE_GIVE);
    // Two gifts before the first collection and eight after it make ten; the refused ones are not
    // counted.
    EXPECT_EQ(record.GetStatisticList(0).TotalCount(), TradeItemCount);
}

TEST_F(GuildActivityRules, ABuffCostsItsCrystalsAndABuffThatRunsRunsLonger)
{
    const auto buy = [&](int id) { return Whole(New<P_GUILD_BUFF_BUY_REQ>().SetGuildGuid(guild).SetBuffId(id)); };
    ExpectRefusals({
        {"a buff that the table lacks", buy(9), RC_NOT_EXIST_GUILD_BUFF_INFO},
        {"a crystal short", buy(1), RC_NOT_ENOUGH_GEM, [](Account& a) { a.crystals = BuffPrice - 1; }},
    });
    // Exactly enough for two purchases, so the 0 checked below shows that each was charged once
    // and in full.
    Edit([](Turn& turn) { turn.account.crystals = 2 * BuffPrice; });
    const int now = local.clock().now();
    const auto bought = Granted<P_GUILD_BUFF_BUY_ACK>(buy(1));
    EXPECT_EQ(bought.UseGem(), BuffPrice);
    EXPECT_EQ(bought.BuffEndTime(), now + BuffSeconds);
    // Added to the running end, not counted from the second purchase: 14,400 and 14,400 give now +
    // 28,800.
    EXPECT_EQ(Granted<P_GUILD_BUFF_BUY_ACK>(buy(1)).BuffEndTime(), now + 2 * BuffSeconds);
    EXPECT_EQ(client.account().crystals, 0);

    // The other member sees it once, with its last end, and the guild's log has both purchases.
    const auto listed = other.Ask<P_GUILD_BUFF_INFO_ACK>(New<P_GUILD_BUFF_INFO_REQ>().SetGuildGuid(guild));
    ASSERT_EQ(listed.BuffListCount(), 1);
    EXPECT_EQ(listed.GetBuffList(0).BuffEndTime(), now + 2 * BuffSeconds);
    const auto info = other.Ask<P_GUILD_INFO_ACK>(New<P_GUILD_INFO_REQ>());
    // The log keeps one entry for each purchase, while the list above has a single buff.
    EXPECT_EQ(info.GuildBuffLogListCount(), 2);
    const auto figures =
        other.Ask<P_GUILD_ACTION_STATISTICS_ACK>(New<P_GUILD_ACTION_STATISTICS_REQ>().SetGuildGuid(guild));
    ASSERT_EQ(figures.StatisticsListCount(), 1);
    EXPECT_EQ(figures.GetStatisticsList(0).Action(), EGuildStatisticsAction::GSA_BUFF_BUY);
    // Counts purchases, not the 200 crystals spent.
    EXPECT_EQ(figures.GetStatisticsList(0).TotalCount(), 2);
}

} // namespace
} // namespace orvex::server
