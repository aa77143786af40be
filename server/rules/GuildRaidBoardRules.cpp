#include "protocol/guild/GuildRaid.h"
#include "server/core/Clock.h"
#include "server/game/Guilds.h"
#include "server/game/Rules.h"

// The guild raid's board: the slots and their bosses, opening a boss, the members' standings, the ranking between
// guilds, reviving the heroes and going into a fight.

namespace orvex::server {

namespace {

using enum EResultCode;
using enum EGuildMemberGrade;

constexpr int RevivalPriceList = 42;
constexpr int PaidRevivalsADay = 1;
constexpr int MostRankedGuilds = 10;
constexpr int MostRaidHeroes = 5;

/// A member's raid opens a day after he joined, as his other guild content does.
void RequireFirstDayOver(const Guild& guild, const Turn& turn)
{
    Require(turn.now - guild.members.Get(turn.account.number).joinTime >= SecondsPerDay, RC_24_HOUR_AFTER_GUILD_JOIN);
}

GuildRaidSlot& SlotOf(Guild& guild, int raidNo)
{
    Require(raidNo >= 1 && raidNo <= Guild::RaidSlots, RC_INVALID_PACKET);
    return guild.raids[raidNo - 1];
}

/// The member's guild, with its raid days and defeats brought up to date.
Guild SettledGuild(Guilds& guilds, Turn& turn, int requested)
{
    Guild guild = guilds.Mine(requested);
    SettleRaids(guild, turn);
    return guild;
}

S_GUILD_RAID_MONSTER_INFO RecordOf(const GuildRaidSlot& slot, int raidNo)
{
    return S_GUILD_RAID_MONSTER_INFO::CreateBuilder()
        .SetRaidNo(raidNo)
        .SetId(slot.boss)
        .SetEndTime(slot.endTime)
        .SetCurrHp(slot.health)
        .Build();
}

/// The free revival comes back, and the paid ones are counted again, on each server day.
bool IsRevivedToday(const GuildMembership& member, int now)
{
    return member.raidRevivalTime > 0 && StartOfDay(member.raidRevivalTime) == StartOfDay(now);
}

int PaidRevivalsToday(const GuildMembership& member, int now)
{
    return IsRevivedToday(member, now) ? member.raidPaidRevivals : 0;
}

P_GUILD_RAID_INFO_ACK DescribeRaids(Turn& turn, const P_GUILD_RAID_INFO_REQ& request)
{
    Guilds guilds(turn);
    const Guild guild = SettledGuild(guilds, turn, request.GuildGuid());
    guilds.Save(guild);
    auto reply = Success<P_GUILD_RAID_INFO_ACK>();
    for (int index = 0; index < guild.raids.Count(); ++index) {
        if (!guild.raids[index].IsEmpty())
            reply.AddMonsterList(RecordOf(guild.raids[index], index + 1));
    }
    const GuildMembership& mine = guild.members.Get(turn.account.number);
    return reply.SetGuildRaidRevivalTime(mine.raidRevivalTime)
        .SetGuildRaidPaidRevivalCount(PaidRevivalsToday(mine, turn.now))
        .Build();
}

/// Every boss that the guild has opened, with when it may be opened again.
P_GUILD_RAID_MONSTER_COOLTIME_ACK ListCoolTimes(Turn& turn, const P_GUILD_RAID_MONSTER_COOLTIME_REQ& request)
{
    Guilds guilds(turn);
    const Guild guild = guilds.Mine(request.GuildGuid());
    auto reply = Success<P_GUILD_RAID_MONSTER_COOLTIME_ACK>();
    using S_MONSTER_COOLTIME = P_GUILD_RAID_MONSTER_COOLTIME_ACK::Types::S_MONSTER_COOLTIME;
    List<int> bosses = guild.raidActivateTimes.Keys();
    bosses.Sort();
    for (const int boss : bosses)
        reply.AddMonsterList(
            S_MONSTER_COOLTIME::CreateBuilder().SetId(boss).SetActivateTime(guild.raidActivateTimes.Get(boss)));
    return reply.Build();
}

/// The master puts a boss into a slot that is empty or whose raid has ended, paying with the guild's stamina. A boss
/// is opened again only once its last raid has ended and its cool time has run.
P_GUILD_RAID_OPEN_ACK OpenRaid(Turn& turn, const P_GUILD_RAID_OPEN_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = SettledGuild(guilds, turn, request.GuildGuid());
    Guilds::RequireGrade(guild, turn.account.number, GUILD_MASTER);
    RequireFirstDayOver(guild, turn);
    GuildRaidSlot& slot = SlotOf(guild, request.RaidNo());
    const Row boss = turn.tables["Guild_Raid"].Find(request.MonsterId());
    Require(bool(boss), RC_NOT_EXIST_GUILD_RAID_MONSTER);
    Require(slot.IsEmpty() || slot.HasEnded(turn.now), RC_GUILD_RAID_ACTIVATED);
    const auto isHeld = [&](const GuildRaidSlot& other) {
        return other.boss == request.MonsterId() && !other.HasEnded(turn.now);
    };
    Require(!guild.raids.Exists(isHeld), RC_GUILD_RAID_ACTIVATED);
    Require(guild.raidActivateTimes.Get(request.MonsterId()) <= turn.now, RC_GUILD_RAID_COOLTIME);
    const int cost = boss.Int("m_iUseStamina");
    Require(guild.raidStamina >= cost, RC_NOT_ENOUGH_GUILD_RAID_STAMINA);

    guild.raidStamina -= cost;
    slot = GuildRaidSlot{};
    slot.boss = request.MonsterId();
    slot.endTime = turn.now + boss.Int("m_iTimeLimit");
    slot.health = boss["m_lHP"].AsLong();
    guild.raidActivateTimes.Set(slot.boss, slot.endTime + boss.Int("m_iCoolTime"));
    guilds.Save(guild);
    return Success<P_GUILD_RAID_OPEN_ACK>()
        .SetUseRaidStamina(cost)
        .SetGuildRaidMonsterInfo(RecordOf(slot, request.RaidNo()))
        .Build();
}

/// The damage that each current member has dealt to the slot's boss; those who dealt none are left out.
P_GUILD_RAID_MEMBER_ACK ListRaidMembers(Turn& turn, const P_GUILD_RAID_MEMBER_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    const GuildRaidSlot& slot = SlotOf(guild, request.RaidNo());
    auto reply = Success<P_GUILD_RAID_MEMBER_ACK>();
    using S_MEMBER_RAID_INFO = P_GUILD_RAID_MEMBER_ACK::Types::S_MEMBER_RAID_INFO;
    for (const auto& [number, damage] : slot.damage) {
        if (damage > 0 && guild.members.ContainsKey(number))
            reply.AddMemberRaidList(S_MEMBER_RAID_INFO::CreateBuilder().SetGuid(number).SetAccrueDamage(damage));
    }
    return reply.Build();
}

/// The guilds of the group by their best raid day, best first; equal scores share a rank. A guild without a score is
/// not ranked, and the player's own guild then has rank 0.
P_GUILD_RAID_TOP_RANK_ACK RankGuilds(Turn& turn, const P_GUILD_RAID_TOP_RANK_REQ&)
{
    Guilds guilds(turn);
    List<Guild> ranked;
    for (Guild guild : guilds.All()) {
        SettleRaids(guild, turn);
        guilds.Save(guild);
        if (guild.raidTopScore > 0)
            ranked.Add(guild);
    }
    ranked.Sort([](const Guild& a, const Guild& b) { return a.raidTopScore > b.raidTopScore; });

    auto reply = P_GUILD_RAID_TOP_RANK_ACK::CreateBuilder();
    int rank = 0;
    for (int index = 0; index < ranked.Count(); ++index) {
        const Guild& guild = ranked[index];
        if (index == 0 || guild.raidTopScore != ranked[index - 1].raidTopScore)
            rank = index + 1;
        if (index < MostRankedGuilds)
            reply.AddRankList(S_GUILD_RAID_RANK::CreateBuilder()
                                  .SetRank(rank)
                                  .SetGuid(guild.id)
                                  .SetName(guild.name)
                                  .SetSymbol(guild.symbol)
                                  .SetScore(guild.raidTopScore));
        if (guild.id == turn.account.guild)
            reply.SetRank(rank).SetScore(guild.raidTopScore);
    }
    const auto own = guilds.Find(turn.account.guild);
    if (own && own->raidTopScore == 0 && own->members.ContainsKey(turn.account.number))
        reply.SetRank(0).SetScore(0);
    return reply.Build();
}

/// Brings every hero of the member back to full raid health: once a day for free, then once more for crystals.
P_GUILD_RAID_KESTREL_REVIVAL_ACK ReviveHeroes(Turn& turn, const P_GUILD_RAID_KESTREL_REVIVAL_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    GuildMembership& mine = guild.members[turn.account.number];
    const int paidToday = PaidRevivalsToday(mine, turn.now);
    const bool isFree = !IsRevivedToday(mine, turn.now);
    // The server's own day decides; a client that thinks otherwise is told what it was charged.
    S_PRICE price = Payment{}.price();
    if (!isFree) {
        Require(paidToday < PaidRevivalsADay, RC_CANNOT_BUY_COUNT_LIMIT);
        price = turn.ChargePriceList(RevivalPriceList).price();
    }
    mine.raidPaidRevivals = isFree ? 0 : paidToday + 1;
    mine.raidRevivalTime = turn.now;
    for (auto& [id, hero] : turn.account.heroes)
        hero.raidHealth = Hero::FullRaidHealth;
    guilds.Save(guild);
    return Success<P_GUILD_RAID_KESTREL_REVIVAL_ACK>()
        .SetPriceInfo(price)
        .SetGuildRaidRevivalTime(mine.raidRevivalTime)
        .SetGuildRaidPaidRevivalCount(mine.raidPaidRevivals)
        .Build();
}

/// A fight against a slot's boss that still stands, with owned heroes who are not down.
P_GUILD_RAID_START_ACK StartRaid(Turn& turn, const P_GUILD_RAID_START_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = SettledGuild(guilds, turn, request.GuildGuid());
    RequireFirstDayOver(guild, turn);
    GuildRaidSlot& slot = SlotOf(guild, request.RaidNo());
    Require(!slot.IsEmpty() && slot.boss == request.MonsterId(), RC_WRONG_GUILD_RAID_MONSTER);
    Require(!slot.HasEnded(turn.now), RC_ALREADY_CLOSED_GUILD_RAID);
    Require(!slot.IsDefeated(), RC_GUILD_RAID_MONSTER_DIE);
    const List<int>& heroes = request.KestrelListList();
    Require(!heroes.IsEmpty() && heroes.Count() <= MostRaidHeroes, RC_CANNOT_USE_KESTREL_GUILD_RAID);
    for (int index = 0; index < heroes.Count(); ++index) {
        Require(turn.OwnedHero(heroes[index]).raidHealth > 0, RC_CANNOT_USE_KESTREL_GUILD_RAID);
        Require(heroes.IndexOf(heroes[index]) == index, RC_INVALID_PACKET);
    }
    GiveUpRaidFight(guild, turn.account.number);
    slot.fighters.Set(turn.account.number, turn.now);
    guilds.Save(guild);
    return Success<P_GUILD_RAID_START_ACK>()
        .SetMonsterId(slot.boss)
        .SetMonsterCurrHp(slot.health)
        .SetRaidNo(request.RaidNo())
        .Build();
}

RULES(DescribeRaids, ListCoolTimes, OpenRaid, ListRaidMembers, RankGuilds, ReviveHeroes, StartRaid);

} // namespace

} // namespace orvex::server
