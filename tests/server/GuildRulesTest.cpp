/*
 * Checks the rules of guild membership by sending requests from two or three players to one local
 * server and comparing result codes, replies and accounts. The fixture makes both of its players
 * veterans and has the sample guilds founded before a test starts. The tests then walk through
 * founding, searching, applying, inviting, regrading, expelling, raiding, attending and voting out
 * a master. Many of them depend on order, since a request refused early is sent again unchanged
 * once a grade, a day or a vote has changed. Some effects show only at the next look at the guild,
 * so a test asks for the guild info before it reads them.
 */
#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildMembership.h"
#include "protocol/guild/GuildRaid.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;
using enum EGuildType;
using enum EGuildMemberGrade;
using enum EResponseType;

// The exact amount taken from the founder's gold; one gold less is refused.
constexpr int FoundingPrice = 20'000;
// The sample guilds, in the order in which the server founds them.
constexpr int OpenGuild = 1;
constexpr int ApprovingGuild = 2;
constexpr int PrivateGuild = 3;

/// A veteran, who may found guilds, and a second veteran beside him.
class GuildRules : public RulesFixture {
protected:
    // Member initialisers run before this body, so the second player has already logged in and has
    // an account to edit.
    GuildRules()
    {
        BecomeVeteran();
        local.Edit(other.number(), MakeVeteran);
        // Asking once founds the sample guilds.
        Granted<P_GUILD_INFO_ACK>(New<P_GUILD_INFO_REQ>());
    }

    // The defaults are values that the server accepts, so a refusal row needs to change only the
    // argument it is about.
    static WireMessage Found(const std::string& name, EGuildType type = EGT_PUBLIC_AUTH, int symbol = 3)
    {
        return Whole(New<P_GUILD_CREATE_REQ>().SetName(name).SetType(type).SetSymbol(symbol).SetCountryCode(76));
    }

    int FoundGuild(RawClient& founder, const std::string& name, EGuildType type = EGT_PUBLIC_AUTH)
    {
        const auto reply = founder.Ask<P_GUILD_CREATE_ACK>(Found(name, type));
        // A fatal assertion cannot be used in a function that returns a value. A refused founding
        // is therefore recorded as a failure, and the test goes on with whatever guild number the
        // reply holds.
        EXPECT_EQ(reply.Result(), RC_SUCCESS);
        return reply.GuildInfo().Guid();
    }

    static EResultCode Join(RawClient& player, int guild)
    {
        return player.Ask<P_GUILD_JOIN_ACK>(New<P_GUILD_JOIN_REQ>().SetGuildGuid(guild)).Result();
    }

    // The applicant is passed apart from the sender, so a test can also let an applicant try to
    // answer his own application.
    static EResultCode Answer(RawClient& master, int guild, int64_t applicant, EResponseType answer)
    {
        const auto request =
            New<P_GUILD_JOIN_RESPONSE_REQ>().SetTargetGuid(applicant).SetResponseType(answer).SetGuildGuid(guild);
        return master.Ask<P_GUILD_JOIN_RESPONSE_ACK>(request).Result();
    }

    static EResultCode Regrade(RawClient& player, int guild, int64_t target, EGuildMemberGrade grade)
    {
        const auto request = New<P_GUILD_CHANGE_GRADE_REQ>().SetTargetGuid(target).SetGuildGuid(guild).SetGrade(grade);
        return player.Ask<P_GUILD_CHANGE_GRADE_ACK>(request).Result();
    }

    // One request serves two purposes: without a target the player leaves by himself, and with one
    // the kick flag is set and the target is expelled.
    static EResultCode Leave(RawClient& player, int guild, int64_t target = 0)
    {
        const auto request = New<P_GUILD_LEAVE_REQ>().SetTargetGuid(target).SetGuildGuid(guild).SetIsKick(target != 0);
        return player.Ask<P_GUILD_LEAVE_ACK>(request).Result();
    }

    static P_GUILD_INFO_ACK Info(RawClient& player) { return player.Ask<P_GUILD_INFO_ACK>(New<P_GUILD_INFO_REQ>()); }

