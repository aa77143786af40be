/*
 * Plays the guild raid board through requests to a local server and checks the replies, the stored
 * guild and the accounts behind them. The tests open bosses in numbered slots, start fights, read
 * damage standings and the ranking, and revive heroes. State is set directly with EditGuild or
 * Edit where playing up to it would take long, and the shared clock is moved forward by hand, so
 * deadlines are checked to the second. The order of calls matters: asking for the raid info or the
 * ranking is also what lets a test see defeats counted and a day closed.
 */
#include "server/core/Clock.h"
#include "support/GuildRaidFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;
using enum EGuildMemberGrade;

// Rows of the sample raid table: boss n costs 20 stamina, stays open 2 days, cools 1 hour, has 100,000 n² health
// and scores 100 n.
constexpr int OpenSeconds = 172'800;
constexpr int CoolSeconds = 3'600;
constexpr int Cost = 20;
constexpr int RevivalCrystals = 30;
constexpr int OpenGuild = 1;

// Open and Start only build a request, and the test picks who sends it, so the same message can be
// refused to one player and granted to another. Info and Ranking take the sender and return the
// whole reply.
class GuildRaidBoardRules : public GuildRaidFixture {
protected:
    // Reads the server's own clock, which the tests advance, so expected times never depend on the
    // real time of day.
    int Now() { return local.clock().now(); }

    WireMessage Open(int raidNo, int boss) const
    {
        return Whole(New<P_GUILD_RAID_OPEN_REQ>().SetGuildGuid(guild).SetRaidNo(raidNo).SetMonsterId(boss));
    }

    WireMessage Start(int raidNo, int boss, const List<int>& heroes) const
    {
        auto request = New<P_GUILD_RAID_START_REQ>().SetGuildGuid(guild).SetRaidNo(raidNo).SetMonsterId(boss);
        // An empty list adds nothing and so yields a request without heroes, which the refusal
        // rows below rely on.
        for (const int hero : heroes)
            request.AddKestrelList(hero);
        return Whole(request);
    }

    P_GUILD_RAID_INFO_ACK Info(RawClient& who)
    {
        return who.Ask<P_GUILD_RAID_INFO_ACK>(Whole(New<P_GUILD_RAID_INFO_REQ>().SetGuildGuid(guild)));
    }

    P_GUILD_RAID_TOP_RANK_ACK Ranking(RawClient& who)
    {
        return who.Ask<P_GUILD_RAID_TOP_RANK_ACK>(Whole(New<P_GUILD_RAID_TOP_RANK_REQ>()));
    }
};

