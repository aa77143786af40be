#pragma once

#include "net/transport/Packet.h"

#include <functional>
#include <span>

namespace orvex {

/// Cuts a received stream into frames, in a buffer of fixed size that the reads fill in place. A frame longer than the
/// buffer or shorter than its header makes the stream corrupt.
class FrameCutter {
public:
    using PacketParser = Packet (*)(ByteView buffer, int startIndex);
    using Receiver = std::function<void(const Packet&)>;

    FrameCutter(int bufferSize, int headerSize, PacketParser parser);

    /// Where the next read goes; never empty.
    std::span<uint8_t> space();
    /// Takes `count` bytes that were read into `space()`, and hands on every frame that is now whole, in order. False
    /// when the stream is corrupt; the frames before the fault have been handed on.
    bool Cut(size_t count, const Receiver& receiver);
    /// Forgets what was received, for a new connection.
    void Reset() { m_iBufferOffset = m_iCurrentOffset = 0; }

private:
    Bytes m_readBuffer;
    /// The end of the received bytes.
    int m_iBufferOffset = 0;
    /// The first byte that is not yet cut into a frame.
    int m_iCurrentOffset = 0;
    const int m_iHeaderSize;
    const PacketParser m_ParsePacket;
};

} // namespace orvex
