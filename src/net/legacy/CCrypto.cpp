#include "net/legacy/CCrypto.h"

#include "platform/runtime/Error.h"

#include <limits>

namespace orvex::legacy {

namespace {

uint16_t ToWord(int64_t value)
{
    if (value < 0 || value > std::numeric_limits<uint16_t>::max())
        Fail("Overflow: " + std::to_string(value) + " does not fit 16 bits");
    return static_cast<uint16_t>(value);
}

void RequireSize(ByteView bytes, int64_t size)
{
    if (size > std::ssize(bytes))
        FailIndex(size - 1, std::ssize(bytes));
}

} // namespace

void CCrypto::Init()
{
    // An odd stride visits each byte value at most once. A server must build the same table.
    constexpr int Stride = 167;
    constexpr int FirstMask = 13;
    for (int i = 0; i < MASKCOUNT; ++i)
        aCryptoMask[i] = static_cast<uint8_t>(FirstMask + i * Stride);
}

bool CCrypto::Encode(std::span<uint8_t> pDst, ByteView pSrc, uint32_t iMask, int iSize)
{
    // The sum is unsigned here, so the highest packet numbers wrap round to the start of the stream.
    return Scramble(pDst, pSrc, static_cast<int32_t>(iMask), iSize);
}

bool CCrypto::Decode(std::span<uint8_t> pDst, ByteView pSrc, int iMask, uint32_t iSize)
{
    return Scramble(pDst, pSrc, iMask, iSize);
}

bool CCrypto::Scramble(std::span<uint8_t> target, ByteView source, int64_t mask, int64_t size)
{
    if (source.data() == nullptr)
        return true;

    RequireSize(source, size);
    RequireSize(target, size);
    for (int64_t i = 0; i < size; ++i)
        target[i] = source[i] ^ static_cast<uint8_t>(aCryptoMask[ToWord(mask + StartOffset + i) % MASKCOUNT]);
    return true;
}

uint16_t CCrypto::Checksum(ByteView lpBuf, int Len)
{
    RequireSize(lpBuf, Len);
    uint32_t sum = 0;
    for (int i = 0; i < Len; ++i)
        sum += i % 2 == 0 ? lpBuf[i] : lpBuf[i] << 8;

    sum = (sum >> 16) + (sum & 0xFFFF);
    sum += sum >> 16;
    return static_cast<uint16_t>(~sum);
}

uint16_t CCrypto::Checksum(uint32_t dwPacketNo, uint8_t byCode, int Len)
{
    if (dwPacketNo == 0)
        Fail("Packet numbers start at 1");
    return static_cast<uint16_t>(byCode + ToWord(Len / int64_t{dwPacketNo}) + ToWord(Len));
}

} // namespace orvex::legacy
