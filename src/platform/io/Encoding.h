#pragma once

#include "platform/runtime/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// The standard alphabet with '=' padding and no line breaks.
namespace Base64 {

std::string Encode(ByteView bytes);
/// Skips white space. Nothing when the text is not Base64.
std::optional<Bytes> Decode(std::string_view text);

} // namespace Base64

/// Two digits a byte.
namespace Hex {

std::string Lower(ByteView bytes);
std::string Upper(ByteView bytes);
/// Takes either case. Nothing when the text is not pairs of digits.
std::optional<Bytes> Decode(std::string_view text);

} // namespace Hex

} // namespace orvex
