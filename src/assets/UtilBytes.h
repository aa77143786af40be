/*
 * Joins two halves, given low first, into one signed integer and takes them apart again.
 */
#pragma once

#include <cstdint>

/// Packs and unpacks words.
namespace orvex::UtilBytes {

constexpr int32_t MakeLong(int16_t low, int16_t high)
{
    // Made unsigned first, or a negative low word would fill the high half with ones: -1 and 1
    // give 0x0001FFFF.
    return high << 16 | static_cast<uint16_t>(low);
}

constexpr int16_t LoWord(int32_t value)
{
    return static_cast<int16_t>(value);
}

constexpr int16_t HiWord(int32_t value)
{
    return static_cast<int16_t>(value >> 16);
}

constexpr int16_t MakeWord(uint8_t low, uint8_t high)
{
    return static_cast<int16_t>(high << 8 | low);
}

constexpr uint8_t LoByte(int16_t value)
{
    return static_cast<uint8_t>(value);
}

constexpr uint8_t HiByte(int16_t value)
{
    return static_cast<uint8_t>(value >> 8);
}

} // namespace orvex::UtilBytes
