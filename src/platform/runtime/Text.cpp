/*
 * Works on UTF-8 text in three units: searches and slices count bytes, character walks go by code
 * point, and lengths and padding count UTF-16 units. The walks read with NextCodePoint and write
 * with AppendCodePoint, which put U+FFFD in place of what is malformed. The splits share one loop
 * and the trims one range search. ICU supplies character properties, collation and currency
 * formats, while numbers are read with std::from_chars.
 */
#include "platform/runtime/Text.h"

#include "platform/runtime/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>

#include <unicode/coll.h>
#include <unicode/numfmt.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace orvex::Text {

namespace {

icu::UnicodeString ToIcu(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int(text.size())));
}

std::string FromIcu(const icu::UnicodeString& text)
{
    std::string utf8;
    return text.toUTF8String(utf8);
}

/// Changes each character on its own, so that the text keeps its length.
std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32))
{
    std::string mapped;
    // Only an estimate, since a mapped character can take a different number of bytes: the
    // two-byte ı becomes the one-byte I.
    mapped.reserve(text.size());
    for (size_t at = 0; at < text.size();)
        AppendCodePoint(mapped, map(UChar32(NextCodePoint(text, at))));
    return mapped;
}

/// The byte range that is left without the given characters, or white space, at either end.
std::pair<size_t, size_t> FindTrimmed(std::string_view text, std::string_view characters)
{
    // These start crossed, so if no character is kept, begin is the text's size and end is 0.
    size_t begin = text.size();
    size_t end = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const char32_t c = NextCodePoint(text, at);
        // Compares the character's whole byte sequence, so the set may hold characters of several
        // bytes.
        if (characters.empty() ? u_isUWhiteSpace(UChar32(c)) : Contains(characters, text.substr(start, at - start)))
            continue;
        // The first kept character fixes begin, and later ones push end along, so inner white
        // space survives: two spaces, then "a b" and a space give 2 and 5.
        begin = std::min(begin, start);
        end = at;
    }
    return {begin, end};
}

template <class Find>
List<std::string> SplitWith(std::string_view text, size_t separatorSize, Empty empty, Find findSeparator)
{
    // Splitting "a,,b" at commas gives a, an empty piece and b when empty ones are kept, else a
    // and b. An empty text gives one empty piece or none.
    List<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 and remove nothing, so the loop would not end;
        // the text is taken whole instead.
        const size_t at = separatorSize == 0 ? text.npos : findSeparator(text);
        const std::string_view piece = text.substr(0, at);
        if (empty == Empty::Keep || !piece.empty())
            pieces.Add(std::string(piece));
        if (at == text.npos)
            return pieces;
        text.remove_prefix(at + separatorSize);
    }
}

template <class T, class... Options>
std::optional<T> ReadWhole(std::string_view text, Options... options)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, options...);
    // Characters left over fail the read, as in 12x, and so does a number out of the type's range.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

using CurrencyLocales = std::map<std::string, icu::Locale>;

/// Lists the main language of a country under its currency's symbol, unless that is taken.
void AddCountry(CurrencyLocales& locales, const char* country)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale("und", country);
    locale.addLikelySubtags(status);
    // Three letters of an ISO currency code and the closing zero.
    char16_t code[4] = {};
    ucurr_forLocale(locale.getName(), code, int(std::size(code)), &status);
    int length = 0;
    const char16_t* symbol = ucurr_getName(code, locale.getName(), UCURR_SYMBOL_NAME, nullptr, &length, &status);
    if (U_FAILURE(status))
        return;
    // The key is in upper case to match the lookup in FormatCurrency. emplace leaves an existing
    // entry alone, so the first country listed under a symbol keeps it.
    locales.emplace(ToUpper(FromUtf16({symbol, size_t(length)})), locale);
}

