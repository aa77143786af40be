#pragma once

#include "protocol/guild/GuildRecords.h"
#include "server/game/Turn.h"

#include <optional>

// The guilds of a group, kept on their own shelf, and the checks that every guild rule shares.

namespace orvex::server {

/// How often somebody did one thing: in the week numbered `weekNo`, and in all.
struct GuildActionTally {
    static void Describe(Type<GuildActionTally>& type);
    void Count(int now);

    int weekNo = 0;
    int weekCount = 0;
    int totalCount = 0;
};

struct GuildMembership {
    static void Describe(Type<GuildMembership>& type);

    /// An `EGuildMemberGrade` from the master (1) to the plain member (4).
    int grade = 0;
    int joinTime = 0;
    int attendanceTime = 0;
    /// An `EVote` in the running impeachment.
    int vote = 0;
    /// The member's last raid revival, free or paid, and the paid ones on that server day.
    int raidRevivalTime = 0;
    int raidPaidRevivals = 0;
    /// By `EGuildMemberStatisticsAction`.
    Dictionary<int, GuildActionTally> actions;
};

struct GuildBuffPurchase {
    static void Describe(Type<GuildBuffPurchase>& type);

    int64_t buyer = 0;
    int id = 0;
    int endTime = 0;
};

/// A boss that the guild's master opened in one of the two raid slots, with what each member dealt it.
struct GuildRaidSlot {
    static void Describe(Type<GuildRaidSlot>& type);

    bool IsEmpty() const { return boss == 0; }
    /// As the client reads it: after the end time.
    bool HasEnded(int now) const { return !IsEmpty() && endTime < now; }
    bool IsDefeated() const { return !IsEmpty() && health <= 0; }

    /// A row of "Guild_Raid"; 0 for an empty slot.
    int boss = 0;
    int endTime = 0;
    int64_t health = 0;
    /// The defeat has been added to the guild's score.
    bool isScored = false;
    /// By user number.
    Dictionary<int64_t, int64_t> damage;
    /// The members in a fight against this boss, with when it began. A fight ends once, with its damage.
    Dictionary<int64_t, int> fighters;
};

/// One quest of the period, by its number in the period's set.
struct GuildQuestProgress {
    static void Describe(Type<GuildQuestProgress>& type);

    int number = 0;
    int count = 0;
    /// An `EQuestState`.
    int state = 0;
    int cancelTime = 0;
};

/// The guild's quests of one period of "Guild_Quest_Data".
struct GuildQuestPeriod {
    static void Describe(Type<GuildQuestPeriod>& type);

    /// The key of a quest in "Guild_Quest_List".
    int CombinedId(int number) const { return id * 1000 + number; }

    int id = 0;
    int endTime = 0;
    /// The first member to read the period announces it in the chat.
    bool isAnnounced = false;
    List<GuildQuestProgress> quests;
    /// Each member's points, by user number.
    Dictionary<int64_t, int> points;
    int totalPoint = 0;
    /// The reward steps that the members have been sent.
    List<int> paidSteps;
};

/// A member's request for units of an item, which the other members give one at a time.
struct GuildTradeRequest {
    static void Describe(Type<GuildTradeRequest>& type);

    int itemId = 0;
    int endTime = 0;
    int given = 0;
    int collected = 0;
    /// Who gave how many since the last collection.
    Dictionary<int64_t, int> givers;
};

struct Guild {
    static void Describe(Type<Guild>& type);

    static constexpr int RaidSlots = 2;
    /// What every guild of this server starts with: one boss's raid. Attendance adds one a member a day, so a guild
    /// founded with nothing waited twenty days for its first raid with one member.
    static constexpr int StartingRaidStamina = 20;

    static constexpr int MaxMembers = 30;
    static constexpr int MaxApplicants = 10;
    static constexpr int MaxInvitations = 10;

    int64_t MasterNumber() const;
    int Grade(int64_t player) const;
    bool IsFull() const { return members.Count() >= MaxMembers; }
    bool IsImpeaching(int now) const { return impeachEndTime > now; }

