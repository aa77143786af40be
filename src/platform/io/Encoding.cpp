/*
 * Turns bytes into Base64 or hex text and back. Both decoders check the text themselves and answer
 * a malformed one with an empty optional instead of an error, which a caller must tell apart from
 * the empty bytes that an empty text decodes to.
 */
#include "platform/io/Encoding.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>

namespace orvex {

namespace {

std::string HexText(ByteView bytes, std::string_view digits)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t byte : bytes) {
        text += digits[byte / 16];
        text += digits[byte % 16];
    }
    return text;
}

bool IsBase64Digit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Base64::Encode(ByteView bytes)
{
    // Every started group of three bytes takes four digits: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL neither checks where the padding stands nor takes it off the result.
    const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    const std::string_view payload(digits.data(), digits.size() - padding);
    if (digits.size() % 4 != 0 || !std::ranges::all_of(payload, IsBase64Digit))
        return std::nullopt;

    Bytes bytes(digits.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size())) < 0)
        return std::nullopt;
    // "TQ==" comes out as three bytes; the two that the padding stands for are cut, which leaves
    // one.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Hex::Lower(ByteView bytes)
{
    return HexText(bytes, "0123456789abcdef");
}

std::string Hex::Upper(ByteView bytes)
{
    return HexText(bytes, "0123456789ABCDEF");
}

std::optional<Bytes> Hex::Decode(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;

    Bytes bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + i * 2;
        // Both characters must be used up: "4g" stops after the first and is refused, and so is a
        // sign or a blank.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2)
            return std::nullopt;
    }
    return bytes;
}

} // namespace orvex
