/*
 * Runs guild chat for one server group. Each frame is parsed, matched with any fault set for its
 * id, and then answered, broadcast to the guild's channel or refused. The guild that a connection
 * joined is kept on the peer as `admitted`, where 0 means none, and later requests act on that
 * guild. Chat lines are also stored per guild, trimmed so that the log always fits in one reply.
 */
#include "server/chat/ChatServer.h"

#include "platform/runtime/Reflect.h"
#include "protocol/Catalogue.h"
#include "server/game/Turn.h"

namespace orvex::server {

REFLECT(ChatHistory::Line)
{
    FIELDS(kind, time, player, nick, text);
}

REFLECT(ChatHistory)
{
    FIELDS(lines);
}

namespace {

constexpr int MostLinesKept = 50;

P_CHAT_GUILD_LOG_ACK ToReply(const ChatHistory& history)
{
    auto reply = Success<P_CHAT_GUILD_LOG_ACK>();
    for (const auto& line : history.lines) {
        reply.AddChatList(P_CHAT_GUILD_LOG_ACK::Types::S_CHAT_GUILD_LOG::CreateBuilder()
                              .SetChatType(static_cast<EGuildChatLogType>(line.kind))
                              .SetChatTime(line.time)
                              .SetGuid(line.player)
                              .SetNick(line.nick)
                              .SetMessage(line.text));
    }
    return reply.Build();
}

bool FitsOneFrame(const ChatHistory& history)
{
    // The numeric value of the framing is counted as the bytes it adds to the body.
    return ToReply(history).SerializedSize() + static_cast<int>(EFraming::CHAT) <= Frame::MaxSize;
}

} // namespace

// The group is part of the storage kind, which keeps the same guild number in two groups apart.
// The listener is built last because its callback uses the histories.
ChatServer::ChatServer(asio::io_context& io, Services& services, int group)
    : m_services(services), m_histories(services.database, Turn::KindInGroup(group, "chat")),
      m_listener(io, services, EFraming::CHAT, 0, [this](Peer& peer, const Frame& frame) { OnFrame(peer, frame); })
{}

void ChatServer::OnFrame(Peer& peer, const Frame& frame)
{
    const WireMessage request = ParsePacket(frame.id, frame.body);
    const Fault fault = m_services.switches.TakeFault(frame.id);
    if (LeavesUnanswered(fault, peer))
        return;

    // A refusal skips `Answer`, so a refused join admits nobody and a refused line is neither
    // stored nor broadcast. Other faults let the request take effect and spoil only the sending.
    const auto reply =
        fault.kind == EFault::REFUSE ? FailureReply(frame.id, fault.code) : Answer(peer, request, fault.kind);
    if (reply)
        peer.Send(Frame::Of(*reply).Encode(EFraming::CHAT), fault.kind);
}

std::optional<WireMessage> ChatServer::Answer(Peer& peer, const WireMessage& request, EFault fault)
{
    if (request.Is<P_CHAT_GUILD_CHANNEL_JOIN_REQ>()) {
        const uint32_t guild = request.As<P_CHAT_GUILD_CHANNEL_JOIN_REQ>().GuildGuid();
        // A new join replaces the old one. Guild 0 clears the admission and falls through to the
        // refusal below.
        peer.admitted = guild;
        if (guild != 0)
            return Answered(request, Success<P_CHAT_GUILD_CHANNEL_JOIN_ACK>().SetGuildGuid(guild).Build());
    }
    if (request.Is<P_CHAT_GUILD_CHANNEL_LEAVE_REQ>()) {
        peer.admitted = 0;
        return Answered(request, Success<P_CHAT_GUILD_CHANNEL_LEAVE_ACK>().Build());
    }
    if (peer.admitted == 0)
        return FailureReply(PacketIdOf(request).value(), EResultCode::RC_NOT_GUILD_USER);
    if (request.Is<P_CHAT_GUILD_LOG_REQ>())
        return Answered(request, HistoryOf(peer.admitted));

    if (request.Is<P_CHAT_GUILD>())
        Remember(peer.admitted, request.As<P_CHAT_GUILD>());
    if (request.Is<P_CHAT_GUILD>() || request.Is<P_CHAT_GUILD_COMMAND>())
        Broadcast(peer.admitted, request, fault);
    // Lines and commands get no reply of their own; the sender sees them through the broadcast.
    return std::nullopt;
}

WireMessage ChatServer::Answered(const WireMessage& request, WireMessage reply) const
{
    if (m_services.answered)
        m_services.answered(PacketIdOf(request).value());
    return reply;
}

void ChatServer::Broadcast(int64_t guild, const WireMessage& message, EFault fault)
{
    const Bytes frame = Frame::Of(message).Encode(EFraming::CHAT);
    for (const auto& member : m_listener.PeersOf(guild))
        member->Send(frame, fault);
}

void ChatServer::Remember(int64_t guild, const P_CHAT_GUILD& line)
{
    ChatHistory history = m_histories.Find(guild).value_or(ChatHistory());
    history.lines.Add(
        {static_cast<int>(line.ChatType()), m_services.clock.now(), line.Guid(), line.Nick(), line.Message()});
    // The oldest lines go first. A 51st line pushes out one, and long lines may push out more
    // until the log fits.
    while (history.lines.Count() > MostLinesKept || !FitsOneFrame(history))
        history.lines.RemoveAt(0);
    m_histories.Save(guild, history);
}

P_CHAT_GUILD_LOG_ACK ChatServer::HistoryOf(int64_t guild) const
{
    // A guild without stored lines gets a successful reply with an empty list.
    return ToReply(m_histories.Find(guild).value_or(ChatHistory()));
}

} // namespace orvex::server
