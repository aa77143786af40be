// Writing and reading dates and time spans.

#include "platform/runtime/DateTime.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Regex.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <span>
#include <vector>

namespace orvex {

namespace {

// Characters outside these sets are literals. SpanLetters has no 'H', so an "H" in a span's
// pattern is written as it stands.
constexpr std::string_view DateLetters = "yMdHhmsft";
constexpr std::string_view SpanLetters = "dhmsf";
// A tick is the seventh decimal of a second, so seven fraction digits read as one number are a
// tick count.
constexpr int FractionDigits = 7;
constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view HalfDayNames[] = {"AM", "PM"};

/// A run of one pattern letter, or else a literal text.
struct Token {
    // Stays 0 for a literal, which is how Read and WriteSpanToken tell the two kinds apart.
    char letter = 0;
    int count = 0;
    // Points into the pattern, which must outlive the token.
    std::string_view literal;

    bool isName() const { return letter == 't' || ((letter == 'M' || letter == 'd') && count >= 3); }
    // Four or more letters mean the whole name, fewer mean that many characters: "MMM" gives "Sep"
    // and "t" gives "A".
    std::string_view Shorten(std::string_view name) const { return count >= 4 ? name : name.substr(0, count); }
};

// Splits a pattern into runs, quoted texts and single characters: "d'T'HH" becomes one 'd', the
// literal "T" and two 'H'. A backslash makes the next character a literal.
std::vector<Token> Tokenize(std::string_view pattern, std::string_view letters)
{
    std::vector<Token> tokens;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (letters.find(c) != letters.npos) {
            const size_t end = std::min(pattern.find_first_not_of(c, at), pattern.size());
            tokens.push_back({c, int(end - at)});
            // Stops on the last letter of the run because the loop then steps once more.
            at = end - 1;
        } else if (c == '\'' || c == '"') {
            // A quote that is not closed takes the rest of the pattern.
            const size_t close = std::min(pattern.find(c, at + 1), pattern.size());
            tokens.push_back({.literal = pattern.substr(at + 1, close - at - 1)});
            at = close;
        } else {
            tokens.push_back({.literal = pattern.substr(c == '\\' ? ++at : at, 1)});
        }
    }
    return tokens;
}

// Drops the sign, so whoever writes a negative value must add the minus.
std::string WriteNumber(int value, int digits)
{
    return Text::PadLeft(ToText(std::abs(value)), digits, '0');
}

/// The units that dates and spans share.
std::string WriteSpanToken(const Token& token, TimeSpan span)
{
    switch (token.letter) {
    case 'd': return WriteNumber(span.days(), token.count);
    case 'H':
    case 'h': return WriteNumber(span.hours(), token.count);
    case 'm': return WriteNumber(span.minutes(), token.count);
    case 's': return WriteNumber(span.seconds(), token.count);
    // Pads to seven digits before cutting, so leading zeros survive and nothing is rounded: 50,000
    // ticks are "0050000", which "fff" shortens to "005".
    case 'f': return WriteNumber(int(span.ticks() % TimeSpan::TicksPerSecond), FractionDigits).substr(0, token.count);
    default: return std::string(token.literal);
    }
}

std::string WriteDateToken(const Token& token, DateTime time)
{
    const auto name = [&](std::string_view text) { return std::string(token.Shorten(text)); };
    switch (token.letter) {
    case 'y': return WriteNumber(token.count <= 2 ? time.year() % 100 : time.year(), token.count);
    case 'M': return token.isName() ? name(MonthNames[time.month() - 1]) : WriteNumber(time.month(), token.count);
    case 'd': return token.isName() ? name(DayNames[int(time.dayOfWeek())]) : WriteNumber(time.day(), token.count);
    // Maps 0 and 12 to 12, and 13 to 1: (13 + 11) % 12 + 1.
    case 'h': return WriteNumber((time.hour() + 11) % 12 + 1, token.count);
    case 't': return name(HalfDayNames[time.hour() / 12]);
    default: return WriteSpanToken(token, time.timeOfDay());
    }
}

/// Digits after a decimal point, as part of a second.
TimeSpan ReadFraction(std::string_view digits)
{
    // Pads on the right, since "5" means five tenths: "5000000" ticks. Digits past the seventh are
    // cut off, and an empty text gives zero.
    return TimeSpan(Text::Parse<int>(Text::PadRight(digits.substr(0, FractionDigits), FractionDigits, '0')));
}

/// A group of digits that a regular expression matched; 0 if it took no part.
int ReadGroup(const RegexMatch& match, int group)
{
    return Text::TryParse<int>(match.groups[group]).value_or(0);
}

/// Collects the fields of a date from a text, token by token.
class DateReader {
public:
    explicit DateReader(std::string_view text) : m_rest(text) {}

