/*
 * Checks how fights by two members of one guild work on a single boss. A fight has two halves: the
 * start enters the member among the slot's fighters, and the end takes his damage off the shared
 * health, adds it to his own total, removes him from the fighters and pays for the step reached.
 * An end without a start of the same member is refused. The tests interleave the fights of client
 * and other and then compare the replies with the stored slot, accounts and mails.
 */
#include "protocol/social/SocialRecords.h"
#include "support/GuildRaidFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

// Boss 1 of the sample raid table has 100,000 health and rewards steps of 8,333, 16,666 and 25,000 damage with 10, 20
// and 30 guild coins; its defeat mails 30 crystals and one item 2002, and scores 100.
constexpr int Boss = 1;
constexpr int64_t Health = 100'000;

/// Boss 1 in slot 1 of the raid guild.
class GuildRaidBattleRules : public GuildRaidFixture {
protected:
    GuildRaidBattleRules()
    {
        EXPECT_EQ(ResultOf(Whole(New<P_GUILD_RAID_OPEN_REQ>().SetGuildGuid(guild).SetRaidNo(1).SetMonsterId(Boss))),
                  RC_SUCCESS);
    }

    // Raid numbers begin at 1 and the array at 0. The slot is returned by value, so it has to be
    // read again after each fight.
    GuildRaidSlot Slot() { return Read().raids[0]; }

    /// The fighter's own leader, alone.
    WireMessage Start(const P_LOGIN_ACK& fighter) const
    {
        return Whole(New<P_GUILD_RAID_START_REQ>().SetGuildGuid(guild).SetRaidNo(1).SetMonsterId(Boss).AddKestrelList(
            fighter.LeaderId()));
    }

    // The defaults describe a valid end of the client's fight, so a refusal test changes just the
    // argument it is about. The hero is the client's leader, which is why the other member's
    // fights are built separately.
    WireMessage End(int64_t damage, int raidNo = 1, int boss = Boss, int heroHealth = Hero::FullRaidHealth) const
    {
        using Kestrel = P_GUILD_RAID_END_REQ::Types::S_KESTREL_INFO;
        return Whole(New<P_GUILD_RAID_END_REQ>()
                         .SetGuildGuid(guild)
                         .SetRaidNo(raidNo)
                         .SetMonsterId(boss)
                         .SetDamage(damage)
                         .SetPlayTime(40)
                         .AddKestrelList(Kestrel::CreateBuilder().SetId(leader()).SetCurrHp(heroHealth)));
    }

    /// A whole fight of the other member's.
    P_GUILD_RAID_END_ACK OtherFights(int64_t damage)
    {
        // An EXPECT, because gtest's fatal checks need a function that returns void.
        EXPECT_EQ(other.Ask<P_GUILD_RAID_START_ACK>(Start(otherLogin)).Result(), RC_SUCCESS);
        using Kestrel = P_GUILD_RAID_END_REQ::Types::S_KESTREL_INFO;
        return other.Ask<P_GUILD_RAID_END_ACK>(
            Whole(New<P_GUILD_RAID_END_REQ>()
                      .SetGuildGuid(guild)
                      .SetRaidNo(1)
                      .SetMonsterId(Boss)
                      .SetDamage(damage)
                      .SetPlayTime(30)
                      .AddKestrelList(Kestrel::CreateBuilder().SetId(otherLogin.LeaderId()).SetCurrHp(5000))));
    }

    static int RaidMails(const Account& account)
    {
        const int code = static_cast<int>(EMailCode::MC_GUILD_RAID_CLREA_REWARD);
        // Counts by mail code, so mails of other kinds do not disturb the result.
        return account.mails.Values().CountIf([&](const Mail& mail) { return mail.code == code; });
    }
};