    // Keyed by player number, so a test does not depend on the order of the member list.
    // Applicants are in that list too, with the grade GUILD_WAITING_MEMBER.
    static Dictionary<int64_t, EGuildMemberGrade> Grades(const P_GUILD_INFO_ACK& info)
    {
        Dictionary<int64_t, EGuildMemberGrade> grades;
        for (const auto& member : info.GuildMemberListList())
            grades.Set(member.BasicInfo().Guid(), member.Grade());
        return grades;
    }

    static List<std::string> Names(const P_GUILD_SEARCH_ACK& found)
    {
        return found.SearchGuildListList().Map([](const S_GUILD_BASIC_INFO& guild) { return guild.Name(); });
    }

    RawClient other{local};
    // Must stay declared after the client it uses, because members are initialised in the order of
    // declaration and this one logs that client in.
    P_LOGIN_ACK otherLogin = other.LogIn("second device");
};

TEST_F(GuildRules, FoundingChecksTheNameTheLevelAndThePrice)
{
    // The optional last part of a row edits the account for that row. The founding below succeeds,
    // which it could not do if the removed level, the missing gold or the guild of a row stayed
    // behind.
    ExpectRefusals({
        {"below the guild's level", Found("Lanterns"), RC_NOT_ENOUGH_USER_LEVEL, [](Account& a) { a.exp = 0; }},
        {"a name of one letter", Found("L"), RC_INVALID_NICK_LENGTH},
        {"a name of 21 bytes", Found(std::string(21, 'a')), RC_INVALID_NICK_LENGTH},
        {"eleven Hangul syllables", Found("가나다라마바사아자차카"), RC_INVALID_NICK_LENGTH},
        {"a blank name", Found("   "), RC_INVALID_NICK_LENGTH},
        {"a sample guild's name in other letters", Found("silver HOLLOW"), RC_ALREADY_USE_GUILD_NAME},
        {"a symbol that the table lacks", Found("Lanterns", EGT_PUBLIC_AUTH, 999), RC_INVALID_PACKET},
        {"a join type of none", Found("Lanterns", EGT_NONE), RC_INVALID_PACKET},
        {"without the gold", Found("Lanterns"), RC_NOT_ENOUGH_GOLD, [](Account& a) { a.gold = FoundingPrice - 1; }},
        {"while in a guild", Found("Lanterns"), RC_ALREADY_JOIN_GUILD, [](Account& a) { a.guild = OpenGuild; }},
    });

    // Read just before the founding, so the difference afterwards is the price alone.
    const int gold = client.account().gold;
    // Ten syllables pass where eleven were refused, although ten already take 30 bytes in UTF-8
    // and 21 Latin letters are too long. The length is therefore not the UTF-8 byte count; two for
    // a syllable would fit, as 20 passes and 22 does not.
    const auto founded = Granted<P_GUILD_CREATE_ACK>(Found("가나다라마바사아자차"));
    EXPECT_EQ(founded.PriceInfo().PriceCount(), FoundingPrice);
    EXPECT_EQ(client.account().gold, gold - FoundingPrice);
    EXPECT_EQ(founded.GuildInfo().Symbol(), 3);
    EXPECT_EQ(founded.GuildInfo().CountryCode(), 76);
    const auto info = Info(client);
    EXPECT_EQ(info.MyGuildInfo().MasterGuid(), client.number());
    EXPECT_EQ(Grades(info).Values(), List<EGuildMemberGrade>{GUILD_MASTER});
}

