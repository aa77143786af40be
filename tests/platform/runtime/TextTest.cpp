/*
 * Covers the text layer: formatting of numbers and other values, cutting and comparing UTF-8
 * strings, parsing, currencies and regular expressions. The formatting tests follow the .NET style
 * of letters, pictures and numbered placeholders. Strings are stored as UTF-8, but text lengths
 * and positions count UTF-16 units, whereas regex offsets count bytes. Input that is malformed is
 * expected either to throw or to yield nothing, depending on the call.
 */
#include "platform/runtime/Text.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Regex.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

ENUM(Fruit, APPLE, PEAR = 4);

TEST(Format, WritesNumbersByLetterOrPicture)
{
    // Rounding follows the decimal digits: 2.675 gives 2.68 although the stored double lies
    // slightly below it. A result that rounds to zero loses its minus sign and takes the third
    // section of a picture. A comma right before the point divides by 1000, so 1500 becomes 1.5K.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234567.5, "n0", "1,234,568"},
        {-0.04, "N1", "0.0"},
        {2.675, "F2", "2.68"},
        {-999.995, "N2", "-1,000.00"},
        {1200, "C", "$1,200.00"},
        {2.5, "0", "3"},
        {0.5, "0", "1"},
        {0.004, "0.##", "0"},
        {0.05, "0.0", "0.1"},
        {7, "00", "07"},
        {123, "00", "123"},
        {12.5, "0.##", "12.5"},
        {5, "0,0.00", "05.00"},
        {12345.678, "0,0.00", "12,345.68"},
        {0.1255, "0.##%", "12.55%"},
        {1.25, "0.#K", "1.3K"},
        {45, "00:00:00", "00:00:45"},
        {-5, "0:00", "-0:05"},
        {0, "#,###", ""},
        {0.5, "#.#", ".5"},
        {1500, "0.#,K", "1500K"},
        {1500, "0,.#K", "1.5K"},
        {-3, "+0;(0);none", "(3)"},
        {0.1, "+0;(0);none", "none"},
        {1e21, "", "1E+21"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {100, "", "100"},
    };
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(ToText(value, format), expected) << value << " as " << format;

    EXPECT_EQ(Format("{0} {1} {2}", 0.1f, 1 / 3.0f, 16777216.0f), "0.1 0.3333333 1.677722E+07");
    // Padding counts digits without the sign, and hex uses the width of the type, so an int16_t of
    // -1 gives four digits. INT64_MIN has no positive counterpart, so it can't simply be negated
    // first.
    EXPECT_EQ(Format("{0:D2} {1:X2} {2:x} {3:n0}", -5, uint8_t(10), int16_t(-1), INT64_MIN),
              "-05 0A ffff -9,223,372,036,854,775,808");
}

TEST(Format, FillsPlaceholdersWithAnyKindOfValue)
{
    EXPECT_EQ(Format("{{{1}}}{0,3}|{0,-3}|", 'a', true), "{True}  a|a  |");
    EXPECT_EQ(Format("{0} {0:D2} {1} {2}", Fruit::PEAR, Fruit(9), std::byte{65}), "PEAR 04 9 65");
    // The first colon ends the index and later ones belong to the format. The empty optional
    // writes nothing, so 03:04 is followed directly by 7.
    EXPECT_EQ(Format("{0:HH:mm}{1}{2}", DateTime(2024, 1, 2, 3, 4), std::optional<int>(), std::optional(7)), "03:047");
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{-1}", "{0,x}", "{0:Q}"})
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
}

TEST(Text, CountsAndCutsInUtf16Units)
{
    const std::string text = "a한😀b";
    // The emoji takes two units and the other three characters one each, which makes 5, though the
    // string has 9 bytes.
    EXPECT_EQ(Text::Length(text), 5);
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16(text)), text);
    EXPECT_EQ(Text::Substring(text, 1, 2), "한");
    EXPECT_EQ(Text::Substring(text, 2), "😀b");
    EXPECT_FALSE(Text::IsValidUtf8("a\xED\x95"));
    // The two bytes begin a three-byte character that never ends; together they become one
    // replacement character, not two.
    EXPECT_EQ(Text::ToCodePoints("a\xED\x95"), U"a\uFFFD");
}

TEST(Text, SplitsTrimsAndCompares)
{
    EXPECT_EQ(Text::Join("|", Text::Split(",a,,b", ',')), "|a||b");
    EXPECT_EQ(Text::Join("|", Text::SplitAny(",a;;b", ",;", Text::Empty::Remove)), "a|b");
    EXPECT_EQ(Text::Trim("\u3000 a b\n"), "a b");
    EXPECT_EQ(Text::TrimEnd("//a//", "/"), "//a");
    // Replaced text is not searched again: the first two letters become three and the last one
    // stays, which makes four.
    EXPECT_EQ(Text::Replace("aaa", "aa", "aaa"), "aaaa");
    EXPECT_EQ(Text::ToLower("ÉA"), "éa");
    // In byte order the capital B would come before the small a.
    EXPECT_LT(Text::Compare("apple", "Banana"), 0);
}

TEST(Text, ParsesWholeNumbersInRangeOnly)
{
    EXPECT_EQ(Text::TryParse<int>(" +12 "), 12);
    EXPECT_EQ(Text::TryParse<float>("-1.5e2"), -150);
    EXPECT_EQ(Text::TryParse<bool>("TRUE"), true);
    // The last text is one more than INT_MAX, so it must be refused and not wrapped.
    for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"})
        EXPECT_FALSE(Text::TryParse<int>(text)) << text;
    EXPECT_THROW(Text::Parse<float>("nan"), Error);
}

TEST(Text, WritesCurrenciesAsTheirCountriesDo)
{
    EXPECT_EQ(Text::FormatCurrency(1200, "₩"), "₩1,200");
    EXPECT_EQ(Text::FormatCurrency(1200, "$"), "$1,200.00");
    EXPECT_FALSE(Text::FormatCurrency(1200, "KRW"));
}

TEST(Regex, MatchesAndReplacesInUtf8)
{
    const Regex pair(R"((\w+)=(\d)?)");
    const auto matches = pair.Matches("키=1 b=");
    ASSERT_EQ(matches.Count(), 2);
    EXPECT_EQ(matches[0].groups[1], "키");
    // Counted in bytes: the Korean letter takes three, and the equals sign, digit and space one
    // each.
    EXPECT_EQ(matches[1].offset, 6);
    // A doubled dollar sign stands for itself, and a group that took no part in the match, like
    // the missing digit after b, gives nothing.
    EXPECT_EQ(pair.Replace("키=1 b=;", "$2$$$1"), "1$키 $b;");
    EXPECT_TRUE(Regex(Regex::Escape("A.(b"), Regex::Case::Ignore).IsMatch("xa.(B"));
    EXPECT_THROW(Regex("("), Error);
}

} // namespace
} // namespace orvex
