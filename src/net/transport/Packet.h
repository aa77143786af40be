#pragma once

#include "platform/runtime/Bytes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace orvex {

class IPacket;
enum class EPacketID : int32_t;

/// A frame, shared between the main thread and the I/O thread.
using Packet = std::shared_ptr<IPacket>;

/// A frame of any format. Each begins with its length and its packet id, both 16-bit little-endian.
class IPacket {
public:
    static constexpr int SIZE_OF_PACKET_SIZE = 2;
    static constexpr int SIZE_OF_PROTOCOL_ID = 2;
    static constexpr int INDEX_OF_PACKET_SIZE = 0;
    static constexpr int INDEX_OF_PROTOCOL_ID = 2;
    static constexpr EPacketID NoReply = EPacketID(-1);

    virtual ~IPacket() = default;

    static int16_t ReadInt16(ByteView bytes, int index) { return int16_t(bytes[index] | bytes[index + 1] << 8); }

    int16_t protocolID() const { return m_protocolID; }
    bool Is(EPacketID id) const { return m_protocolID == int32_t(id); }
    /// With the header.
    int16_t packetSize() const { return m_packetSize; }
    /// The whole of an outgoing frame; only the body of any other.
    ByteView rawData() const { return m_rawData; }
    /// The encoded message.
    ByteView body() const { return rawData().subspan(m_bodyIndex); }
    /// The reply that an outgoing frame waits for; 0 or less for none.
    int16_t waitingProtocolID() const { return m_waitingProtocolID; }

    /// Runs just before the frame is written.
    virtual void UpdateSequence() {}
    virtual std::string ToString() const;

protected:
    /// Outgoing. Raises an error for a body that the size field cannot count.
    IPacket(int headerSize, EPacketID id, ByteView body, EPacketID waitId);
    /// Received. It stays empty unless the buffer holds a whole frame at `startIndex`.
    IPacket(int headerSize, ByteView buffer, int startIndex);
    explicit IPacket(ByteView body) : m_rawData(body.begin(), body.end()) {}

    void WriteInt16(int index, int16_t value);

private:
    int16_t m_protocolID = 0;
    int16_t m_packetSize = 0;
    int16_t m_waitingProtocolID = 0;
    int m_bodyIndex = 0;
    Bytes m_rawData;
};

/// A game server's frame. The server numbers its frames, and the client echoes the last number that it received.
class PacketGame final : public IPacket {
public:
    static constexpr int SIZE_OF_PACKET_SEQUENCE = 2;
    static constexpr int INDEX_OF_PACKET_SEQUENCE = 4;
    static constexpr int INDEX_OF_PACKET_DATA = 6;
    static constexpr int HEADER_SIZE = INDEX_OF_PACKET_DATA;
    /// Marks a frame that leaves the sequence as it is.
    static constexpr int16_t Unsequenced = 9999;

    static inline std::atomic<int16_t> s_packetSequence = 0;

    PacketGame(EPacketID id, ByteView body, EPacketID waitId);
    PacketGame(ByteView buffer, int startIndex);
    explicit PacketGame(ByteView body) : IPacket(body) {}
    static Packet Create(ByteView buffer, int startIndex) { return std::make_shared<PacketGame>(buffer, startIndex); }

    int16_t packetSequence() const { return m_packetSequence; }
    void UpdateSequence() override;
    std::string ToString() const override;

private:
    int16_t m_packetSequence = 0;
};

/// A guild-chat server's frame.
class PacketChat final : public IPacket {
public:
    static constexpr int INDEX_OF_PACKET_DATA = 4;
    static constexpr int HEADER_SIZE = INDEX_OF_PACKET_DATA;

    PacketChat(EPacketID id, ByteView body, EPacketID waitId) : IPacket(HEADER_SIZE, id, body, waitId) {}
    PacketChat(ByteView buffer, int startIndex) : IPacket(HEADER_SIZE, buffer, startIndex) {}
    explicit PacketChat(ByteView body) : IPacket(body) {}
    static Packet Create(ByteView buffer, int startIndex) { return std::make_shared<PacketChat>(buffer, startIndex); }
};

/// The gateway's frames have the same layout. The client reaches the gateway over HTTPS instead.
using PacketGateway = PacketChat;

} // namespace orvex
