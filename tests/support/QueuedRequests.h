#pragma once

#include "net/OrvexRPGNetwork.h"

namespace orvex {

/// What waits in the game connection's queue while the connection is down.
class QueuedRequests : NetworkBase {
public:
    /// The ids of the requests that were made since the last call.
    static std::vector<EPacketID> Take()
    {
        NetworkBase* network = OrvexRPGNetwork::Instance().get();
        std::vector<EPacketID> ids;
        for (const auto& packet : std::exchange(network->*&QueuedRequests::m_queueSendPacket, {}))
            ids.push_back(EPacketID(packet->protocolID()));
        return ids;
    }

    /// The requests of one kind that were made since the last call, read back; those of other kinds are dropped.
    template <class Message>
    static std::vector<Message> TakeOf()
    {
        NetworkBase* network = OrvexRPGNetwork::Instance().get();
        std::vector<Message> messages;
        for (const auto& packet : std::exchange(network->*&QueuedRequests::m_queueSendPacket, {})) {
            if (packet->protocolID() == int(Message::PacketId))
                messages.push_back(Message::ParseFrom(packet->body()));
        }
        return messages;
    }
};

} // namespace orvex
