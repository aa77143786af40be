/*
 * Answers the guild requests of a player: reading, founding and searching guilds, joining, ranks,
 * attendance, impeachment and buffs. A handler that changes a guild works on its own Guild value,
 * tests the request with Require first, and keeps the result by Guilds::Save, so a refusal before
 * Save leaves the stored guild as it was. Membership is held twice, in guild.members and in the
 * account's guild number, and both sides have to change together. No timer runs here: the answers
 * of made-up players, and votes whose time is up, are settled when DescribeGuild next reads the
 * guild.
 */
#include "platform/runtime/Text.h"
#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildMembership.h"
#include "protocol/guild/GuildShop.h"
#include "server/core/Clock.h"
#include "server/game/Guilds.h"
#include "server/game/Rules.h"
#include "server/game/Social.h"

#include <cmath>

namespace orvex::server {

namespace {

using enum EResultCode;
using enum EGuildMemberGrade;
using enum EGuildType;
using enum EResponseType;

constexpr int GuildOpenCondition = 40;
constexpr int GuildFoundingPriceList = 43;
constexpr int FewestNameBytes = 2;
constexpr int MostNameBytes = 20;
// Counted in UTF-16 units, not in bytes or characters: a character outside the basic plane takes
// two, so 100 such emoji already fill the limit.
constexpr int MostTextUnits = 200;
constexpr int LastCountry = 250;
constexpr int MostSearchResults = 10;
constexpr int AbsentMasterSeconds = 7 * SecondsPerDay;
constexpr int ImpeachSeconds = SecondsPerDay;
constexpr int MostRaidStamina = 60;

// Grades are stored as numbers, and a smaller number is a higher rank. The comparisons in Depose,
// LeaveGuild and ChangeGrade rest on that order.
int GradeOf(EGuildMemberGrade grade)
{
    return static_cast<int>(grade);
}

// EGT_NONE is left out on purpose: it is a search filter meaning any type, and a guild may not be
// stored with it.
bool IsJoinType(EGuildType type)
{
    return type == EGT_PUBLIC_FREE || type == EGT_PUBLIC_AUTH || type == EGT_PRIVATE;
}

// Validity is tested first, so that only well-formed UTF-8 is converted and measured. An empty
// text passes.
bool IsTextAllowed(const std::string& text)
{
    return Text::IsValidUtf8(text) && static_cast<int>(Text::ToUtf16(text).size()) <= MostTextUnits;
}

/// A name of 2 to 20 bytes as the client counts them, without a banned word, and not taken in the group.
void RequireGuildName(Guilds& guilds, Turn& turn, const std::string& name)
{
    // The checks run from cheap to dear, and the text must be valid before its bytes are counted
    // or its case is changed.
    Require(Text::IsValidUtf8(name), RC_SLANG_NICK);
    const int bytes = GuildNameBytes(name);
    Require(bytes >= FewestNameBytes && bytes <= MostNameBytes && !Text::IsBlank(name), RC_INVALID_NICK_LENGTH);
    const std::string lowered = Text::ToLower(name);
    // A banned word counts anywhere inside the name, also within a longer word. Only the name is
    // lowered, so the words of the table have to be in lower case to match.
    const auto isContained = [&](Row banned) { return Text::Contains(lowered, banned.String("m_szWord")); };
    Require(!turn.tables["ABUSE_IDTEXT_ENG"].rows().Exists(isContained), RC_SLANG_NICK);
    // Names that differ only in case are the same name here.
    const auto hasIt = [&](const Guild& other) { return Text::EqualsIgnoreCase(other.name, name); };
    Require(!guilds.All().Exists(hasIt), RC_ALREADY_USE_GUILD_NAME);
}

void RequireSymbol(const Turn& turn, int symbol)
{
    Require(bool(turn.tables["CONTENT_GUILD_SYMBOL"].Find(symbol)), RC_INVALID_PACKET);
}

// While a vote runs, a master could otherwise expel voters, change ranks or hand the guild over
// before it is decided. Some callers test this only when the player is the master; ChangeSettings
// tests it for the sub master as well.
void RequireNoImpeachment(const Guild& guild, const Turn& turn)
{
    Require(!guild.IsImpeaching(turn.now), RC_CANNOT_PERFORM_IN_MASTER_IMPEACH);
}

S_GUILD_MEMBER_INFO MemberRecord(Turn& turn, int64_t number, const GuildMembership& membership)
{
    // The player's own record comes from the account that this turn is working on; the others are
    // fetched by number.
    const Account& account = number == turn.account.number ? turn.account : turn.OtherPlayer(number);
    return S_GUILD_MEMBER_INFO::CreateBuilder()
        .SetBasicInfo(BasicInfoOf(account, turn.now))
        .SetGrade(static_cast<EGuildMemberGrade>(membership.grade))
        .SetAttendanceTime(membership.attendanceTime)
        .SetJoinTime(membership.joinTime)
        .Build();
}

// ---- Made-up players answer by the time the guild is next read ----

/// A made-up master takes every applicant who asked in time.
void LetMadeUpMastersAnswer(Guilds& guilds, Turn& turn)
{
    // The loop variable is a copy, so an admission is kept only through Save. The first guild that
    // admits the player ends the search, because he can belong to one guild only; a full guild is
    // passed over and his application stays.
    for (Guild guild : guilds.All()) {
        const int64_t master = guild.MasterNumber();
        if (master == 0 || !turn.OtherPlayer(master).isMadeUp || !guild.applicants.ContainsKey(turn.account.number))
            continue;
        if (guild.IsFull())
            continue;
        guilds.Admit(guild, turn.account, turn.now);
        guilds.Save(guild);
        return;
    }
}

/// A made-up player accepts the invitation of a player's guild that has room.
void LetMadeUpInviteesAnswer(Guild& guild, Guilds& guilds, Turn& turn)
{
    // Room is tested again for each invitee, as every admission takes a place: with one place left
    // and two invitees waiting, the first gets in and the second stays invited. Saving is left to
    // the caller, DescribeMembersGuild.
    for (const int64_t number : guild.invitations.Keys()) {
        Account& invitee = turn.OtherPlayer(number);
        if (invitee.isMadeUp && invitee.guild == 0 && !guild.IsFull())
            guilds.Admit(guild, invitee, turn.now);
    }
}

/// The private sample guild invites each player without a guild, once.
void InviteToPrivateGuild(Guilds& guilds, Turn& turn)
{
    for (Guild guild : guilds.All()) {
        const int64_t master = guild.MasterNumber();
        const int64_t player = turn.account.number;
        // A player who is already invited is skipped, and so is one who declined, since
        // AnswerInvitation records him in the refusals. Without that second test he would be
        // invited again at his next guild request. He also needs the experience that the guild
        // asks for.
        if (guild.type != static_cast<int>(EGT_PRIVATE) || master == 0 || !turn.OtherPlayer(master).isMadeUp ||
            guild.invitations.ContainsKey(player) || guild.refusals.Contains(player) || guild.IsFull() ||
            turn.account.exp < guild.joinExp)
            continue;
        guild.invitations.Set(player, turn.now);
        guilds.Save(guild);
    }
}

// ---- Impeachment ----

int CountOfRatio(const Turn& turn, const Guild& guild, const char* define)
{
    // Rounded up to whole members: with 7 members and a ratio of 0.5, 3.5 becomes 4. The count is
    // that of the members now, so joining or leaving during a vote moves the threshold.
    return static_cast<int>(std::ceil(static_cast<float>(guild.members.Count()) * turn.tables.Define(define)));
}

// Only current members are counted, so the vote of someone who has left or been expelled no longer
// weighs.
int CountOfVotes(const Guild& guild, EVote vote)
{
    return guild.members.Values().CountIf([&](const GuildMembership& m) { return m.vote == static_cast<int>(vote); });
}

/// The agreeing voter of the highest rank becomes master, the earliest of them on a tie. Gives the new master.
int64_t Depose(Guild& guild, const Turn& turn)
{
    // 0 means that no agreeing voter has been found yet. The strict comparison keeps the one found
    // first among equal grades, so a tie goes by the order in which the members are walked.
    int64_t successor = 0;
    for (const auto& [number, member] : guild.members) {
        if (member.vote == static_cast<int>(EVote::EV_AGREE) &&
            (successor == 0 || member.grade < guild.members[successor].grade))
            successor = number;
    }
    // Cleared before the test for a successor, so the vote is over even when nobody can take the
    // place and the master stays.
    guild.impeachEndTime = 0;
    if (successor == 0)
        return 0;
    // Looked up before the successor gets his grade; afterwards two members could hold the
    // master's grade and the wrong one might be demoted.
    const int64_t oldMaster = guild.MasterNumber();
    if (oldMaster != 0)
        guild.members[oldMaster].grade = GradeOf(GUILD_MEMBER);
    guild.members[successor].grade = GradeOf(GUILD_MASTER);
    guild.masterChangeTime = turn.now;
    return successor;
}

/// When its time is up, a vote deposes the master unless too many disagreed.
void ConcludeImpeachment(Guild& guild, const Turn& turn)
{
    // An end time of 0 means that no vote is open. A vote that ends exactly now counts as
    // finished.
    if (guild.impeachEndTime == 0 || guild.impeachEndTime > turn.now)
        return;
    // Members who did not vote count as no objection. With 10 members and a ratio of 0.25 the
    // limit is 3, as 2.5 is rounded up: three disagreeing votes still depose the master, four save
    // him.
    if (CountOfVotes(guild, EVote::EV_DISAGREE) <= CountOfRatio(turn, guild, "GUILD_MASTER_IMPEACH_DISAGREE_MAX_RATIO"))
        Depose(guild, turn);
    // Depose clears this as well, but the master who survives the vote needs it here; otherwise
    // the same vote would be judged again at each reading.
    guild.impeachEndTime = 0;
}

// ---- The guild ----

P_GUILD_INFO_ACK DescribeOutsider(Guilds& guilds, Turn& turn)
{
    // Done before the guilds are walked, so that a fresh invitation is already in this reply.
    InviteToPrivateGuild(guilds, turn);
    auto reply = Success<P_GUILD_INFO_ACK>();
    reply.SetGuildGuid(0);
    for (const Guild& guild : guilds.All()) {
        if (guild.invitations.ContainsKey(turn.account.number))
            reply.AddInviteList(BasicInfoOf(guild));
        // AskToJoin allows one application at a time, which is why a single field is enough here.
        if (guild.applicants.ContainsKey(turn.account.number))
            reply.SetGuildJoinInfo(BasicInfoOf(guild));
    }
    return reply.Build();
}

P_GUILD_INFO_ACK DescribeMembersGuild(Guilds& guilds, Turn& turn)
{
    // The guild is brought up to date before anything is described: invitees join, the attendance
    // day and the raids are settled, and a finished vote may change the master. Building the reply
    // first would show the old members, counts and master. One Save then keeps all these steps.
    Guild guild = guilds.Mine(turn.account.guild);
    LetMadeUpInviteesAnswer(guild, guilds, turn);
    RollAttendanceDay(guild, turn.now);
    // Mended: the best raid score was that of before the last day's defeats until a raid or ranking request counted
    // them, so the lobby showed 0 beside a ranking that listed the guild at its score.
    SettleRaids(guild, turn);
    ConcludeImpeachment(guild, turn);
    guilds.Save(guild);

    using Types = P_GUILD_INFO_ACK::Types;
    auto info = Types::S_MY_GUILD_INFO::CreateBuilder();
    info.SetGuildBasicInfo(BasicInfoOf(guild)).SetMasterGuid(guild.MasterNumber()).SetCreateTime(guild.createdTime);
    info.SetNotice(guild.notice).SetTodayAttendanceCount(guild.todayAttendance);
    info.SetYesterdayAttendanceCount(guild.yesterdayAttendance).SetAttendanceTime(guild.attendanceDay);
    info.SetMasterChangeTime(guild.masterChangeTime).SetImpeachEndTime(guild.impeachEndTime);
    info.SetRaidStamina(guild.raidStamina).SetRaidTopScore(guild.raidTopScore);
    const GuildMembership& mine = guild.members[turn.account.number];
    auto membership = Types::S_MY_GUILD_MEMBER_INFO::CreateBuilder();
    membership.SetAttendanceTime(mine.attendanceTime).SetImpeachVote(static_cast<EVote>(mine.vote));

    auto reply = Success<P_GUILD_INFO_ACK>();
    reply.SetGuildGuid(guild.id).SetMyGuildInfo(info).SetMyMemberInfo(membership);
    for (const auto& [number, member] : guild.members)
        reply.AddGuildMemberList(MemberRecord(turn, number, member));
    // Applicants travel in the same list as the members, told apart by the waiting grade. The
    // record is made up for the reply and holds the time of the application where FoundGuild puts
    // the time of joining; nothing of it is stored.
    for (const auto& [number, time] : guild.applicants)
        reply.AddGuildMemberList(MemberRecord(turn, number, {GradeOf(GUILD_WAITING_MEMBER), time, 0, 0}));
    for (const GuildBuffPurchase& buff : guild.buffs) {
        // Purchases that have run out may still be in the guild's list and are skipped; one that
        // ends exactly now is already over.
        if (buff.endTime > turn.now)
            reply.AddGuildBuffLogList(
                Types::S_GUILD_BUFF_LOG::CreateBuilder().SetGuid(buff.buyer).SetId(buff.id).SetEndTime(buff.endTime));
    }
    return reply.Build();
}

/// A player who was expelled or whose guild was closed learns it here: he is outside any guild again.
P_GUILD_INFO_ACK DescribeGuild(Turn& turn, const P_GUILD_INFO_REQ&)
{
    // The order matters. A stale guild number is cleared first, so that the player counts as an
    // outsider; then a made-up master may admit him, and the number is read once more to choose
    // the description. A player admitted in this very request therefore sees his new guild at
    // once.
    Guilds guilds(turn);
    const auto own = guilds.Find(turn.account.guild);
    if (turn.account.guild != 0 && (!own || !own->members.ContainsKey(turn.account.number)))
        turn.account.guild = 0;
    if (turn.account.guild == 0)
        LetMadeUpMastersAnswer(guilds, turn);
    return turn.account.guild == 0 ? DescribeOutsider(guilds, turn) : DescribeMembersGuild(guilds, turn);
}

P_GUILD_CREATE_ACK FoundGuild(Turn& turn, const P_GUILD_CREATE_REQ& request)
{
    Guilds guilds(turn);
    Require(turn.account.guild == 0, RC_ALREADY_JOIN_GUILD);
    turn.RequireOpen(GuildOpenCondition);
    RequireGuildName(guilds, turn, request.Name());
    Require(IsJoinType(request.Type()), RC_INVALID_PACKET);
    RequireSymbol(turn, request.Symbol());
    Require(request.CountryCode() >= 0 && request.CountryCode() <= LastCountry, RC_INVALID_PACKET);
    Require(request.JoinExp() >= 0 && IsTextAllowed(request.Intro()), RC_INVALID_PACKET);
    // Charged after all the checks above, so a request refused for its name, symbol or texts never
    // reaches the payment.
    const Payment payment = turn.ChargePriceList(GuildFoundingPriceList);

    Guild guild;
    guild.id = guilds.NextId();
    guild.name = request.Name();
    guild.type = static_cast<int>(request.Type());
    guild.symbol = request.Symbol();
    guild.joinExp = request.JoinExp();
    guild.intro = request.Intro();
    guild.country = request.CountryCode();
    guild.createdTime = guild.masterChangeTime = turn.now;
    guild.raidStamina = Guild::StartingRaidStamina;
    // The founder is written into both sides of the membership, here and in his account's guild
    // number below. With only one of them, DescribeGuild would treat him as an outsider.
    guild.members.Set(turn.account.number, {GradeOf(GUILD_MASTER), turn.now, 0, 0});
    RollAttendanceDay(guild, turn.now);
    turn.account.guild = guild.id;
    guilds.ForgetWaiting(turn.account.number, guild.id);
    guilds.Save(guild);
    return Success<P_GUILD_CREATE_ACK>().SetGuildInfo(BasicInfoOf(guild)).SetPriceInfo(payment.price()).Build();
}

/// The master and the sub master change the settings; a master under impeachment changes nothing.
P_GUILD_CHANGE_INFO_ACK ChangeSettings(Turn& turn, const P_GUILD_CHANGE_INFO_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    Guilds::RequireGrade(guild, turn.account.number, GUILD_SUB_MASTER);
    // Unlike in AnswerApplicant, LeaveGuild and ChangeGrade, the player's grade is not looked at,
    // so an open vote stops the sub master here too.
    RequireNoImpeachment(guild, turn);

    // Only the fields that the request carries are changed, and each is repeated in the reply.
    // They are tested one by one while the local guild is being changed, yet stored together at
    // the end: a valid symbol followed by a negative JoinExp saves neither.
    auto reply = Success<P_GUILD_CHANGE_INFO_ACK>();
    if (request.HasSymbol()) {
        RequireSymbol(turn, request.Symbol());
        reply.SetSymbol(guild.symbol = request.Symbol());
    }
    if (request.HasType()) {
        Require(IsJoinType(request.Type()), RC_INVALID_PACKET);
        guild.type = static_cast<int>(request.Type());
        reply.SetType(request.Type());
    }
    if (request.HasJoinExp()) {
        Require(request.JoinExp() >= 0, RC_INVALID_PACKET);
        reply.SetJoinExp(guild.joinExp = request.JoinExp());
    }
    if (request.HasCountryCode()) {
        Require(request.CountryCode() >= 0 && request.CountryCode() <= LastCountry, RC_INVALID_PACKET);
        reply.SetCountryCode(guild.country = request.CountryCode());
    }
    if (request.HasIntro()) {
        Require(IsTextAllowed(request.Intro()), RC_INVALID_PACKET);
        reply.SetIntro(guild.intro = request.Intro());
    }
    if (request.HasNotice()) {
        Require(IsTextAllowed(request.Notice()), RC_INVALID_PACKET);
        reply.SetNotice(guild.notice = request.Notice());
    }
    guilds.Save(guild);
    return reply.Build();
}

bool Matches(const Guild& guild, const P_GUILD_SEARCH_REQ& request)
{
    // A name overrides every other filter: type, member count and country are then ignored. Case
    // does not matter and a part of the name is enough.
    if (!request.SearchGuildName().empty())
        return Text::Contains(Text::ToLower(guild.name), Text::ToLower(request.SearchGuildName()));
    const int members = guild.members.Count();
    // Both member bounds are inclusive, and 0 is no wildcard for the upper one: a maximum of 0
    // lets no guild with members through.
    return (request.SearchType() == EGT_NONE || guild.type == static_cast<int>(request.SearchType())) &&
           members >= request.SearchMinMemberCount() && members <= request.SearchMaxMemberCount() &&
           (request.SearchCountryCode() == 0 || guild.country == request.SearchCountryCode());
}

/// By name, or by join type, member count and country, where the country 0 stands for any.
P_GUILD_SEARCH_ACK SearchGuilds(Turn& turn, const P_GUILD_SEARCH_REQ& request)
{
    Guilds guilds(turn);
    auto reply = P_GUILD_SEARCH_ACK::CreateBuilder();
    for (const Guild& guild : guilds.All()) {
        // The first ten matches in the order of guilds.All() are given, without any ranking among
        // them. Private guilds can appear too.
        if (Matches(guild, request) && reply.SearchGuildListCount() < MostSearchResults)
            reply.AddSearchGuildList(BasicInfoOf(guild));
    }
    return reply.Build();
}

// ---- Joining ----

/// An open guild takes the player at once; one that approves keeps the application, and a player has one at a time.
P_GUILD_JOIN_ACK AskToJoin(Turn& turn, const P_GUILD_JOIN_REQ& request)
{
    Guilds guilds(turn);
    Require(turn.account.guild == 0, RC_ALREADY_JOIN_GUILD);
    turn.RequireOpen(GuildOpenCondition);
    Guild guild = guilds.Get(request.GuildGuid());
    const auto type = static_cast<EGuildType>(guild.type);
    Require(type != EGT_PRIVATE, RC_CANNOT_JOIN_PRIVATE_GUILD);
    Require(turn.account.exp >= guild.joinExp, RC_GUILD_JOIN_LV);
    // Tested for both kinds of guild, so a full one does not collect applications either.
    Require(!guild.IsFull(), RC_GUILD_MEMBER_FULL);

    if (type == EGT_PUBLIC_FREE) {
        guilds.Admit(guild, turn.account, turn.now);
    } else {
        // Tested before the search through all guilds, which would also find this application and
        // answer with the other result code.
        Require(!guild.applicants.ContainsKey(turn.account.number), RC_ALREADY_JOIN_MEMBER);
        const auto hasApplied = [&](const Guild& other) { return other.applicants.ContainsKey(turn.account.number); };
        Require(!guilds.All().Exists(hasApplied), RC_GUILD_JOIN_FULL);
        Require(guild.applicants.Count() < Guild::MaxApplicants, RC_GUILD_WAITING_FULL);
        guild.applicants.Set(turn.account.number, turn.now);
    }
    guilds.Save(guild);
    return Success<P_GUILD_JOIN_ACK>().SetType(type).SetGuildGuid(guild.id).Build();
}

// The applicant is not a member, so the guild is fetched by Get and not by Mine. Remove tells
// whether there was an application, which makes a second withdrawal fail instead of passing
// silently. The player only ever withdraws his own; the request's target is not used.
P_GUILD_JOIN_RESPONSE_ACK WithdrawApplication(Guilds& guilds, Turn& turn, int guildId)
{
    Guild guild = guilds.Get(guildId);
    Require(guild.applicants.Remove(turn.account.number), RC_NOT_GUILD_JOIN_REQUEST_USER);
    guilds.Save(guild);
    auto reply = Success<P_GUILD_JOIN_RESPONSE_ACK>();
    return reply.SetTargetGuid(turn.account.number).SetResponseType(ERT_CANCEL).SetGuildGuid(guildId).Build();
}

/// The master and the sub master answer applicants; the accepted one is told at once.
P_GUILD_JOIN_RESPONSE_ACK AnswerApplicant(Turn& turn, const P_GUILD_JOIN_RESPONSE_REQ& request)
{
    Guilds guilds(turn);
    const EResponseType answer = request.ResponseType();
    // Handled before the guild is fetched as the player's own and his grade is tested, since the
    // one who cancels is an outsider and would fail there.
    if (answer == ERT_CANCEL)
        return WithdrawApplication(guilds, turn, request.GuildGuid());
    Require(answer == ERT_ALLOW || answer == ERT_DENY, RC_INVALID_PACKET);

    Guild guild = guilds.Mine(request.GuildGuid());
    Guilds::RequireGrade(guild, turn.account.number, GUILD_SUB_MASTER);
    // Only the master is held back during a vote; the sub master goes on answering applicants.
    if (guild.Grade(turn.account.number) == GradeOf(GUILD_MASTER))
        RequireNoImpeachment(guild, turn);
    const int64_t applicant = request.TargetGuid();
    Require(guild.applicants.ContainsKey(applicant), RC_NOT_JOIN_REQUEST_OR_DENY_GUILD);
    if (answer == ERT_ALLOW) {
        Account& newcomer = turn.OtherPlayer(applicant);
        guilds.Admit(guild, newcomer, turn.now);
        turn.PushTo(applicant,
                    P_GUILD_JOIN_KICK_INFO::CreateBuilder().SetGuid(applicant).SetGuildGuid(guild.id).Build());
    } else {
        guild.applicants.Remove(applicant);
    }
    guilds.Save(guild);
    auto reply = Success<P_GUILD_JOIN_RESPONSE_ACK>();
    return reply.SetTargetGuid(applicant).SetResponseType(answer).SetGuildGuid(guild.id).Build();
}

/// Every rank above the plain member invites.
P_GUILD_INVITE_ACK InvitePlayer(Turn& turn, const P_GUILD_INVITE_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    Guilds::RequireGrade(guild, turn.account.number, GUILD_ELITE_MEMBER);
    const int64_t target = request.TargetGuid();
    Require(target != turn.account.number, RC_ALREADY_JOIN_GUILD);
    const Account& invitee = turn.OtherPlayer(target);
    // Mended: an invitee in another guild was refused as "You are already in a guild.", which spoke of the inviter.
    Require(invitee.guild == 0, RC_ALREADY_JOIN_MEMBER);
    // The opening condition has to hold for the invitee and not for the player who asks, so his
    // experience is compared here. If the table has no such row, there is no minimum.
    const Row open = turn.tables["CONTENT_OPEN_CONDITION"].Find(GuildOpenCondition);
    Require(!open || invitee.exp >= open.Int("m_iConUserExp"), RC_GUILD_INVITE_USER_LEVEL);
    // A repeated invitation is answered with its own result code and the target's number, and
    // nothing is saved, so the time of the first invitation stays.
    if (guild.invitations.ContainsKey(target))
        return P_GUILD_INVITE_ACK::CreateBuilder().SetResult(RC_ALREADY_INVITE_USER).SetTargetGuid(target).Build();
    Require(guild.invitations.Count() < Guild::MaxInvitations && !guild.IsFull(), RC_GUILD_MEMBER_FULL);
    guild.invitations.Set(target, turn.now);
    // A new invitation from a member lifts an earlier refusal, so the player does not stand in
    // both lists.
    guild.refusals.Remove(target);
    guilds.Save(guild);
    return Success<P_GUILD_INVITE_ACK>().SetTargetGuid(target).Build();
}

P_GUILD_INVITE_RESPONSE_ACK AnswerInvitation(Turn& turn, const P_GUILD_INVITE_RESPONSE_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Get(request.GuildGuid());
    // The invitation itself is the right to enter: guild type and joining experience are not
    // tested here as they are in AskToJoin, which makes this the way into a private guild.
    Require(guild.invitations.ContainsKey(turn.account.number), RC_ALREADY_INVITE_CANCELED);
    const EResponseType answer = request.ResponseType();
    Require(answer == ERT_ALLOW || answer == ERT_DENY, RC_INVALID_PACKET);
    if (answer == ERT_ALLOW) {
        guilds.Admit(guild, turn.account, turn.now);
    } else {
        guild.invitations.Remove(turn.account.number);
        // Remembered so that InviteToPrivateGuild does not ask him again.
        guild.refusals.Add(turn.account.number);
    }
    guilds.Save(guild);
    return Success<P_GUILD_INVITE_RESPONSE_ACK>().SetGuildGuid(guild.id).SetResponseType(answer).Build();
}

// ---- Leaving and ranks ----

/// A master leaves only as the last member, which closes the guild. Expelling takes a master or a sub master, and a
/// member of a lower rank.
P_GUILD_LEAVE_ACK LeaveGuild(Turn& turn, const P_GUILD_LEAVE_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    const int64_t player = turn.account.number;
    auto reply = Success<P_GUILD_LEAVE_ACK>();
    reply.SetGuildGuid(guild.id).SetIsKick(request.IsKick());
    if (!request.IsKick()) {
        const bool isMaster = guild.Grade(player) == GradeOf(GUILD_MASTER);
        // A master with other members must hand over first, or the guild would be left without a
        // master. Alone, he may go.
        Require(!isMaster || guild.members.Count() == 1, RC_CANNOT_LEAVE_GUILD_MASTER);
        guild.members.Remove(player);
        turn.account.guild = 0;
        // An empty guild is erased, not saved, so no guild without members remains to be found or
        // joined.
        if (guild.members.IsEmpty())
            guilds.Erase(guild.id);
        else
            guilds.Save(guild);
        return reply.SetTargetGuid(player).Build();
    }

    const int64_t target = request.TargetGuid();
    Guilds::RequireGrade(guild, player, GUILD_SUB_MASTER);
    Require(guild.members.ContainsKey(target), RC_NOT_GUILD_USER);
    // A larger number is a lower rank. As the comparison is strict, nobody expels an equal or
    // himself, and the master cannot be expelled at all.
    Require(guild.Grade(target) > guild.Grade(player), RC_GUILD_AUTHORITY);
    if (guild.Grade(player) == GradeOf(GUILD_MASTER))
        RequireNoImpeachment(guild, turn);
    guild.members.Remove(target);
    // The other side of the membership; without it the expelled player's account would still name
    // this guild.
    turn.OtherPlayer(target).guild = 0;
    guilds.Save(guild);
    return reply.SetTargetGuid(target).Build();
}

P_GUILD_MASTER_GIVE_ACK HandOver(Turn& turn, const P_GUILD_MASTER_GIVE_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    const int64_t player = turn.account.number;
    Guilds::RequireGrade(guild, player, GUILD_MASTER);
    RequireNoImpeachment(guild, turn);
    const int64_t target = request.TargetGuid();
    Require(target != player && guild.members.ContainsKey(target), RC_NOT_GUILD_USER);
    // Both grades change before the one Save, so the stored guild keeps a single master. The
    // former master drops to plain member, not to sub master.
    guild.members[target].grade = GradeOf(GUILD_MASTER);
    guild.members[player].grade = GradeOf(GUILD_MEMBER);
    guild.masterChangeTime = turn.now;
    guilds.Save(guild);
    return Success<P_GUILD_MASTER_GIVE_ACK>().SetTargetGuid(target).Build();
}

/// Only to a grade below the player's own, for a member ranked below him; the master is made by a hand-over.
P_GUILD_CHANGE_GRADE_ACK ChangeGrade(Turn& turn, const P_GUILD_CHANGE_GRADE_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    const int64_t player = turn.account.number;
    Guilds::RequireGrade(guild, player, GUILD_SUB_MASTER);
    if (guild.Grade(player) == GradeOf(GUILD_MASTER))
        RequireNoImpeachment(guild, turn);
    const int64_t target = request.TargetGuid();
    Require(guild.members.ContainsKey(target), RC_NOT_GUILD_USER);
    const int grade = GradeOf(request.Grade());
    // Three limits in one: the target ranks below the player, the new grade is also below the
    // player's, and it is no lower than plain member. A master can thus make a sub master, while a
    // sub master can only move others between elite and plain member.
    Require(guild.Grade(target) > guild.Grade(player) && grade > guild.Grade(player) && grade <= GradeOf(GUILD_MEMBER),
            RC_GUILD_AUTHORITY);
    guild.members[target].grade = grade;
    guilds.Save(guild);
    return Success<P_GUILD_CHANGE_GRADE_ACK>().SetTargetGuid(target).SetGrade(request.Grade()).Build();
}

// ---- Attendance and impeachment ----

/// Once a server day, after the member's first day; the reward's tier follows yesterday's attendance.
P_GUILD_ATTENDANCE_ACK Attend(Turn& turn, const P_GUILD_ATTENDANCE_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    GuildMembership& mine = guild.members[turn.account.number];
    Require(turn.now - mine.joinTime >= SecondsPerDay, RC_24_HOUR_AFTER_GUILD_JOIN);
    // The day has to be rolled before the comparison below, or a new day would still be measured
    // against the old one. With an attendance day of 86400, a last attendance at 80000 passes and
    // one at 90000 is refused.
    RollAttendanceDay(guild, turn.now);
    Require(mine.attendanceTime < guild.attendanceDay, RC_ALREADY_GUILD_ATTENDANCE);
    mine.attendanceTime = turn.now;
    ++guild.todayAttendance;
    CountAction(guild, turn.account.number, EGuildMemberStatisticsAction::GMSA_ATTEND, turn.now);
    CountAction(guild, EGuildStatisticsAction::GSA_ATTEND, turn.now);
    // Each attendance gives the guild one point up to the limit: 59 becomes 60, and 60 stays 60.
    guild.raidStamina = std::min(MostRaidStamina, guild.raidStamina + 1);

    Row tier;
    // The last row whose cut-off is reached wins, so the rows must stand in rising order. With
    // cut-offs 0, 10 and 20 and 15 attendances yesterday, the first two match and the row of 10 is
    // kept. If none matches, the attendance still counts but brings no reward.
    for (const Row row : turn.tables["Guild_Attend"].rows()) {
        if (guild.yesterdayAttendance >= row.Int("m_iCutOff"))
            tier = row;
    }
    auto reply = Success<P_GUILD_ATTENDANCE_ACK>();
    if (tier) {
        reply.AddRangeRewardList(turn.GrantColumns(tier, "m_Reward1_Type", "m_Reward1_ID", "m_Reward1_Count"));
        reply.AddRangeRewardList(turn.GrantColumns(tier, "m_Reward2_Type", "m_Reward2_ID", "m_Reward2_Count"));
    }
    guilds.Save(guild);
    return reply.SetAttendanceTime(turn.now).SetRaidStamina(guild.raidStamina).Build();
}

/// Any member but the master starts the vote against a master who has been away for more than a week.
P_GUILD_MASTER_IMPEACH_ACK Impeach(Turn& turn, const P_GUILD_MASTER_IMPEACH_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    Require(guild.Grade(turn.account.number) != GradeOf(GUILD_MASTER), RC_GUILD_AUTHORITY);
    Require(!guild.IsImpeaching(turn.now), RC_ALREADY_IMPEACH);
    const int64_t master = guild.MasterNumber();
    // A guild without a master can be put to the vote at once, since there is nobody whose absence
    // could be measured.
    if (master != 0) {
        const int lastSeen = BasicInfoOf(turn.OtherPlayer(master), turn.now).LastLoginTime();
        Require(turn.now - lastSeen > AbsentMasterSeconds, RC_MASTER_IMPEACH_LOGIN_TIME);
    }
    guild.impeachEndTime = turn.now + ImpeachSeconds;
    // The votes of an earlier impeachment are wiped first; doing it after the next step would
    // erase the starter's own vote. He counts as agreeing, but the needed share is not tested
    // here, only at the next vote or at the end.
    for (auto& [number, member] : guild.members)
        member.vote = static_cast<int>(EVote::EV_NONE);
    guild.members[turn.account.number].vote = static_cast<int>(EVote::EV_AGREE);
    guilds.Save(guild);
    return Success<P_GUILD_MASTER_IMPEACH_ACK>().SetEndTime(guild.impeachEndTime).Build();
}

/// Enough agreeing votes depose the master at once.
P_GUILD_MASTER_IMPEACH_VOTE_ACK VoteOnMaster(Turn& turn, const P_GUILD_MASTER_IMPEACH_VOTE_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    Require(guild.IsImpeaching(turn.now), RC_NOT_IMPEACH_VOTE);
    GuildMembership& mine = guild.members[turn.account.number];
    Require(mine.grade != GradeOf(GUILD_MASTER), RC_GUILD_AUTHORITY);
    // A vote is final: once it is agree or disagree, it cannot be changed during this impeachment.
    Require(mine.vote == static_cast<int>(EVote::EV_NONE), RC_ALREADY_IMPEACH_VOTE);
    Require(request.Vote() == EVote::EV_AGREE || request.Vote() == EVote::EV_DISAGREE, RC_INVALID_PACKET);
    mine.vote = static_cast<int>(request.Vote());

    auto reply = Success<P_GUILD_MASTER_IMPEACH_VOTE_ACK>();
    reply.SetVote(request.Vote());
    // Tested after each vote with the new one included. With 7 members and a ratio of 0.5, the
    // fourth agreeing vote deposes the master without waiting for the end time, and the reply
    // names the successor.
    if (CountOfVotes(guild, EVote::EV_AGREE) >= CountOfRatio(turn, guild, "GUILD_MASTER_IMPEACH_AGREE_MIN_RATIO"))
        reply.SetNewGuildMasterGuid(Depose(guild, turn));
    guilds.Save(guild);
    return reply.Build();
}

/// The buffs that members bought and that still run, each once with its last end. A player without a guild has none.
P_GUILD_BUFF_INFO_ACK ListGuildBuffs(Turn& turn, const P_GUILD_BUFF_INFO_REQ& request)
{
    auto reply = Success<P_GUILD_BUFF_INFO_ACK>();
    // Answered before Mine is called, which looks for the player's own guild, so a player without
    // one gets an empty list and not an error.
    if (turn.account.guild == 0)
        return reply.Build();
    Guilds guilds(turn);
    const Guild guild = guilds.Mine(request.GuildGuid());
    // Gathers the purchases by buff: if the buff 5 was bought twice and ends at 1000 and at 1500,
    // it is listed once with 1500.
    Dictionary<int, int> ends;
    for (const GuildBuffPurchase& buff : guild.buffs) {
        if (buff.endTime > turn.now)
            ends.Set(buff.id, std::max(ends.Get(buff.id), buff.endTime));
    }
    for (const auto& [id, end] : ends)
        reply.AddBuffList(
            P_GUILD_BUFF_INFO_ACK::Types::S_GUILD_BUFF::CreateBuilder().SetBuffId(id).SetBuffEndTime(end));
    return reply.Build();
}

// The functions named here each take the turn and one request message. The helpers with other
// parameters, such as DescribeOutsider or WithdrawApplication, are reached through them.
RULES(DescribeGuild, FoundGuild, ChangeSettings, SearchGuilds, AskToJoin, AnswerApplicant, InvitePlayer,
      AnswerInvitation, LeaveGuild, HandOver, ChangeGrade, Attend, Impeach, VoteOnMaster, ListGuildBuffs);

} // namespace

} // namespace orvex::server