TEST_F(GuildRules, SearchesFindByNameOrByTypeMembersAndCountry)
{
    // The name is left out of most searches, which then filter by type, member count and country.
    const auto search = [&](EGuildType type, int least, int most, int country, const std::string& name = "") {
        auto request = New<P_GUILD_SEARCH_REQ>().SetSearchType(type).SetSearchMinMemberCount(least);
        return Names(client.Ask<P_GUILD_SEARCH_ACK>(
            request.SetSearchMaxMemberCount(most).SetSearchCountryCode(country).SetSearchGuildName(name)));
    };
    // With a name given, the member range of 0 to 0 does not empty the result, and upper and lower
    // case are treated alike.
    EXPECT_EQ(search(EGT_NONE, 0, 0, 0, "HOLLOW"), List<std::string>{"Silver Hollow"});
    // In a search EGT_NONE stands for every join type and country 0 for every country, whereas
    // founding a guild with EGT_NONE is refused.
    EXPECT_EQ(search(EGT_NONE, 1, 30, 0),
              (List<std::string>{"Ironclad Vanguard", "Silver Hollow", "Night Owls", "Harbor Lights"}));
    EXPECT_EQ(search(EGT_PUBLIC_AUTH, 1, 30, 0), (List<std::string>{"Silver Hollow", "Harbor Lights"}));
    // Both ends of the member range are included: 3 to 3 finds the guilds with exactly three
    // members.
    EXPECT_EQ(search(EGT_NONE, 3, 3, 0), (List<std::string>{"Silver Hollow", "Harbor Lights"}));
    EXPECT_EQ(search(EGT_NONE, 1, 30, 76), List<std::string>{"Silver Hollow"});
}

TEST_F(GuildRules, AnApplicantWaitsForAnOfficerAndIsToldWhenAccepted)
{
    // Founded with the default type, under which a player who joins has to wait for an answer.
    const int guild = FoundGuild(other, "Lanterns");
    EXPECT_EQ(Join(client, guild), RC_SUCCESS);
    EXPECT_EQ(Info(client).GuildJoinInfo().Guid(), guild);
    EXPECT_EQ(Join(client, guild), RC_ALREADY_JOIN_MEMBER);
    EXPECT_EQ(Join(client, ApprovingGuild), RC_GUILD_JOIN_FULL) << "one application at a time";
    // The application to the first guild is still open here, yet the answer names the private
    // guild, so that check comes before the limit of one application.
    EXPECT_EQ(Join(client, PrivateGuild), RC_CANNOT_JOIN_PRIVATE_GUILD);
    EXPECT_EQ(Grades(Info(other)).Get(client.number()), GUILD_WAITING_MEMBER);

    // Withdrawing and asking again.
    auto cancel = New<P_GUILD_JOIN_RESPONSE_REQ>().SetTargetGuid(client.number()).SetResponseType(ERT_CANCEL);
    // The applicant names himself as the target and cancels. Sending the same message a second
    // time finds no application left and is refused.
    EXPECT_EQ(client.Ask<P_GUILD_JOIN_RESPONSE_ACK>(cancel.SetGuildGuid(guild)).Result(), RC_SUCCESS);
    EXPECT_EQ(client.Ask<P_GUILD_JOIN_RESPONSE_ACK>(cancel.SetGuildGuid(guild)).Result(),
              RC_NOT_GUILD_JOIN_REQUEST_USER);
    EXPECT_EQ(Join(client, guild), RC_SUCCESS);

    EXPECT_EQ(Answer(client, guild, client.number(), ERT_ALLOW), RC_NOT_GUILD_USER) << "an applicant is no officer";
    EXPECT_EQ(Answer(other, guild, client.number(), ERT_ALLOW), RC_SUCCESS);
    // The applicant has sent nothing that this message answers; the server sends it on its own
    // when the master accepts.
    const auto told = client.Await<P_GUILD_JOIN_KICK_INFO>();
    EXPECT_EQ(told.GuildGuid(), guild);
    EXPECT_EQ(client.account().guild, guild);
    EXPECT_EQ(Grades(Info(client)).Get(client.number()), GUILD_MEMBER);
    // Accepting used up the application, so a second acceptance finds nothing to answer.
    EXPECT_EQ(Answer(other, guild, client.number(), ERT_ALLOW), RC_NOT_JOIN_REQUEST_OR_DENY_GUILD);
}

