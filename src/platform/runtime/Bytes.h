/*
 * Reinterprets text as bytes and back without copying, so a view from AsBytes or AsText lasts only
 * as long as its storage; ToBytes makes a copy instead.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace orvex {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace orvex
