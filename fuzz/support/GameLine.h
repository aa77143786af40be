#pragma once

#include "platform/runtime/List.h"
#include "server/Server.h"
#include "server/core/Frame.h"

namespace orvex::fuzz {

/// A game connection to the local servers over a real socket, driven without waiting: each call lets the servers do
/// all that they can, then reads what they sent.
class GameLine {
public:
    GameLine(server::Server& server, int port);
    GameLine(const GameLine&) = delete;
    GameLine& operator=(const GameLine&) = delete;
    ~GameLine();

    /// Sends the bytes as they stand.
    void SendBytes(ByteView bytes);
    /// Sends a frame with the last sequence received, as the client does.
    void Send(EPacketID id, ByteView body);
    /// The servers work until nothing is left to do, and what they sent is read.
    void Settle();

    bool isClosed() const { return m_isClosed; }
    /// Everything received since the last call, cut into frames.
    List<server::Frame> TakeFrames();
    /// The same, as the bytes came.
    Bytes TakeStream() { return std::exchange(m_stream, {}); }

private:
    /// After a connect that a signal interrupted, waits for it to end; false when it failed.
    bool AwaitInterrupted() const;
    void ReadAvailable();

    server::Server& m_server;
    int m_socket = -1;
    bool m_isClosed = false;
    int16_t m_sequence = 0;
    Bytes m_received;
    Bytes m_stream;
    List<server::Frame> m_frames;
};

} // namespace orvex::fuzz