    // Consumes the part of the text that the token describes. After false the fields may be half
    // set, so the caller must give up.
    bool Read(const Token& token)
    {
        if (token.letter == 0)
            return Skip(token.literal);
        return token.isName() ? ReadName(token) : ReadNumber(token);
    }

    std::optional<DateTime> Finish() const
    {
        // A pattern without a date means today, and one without a year this year.
        const DateTime base = m_year || m_month || m_day ? DateTime(DateTime::Now().year(), 1, 1) : DateTime::Today();
        // Once any date field was read, a missing month or day becomes 1: "2024-05" read as
        // "yyyy-MM" is 1 May 2024.
        const int year = m_year.value_or(base.year());
        const int month = m_month.value_or(base.month());
        const int day = m_day.value_or(base.day());
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12 ignores the half
        // day.
        const int hour = m_halfDay && m_hour <= 12 ? m_hour % 12 + *m_halfDay * 12 : m_hour;
        // Text left over after the last token is a mismatch. Exists must be asked first because
        // the constructor fails on a date that does not exist.
        if (!m_rest.empty() || !DateTime::Exists(year, month, day, hour, m_minute, m_second))
            return std::nullopt;
        return DateTime(year, month, day, hour, m_minute, m_second) + m_fraction;
    }

private:
    bool Skip(std::string_view text)
    {
        if (!m_rest.starts_with(text))
            return false;
        m_rest.remove_prefix(text.size());
        return true;
    }

    std::optional<int> ReadOneOf(const Token& token, std::span<const std::string_view> names)
    {
        // The test itself consumes the text when a name matches, and the search stops there, so
        // one name at most is taken. Case matters.
        const auto found = std::ranges::find_if(names, [&](auto name) { return Skip(token.Shorten(name)); });
        return found == names.end() ? std::nullopt : std::optional(int(found - names.begin()));
    }

    bool ReadName(const Token& token)
    {
        // A weekday's name must be present but is not stored, so it has no influence on the
        // resulting date.
        if (token.letter == 'd')
            return ReadOneOf(token, DayNames).has_value();
        if (token.letter == 't')
            return (m_halfDay = ReadOneOf(token, HalfDayNames)).has_value();
        // No match gives -1 + 1 = 0, which is no month; "March", at index 2, gives 3.
        m_month = ReadOneOf(token, MonthNames).value_or(-1) + 1;
        return m_month > 0;
    }

    bool ReadNumber(const Token& token)
    {
        // A single letter also takes two digits.
        const size_t most = token.letter == 'f' ? token.count : std::max(token.count, 2);
        // The limit lets adjacent fields be told apart: "20240503" read as "yyyyMMdd" splits into
        // 2024, 05 and 03.
        const std::string_view digits = m_rest.substr(0, std::min(most, m_rest.find_first_not_of("0123456789")));
        const auto value = Text::TryParse<int>(digits);
        // "MM" refuses "5", while "M" takes both "5" and "05".
        if (!value || int(digits.size()) < token.count)
            return false;
        m_rest.remove_prefix(digits.size());

        constexpr int CenturyPivot = 50;
        switch (token.letter) {
        // Two-digit years below the pivot belong to this century: 49 is 2049 and 50 is 1950.
        case 'y': m_year = token.count > 2 ? *value : *value + (*value < CenturyPivot ? 2000 : 1900); break;
        case 'M': m_month = value; break;
        case 'd': m_day = value; break;
        case 'm': m_minute = *value; break;
        case 's': m_second = *value; break;
        case 'f': m_fraction = ReadFraction(digits); break;
        default: m_hour = *value; break;
        }
        return true;
    }

    std::string_view m_rest;
    std::optional<int> m_year;
    std::optional<int> m_month;
    std::optional<int> m_day;
    std::optional<int> m_halfDay;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
    TimeSpan m_fraction;
};

DateTime Require(std::optional<DateTime> time, std::string_view text)
{
    // Relies on Fail not returning, since the optional is read right after it.
    if (!time)
        Fail(Format("\"{0}\" is not a date in the expected form", text));
    return *time;
}

} // namespace

