/*
 * Hands each server reply to the handler registered for its packet id, and translates result codes
 * into localized text. Replies read from the connection and replies the client builds itself,
 * passed to Deliver, end in the same handlers.
 */
#include "net/OrvexRPGNetwork.h"
#include "foundation/StringData.h"
#include "net/handlers/ReplyHandlers.h"
#include "state/guild/GuildManager.h"

namespace orvex {

void OrvexRPGNetwork::ProcessPacket(const IPacket& packet)
{
    NetworkBase::ProcessPacket(packet);
    // Done before the handler lookup, so the reconnect deadline is already lifted when a handler
    // for this packet runs.
    if (packet.Is(EPacketID::PID_RECONNECT_ACK))
        OnReconnectAnswered();

    const auto id = EPacketID(packet.protocolID());
    if (const auto* handler = ReplyHandlers::Find(id))
        (*handler)(ParsePacket(id, packet.body()));
}

void OrvexRPGNetwork::Deliver(const WireMessage& reply)
{
    if (const auto* handler = ReplyHandlers::Find(PacketIdOf(reply).value()))
        (*handler)(reply);
}

std::string OrvexRPGNetwork::GetErrorStringCode(EResultCode resultCode)
{
    return ResultTextKey(resultCode);
}

std::string OrvexRPGNetwork::GetErrorMsg(EResultCode resultCode)
{
    return StringData::GetLocalizedString(GetErrorStringCode(resultCode));
}

void OrvexRPGNetwork::CheckGuildContentsPacketErrorIfGuildKickOutOrNot(EResultCode eResult)
{
    // Any other result, a success included, leaves the guild state alone.
    if (eResult != EResultCode::RC_NOT_GUILD_USER)
        return;
    if (GuildManager::isJoinedGuild())
        GuildManager::Instance()->SetGuildLeave(true);
}

} // namespace orvex
