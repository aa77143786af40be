#pragma once

#include "platform/runtime/Bytes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvex {

/// Tells one version of a bundle from another.
struct Hash128 {
    std::array<uint8_t, 16> bytes{};

    static Hash128 Of(ByteView content);
    static Hash128 Of(std::string_view content);
    /// Reads 32 hexadecimal digits. Any other text gives the zero hash.
    static Hash128 Parse(std::string_view text);

    /// 32 lower-case hexadecimal digits.
    std::string ToString() const;

    bool operator==(const Hash128&) const = default;
};

} // namespace orvex
