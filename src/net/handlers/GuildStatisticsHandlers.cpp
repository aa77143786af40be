#include "net/handlers/ReplyHandlers.h"
#include "protocol/guild/GuildMembership.h"

namespace orvex {

namespace {

// The guild takes both replies whatever their result.

void RECV_P_GUILD_ACTION_STATISTICS_ACK([[maybe_unused]] const P_GUILD_ACTION_STATISTICS_ACK& ack)
{
    // TODO(features/guild): GuildManager::Instance()->SetGuildActionStatistics(ack).
}

void RECV_P_GUILD_MEMBER_ACTION_STATISTICS_ACK([[maybe_unused]] const P_GUILD_MEMBER_ACTION_STATISTICS_ACK& ack)
{
    // TODO(features/guild): GuildManager::Instance()->SetGuildMemberActionStatistics(ack).
}

const ReplyHandlers handlers{RECV_P_GUILD_ACTION_STATISTICS_ACK, RECV_P_GUILD_MEMBER_ACTION_STATISTICS_ACK};

} // namespace

} // namespace orvex
