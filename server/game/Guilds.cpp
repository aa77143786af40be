/*
 * Keeps the guild records and the rules that several guild features share. Guilds hands out
 * copies, so a change lasts only once the caller passes the guild to Save; the free functions
 * likewise alter the guild they are given and mostly leave saving to the caller. Nothing runs on a
 * timer: days, weeks and quest periods roll over when a function next looks at them, so a roll has
 * to come before its figures are read or raised. Membership is held twice, in the guild's member
 * list and in the account's guild number, and both must agree.
 */
#include "server/game/Guilds.h"

#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "protocol/guild/GuildQuest.h"
#include "server/core/Clock.h"
#include "server/game/StartingAccounts.h"

namespace orvex::server {

using enum EResultCode;
using enum EGuildMemberGrade;

REFLECT(GuildActionTally)
{
    FIELDS(weekNo, weekCount, totalCount);
}

REFLECT(GuildMembership)
{
    FIELDS(grade, joinTime, attendanceTime, vote, raidRevivalTime, raidPaidRevivals, actions);
}

REFLECT(GuildQuestProgress)
{
    FIELDS(number, count, state, cancelTime);
}

REFLECT(GuildQuestPeriod)
{
    FIELDS(id, endTime, isAnnounced, quests, points, totalPoint, paidSteps);
}

REFLECT(GuildTradeRequest)
{
    FIELDS(itemId, endTime, given, collected, givers);
}

REFLECT(GuildBuffPurchase)
{
    FIELDS(buyer, id, endTime);
}

REFLECT(GuildRaidSlot)
{
    FIELDS(boss, endTime, health, isScored, damage, fighters);
}

REFLECT(Guild)
{
    FIELDS(id, name, type, symbol, joinExp, intro, notice, country, createdTime, masterChangeTime, members);
    FIELDS(applicants, invitations, refusals, attendanceDay, todayAttendance, yesterdayAttendance, impeachEndTime);
    FIELDS(raidStamina, raidTopScore, raidDay, raidDayScore, raids, raidActivateTimes, buffs, quest, trades, actions);
}

// The weekly figure is reset only by the next count. With 5 actions in week 2800, the first in
// week 2801 gives 1, but until then the tally still says 5, so a reader has to compare weekNo as
// well.
void GuildActionTally::Count(int now)
{
    const int week = WeekNumberOf(now);
    if (weekNo != week)
        weekCount = 0;
    weekNo = week;
    ++weekCount;
    ++totalCount;
}

int64_t Guild::MasterNumber() const
{
    for (const auto& [number, member] : members) {
        if (member.grade == static_cast<int>(GUILD_MASTER))
            return number;
    }
    return 0;
}

// A player who is not in the member list counts as a waiting member, so callers need no separate
// test for strangers.
int Guild::Grade(int64_t player) const
{
    const auto* member = members.Find(player);
    return member ? member->grade : static_cast<int>(GUILD_WAITING_MEMBER);
}

namespace {

struct SampleGuild {
    const char* name;
    EGuildType type;
    int symbol;
    int joinLevel;
    int country;
    const char* intro;
    const char* notice;
    /// Made-up players, the master first, then a sub master, an elite member and plain members.
    List<int> members;
    /// The ranking's score, and a boss fought in the first raid slot (0 for none) with the damage of each member.
    int raidTopScore;
    int raidBoss;
    List<int64_t> raidDamage;
};

/// One guild of each kind to find: open to all, by approval (one of them for veterans only), and by invitation.
const List<SampleGuild>& SampleGuilds()
{
    static const List<SampleGuild> guilds = {
        {"Ironclad Vanguard",
         EGuildType::EGT_PUBLIC_FREE,
         1,
         1,
         0,
         "Everyone is welcome. We raid every evening.",
         "Attend every day for the guild's gifts.",
         {5, 6, 7, 2},
         1200,
         2,
         {52000, 121000, 9500, 0}},
        {"Silver Hollow",
         EGuildType::EGT_PUBLIC_AUTH,
         2,
         1,
         76,
         "Calm players who help each other.",
         "Say hello in the chat once you have joined.",
         {8, 9, 3},
         900,
         1,
         {30000, 12000}},
        {"Night Owls",
         EGuildType::EGT_PRIVATE,
         8,
         1,
         237,
         "Late players, by invitation.",
         "Raid at midnight.",
         {10, 11},
         900,
         0,
         {}},
        {"Harbor Lights",
         EGuildType::EGT_PUBLIC_AUTH,
         6,
         30,
         112,
         "For seasoned heroes.",
         "Trade your spare materials.",
         {12, 4, 1},
         400,
         0,
         {}},
    };
    return guilds;
}

// The total includes what the level itself needs, so the difference is where the level begins: a
// total of 500 and a need of 200 give 300. An unknown level gives 0.
int ExpOfLevel(const Turn& turn, int level)
{
    const Row row = turn.tables["CONTENT_USER_EXP"].Find(level);
    return row ? row.Int("m_iExpTotal") - row.Int("m_iExpNeed") : 0;
}

/// Opened a day ago, and fought since by the guild's first members.
void OpenSampleRaid(const Turn& turn, Guild& guild, const SampleGuild& sample)
{
    // A sample with boss 0, or one whose boss is not in the table, keeps its raid slots untouched.
    const Row boss = turn.tables["Guild_Raid"].Find(sample.raidBoss);
    if (!boss)
        return;
    GuildRaidSlot& slot = guild.raids[0];
    slot.boss = sample.raidBoss;
    // The time limit counts from a day ago, so a limit of 172800 seconds leaves 86400.
    slot.endTime = turn.now - SecondsPerDay + boss.Int("m_iTimeLimit");
    slot.health = boss["m_lHP"].AsLong();
    // Stops at the shorter list. A member beyond the damage list gets no entry, while a listed 0
    // does get one. The first sample's figures take 182500 off the boss's health in total.
    for (int index = 0; index < sample.raidDamage.Count() && index < sample.members.Count(); ++index) {
        slot.damage.Set(sample.members[index], sample.raidDamage[index]);
        slot.health -= sample.raidDamage[index];
    }
    guild.raidActivateTimes.Set(slot.boss, slot.endTime + boss.Int("m_iCoolTime"));
    RollRaidDay(guild, turn.now);
}

} // namespace

Guilds::Guilds(Turn& turn) : m_turn(turn), m_shelf(turn.Records<Guild>("guild"))
{
    // Checked at every construction, so whichever rule uses guilds first founds the samples.
    FoundSampleGuilds();
}

void Guilds::FoundSampleGuilds()
{
    // The first sample guild is never closed: its made-up master neither leaves nor hands it over.
    if (Find(1))
        return;
    // Thirty days back puts the sample members well past the one-day wait of RequireOpenContents.
    const int founded = m_turn.now - 30 * SecondsPerDay;
    for (const SampleGuild& sample : SampleGuilds()) {
        Guild guild;
        guild.id = NextId();
        guild.name = sample.name;
        guild.type = static_cast<int>(sample.type);
        guild.symbol = sample.symbol;
        guild.joinExp = ExpOfLevel(m_turn, sample.joinLevel);
        guild.country = sample.country;
        guild.intro = sample.intro;
        guild.notice = sample.notice;
        guild.createdTime = guild.masterChangeTime = founded;
        guild.raidStamina = Guild::StartingRaidStamina;
        guild.raidTopScore = sample.raidTopScore;
        for (int index = 0; index < sample.members.Count(); ++index) {
            const int number = sample.members[index];
            const auto grade = index == 0   ? GUILD_MASTER
                               : index == 1 ? GUILD_SUB_MASTER
                               : index == 2 ? GUILD_ELITE_MEMBER
                                            : GUILD_MEMBER;
            guild.members.Set(number, {static_cast<int>(grade), founded, founded, 0});
            // The account's side of the membership. Without it Mine would refuse the member,
            // although the guild lists them.
            m_turn.OtherPlayer(number).guild = guild.id;
        }
        RollAttendanceDay(guild, m_turn.now);
        // Has to follow the roll, which overwrites yesterday's figure. The first sample, with four
        // members, ends up with 3.
        guild.yesterdayAttendance = sample.members.Count() - 1;
        OpenSampleRaid(m_turn, guild, sample);
        Save(guild);
    }
}

Guild Guilds::Get(int id) const
{
    auto guild = Find(id);
    Require(guild.has_value(), RC_NOT_EXIST_GUILD);
    return *guild;
}

// Refuses unless the request, the account and the guild's member list all agree. The last test
// catches an account that still names a guild which no longer lists it. The result is a copy.
Guild Guilds::Mine(int requested) const
{
    const int own = m_turn.account.guild;
    Require(own != 0 && own == requested, RC_NOT_GUILD_USER);
    auto guild = Find(own);
    Require(guild.has_value() && guild->members.ContainsKey(m_turn.account.number), RC_NOT_GUILD_USER);
    return *guild;
}

void Guilds::RequireGrade(const Guild& guild, int64_t player, EGuildMemberGrade lowest)
{
    // A lower number means more authority, so this accepts the named grade and those above it.
    Require(guild.Grade(player) <= static_cast<int>(lowest), RC_GUILD_AUTHORITY);
}

void Guilds::RequireOpenContents(const Guild& guild, int64_t player, int now)
{
    const auto* member = guild.members.Find(player);
    // A wait of exactly one day is enough. Someone who is not a member is refused with the same
    // code.
    Require(member && now - member->joinTime >= SecondsPerDay, RC_24_HOUR_AFTER_GUILD_JOIN);
}

// Both checks come before the first change, so a refusal leaves guild and player as they were. The
// caller still has to save the guild; only the other guilds where the player was waiting are saved
// here.
void Guilds::Admit(Guild& guild, Account& player, int now)
{
    Require(player.guild == 0, RC_ALREADY_JOIN_GUILD);
    Require(!guild.IsFull(), RC_GUILD_MEMBER_FULL);
    guild.members.Set(player.number, {static_cast<int>(GUILD_MEMBER), now, 0, 0});
    guild.applicants.Remove(player.number);
    guild.invitations.Remove(player.number);
    player.guild = guild.id;
    ForgetWaiting(player.number, guild.id);
}

void Guilds::ForgetWaiting(int64_t player, int except)
{
    for (Guild other : All()) {
        // The excepted guild is being changed in the caller's copy, so the older saved record is
        // left alone here. Guilds where the player was not waiting are not rewritten.
        if (other.id == except || (!other.applicants.ContainsKey(player) && !other.invitations.ContainsKey(player)))
            continue;
        other.applicants.Remove(player);
        other.invitations.Remove(player);
        Save(other);
    }
}

// Counts UTF-16 units, not UTF-8 bytes: a unit up to 0xFF is 1 and any other is 2. An accented
// Latin-1 letter therefore counts 1, a Hangul syllable 2, and a character outside the basic plane,
// being two units, 4.
int GuildNameBytes(std::string_view name)
{
    int bytes = 0;
    for (const char16_t unit : Text::ToUtf16(name))
        bytes += unit <= 0xFF ? 1 : 2;
    return bytes;
}

void RollAttendanceDay(Guild& guild, int now)
{
    const int today = StartOfDay(now);
    if (guild.attendanceDay == today)
        return;
    // Today's figure becomes yesterday's only if the last roll was exactly one day ago. With 5
    // present on Monday, a roll on Tuesday keeps 5, while a first roll on Wednesday gives 0.
    guild.yesterdayAttendance = guild.attendanceDay == today - SecondsPerDay ? guild.todayAttendance : 0;
    guild.todayAttendance = 0;
    guild.attendanceDay = today;
}

void RollRaidDay(Guild& guild, int now)
{
    const int today = StartOfDay(now);
    if (guild.raidDay == today)
        return;
    // The top score takes in a day's score only when that day is over: a top of 1200 and a day of
    // 1500 become 1500 at the next roll, not before.
    guild.raidTopScore = std::max(guild.raidTopScore, guild.raidDayScore);
    guild.raidDayScore = 0;
    guild.raidDay = today;
}

// Rolling the day first credits a defeated boss to the day on which it is settled, even if it fell
// earlier. The scored mark makes repeated calls harmless, and it is set even when the boss is
// missing from the table and brings no score.
void SettleRaids(Guild& guild, const Turn& turn)
{
    RollRaidDay(guild, turn.now);
    for (GuildRaidSlot& slot : guild.raids) {
        if (!slot.IsDefeated() || slot.isScored)
            continue;
        slot.isScored = true;
        if (const Row boss = turn.tables["Guild_Raid"].Find(slot.boss))
            guild.raidDayScore += boss.Int("m_iScore");
    }
}

bool GiveUpRaidFight(Guild& guild, int64_t member)
{
    bool wasFighting = false;
    for (GuildRaidSlot& slot : guild.raids)
        wasFighting |= slot.fighters.Remove(member);
    return wasFighting;
}

S_GUILD_BASIC_INFO BasicInfoOf(const Guild& guild)
{
    return S_GUILD_BASIC_INFO::CreateBuilder()
        .SetGuid(guild.id)
        .SetName(guild.name)
        .SetType(static_cast<EGuildType>(guild.type))
        .SetSymbol(guild.symbol)
        .SetJoinExp(guild.joinExp)
        .SetIntro(guild.intro)
        .SetCountryCode(guild.country)
        .SetMemberCount(guild.members.Count())
        .SetMaxMemberCount(Guild::MaxMembers)
        .Build();
}

// Whole spans of 604800 seconds since stamp 0; stamp 1209600 falls in week 2.
int WeekNumberOf(int now)
{
    return now / (7 * SecondsPerDay);
}

// A player who is not a member is ignored. This touches neither the guild's own tally, which the
// overload below keeps, nor the saved record.
void CountAction(Guild& guild, int64_t member, EGuildMemberStatisticsAction action, int now)
{
    if (auto* membership = guild.members.Find(member))
        membership->actions.GetOrAdd(static_cast<int>(action)).Count(now);
}

void CountAction(Guild& guild, EGuildStatisticsAction action, int now)
{
    guild.actions.GetOrAdd(static_cast<int>(action)).Count(now);
}

// Returns a reference into the guild and replaces an ended period in place, which drops its quests
// and points. Without any periods in the table the id stays 0, so the next call looks again.
GuildQuestPeriod& CurrentQuestPeriod(Guild& guild, const Turn& turn)
{
    GuildQuestPeriod& period = guild.quest;
    if (period.id != 0 && period.endTime > turn.now)
        return period;
    const List<Row>& periods = turn.tables["Guild_Quest_Data"].rows();
    if (periods.IsEmpty())
        return period = {};
    // The periods of the table take their turns, a week each when their terms add up to one.
    const Row row = periods[WeekNumberOf(turn.now) % periods.Count()];
    // At least 1, because the length is a divisor below.
    const int length = std::max(1, row.Int("m_iPlayingData") + row.Int("m_iConfirmData") + row.Int("m_iBreakData"));
    const int weekStart = StartOfWeek(turn.now);
    // Ends at the first multiple of the length after now, counted from the week's start. With a
    // length of 172800 and 432000 seconds gone, the quotient is 2, so it ends 3 * 172800 = 518400
    // seconds into the week.
    period = {.id = row.id(), .endTime = weekStart + ((turn.now - weekStart) / length + 1) * length};
    for (const Row quest : turn.tables["Guild_Quest_List"].Where("m_iId", row.id()))
        period.quests.Add({.number = quest.Int("m_iSubId"), .state = static_cast<int>(EQuestState::QUEST_WAIT)});
    return period;
}

// The pointer leads into the period's list, so it must not be used after the period has been
// replaced. It is null when no quest is under way.
GuildQuestProgress* StartedQuest(GuildQuestPeriod& period)
{
    const int index = period.quests.FindIndex(
        [](const GuildQuestProgress& quest) { return quest.state == static_cast<int>(EQuestState::QUEST_START); });
    return index < 0 ? nullptr : &period.quests[index];
}

// Returns quietly instead of refusing when there is nothing to count, so the battle that calls it
// is not disturbed. A period rolled over before such a return is not saved, and the next call
// rolls it again.
void AdvanceGuildQuest(Turn& turn, const List<int>& team)
{
    if (turn.account.guild == 0)
        return;
    Guilds guilds(turn);
    auto guild = guilds.Find(turn.account.guild);
    if (!guild || !guild->members.ContainsKey(turn.account.number))
        return;
    GuildQuestPeriod& period = CurrentQuestPeriod(*guild, turn);
    GuildQuestProgress* started = StartedQuest(period);
    if (!started)
        return;
    const int combinedId = period.CombinedId(started->number);
    const Row row = turn.tables["Guild_Quest_List"].Find(combinedId);
    if (!row || started->count >= row.Int("m_iQuestCount"))
        return;
    const int hero = row.Int("m_iKestrelId");
    // A required hero who is unknown to the hero table is treated as no requirement, since no team
    // could ever include one.
    if (hero != 0 && bool(turn.tables["CONTENT_KESTREL"].Find(hero)) && !team.Contains(hero))
        return;
    ++started->count;
    guilds.Save(*guild);
    const auto push = P_GUILD_QUEST_CHANGED_INFO::CreateBuilder()
                          .SetId(combinedId)
                          .SetTotalPoint(period.totalPoint)
                          .SetUpdateCount(1);
    // The player is among these members; GameServer puts that push behind the reply and delivers
    // the others after the transaction.
    for (const int64_t member : guild->members.Keys())
        turn.PushTo(member, push.Build());
}

} // namespace orvex::server