TEST_F(GuildRules, AMadeUpMasterAcceptsByTheNextLookAndAnOpenGuildAtOnce)
{
    EXPECT_EQ(Join(client, ApprovingGuild), RC_SUCCESS);
    // Read straight from the account, before any look at the guild: the application is accepted
    // but the player is not in yet. The guild info request that follows is what brings him in.
    EXPECT_EQ(client.account().guild, 0);
    EXPECT_EQ(Info(client).GuildGuid(), ApprovingGuild);

    EXPECT_EQ(Join(other, OpenGuild), RC_SUCCESS);
    EXPECT_EQ(other.account().guild, OpenGuild);
    // Being in a guild is what refuses him here, so this guild never gets his application.
    EXPECT_EQ(Join(other, ApprovingGuild), RC_ALREADY_JOIN_GUILD);
}

TEST_F(GuildRules, TheServerJudgesEveryActionByTheSendersGrade)
{
    // An open guild lets the second player in at once, so no approval is needed before the grades
    // are tested.
    const int guild = FoundGuild(client, "Lanterns", EGT_PUBLIC_FREE);
    EXPECT_EQ(Join(other, guild), RC_SUCCESS);
    const int64_t master = client.number();
    const int64_t member = other.number();
    // The same edit is sent twice by the same player: refused while he is a plain member, granted
    // once he is a sub master.
    const auto edit = New<P_GUILD_CHANGE_INFO_REQ>().SetGuildGuid(guild).SetNotice("Mine now");

    // A plain member, whatever his client would offer.
    EXPECT_EQ(Regrade(other, guild, member, GUILD_SUB_MASTER), RC_GUILD_AUTHORITY);
    EXPECT_EQ(Regrade(other, guild, master, GUILD_MEMBER), RC_GUILD_AUTHORITY);
    EXPECT_EQ(Leave(other, guild, master), RC_GUILD_AUTHORITY);
    EXPECT_EQ(other.Ask<P_GUILD_CHANGE_INFO_ACK>(edit).Result(), RC_GUILD_AUTHORITY);
    EXPECT_EQ(
        other.Ask<P_GUILD_MASTER_GIVE_ACK>(New<P_GUILD_MASTER_GIVE_REQ>().SetTargetGuid(member).SetGuildGuid(guild))
            .Result(),
        RC_GUILD_AUTHORITY);
    // The sender is the master of his own guild, but his grade counts for nothing under another
    // guild number.
    EXPECT_EQ(Regrade(client, guild + 1, member, GUILD_ELITE_MEMBER), RC_NOT_GUILD_USER) << "another guild";

    // A sub master regrades and expels only below himself.
    EXPECT_EQ(Regrade(client, guild, member, GUILD_MASTER), RC_GUILD_AUTHORITY) << "a master is made by a hand-over";
    EXPECT_EQ(Regrade(client, guild, member, GUILD_SUB_MASTER), RC_SUCCESS);
    // As a sub master he may not change even his own grade, since he does not stand below himself.
    EXPECT_EQ(Regrade(other, guild, member, GUILD_MEMBER), RC_GUILD_AUTHORITY);
    EXPECT_EQ(Leave(other, guild, master), RC_GUILD_AUTHORITY);
    const auto edited = other.Ask<P_GUILD_CHANGE_INFO_ACK>(edit);
    EXPECT_EQ(edited.Result(), RC_SUCCESS);
    EXPECT_EQ(edited.Notice(), "Mine now");
    EXPECT_FALSE(edited.HasSymbol()) << "only what changed comes back";

    // The master cannot leave while another member remains. He has to hand the guild over first,
    // or be the last one in it.
    EXPECT_EQ(Leave(client, guild), RC_CANNOT_LEAVE_GUILD_MASTER);
    const auto give = New<P_GUILD_MASTER_GIVE_REQ>().SetTargetGuid(member).SetGuildGuid(guild);
    EXPECT_EQ(client.Ask<P_GUILD_MASTER_GIVE_ACK>(give).Result(), RC_SUCCESS);
    const auto grades = Grades(Info(client));
    EXPECT_EQ(grades.Get(member), GUILD_MASTER);
    // The hand-over makes the former master a plain member, not a sub master, so the new master
    // can expel him below.
    EXPECT_EQ(grades.Get(master), GUILD_MEMBER);

    // The same request was refused twice above, when the sender was a member and then a sub
    // master; it passes now that he is the master.
    EXPECT_EQ(Leave(other, guild, master), RC_SUCCESS);
    EXPECT_EQ(client.account().guild, 0);
    EXPECT_EQ(Info(client).HasMyGuildInfo(), false);
    // The sender is the master, but he is alone, so the rule against a leaving master no longer
    // holds him. The search afterwards shows that the guild is gone with him.
    EXPECT_EQ(Leave(other, guild), RC_SUCCESS) << "the last member closes the guild";
    const auto search = New<P_GUILD_SEARCH_REQ>().SetSearchGuildName("Lanterns");
    EXPECT_TRUE(Names(client.Ask<P_GUILD_SEARCH_ACK>(search)).IsEmpty());
}

