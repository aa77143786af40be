/*
 * Writes a guild straight into the server's records within a turn, and fills a raid slot in place.
 */
#include "tests/support/RaidingGuild.h"

#include "protocol/guild/GuildRecords.h"
#include "server/core/Clock.h"

namespace orvex {

int FoundGuild(server::Turn& turn, const std::string& name, const std::function<void(server::Guild&)>& shape)
{
    server::Guilds guilds(turn);
    server::Guild guild;
    guild.id = guilds.NextId();
    guild.name = name;
    guild.type = int(EGuildType::EGT_PUBLIC_AUTH);
    guild.createdTime = guild.masterChangeTime = turn.now - 2 * server::SecondsPerDay;
    guild.members.Set(turn.account.number, {int(EGuildMemberGrade::GUILD_MASTER), guild.createdTime, turn.now, 0});
    if (shape)
        shape(guild);
    guilds.Save(guild);
    // Membership stands on both sides, in the guild's member entry and on the account, which takes
    // the id after `shape` has run.
    turn.account.guild = guild.id;
    return guild.id;
}

void OpenRaid(server::GuildRaidSlot& raid, int now, int boss, int64_t health)
{
    raid.boss = boss;
    raid.endTime = now + server::SecondsPerDay;
    raid.health = health;
}

} // namespace orvex
