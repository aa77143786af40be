#pragma once

#include "platform/runtime/Format.h"
#include "platform/runtime/List.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Helpers for UTF-8 strings. Nothing here depends on the user's locale. Malformed bytes read as U+FFFD.
namespace orvex::Text {

// Encodings

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
/// Reads the code point at a byte offset, and moves the offset past it.
char32_t NextCodePoint(std::string_view text, size_t& offset);
void AppendCodePoint(std::string& text, char32_t codePoint);
bool IsValidUtf8(std::string_view text);
/// The length in UTF-16 units, which is how the game's limits count.
int Length(std::string_view text);
/// A piece, counted in UTF-16 units and cut to what the text has. It never holds half a character.
std::string Substring(std::string_view text, int start, int length = INT32_MAX);

// Searching and cutting

bool Contains(std::string_view text, std::string_view part);
/// The byte offset, or -1.
int IndexOf(std::string_view text, std::string_view part, int from = 0);
int LastIndexOf(std::string_view text, std::string_view part);
/// Whether it is empty or all white space.
bool IsBlank(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// These three remove white space, or else the given characters.
std::string Trim(std::string_view text, std::string_view characters = {});
std::string TrimStart(std::string_view text, std::string_view characters = {});
std::string TrimEnd(std::string_view text, std::string_view characters = {});
std::string PadLeft(std::string_view text, int length, char padding = ' ');
std::string PadRight(std::string_view text, int length, char padding = ' ');

enum class Empty { Keep, Remove };

/// With Empty::Keep there is always at least one piece.
List<std::string> Split(std::string_view text, char separator, Empty empty = Empty::Keep);
List<std::string> Split(std::string_view text, std::string_view separator, Empty empty = Empty::Keep);
/// Splits at each of several ASCII characters.
List<std::string> SplitAny(std::string_view text, std::string_view separators, Empty empty = Empty::Keep);

/// Joins a range of anything that Format can show.
template <class Range>
std::string Join(std::string_view separator, const Range& values)
{
    std::string joined;
    bool first = true;
    for (const auto& value : values) {
        if (!first)
            joined += separator;
        first = false;
        FormatArgument(value).AppendTo(joined, {});
    }
    return joined;
}

// Case and order

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Dictionary order, for lists that people read: -1, 0 or 1.
int Compare(std::string_view a, std::string_view b);

// Numbers

/// Reads a whole text as an integer, float or double, or as a bool ("true" or "false" in any case). White space around
/// it and a plus sign are allowed. Gives nothing for anything else, or for a number that does not fit.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// TryParse, raising an error where that gives nothing.
template <class T>
T Parse(std::string_view text);

std::optional<uint64_t> TryParseHex(std::string_view digits);

// Currencies

/// An amount as it is written in a country whose currency has this symbol ("₩"), in any case; nothing when none has.
std::optional<std::string> FormatCurrency(double amount, std::string_view symbol);

} // namespace orvex::Text
