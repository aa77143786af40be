#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildShop.h"
#include "server/game/Rules.h"

namespace orvex::server {

namespace {

using enum EResultCode;

// TODO(features/guild): keep guilds on a shelf, and answer their members with the guild, its members and its buffs.

P_GUILD_INFO_ACK DescribeGuild(Turn& turn, const P_GUILD_INFO_REQ&)
{
    Require(turn.account.guild == 0, RC_NOT_EXIST_GUILD);
    return Success<P_GUILD_INFO_ACK>().SetGuildGuid(0).Build();
}

/// A player without a guild has no buffs.
P_GUILD_BUFF_INFO_ACK ListGuildBuffs(Turn& turn, const P_GUILD_BUFF_INFO_REQ&)
{
    Require(turn.account.guild == 0, RC_NOT_EXIST_GUILD);
    return Success<P_GUILD_BUFF_INFO_ACK>().Build();
}

RULES(DescribeGuild, ListGuildBuffs);

} // namespace

} // namespace orvex::server
