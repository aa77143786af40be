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
};

} // namespace orvex