std::string TimeSpan::ToString() const
{
    // Days and fraction appear only when they are not zero: 26 hours give "1.02:00:00".
    const std::string pattern = Concat(days() != 0 ? "d." : "", "hh:mm:ss", m_ticks % TicksPerSecond ? ".fffffff" : "");
    // The sign is added here because the overload that takes a pattern writes none.
    return (m_ticks < 0 ? "-" : "") + ToString(pattern);
}

std::string TimeSpan::ToString(std::string_view pattern) const
{
    std::string text;
    for (const Token& token : Tokenize(pattern, SpanLetters))
        text += WriteSpanToken(token, *this);
    return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text)
{
    // A bare whole number counts days, so "7" is a week.
    if (const auto days = Text::TryParse<int>(text))
        return FromDays(*days);

    // Numbers the capturing groups of the expression below; adding or removing a group there means
    // renumbering here. Two numbers alone are hours and minutes, so "10:30" is not ten minutes.
    enum { Sign = 1, Days, Hours, Minutes, Seconds, Fraction };
    static const Regex form(R"(^\s*(-)?(?:([0-9]{1,7})\.)?([01]?[0-9]|2[0-3]):([0-5]?[0-9]))"
                            R"((?::([0-5]?[0-9])(?:\.([0-9]+))?)?\s*$)");
    const auto match = form.Match(text);
    if (!match)
        return std::nullopt;
    const auto field = [&](int group) { return ReadGroup(*match, group); };
    const TimeSpan span =
        TimeSpan(field(Days), field(Hours), field(Minutes), field(Seconds)) + ReadFraction(match->groups[Fraction]);
    // Negates the whole sum, so "-1.02:00" is minus 26 hours.
    return match->groups[Sign].empty() ? span : -span;
}

std::string DateTime::ToString() const
{
    return ToString("yyyy-MM-dd HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    for (const Token& token : Tokenize(pattern, DateLetters))
        text += WriteDateToken(token, *this);
    return text;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern)
{
    DateReader reader(text);
    for (const Token& token : Tokenize(pattern, DateLetters)) {
        if (!reader.Read(token))
            return std::nullopt;
    }
    return reader.Finish();
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    enum { Date = 1, Time, Zone, ZoneHours, ZoneMinutes };
    static const Regex form(R"(^\s*([0-9./-]+)(?:(?:T|\s+)([0-9]+:[0-9:.]+)\s*(Z|([+-][0-9]{2}):?([0-9]{2}))?)?\s*$)");
    const auto match = form.Match(text);
    if (!match)
        return std::nullopt;

    std::optional<DateTime> date;
    // The first pattern that fits wins. "3/4/2024" cannot match "yyyy/M/d", which needs four
    // digits at the start, and so is read as March 4.
    for (const std::string_view pattern : {"yyyy-M-d", "yyyy/M/d", "yyyy.M.d", "M/d/yyyy"})
        date = date ? date : TryParseExact(match->groups[Date], pattern);
    // A missing time means midnight, but one that is present and invalid, such as "25:00", makes
    // the whole text fail.
    const auto time = match->groups[Time].empty() ? TimeSpan::Zero : TimeSpan::TryParse(match->groups[Time]);
    if (!date || !time)
        return std::nullopt;
    // Without a zone the fields are returned unshifted.
    if (match->groups[Zone].empty())
        return *date + *time;

    // The sign is taken from the text instead of the number, because "-00:30" has an hour part of
    // 0 that cannot carry it. "Z" leaves both groups empty, an offset of zero.
    const TimeSpan zone(std::abs(ReadGroup(*match, ZoneHours)), ReadGroup(*match, ZoneMinutes), 0);
    // Subtracting the offset gives UTC: "12:00+02:00" is 10:00 there, which is then moved to local
    // time.
    return (*date + *time - (match->groups[Zone].starts_with('-') ? -zone : zone)).ToLocalTime();
}

DateTime DateTime::Parse(std::string_view text)
{
    return Require(TryParse(text), text);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern)
{
    return Require(TryParseExact(text, pattern), text);
}

} // namespace orvex
