/*
 * Lays out outgoing frames and takes received ones apart. An outgoing frame keeps header and body
 * together, ready to write; a received one keeps the body alone, and a packet size of 0 marks a
 * buffer that held no whole frame. Game frames also share one sequence number: a numbered frame
 * that arrives replaces it, and UpdateSequence stamps the current one into an outgoing header.
 */
#include "net/transport/Packet.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "protocol/Catalogue.h"

#include <algorithm>
#include <utility>

namespace orvex {

IPacket::IPacket(int headerSize, EPacketID id, ByteView body, EPacketID waitId)
    : m_protocolID(int16_t(id)), m_waitingProtocolID(int16_t(waitId)), m_bodyIndex(headerSize)
{
    const size_t size = headerSize + body.size();
    // The signed 16-bit size field counts header and body, up to 32767 bytes, so a 6-byte header
    // leaves 32761 for the body.
    if (!std::in_range<int16_t>(size))
        Fail(Format("{0} is too long for a frame: {1} bytes", PacketName(m_protocolID), int64_t(size)));

    m_packetSize = int16_t(size);
    m_rawData.resize(size);
    WriteInt16(INDEX_OF_PACKET_SIZE, m_packetSize);
    WriteInt16(INDEX_OF_PROTOCOL_ID, m_protocolID);
    std::ranges::copy(body, m_rawData.begin() + headerSize);
}

IPacket::IPacket(int headerSize, ByteView buffer, int startIndex)
{
    const auto available = std::ssize(buffer) - startIndex;
    if (startIndex < 0 || available < headerSize)
        return;
    const ByteView frame = buffer.subspan(startIndex);
    const int16_t size = ReadInt16(frame, INDEX_OF_PACKET_SIZE);
    if (size < headerSize || size > available)
        return;

    m_packetSize = size;
    m_protocolID = ReadInt16(frame, INDEX_OF_PROTOCOL_ID);
    m_rawData.assign(frame.begin() + headerSize, frame.begin() + size);
}

void IPacket::WriteInt16(int index, int16_t value)
{
    // Low byte first, as ReadInt16 expects: 0x1234 becomes 34 12.
    m_rawData.at(index) = uint8_t(value);
    m_rawData.at(index + 1) = uint8_t(value >> 8);
}

std::string IPacket::ToString() const
{
    return Format("Packet(ID = {0}({1}), size = {2})", int(m_protocolID), PacketName(m_protocolID), int(m_packetSize));
}

PacketGame::PacketGame(EPacketID id, ByteView body, EPacketID waitId) : IPacket(HEADER_SIZE, id, body, waitId)
{
    UpdateSequence();
}

PacketGame::PacketGame(ByteView buffer, int startIndex) : IPacket(HEADER_SIZE, buffer, startIndex)
{
    // The base found no whole frame, so the sequence bytes may lie outside the buffer.
    if (packetSize() == 0)
        return;
    m_packetSequence = ReadInt16(buffer, startIndex + INDEX_OF_PACKET_SEQUENCE);
    if (m_packetSequence != Unsequenced)
        s_packetSequence = m_packetSequence;
}

void PacketGame::UpdateSequence()
{
    m_packetSequence = s_packetSequence;
    WriteInt16(INDEX_OF_PACKET_SEQUENCE, m_packetSequence);
}

std::string PacketGame::ToString() const
{
    return Format("Packet(ID = {0}({1}), size = {2}, sequence = {3})", int(protocolID()), PacketName(protocolID()),
                  int(packetSize()), int(m_packetSequence));
}

} // namespace orvex