CurrencyLocales ListCurrencyLocales()
{
    CurrencyLocales locales;
    // Where countries share a symbol, these speak for it.
    for (const char* country : {"US", "DE", "GB", "KR", "IN", "CH"})
        AddCountry(locales, country);
    // ICU ends this list with a null pointer. The countries above come up again, without effect.
    for (const char* const* country = icu::Locale::getISOCountries(); *country; ++country)
        AddCountry(locales, *country);
    return locales;
}

} // namespace

std::u16string ToUtf16(std::string_view text)
{
    const icu::UnicodeString units = ToIcu(text);
    // The length is passed along because the buffer need not end in a zero.
    return {units.getBuffer(), size_t(units.length())};
}

std::string FromUtf16(std::u16string_view text)
{
    return FromIcu(icu::UnicodeString(text.data(), int(text.size())));
}

std::u32string ToCodePoints(std::string_view text)
{
    std::u32string codePoints;
    for (size_t at = 0; at < text.size();)
        codePoints += NextCodePoint(text, at);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t codePoint : codePoints)
        AppendCodePoint(text, codePoint);
    return text;
}

char32_t NextCodePoint(std::string_view text, size_t& offset)
{
    // Zero can also be a real character in the text, so callers find the end by comparing the
    // offset with the size.
    if (offset >= text.size())
        return 0;
    UChar32 codePoint = 0;
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), codePoint);
    return char32_t(codePoint);
}