TEST_F(GuildRaidBoardRules, OnlyTheMasterOpensABossAndTheGuildPaysForIt)
{
    EXPECT_EQ(other.Ask<P_GUILD_RAID_OPEN_ACK>(Open(1, 2)).Result(), RC_GUILD_AUTHORITY);
    const auto promote =
        New<P_GUILD_CHANGE_GRADE_REQ>().SetTargetGuid(other.number()).SetGuildGuid(guild).SetGrade(GUILD_SUB_MASTER);
    ASSERT_EQ(client.Ask<P_GUILD_CHANGE_GRADE_ACK>(promote).Result(), RC_SUCCESS);
    EXPECT_EQ(other.Ask<P_GUILD_RAID_OPEN_ACK>(Open(1, 2)).Result(), RC_GUILD_AUTHORITY) << "nor a sub master";

    ExpectRefusals({
        {"slot 0", Open(0, 2), RC_INVALID_PACKET},
        {"slot 3", Open(3, 2), RC_INVALID_PACKET},
        {"a boss that the table lacks", Open(1, 9), RC_NOT_EXIST_GUILD_RAID_MONSTER},
        {"another guild", Whole(New<P_GUILD_RAID_OPEN_REQ>().SetGuildGuid(OpenGuild).SetRaidNo(1).SetMonsterId(2)),
         RC_NOT_GUILD_USER},
    });
    // One point short: 19 is refused, while the 25 set afterwards pays 20 and leaves the 5 read at
    // the end.
    EditGuild([](Guild& g) { g.raidStamina = Cost - 1; });
    EXPECT_EQ(ResultOf(Open(1, 2)), RC_NOT_ENOUGH_GUILD_RAID_STAMINA);
    EditGuild([](Guild& g) { g.raidStamina = Cost + 5; });

    // Taken before the opening, because the end time is compared exactly as now + 172,800. That
    // holds only while the clock stands still between the two calls.
    const int now = Now();
    const auto opened = Granted<P_GUILD_RAID_OPEN_ACK>(Open(2, 2));
    EXPECT_EQ(opened.UseRaidStamina(), Cost);
    // Comparing the printed messages checks all fields at once, including those that should be
    // unset. Boss 2 has 100,000 × 2² = 400,000 health.
    EXPECT_EQ(opened.GuildRaidMonsterInfo().ToString(), S_GUILD_RAID_MONSTER_INFO::CreateBuilder()
                                                            .SetRaidNo(2)
                                                            .SetId(2)
                                                            .SetEndTime(now + OpenSeconds)
                                                            .SetCurrHp(400'000)
                                                            .Build()
                                                            .ToString());
    EXPECT_EQ(Read().raidStamina, 5);
    const auto info = Info(other);
    ASSERT_EQ(info.MonsterListCount(), 1);
    EXPECT_EQ(info.GetMonsterList(0).RaidNo(), 2);
}

TEST_F(GuildRaidBoardRules, ABossIsOpenedAgainOnceItsRaidHasEndedAndItsCoolTimeHasRun)
{
    // 60 covers the three openings that succeed in this test, at 20 each.
    EditGuild([](Guild& g) { g.raidStamina = 60; });
    const int opened = Now();
    ASSERT_EQ(ResultOf(Open(1, 1)), RC_SUCCESS);
    EXPECT_EQ(ResultOf(Open(1, 2)), RC_GUILD_RAID_ACTIVATED) << "the slot is taken";
    EXPECT_EQ(ResultOf(Open(2, 1)), RC_GUILD_RAID_ACTIVATED) << "the boss is held";

    const auto coolTimes = client.Ask<P_GUILD_RAID_MONSTER_COOLTIME_ACK>(
        Whole(New<P_GUILD_RAID_MONSTER_COOLTIME_REQ>().SetGuildGuid(guild)));
    ASSERT_EQ(coolTimes.MonsterListCount(), 1);
    EXPECT_EQ(coolTimes.GetMonsterList(0).Id(), 1);
    // The boss is reported as free 172,800 + 3,600 = 176,400 seconds after its opening, counted
    // from the planned end even while the raid still runs.
    EXPECT_EQ(coolTimes.GetMonsterList(0).ActivateTime(), opened + OpenSeconds + CoolSeconds);

    // At its end time the raid still runs; a second later it has ended, and the boss cools for an hour.
    local.clock().Advance(TimeSpan::FromSeconds(OpenSeconds));
    EXPECT_EQ(ResultOf(Open(1, 2)), RC_GUILD_RAID_ACTIVATED);
    local.clock().Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(ResultOf(Open(2, 1)), RC_GUILD_RAID_COOLTIME);
    // The clock stood at 172,801 seconds after the opening, so adding 3,598 gives 176,399, the
    // last second of the cool time. One more second reaches 176,400, the reported time, and the
    // boss opens.
    local.clock().Advance(TimeSpan::FromSeconds(CoolSeconds - 2));
    EXPECT_EQ(ResultOf(Open(2, 1)), RC_GUILD_RAID_COOLTIME);
    local.clock().Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(ResultOf(Open(2, 1)), RC_SUCCESS);
    EXPECT_EQ(ResultOf(Open(1, 3)), RC_SUCCESS) << "an ended slot takes another boss";
}

TEST_F(GuildRaidBoardRules, AFightNeedsTheSlotsStandingBossAndHeroesWhoAreNotDown)
{
    ASSERT_EQ(ResultOf(Open(1, 1)), RC_SUCCESS);
    const int hero = leader();
    // 0 means that no hero has been picked yet, so the loop downs just the first one that is not
    // the leader and leaves the leader fit to fight.
    int downed = 0;
    Edit([&](Turn& turn) {
        for (auto& [id, owned] : turn.account.heroes) {
            if (id != hero && downed == 0) {
                downed = id;
                owned.raidHealth = 0;
            }
        }
    });
    // Without a second hero the row with a downed hero would send id 0 and be refused for another
    // reason, so the test stops here.
    ASSERT_NE(downed, 0);
    // The leader alone is accepted right after these rows, which shows that a refusal comes from
    // the one thing a row changes.
    ExpectRefusals({
        {"another boss", Start(1, 2, {hero}), RC_WRONG_GUILD_RAID_MONSTER},
        {"an empty slot", Start(2, 1, {hero}), RC_WRONG_GUILD_RAID_MONSTER},
        {"no hero", Start(1, 1, {}), RC_CANNOT_USE_KESTREL_GUILD_RAID},
        {"a hero who is down", Start(1, 1, {hero, downed}), RC_CANNOT_USE_KESTREL_GUILD_RAID},
        {"a hero twice", Start(1, 1, {hero, hero}), RC_INVALID_PACKET},
        {"a hero not owned", Start(1, 1, {999'999}), RC_NOT_OWN_KESTREL},
    });
    const auto started = Granted<P_GUILD_RAID_START_ACK>(Start(1, 1, {hero}));
    EXPECT_EQ(started.MonsterCurrHp(), 100'000);
    EXPECT_EQ(started.RaidNo(), 1);
    EXPECT_EQ(started.MonsterId(), 1);

    // Slot numbers start at 1 and the stored raids at 0, so raids[0] is slot 1. Its time is still
    // running here, so the refusal is for the dead boss.
    EditGuild([](Guild& g) { g.raids[0].health = 0; });
    EXPECT_EQ(ResultOf(Start(1, 1, {hero})), RC_GUILD_RAID_MONSTER_DIE);
    // The boss gets 1 health back so that the next refusal comes from the passed end time and not
    // from its death.
    EditGuild([](Guild& g) { g.raids[0].health = 1; });
    local.clock().Advance(TimeSpan::FromSeconds(OpenSeconds + 1));
    EXPECT_EQ(ResultOf(Start(1, 1, {hero})), RC_ALREADY_CLOSED_GUILD_RAID);

    // A newcomer waits out his first day, as for the rest of the guild's content.
    const int newcomer = Now();
    EditGuild([&](Guild& g) { g.members[client.number()].joinTime = newcomer; });
    EXPECT_EQ(ResultOf(Open(2, 2)), RC_24_HOUR_AFTER_GUILD_JOIN);
}

TEST_F(GuildRaidBoardRules, TheStandingsListTheCurrentMembersWhoDealtDamage)
{
    ASSERT_EQ(ResultOf(Open(1, 1)), RC_SUCCESS);
    const int64_t gone = 5;
    // Larger than 32 bits can hold: cut to 32 bits it would read 705,032,704, and the comparison
    // below would fail.
    const int64_t above32Bits = 5'000'000'000;
    EditGuild([&](Guild& g) {
        g.raids[0].damage.Set(client.number(), above32Bits);
        g.raids[0].damage.Set(other.number(), 0);
        g.raids[0].damage.Set(gone, 700);
    });
    const auto standings =
        other.Ask<P_GUILD_RAID_MEMBER_ACK>(Whole(New<P_GUILD_RAID_MEMBER_REQ>().SetGuildGuid(guild).SetRaidNo(1)));
    ASSERT_EQ(standings.Result(), RC_SUCCESS);
    // Three entries were stored and one comes back: the member with 0 damage is left out, and so
    // is number 5, who has damage but is no member.
    ASSERT_EQ(standings.MemberRaidListCount(), 1);
    EXPECT_EQ(standings.GetMemberRaidList(0).Guid(), client.number());
    EXPECT_EQ(standings.GetMemberRaidList(0).AccrueDamage(), above32Bits);
    const auto empty =
        other.Ask<P_GUILD_RAID_MEMBER_ACK>(Whole(New<P_GUILD_RAID_MEMBER_REQ>().SetGuildGuid(guild).SetRaidNo(2)));
    EXPECT_EQ(empty.MemberRaidListCount(), 0);
}

TEST_F(GuildRaidBoardRules, TheRankingTakesADaysDefeatsAtTheNextMidnight)
{
    // The sample guilds score 1200, 900, 900 and 400.
    const auto names = [](const P_GUILD_RAID_TOP_RANK_ACK& ranking) {
        // Joins name and rank, so that one list comparison checks the order and the ranks
        // together.
        return ranking.RankListList().Map(
            [](const S_GUILD_RAID_RANK& row) { return row.Name() + " " + std::to_string(row.Rank()); });
    };
    const auto first = Ranking(client);
    // Equal scores share a rank and the next one skips ahead: two guilds at 900 are both second,
    // and the guild at 400 is fourth, not third.
    EXPECT_EQ(names(first),
              (List<std::string>{"Ironclad Vanguard 1", "Silver Hollow 2", "Night Owls 2", "Harbor Lights 4"}));
    EXPECT_EQ(first.Rank(), 0) << "a guild without a score is not ranked";
    EXPECT_EQ(first.Score(), 0);

    // Boss 4 (400 points) and boss 3 (300) defeated in the last second of a day.
    local.clock().Advance(TimeSpan::FromSeconds(StartOfDay(Now()) + SecondsPerDay - 1 - Now()));
    // The second entry holds -5 where the first holds 0 and still counts as a defeat, so the day
    // is worth 400 + 300 = 700.
    EditGuild([](Guild& g) {
        g.raids[0] = {4, 0, 0, false, {}};
        g.raids[1] = {3, 0, -5, false, {}};
    });
    // The request comes before the read because the day's score is expected once the guild's raids
    // have been looked at.
    Info(client);
    EXPECT_EQ(Read().raidDayScore, 700);
    EXPECT_EQ(Ranking(other).Score(), 0) << "not before midnight";
    local.clock().Advance(TimeSpan::FromSeconds(1));
    const auto rolled = Ranking(other);
    // 700 falls below the two guilds at 900 and above the one at 400, which moves down a place.
    EXPECT_EQ(rolled.Rank(), 4);
    EXPECT_EQ(rolled.Score(), 700);
    EXPECT_EQ(names(rolled)[3], "Lanterns 4");
    // The defeated bosses still stand in their slots after midnight, so a second look would add
    // 700 again if a defeat were not marked as counted.
    Info(client);
    EXPECT_EQ(Read().raidDayScore, 0) << "each defeat counts once";
    EXPECT_EQ(Read().raidTopScore, 700);
}

// The guild's own page asked for first after midnight gives the best score that the ranking gives, where it kept the
// score of before the day's defeats were counted until something else had counted them.
TEST_F(GuildRaidBoardRules, TheGuildsBestScoreAfterMidnightIsTheRankingsOne)
{
    // Moves to the last second of the current day. At 10:00:00, which is 36,000 seconds in, the
    // step is 86,400 - 1 - 36,000 = 50,399 seconds, giving 23:59:59.
    local.clock().Advance(TimeSpan::FromSeconds(StartOfDay(Now()) + SecondsPerDay - 1 - Now()));
    EditGuild([](Guild& g) { g.raids[0] = {4, 0, 0, false, {}}; });
    Info(client);
    local.clock().Advance(TimeSpan::FromSeconds(1));
    // The page must be asked for before the ranking. The other way round, the ranking could close
    // the day first and the page would show 400 without having done so itself.
    const auto page = client.Ask<P_GUILD_INFO_ACK>(New<P_GUILD_INFO_REQ>());
    EXPECT_EQ(page.MyGuildInfo().RaidTopScore(), 400);
    EXPECT_EQ(Ranking(other).Score(), 400);
}

TEST_F(GuildRaidBoardRules, HeroesAreRevivedOnceADayForFreeAndOnceMoreForCrystals)
{
    Edit([](Turn& turn) {
        for (auto& [id, hero] : turn.account.heroes)
            hero.raidHealth = 0;
    });
    const auto revive = [&](bool free) {
        return Whole(New<P_GUILD_RAID_KESTREL_REVIVAL_REQ>().SetGuildGuid(guild).SetIsFreeRevival(free));
    };
    const int crystals = client.account().crystals;
    const auto free = Granted<P_GUILD_RAID_KESTREL_REVIVAL_ACK>(revive(true));
    EXPECT_EQ(free.PriceInfo().PriceCount(), 0);
    EXPECT_EQ(free.GuildRaidRevivalTime(), Now());
    EXPECT_EQ(
        client.account().heroes.Values().CountIf([](const Hero& h) { return h.raidHealth < Hero::FullRaidHealth; }), 0);

    // The request again claims a free revival, but the day's free one is used, so 30 crystals are
    // charged.
    const auto paid = Granted<P_GUILD_RAID_KESTREL_REVIVAL_ACK>(revive(true));
    EXPECT_EQ(paid.PriceInfo().PriceCount(), RevivalCrystals) << "the server's day decides, not the request";
    EXPECT_EQ(paid.GuildRaidPaidRevivalCount(), 1);
    EXPECT_EQ(client.account().crystals, crystals - RevivalCrystals);
    EXPECT_EQ(ResultOf(revive(false)), RC_CANNOT_BUY_COUNT_LIMIT);
    EXPECT_EQ(Info(client).GuildRaidPaidRevivalCount(), 1);

    // A new day clears the paid count and also brings back the free revival: the last request asks
    // for a paid one and is still priced at 0.
    PassDays(1);
    EXPECT_EQ(Info(client).GuildRaidPaidRevivalCount(), 0);
    EXPECT_EQ(Granted<P_GUILD_RAID_KESTREL_REVIVAL_ACK>(revive(false)).PriceInfo().PriceCount(), 0);
}

} // namespace
} // namespace orvex::server