TEST_F(GuildRaidBattleRules, EveryMembersDamageComesOffTheOneHealthInSixtyFourBits)
{
    // Far beyond what a float or 32 bits would hold exactly.
    const int64_t huge = 30'000'000'001;
    EditGuild([&](Guild& g) { g.raids[0].health = huge; });
    ASSERT_EQ(ResultOf(Start(login)), RC_SUCCESS);
    // 16,777,217 is 2^24 + 1, the first whole number that a 32-bit float cannot hold. The hero
    // leaves this fight with 2500 health, which the client's next fight overwrites.
    const auto mine = Granted<P_GUILD_RAID_END_ACK>(End(16'777'217, 1, Boss, 2500));
    EXPECT_EQ(mine.RaidNo(), 1);
    EXPECT_EQ(mine.MonsterCurrHp(), huge - 16'777'217);
    const auto theirs = OtherFights(5'000'000'003);
    ASSERT_EQ(theirs.Result(), RC_SUCCESS);
    // Both fights come off the same health: 24,983,222,781 is left.
    EXPECT_EQ(theirs.MonsterCurrHp(), huge - 16'777'217 - 5'000'000'003);

    ASSERT_EQ(ResultOf(Start(login)), RC_SUCCESS);
    ASSERT_EQ(ResultOf(End(3)), RC_SUCCESS);
    const GuildRaidSlot slot = Slot();
    EXPECT_EQ(slot.health, huge - 16'777'220 - 5'000'000'003);
    // 16,777,217 from the first fight and 3 from the second.
    EXPECT_EQ(slot.damage.Get(client.number()), 16'777'220) << "The member's fights add up";
    EXPECT_EQ(slot.damage.Get(other.number()), 5'000'000'003);
    EXPECT_TRUE(slot.fighters.IsEmpty());
    EXPECT_EQ(client.account().heroes.Get(leader()).raidHealth, Hero::FullRaidHealth) << "As the last fight ended";
    EXPECT_EQ(local.AccountOf(other.number()).heroes.Get(otherLogin.LeaderId()).raidHealth, 5000);
}

TEST_F(GuildRaidBattleRules, AFightLeftWithoutItsEndCountsNothingOnceItsMemberLogsInAgain)
{
    ASSERT_EQ(ResultOf(Start(login)), RC_SUCCESS);
    client.LogIn();
    // Checked before the end is sent, so it is the login that cleared the fight and not the
    // refused request.
    EXPECT_TRUE(Slot().fighters.IsEmpty());
    EXPECT_EQ(ResultOf(End(5000)), RC_NOT_OPEN_GUILD_RAID);
    EXPECT_EQ(Slot().health, Health);
}

TEST_F(GuildRaidBattleRules, AFightEndsOnceAfterItsStartInTheMembersOwnGuild)
{
    ExpectRefusals({
        {"no fight begun", End(10), RC_NOT_OPEN_GUILD_RAID},
    });
    ASSERT_EQ(ResultOf(Start(login)), RC_SUCCESS);
    // None of these refusals may close the running fight, as the good end further down still has
    // to succeed.
    ExpectRefusals({
        {"slot 3", End(10, 3), RC_INVALID_PACKET},
        {"the other slot", End(10, 2), RC_WRONG_GUILD_RAID_MONSTER},
        {"another boss", End(10, 1, 2), RC_WRONG_GUILD_RAID_MONSTER},
        {"less than nothing", End(-1), RC_INVALID_PACKET},
        {"another guild",
         Whole(New<P_GUILD_RAID_END_REQ>().SetGuildGuid(1).SetRaidNo(1).SetMonsterId(Boss).SetDamage(5)),
         RC_NOT_GUILD_USER},
    });
    EXPECT_EQ(other.Ask<P_GUILD_RAID_END_ACK>(End(10)).Result(), RC_NOT_OPEN_GUILD_RAID) << "Nor another's fight";
    ASSERT_EQ(ResultOf(End(10)), RC_SUCCESS);
    EXPECT_EQ(ResultOf(End(10)), RC_NOT_OPEN_GUILD_RAID) << "Sent twice, it counts once";
    // 99,990: of all the ends sent, one counted.
    EXPECT_EQ(Slot().health, Health - 10);
}

TEST_F(GuildRaidBattleRules, TheDamageOfAFightEarnsTheLastStepItReached)
{
    // Fights one whole fight and returns the coins it earned, or 0 if the reply has no reward.
    const auto coinsFor = [&](int64_t damage) {
        EXPECT_EQ(ResultOf(Start(login)), RC_SUCCESS);
        const auto reply = Granted<P_GUILD_RAID_END_ACK>(End(damage));
        if (!reply.HasDamageReward())
            return 0;
        EXPECT_EQ(reply.DamageReward().RewardType(), int(ERewardType::RW_GUILD_COIN));
        return reply.DamageReward().RewardCount();
    };
    const int coins = client.account().guildCoins;
    // Each fight is judged by its own damage and pays one step: 25,000 earns 30, not 10 + 20 + 30.
    // The smaller fight after it still earns its 20. Together they deal 58,332, so the boss
    // survives and no defeat reward mixes in.
    for (const auto& [damage, expected] : {std::pair<int64_t, int>{8'332, 0}, {8'333, 10}, {25'000, 30}, {16'667, 20}})
        EXPECT_EQ(coinsFor(damage), expected) << damage;
    // 0 + 10 + 30 + 20.
    EXPECT_EQ(client.account().guildCoins, coins + 60);
}

TEST_F(GuildRaidBattleRules, TheLastBlowDefeatsTheBossAndAFightThatWasStillOnCountsNothing)
{
    // Left open on purpose, so that the client is still fighting when the other member deals the
    // last blow.
    ASSERT_EQ(ResultOf(Start(login)), RC_SUCCESS);
    ASSERT_EQ(OtherFights(40'000).MonsterCurrHp(), Health - 40'000);
    ASSERT_EQ(ResultOf(Start(login)), RC_SUCCESS) << "A second start keeps one fight";

    // 60,000 health is left, so 90,000 is cut to that; with the 40,000 before it, the member's
    // total is exactly the full health.
    const auto blow = OtherFights(90'000);
    ASSERT_EQ(blow.Result(), RC_SUCCESS);
    EXPECT_EQ(blow.MonsterCurrHp(), 0) << "No more than the health left";
    EXPECT_EQ(Slot().damage.Get(other.number()), Health);
    EXPECT_EQ(RaidMails(local.AccountOf(other.number())), 1) << "The defeat's rewards";
    EXPECT_EQ(RaidMails(client.account()), 0) << "Nothing for a member who dealt nothing";

    // The refusal still carries the raid number and the health of 0. The late 500 is not credited,
    // yet the fight is closed.
    const auto late = client.Ask<P_GUILD_RAID_END_ACK>(End(500));
    EXPECT_EQ(late.Result(), RC_GUILD_RAID_MONSTER_DIE);
    EXPECT_EQ(late.RaidNo(), 1);
    EXPECT_EQ(late.MonsterCurrHp(), 0);
    EXPECT_EQ(Slot().damage.Get(client.number()), 0);
    EXPECT_TRUE(Slot().fighters.IsEmpty());
}

} // namespace
} // namespace orvex::server