TEST_F(GuildRules, AFounderAloneRaidsTheFirstBossOnceHisFirstDayIsOver)
{
    const int guild = FoundGuild(client, "Lanterns");
    // A new guild starts with exactly the 20 stamina that the first boss costs, so a lone founder
    // can pay for one opening.
    EXPECT_EQ(Info(client).MyGuildInfo().RaidStamina(), 20);
    const auto open = New<P_GUILD_RAID_OPEN_REQ>().SetGuildGuid(guild).SetRaidNo(1).SetMonsterId(1);
    // The wait of a day after joining holds for the founder too, even though the guild is his own.
    EXPECT_EQ(client.Ask<P_GUILD_RAID_OPEN_ACK>(open).Result(), RC_24_HOUR_AFTER_GUILD_JOIN);

    PassDays(1);
    EXPECT_EQ(Granted<P_GUILD_RAID_OPEN_ACK>(open).UseRaidStamina(), 20);
    Granted<P_GUILD_RAID_START_ACK>(
        New<P_GUILD_RAID_START_REQ>().SetGuildGuid(guild).SetRaidNo(1).SetMonsterId(1).AddKestrelList(leader()));
    // The end is reported for the fight started just before, with the same slot and boss. The boss
    // has 100,000 health, so 30,000 damage leaves 70,000.
    const auto ended = Granted<P_GUILD_RAID_END_ACK>(
        New<P_GUILD_RAID_END_REQ>().SetGuildGuid(guild).SetRaidNo(1).SetMonsterId(1).SetDamage(30'000).SetPlayTime(40));
    EXPECT_EQ(ended.MonsterCurrHp(), 70'000);
    EXPECT_TRUE(ended.HasDamageReward());
}

TEST_F(GuildRules, AMemberAttendsOnceADayAfterHisFirstDay)
{
    EXPECT_EQ(Join(client, OpenGuild), RC_SUCCESS);
    const auto attend = New<P_GUILD_ATTENDANCE_REQ>().SetGuildGuid(OpenGuild);
    EXPECT_EQ(client.Ask<P_GUILD_ATTENDANCE_ACK>(attend).Result(), RC_24_HOUR_AFTER_GUILD_JOIN);
    PassDays(1);
    // Read after the day has passed, so that only the attendance can account for the gain.
    const int coins = client.account().guildCoins;
    const auto attended = Granted<P_GUILD_ATTENDANCE_ACK>(attend);
    EXPECT_GT(client.account().guildCoins, coins);
    // One more than the 20 that a new guild starts with: attending also adds to the guild's
    // stamina.
    EXPECT_EQ(attended.RaidStamina(), 21);
    EXPECT_EQ(Info(client).MyGuildInfo().TodayAttendanceCount(), 1);
    EXPECT_EQ(client.Ask<P_GUILD_ATTENDANCE_ACK>(attend).Result(), RC_ALREADY_GUILD_ATTENDANCE);
}

TEST_F(GuildRules, AMasterAwayForAWeekIsVotedOutWhenTheVoteEndsWithoutEnoughAgainst)
{
    const int guild = FoundGuild(client, "Lanterns", EGT_PUBLIC_FREE);
    EXPECT_EQ(Join(other, guild), RC_SUCCESS);
    const auto impeach = New<P_GUILD_MASTER_IMPEACH_REQ>().SetGuildGuid(guild);
    // The master has only just been active, so there is no ground for a vote yet.
    EXPECT_EQ(other.Ask<P_GUILD_MASTER_IMPEACH_ACK>(impeach).Result(), RC_MASTER_IMPEACH_LOGIN_TIME);

    // Eight days lie beyond the week of absence that a vote needs.
    PassDays(8);
    EXPECT_EQ(client.Ask<P_GUILD_MASTER_IMPEACH_ACK>(impeach).Result(), RC_GUILD_AUTHORITY) << "not the master";
    const auto started = other.Ask<P_GUILD_MASTER_IMPEACH_ACK>(impeach);
    ASSERT_EQ(started.Result(), RC_SUCCESS);
    EXPECT_GT(started.EndTime(), 0);
    EXPECT_EQ(other.Ask<P_GUILD_MASTER_IMPEACH_ACK>(impeach).Result(), RC_ALREADY_IMPEACH);
    const auto vote = New<P_GUILD_MASTER_IMPEACH_VOTE_REQ>().SetGuildGuid(guild).SetVote(EVote::EV_DISAGREE);
    EXPECT_EQ(client.Ask<P_GUILD_MASTER_IMPEACH_VOTE_ACK>(vote).Result(), RC_GUILD_AUTHORITY) << "not on himself";
    // This player has not sent a vote before. Starting the impeachment already counted as his, so
    // he cannot vote against it afterwards.
    EXPECT_EQ(other.Ask<P_GUILD_MASTER_IMPEACH_VOTE_ACK>(vote).Result(), RC_ALREADY_IMPEACH_VOTE);
    const auto edit = New<P_GUILD_CHANGE_INFO_REQ>().SetGuildGuid(guild).SetNotice("Still mine");
    // Editing the notice is normally open to the master, but it is closed to him while the vote on
    // him runs.
    EXPECT_EQ(client.Ask<P_GUILD_CHANGE_INFO_ACK>(edit).Result(), RC_CANNOT_PERFORM_IN_MASTER_IMPEACH);

    PassDays(2);
    // Two days end the vote, and the outcome is read through the guild info. The only vote cast
    // was the starter's, and it is the starter who becomes master, while the old master stays on
    // as a plain member.
    const auto grades = Grades(Info(other));
    EXPECT_EQ(grades.Get(other.number()), GUILD_MASTER);
    EXPECT_EQ(grades.Get(client.number()), GUILD_MEMBER);
    EXPECT_EQ(Info(other).MyGuildInfo().ImpeachEndTime(), 0);
}

/// An officer's invitation waits for the invited player, who joins by accepting it; one that is turned down is gone.
TEST_F(GuildRules, AnInvitedPlayerJoinsByAcceptingAndARefusalEndsTheInvitation)
{
    const int guild = FoundGuild(client, "Lanterns");
    // The fixture prepares only two players, so a third has to log in and be made a veteran before
    // he may found a guild.
    RawClient third{local};
    third.LogIn("third device");
    local.Edit(third.number(), MakeVeteran);
    const auto invite = [&](int64_t target) {
        return client.Ask<P_GUILD_INVITE_ACK>(New<P_GUILD_INVITE_REQ>().SetGuildGuid(guild).SetTargetGuid(target));
    };
    const auto answer = [&](RawClient& invited, EResponseType response) {
        return invited.Ask<P_GUILD_INVITE_RESPONSE_ACK>(
            New<P_GUILD_INVITE_RESPONSE_REQ>().SetGuildGuid(guild).SetResponseType(response));
    };

    const auto invited = invite(other.number());
    EXPECT_EQ(invited.Result(), RC_SUCCESS);
    EXPECT_EQ(invited.TargetGuid(), other.number());
    EXPECT_EQ(invite(other.number()).Result(), RC_ALREADY_INVITE_USER);
    // The master inviting himself gets a different code from the one for inviting another member,
    // which is checked further down.
    EXPECT_EQ(invite(client.number()).Result(), RC_ALREADY_JOIN_GUILD);
    const auto accepted = answer(other, ERT_ALLOW);
    EXPECT_EQ(accepted.Result(), RC_SUCCESS);
    EXPECT_EQ(accepted.GuildGuid(), guild);
    EXPECT_EQ(local.AccountOf(other.number()).guild, guild);
    EXPECT_EQ(Grades(Info(client)).Get(other.number()), GUILD_MEMBER);
    // Accepting used up the invitation, so answering again is refused just as after a refusal.
    EXPECT_EQ(answer(other, ERT_ALLOW).Result(), RC_ALREADY_INVITE_CANCELED);
    EXPECT_EQ(invite(other.number()).Result(), RC_ALREADY_JOIN_MEMBER) << "a member is refused as in a guild already";

    EXPECT_EQ(invite(third.number()).Result(), RC_SUCCESS);
    // Turning down an invitation is itself a successful request; what shows the refusal is that
    // the account stays without a guild.
    EXPECT_EQ(answer(third, ERT_DENY).Result(), RC_SUCCESS);
    EXPECT_EQ(local.AccountOf(third.number()).guild, 0);
    EXPECT_EQ(answer(third, ERT_ALLOW).Result(), RC_ALREADY_INVITE_CANCELED);
    // The refused invitation does not bind him, so he can found a guild of his own at once.
    FoundGuild(third, "Moths");
    EXPECT_EQ(invite(third.number()).Result(), RC_ALREADY_JOIN_MEMBER) << "a player of another guild";
}

/// Each member but the master votes once while the vote on an absent master runs.
TEST_F(GuildRules, AMemberVotesOnceOnTheAbsentMaster)
{
    const int guild = FoundGuild(client, "Lanterns", EGT_PUBLIC_FREE);
    RawClient third{local};
    third.LogIn("third device");
    local.Edit(third.number(), MakeVeteran);
    EXPECT_EQ(Join(other, guild), RC_SUCCESS);
    EXPECT_EQ(Join(third, guild), RC_SUCCESS);
    // The same vote is sent three times: before a vote runs, during it, and again after it was
    // counted.
    const auto vote = New<P_GUILD_MASTER_IMPEACH_VOTE_REQ>().SetGuildGuid(guild).SetVote(EVote::EV_DISAGREE);
    EXPECT_EQ(third.Ask<P_GUILD_MASTER_IMPEACH_VOTE_ACK>(vote).Result(), RC_NOT_IMPEACH_VOTE) << "before the vote";

    PassDays(8);
    // The second player starts the vote, which uses up his own, so the third player is the one
    // whose vote can be tested. Without a running vote the rest would mean nothing, hence the
    // assertion that stops the test.
    ASSERT_EQ(other.Ask<P_GUILD_MASTER_IMPEACH_ACK>(New<P_GUILD_MASTER_IMPEACH_REQ>().SetGuildGuid(guild)).Result(),
              RC_SUCCESS);
    const auto voted = third.Ask<P_GUILD_MASTER_IMPEACH_VOTE_ACK>(vote);
    EXPECT_EQ(voted.Result(), RC_SUCCESS);
    EXPECT_EQ(voted.Vote(), EVote::EV_DISAGREE);
    // 0 means that this vote did not settle the matter; no new master is named, and the old one
    // still holds his grade below.
    EXPECT_EQ(voted.NewGuildMasterGuid(), 0);
    EXPECT_EQ(third.Ask<P_GUILD_MASTER_IMPEACH_VOTE_ACK>(vote).Result(), RC_ALREADY_IMPEACH_VOTE);
    EXPECT_EQ(Grades(Info(client)).Get(client.number()), GUILD_MASTER);
}

} // namespace
} // namespace orvex::server
