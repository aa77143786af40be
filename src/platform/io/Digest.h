#pragma once

#include "platform/runtime/Bytes.h"

#include <array>
#include <cstdint>

namespace orvex {

/// The CRC-32 of zlib and PNG. To go on over several pieces, pass the result so far.
uint32_t Crc32(ByteView bytes, uint32_t soFar = 0);

std::array<uint8_t, 16> Md5(ByteView bytes);
std::array<uint8_t, 32> Sha256(ByteView bytes);

} // namespace orvex
