#pragma once

#include "platform/runtime/TypeInfo.h"
#include "protocol/chat/Chat.h"
#include "server/core/Listener.h"

namespace orvex::server {

/// A guild's latest lines.
struct ChatHistory {
    struct Line {
        static void Describe(Type<Line>& type);

        /// An `EGuildChatLogType`.
        int kind = 0;
        int time = 0;
        int64_t player = 0;
        std::string nick;
        std::string text;
    };

    static void Describe(Type<ChatHistory>& type);

    List<Line> lines;
};

/// One group's guild chat. Lines and commands go to everyone on the channel, the sender included. The protocol has no
/// login: a client names only the guild that it joins.
class ChatServer {
public:
    ChatServer(asio::io_context& io, Services& services, int group);

    Listener& listener() { return m_listener; }

private:
    void OnFrame(Peer& peer, const Frame& frame);
    std::optional<WireMessage> Answer(Peer& peer, const WireMessage& request, EFault fault);
    /// Tells the watcher of a request answered.
    WireMessage Answered(const WireMessage& request, WireMessage reply) const;
    void Broadcast(int64_t guild, const WireMessage& message, EFault fault);
    void Remember(int64_t guild, const P_CHAT_GUILD& line);
    P_CHAT_GUILD_LOG_ACK HistoryOf(int64_t guild) const;

    Services& m_services;
    Shelf<ChatHistory> m_histories;
    Listener m_listener;
};

} // namespace orvex::server
