/*
 * Shortens a SHA-256 digest to 16 bytes and turns such a hash into hexadecimal text and back.
 */
#include "platform/content/Hash128.h"

#include "platform/io/Digest.h"

#include <algorithm>
#include <charconv>

namespace orvex {

Hash128 Hash128::Of(ByteView content)
{
    Hash128 hash;
    // Keeps the first 16 of the digest's 32 bytes.
    std::copy_n(Sha256(content).begin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

Hash128 Hash128::Of(std::string_view content)
{
    return Of(ByteView(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
}

Hash128 Hash128::Parse(std::string_view text)
{
    Hash128 hash;
    if (text.size() != 2 * hash.bytes.size())
        return {};

    for (size_t i = 0; i < hash.bytes.size(); ++i) {
        const char* digits = text.data() + 2 * i;
        // Parsing stops at the first character that is no digit: for "4g" it ends after one, so
        // the end pointer tells.
        if (std::from_chars(digits, digits + 2, hash.bytes[i], 16).ptr != digits + 2)
            return {};
    }
    return hash;
}

std::string Hash128::ToString() const
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : bytes) {
        // The high half comes first: 167 gives 10 and 7, so "a7".
        text += digits[byte / 16];
        text += digits[byte % 16];
    }
    return text;
}

} // namespace orvex