void AppendCodePoint(std::string& text, char32_t codePoint)
{
    // The append macro below does not check its input, so surrogates and values above U+10FFFF
    // must be replaced first.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint))
        codePoint = U'\uFFFD';
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

bool IsValidUtf8(std::string_view text)
{
    UChar32 codePoint = 0;
    // U8_NEXT gives a negative code point for a malformed sequence, which ends the loop. An empty
    // text is valid.
    for (size_t at = 0; at < text.size() && codePoint >= 0;)
        U8_NEXT(text.data(), at, text.size(), codePoint);
    return codePoint >= 0;
}

int Length(std::string_view text)
{
    int units = 0;
    // A character above U+FFFF counts as two: an emoji of four bytes adds 2, an é of two bytes
    // adds 1.
    for (size_t at = 0; at < text.size();)
        units += U16_LENGTH(NextCodePoint(text, at));
    return units;
}

// Start and length count UTF-16 units, as Length does. A character that either edge would cut in
// half is left out: for an a followed by an emoji, start 0 and length 2 give just the a.
std::string Substring(std::string_view text, int start, int length)
{
    std::string piece;
    int64_t units = 0;
    for (size_t at = 0; at < text.size();) {
        const char32_t codePoint = NextCodePoint(text, at);
        const bool started = units >= start;
        units += U16_LENGTH(codePoint);
        // The sum is made in 64 bits so that a very large length cannot overflow.
        if (units > int64_t(start) + length)
            break;
        if (started)
            AppendCodePoint(piece, codePoint);
    }
    return piece;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

int IndexOf(std::string_view text, std::string_view part, int from)
{
    // Works in byte offsets, which agree with the units of Substring where the text before is
    // ASCII. When nothing is found, npos turns into -1.
    return int(text.find(part, size_t(from)));
}

int LastIndexOf(std::string_view text, std::string_view part)
{
    return int(text.rfind(part));
}

bool IsBlank(std::string_view text)
{
    // The end moves off 0 as soon as one character is kept, so an empty text is blank too.
    return FindTrimmed(text, {}).second == 0;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string replaced;
    // The search goes on behind what was replaced, so inserted text is not searched again:
    // replacing aa by b in aaa gives ba. An empty search text changes nothing.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        replaced.append(text.substr(0, at)).append(to);
    return replaced.append(text);
}

std::string Trim(std::string_view text, std::string_view characters)
{
    const auto [begin, end] = FindTrimmed(text, characters);
    // When everything is trimmed, begin lies past end and the subtraction would wrap.
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::string TrimStart(std::string_view text, std::string_view characters)
{
    return std::string(text.substr(FindTrimmed(text, characters).first));
}

std::string TrimEnd(std::string_view text, std::string_view characters)
{
    return std::string(text.substr(0, FindTrimmed(text, characters).second));
}

std::string PadLeft(std::string_view text, int length, char padding)
{
    // A text that is already long enough gives a negative difference, which must not become a huge
    // count.
    return std::string(std::max(0, length - Length(text)), padding).append(text);
}

std::string PadRight(std::string_view text, int length, char padding)
{
    return std::string(text).append(std::max(0, length - Length(text)), padding);
}

List<std::string> Split(std::string_view text, char separator, Empty empty)
{
    return Split(text, std::string_view(&separator, 1), empty);
}

List<std::string> Split(std::string_view text, std::string_view separator, Empty empty)
{
    return SplitWith(text, separator.size(), empty, [&](std::string_view rest) { return rest.find(separator); });
}

List<std::string> SplitAny(std::string_view text, std::string_view separators, Empty empty)
{
    // The search compares single bytes, so the separators have to be ASCII characters.
    return SplitWith(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string ToLower(std::string_view text)
{
    return MapCharacters(text, u_tolower);
}

std::string ToUpper(std::string_view text)
{
    return MapCharacters(text, u_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // Characters are mapped one to one, so ß does not equal SS.
    return ToUpper(a) == ToUpper(b);
}

int Compare(std::string_view a, std::string_view b)
{
    UErrorCode status = U_ZERO_ERROR;
    // Created on the first call and then shared. The root locale makes the order independent of
    // the device's language.
    static const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return collator->compareUTF8(a, b, status);
}

template <class T>
std::optional<T> TryParse(std::string_view text)
{
    std::string trimmed = Trim(text);
    if constexpr (std::same_as<T, bool>) {
        trimmed = ToLower(trimmed);
        return trimmed == "true" || trimmed == "false" ? std::optional(trimmed == "true") : std::nullopt;
    } else {
        // from_chars takes a minus but no plus. The plus in +-5 stays so that the read fails
        // instead of giving -5.
        if (trimmed.starts_with('+') && !trimmed.starts_with("+-"))
            trimmed.erase(0, 1);
        const auto value = ReadWhole<T>(trimmed);
        // from_chars also reads inf and nan, which are refused here.
        return value && std::isfinite(*value) ? value : std::nullopt;
    }
}

template <class T>
T Parse(std::string_view text)
{
    const auto value = TryParse<T>(text);
    if (!value)
        Fail(Concat('"', text, std::same_as<T, bool> ? "\" is neither true nor false" : "\" is not a number in range"));
    return *value;
}

// The template bodies are in this .cpp, so other files can use only the types listed below; a new
// type needs its own line.
#define PARSABLE(T)                                                                                                    \
    template std::optional<T> TryParse<T>(std::string_view);                                                           \
    template T Parse<T>(std::string_view)

PARSABLE(bool);
PARSABLE(int8_t);
PARSABLE(uint8_t);
PARSABLE(int16_t);
PARSABLE(uint16_t);
PARSABLE(int32_t);
PARSABLE(uint32_t);
PARSABLE(int64_t);
PARSABLE(uint64_t);
PARSABLE(float);
PARSABLE(double);

std::optional<uint64_t> TryParseHex(std::string_view digits)
{
    // Neither white space nor a prefix is accepted: ff gives 255, while 0xff stops at the x and
    // gives nothing.
    return ReadWhole<uint64_t>(digits, 16);
}

std::optional<std::string> FormatCurrency(double amount, std::string_view symbol)
{
    // The table walks the whole country list, so it is built once, on the first call.
    static const CurrencyLocales locales = ListCurrencyLocales();
    const auto found = locales.find(ToUpper(symbol));
    if (found == locales.end())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(found->second, status));
    if (U_FAILURE(status))
        return std::nullopt;
    // ICU by default rounds halves to the even digit; with two decimals, 0.125 now gives 0.13
    // rather than 0.12.
    format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    icu::UnicodeString text;
    return FromIcu(format->format(amount, text));
}

} // namespace orvex::Text