    int id = 0;
    std::string name;
    /// An `EGuildType`.
    int type = 0;
    int symbol = 1;
    int joinExp = 0;
    std::string intro;
    std::string notice;
    int country = 0;
    int createdTime = 0;
    int masterChangeTime = 0;
    /// By user number.
    Dictionary<int64_t, GuildMembership> members;
    /// The players who asked to join, with when they asked.
    Dictionary<int64_t, int> applicants;
    /// The players whom the guild invited, with when.
    Dictionary<int64_t, int> invitations;
    /// Players who turned down the guild's standing invitation, which it then does not send again.
    List<int64_t> refusals;
    /// The start of the server day that the two counts refer to.
    int attendanceDay = 0;
    int todayAttendance = 0;
    int yesterdayAttendance = 0;
    int impeachEndTime = 0;
    int raidStamina = 0;
    /// The score that the ranking reads: the best raid day the guild has had, brought up to date at midnight.
    int raidTopScore = 0;
    /// The start of the server day whose defeats `raidDayScore` adds up.
    int raidDay = 0;
    int raidDayScore = 0;
    /// Slot 1 first.
    List<GuildRaidSlot> raids = List<GuildRaidSlot>::Filled(RaidSlots);
    /// By boss: when it may be opened again, its last raid's end and its cool time after it.
    Dictionary<int, int> raidActivateTimes;
    List<GuildBuffPurchase> buffs;
    GuildQuestPeriod quest;
    /// By the requester's user number.
    Dictionary<int64_t, GuildTradeRequest> trades;
    /// By `EGuildStatisticsAction`.
    Dictionary<int, GuildActionTally> actions;
};

/// The group's guilds. The first use in a group founds the sample guilds of the made-up players.
class Guilds {
public:
    explicit Guilds(Turn& turn);

    std::optional<Guild> Find(int id) const { return m_shelf.Find(id); }
    /// Refuses an unknown guild.
    Guild Get(int id) const;
    List<Guild> All() const { return m_shelf.All(); }
    void Save(const Guild& guild) { m_shelf.Save(guild.id, guild); }
    void Erase(int id) { m_shelf.Erase(id); }
    int NextId() { return static_cast<int>(m_shelf.NextKey()); }

    /// The player's own guild, which the request names. Refuses a player outside it.
    Guild Mine(int requested) const;
    /// Refuses a member below that grade (a higher number).
    static void RequireGrade(const Guild& guild, int64_t player, EGuildMemberGrade lowest);
    /// A member's first day in a guild keeps him from its activities.
    static void RequireOpenContents(const Guild& guild, int64_t player, int now);

    /// Makes the player a plain member, and drops the applications and invitations that were waiting for him.
    void Admit(Guild& guild, Account& player, int now);
    /// Forgets the player's applications and invitations everywhere but in `except`.
    void ForgetWaiting(int64_t player, int except);

private:
    void FoundSampleGuilds();

    Turn& m_turn;
    Shelf<Guild> m_shelf;
};

/// A guild name's length as the client counts it: one per UTF-16 unit up to U+00FF, two above.
int GuildNameBytes(std::string_view name);
/// Brings the attendance counts to the current server day.
void RollAttendanceDay(Guild& guild, int now);
S_GUILD_BASIC_INFO BasicInfoOf(const Guild& guild);
/// At the first raid request of a server day, yesterday's score counts for the ranking and a new day's score begins.
void RollRaidDay(Guild& guild, int now);
/// Adds each defeated boss's score to the day's once, after the day has rolled. Every raid rule runs it first.
void SettleRaids(Guild& guild, const Turn& turn);
/// Ends the member's fights that were begun and never ended, with no damage; returns whether there was one.
bool GiveUpRaidFight(Guild& guild, int64_t member);

/// Weeks of the statistics, counted from 1970.
int WeekNumberOf(int now);
/// Counts an action for the member and, where it has a guild-wide counterpart, for the guild.
void CountAction(Guild& guild, int64_t member, EGuildMemberStatisticsAction action, int now);
void CountAction(Guild& guild, EGuildStatisticsAction action, int now);
/// The guild's current period of quests, begun afresh once the last one has ended. Periods follow each other from
/// each Monday. Empty when the tables have none.
GuildQuestPeriod& CurrentQuestPeriod(Guild& guild, const Turn& turn);
/// The guild's current quest; null when none is started.
GuildQuestProgress* StartedQuest(GuildQuestPeriod& period);
/// A mission won by the player counts for his guild's started quest, which tells the members. `team` holds the ids of
/// the heroes who fought, if the mission was fought.
void AdvanceGuildQuest(Turn& turn, const List<int>& team);

} // namespace orvex::server
