#include "net/legacy/Packet.h"

#include "net/legacy/CCrypto.h"
#include "net/legacy/PacketIds.h"
#include "platform/runtime/Format.h"
#include "state/UserManager.h"

#include <algorithm>
#include <cstring>

namespace orvex::legacy {

Packet::Packet(uint16_t wID, std::string PacketName) : strPacketName(std::move(PacketName)), wPacketID(wID)
{
    m_byServiceType = 1;
    m_iAppVer = ToInt(eDEF_APP_VERSION::eAPP_VERSION);
    m_iGoogleVer = ToInt(eDEF_GOOGLE_VERSION::eGOOGLE_VERSION);
    m_nUserNo = UserManager::UserNo();
    m_strUserID = UserManager::UserName();

    SockBuf buffer(bBuffer);
    WireWriter writer(buffer);
    CarryFields(writer);
    uSize = static_cast<uint16_t>(buffer.endPos());
}

std::string Packet::getErrorMsg() const
{
    return Format("packet ID = {0}, packet name = {1}, packet size = {2}, unknown error : ", wPacketID, strPacketName,
                  uSize);
}

void Packet::Makebuffer()
{
    SockBuf fields;
    write(fields);
    if (uSize + fields.endPos() > MaxSize)
        Fail(Format("{0} is too long for a frame: {1} bytes", strPacketName, uSize + fields.endPos()));

    std::ranges::copy(fields.written(), bBuffer.begin() + uSize);
    uSize += fields.endPos();
}

Bytes Packet::Messageheader(const Packet& packet, uint8_t byKey, uint32_t dwPacketNo)
{
    const WMessageHeader header{
        .wMsgLen = static_cast<uint16_t>(packet.uSize + DefPacket::WMessageHeaderSize),
        .byKey = byKey,
        .wCode = packet.wPacketID,
        .wChecksum = CCrypto::Checksum(packet.bBuffer, packet.uSize),
        .dwPacketNo = dwPacketNo,
    };
    Bytes frame = StructToByte(header);
    frame.resize(header.wMsgLen);
    CCrypto::Encode(std::span(frame).subspan(sizeof header), packet.bBuffer, dwPacketNo, packet.uSize);
    return frame;
}

Packet::Frame Packet::OpenFrame(ByteView bytes)
{
    Frame frame;
    if (bytes.size() >= sizeof frame.header)
        std::memcpy(&frame.header, bytes.data(), sizeof frame.header);
    if (bytes.size() < sizeof frame.header || frame.header.wMsgLen != bytes.size())
        Fail("A legacy frame does not have its stated length");

    const ByteView body = bytes.subspan(sizeof frame.header);
    frame.plainBytes.resize(body.size());
    CCrypto::Decode(frame.plainBytes, body, static_cast<int>(frame.header.dwPacketNo), body.size());
    if (CCrypto::Checksum(frame.plainBytes, static_cast<int>(body.size())) != frame.header.wChecksum)
        Fail("A legacy frame has a wrong checksum");
    return frame;
}

CommonHeader::CommonHeader() : Packet(ToInt(ePacketID::MAX_PACKET_ID), "CommonHeader") {}

CommonHeader::CommonHeader(Bytes arrMessage) : CommonHeader()
{
    SockBuf buffer(arrMessage);
    read(buffer);
}

void CommonHeader::read(SockBuf& ibuf)
{
    const int start = ibuf.endPos();
    WireReader reader(ibuf);
    CarryFields(reader);
    uSize = static_cast<uint16_t>(ibuf.endPos() - start);
}

} // namespace orvex::legacy
