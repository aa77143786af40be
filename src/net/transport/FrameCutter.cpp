/*
 * A caller reads into space() and then reports the byte count to Cut, which extends the received
 * range, hands on the whole frames at its front and makes room for the rest.
 */
#include "net/transport/FrameCutter.h"

#include "foundation/Debug.h"
#include "platform/runtime/Error.h"

#include <cstring>

namespace orvex {

FrameCutter::FrameCutter(int bufferSize, int headerSize, PacketParser parser)
    : m_readBuffer(bufferSize), m_iHeaderSize(headerSize), m_ParsePacket(parser)
{}

std::span<uint8_t> FrameCutter::space()
{
    return std::span(m_readBuffer).subspan(m_iBufferOffset);
}

bool FrameCutter::Cut(size_t count, const Receiver& receiver)
{
    if (count > space().size())
        Fail("More bytes were read than the buffer has room for");
    m_iBufferOffset += int(count);

    const int capacity = int(m_readBuffer.size());
    const auto uncut = [this] { return m_iBufferOffset - m_iCurrentOffset; };

    int needed = m_iHeaderSize;
    while (uncut() >= IPacket::SIZE_OF_PACKET_SIZE) {
        const int size = IPacket::ReadInt16(m_readBuffer, m_iCurrentOffset);
        if (size > capacity) {
            Debug::LogErrorFormat("[TcpConnector] Error!!! TcpConnector.ReceiveResult() : size({0}) is too big, buffer "
                                  "length is only {1}",
                                  size, capacity);
            return false;
        }
        // Also catches a size of zero or below, with which the offset would stand still or run
        // backwards.
        if (size < m_iHeaderSize)
            return false;
        if (uncut() < size) {
            needed = size;
            break;
        }
        const Packet packet = m_ParsePacket(m_readBuffer, m_iCurrentOffset);
        // Advanced before the call, so a receiver that throws does not leave the same frame to be
        // cut again.
        m_iCurrentOffset += size;
        receiver(packet);
    }

    // Bytes move only when the next frame cannot end inside the buffer.
    if (capacity - m_iCurrentOffset < needed) {
        // With a capacity of 100, an offset of 90 and a frame of 30, only 10 bytes remain, so the
        // uncut bytes move to the front. The ranges may overlap, hence memmove.
        std::memmove(m_readBuffer.data(), m_readBuffer.data() + m_iCurrentOffset, uncut());
        // Set before the start is zeroed, because uncut() still needs the old start.
        m_iBufferOffset = uncut();
        m_iCurrentOffset = 0;
    }
    return true;
}

} // namespace orvex
