#pragma once

#include "net/legacy/Defines.h"
#include "net/legacy/SockBuf.h"
#include "net/legacy/Wire.h"

#include <type_traits>

/// The older, hand-written protocol. It is kept beside the live one, but no connection uses it.
namespace orvex::legacy {

/// What stands before the scrambled bytes of a message.
struct WMessageHeader {
    /// Leaves the checksum.
    void Clear() { *this = {.wChecksum = wChecksum}; }

    uint16_t wMsgLen = 0;
    uint8_t byKey = 0;
    uint8_t padding = 0;
    uint16_t wCode = 0;
    /// Of the plain bytes.
    uint16_t wChecksum = 0;
    /// Also where the scrambler starts in its table.
    uint32_t dwPacketNo = 0;
};

static_assert(sizeof(WMessageHeader) == DefPacket::WMessageHeaderSize);

/// The base of every message. Its outgoing bytes start with the common header, which names the player.
class Packet {
public:
    /// The most that leaves room for the frame's header in a 16-bit length.
    static constexpr int MaxSize = 0xFFFF - DefPacket::WMessageHeaderSize;

    struct Frame {
        WMessageHeader header;
        Bytes plainBytes;
    };

    Packet(uint16_t wID, std::string PacketName);
    virtual ~Packet() = default;

    uint16_t getPacketID() const { return wPacketID; }
    const std::string& getPacketName() const { return strPacketName; }
    uint16_t size() const { return uSize; }

    virtual std::string getErrorMsg() const;
    virtual void read(SockBuf& ibuf) = 0;
    virtual void write(SockBuf& obuf) = 0;

    /// Appends the fields to `bBuffer`; each call does so once more.
    void Makebuffer();

    /// The header and the scrambled bytes of `packet`.
    static Bytes Messageheader(const Packet& packet, uint8_t byKey, uint32_t dwPacketNo);
    /// The reverse. A wrong length or checksum raises an error.
    static Frame OpenFrame(ByteView bytes);

    /// A plain record as it lies in memory. It must spell out its padding.
    template <class Record>
        requires std::has_unique_object_representations_v<Record>
    static Bytes StructToByte(const Record& obj)
    {
        const auto* first = reinterpret_cast<const uint8_t*>(&obj);
        return {first, first + sizeof(Record)};
    }

    /// The first `size()` bytes are in use.
    Bytes bBuffer = Bytes(SockBuf::_capacity);

protected:
    std::string strPacketName;
    uint16_t uSize = 0;

private:
    uint16_t wPacketID;

    WIRE((uint8_t, m_byServiceType), (uint8_t, m_byDeviceType), (int32_t, m_iAppVer), (int64_t, m_nUserNo),
         (int64_t, m_nLoginTime), (std::string, m_strUserID), (int32_t, m_iGoogleVer), (uint8_t, m_byLoginType),
         (int64_t, m_nServerTime));
};

/// A common header read back from the start of a message.
class CommonHeader final : public Packet {
public:
    CommonHeader();
    explicit CommonHeader(Bytes arrMessage);

    /// The size becomes the number of bytes that the header took.
    void read(SockBuf& ibuf) override;
    void write(SockBuf&) override {}

    WIRE((uint8_t, byServiceType), (uint8_t, byDeviceType), (int32_t, iAppVer), (int64_t, nUserNo),
         (int64_t, nLoginTime), (std::string, strUserID), (int32_t, iGoogleVer), (uint8_t, byLoginType),
         (int64_t, nServerTime));
};

} // namespace orvex::legacy
