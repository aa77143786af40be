#pragma once

#include "platform/runtime/Bytes.h"

#include <array>

namespace orvex::legacy {

/// The checksums and the body scrambler. The scrambler only hides the bytes from a glance: it is no cipher.
class CCrypto {
public:
    static constexpr int MASKCOUNT = 251;
    static constexpr int StartOffset = 7;

    /// Fills the mask table. Until then scrambling changes nothing.
    static void Init();

    /// Both are the same XOR. A position in the mask stream outside 0 to 65,535 raises an error.
    static bool Encode(std::span<uint8_t> pDst, ByteView pSrc, uint32_t iMask, int iSize);
    static bool Decode(std::span<uint8_t> pDst, ByteView pSrc, int iMask, uint32_t iSize);

    /// The Internet checksum (RFC 1071) of the first `Len` bytes, taken as little-endian words.
    static uint16_t Checksum(ByteView lpBuf, int Len);
    /// A check value for a header.
    static uint16_t Checksum(uint32_t dwPacketNo, uint8_t byCode, int Len);

private:
    static bool Scramble(std::span<uint8_t> target, ByteView source, int64_t mask, int64_t size);

    static inline std::array<uint16_t, MASKCOUNT> aCryptoMask{};
};

} // namespace orvex::legacy
