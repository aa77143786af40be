/*
 * Writes integers and floating-point numbers as text after a format string. Padded decimal and
 * hexadecimal integers are written directly, NaN and infinity get fixed words, and everything else
 * becomes a string of decimal digits with a movable point, so later rounding never meets binary
 * fractions. A letter with up to two digits picks a standard layout; other formats are parsed into
 * a picture, which first rounds the number and then draws it. The separators are shared by the
 * whole process, while a per-thread counter can override them.
 */
#include "platform/runtime/NumberFormat.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

namespace orvex::NumberFormat {

namespace {

std::atomic<const char*> s_groupSeparator = Separators{}.group;
std::atomic<const char*> s_decimalSeparator = Separators{}.decimal;
// A count and not a flag, so that ending an inner fixed form leaves the outer one in force.
thread_local int t_fixedForms = 0;

/// A number as decimal digits: 0.digits times ten to the power of `point`. Zero has no digits.
struct Decimal {
    // Trailing zeros are not kept but implied by `point`: 1200 is "12" with point 4, and 0.05 is
    // "5" with point -1.
    std::string digits;
    int point = 0;
    bool negative = false;

    bool isZero() const { return digits.empty(); }
    // Places outside the stored digits read as zeros, so callers can pad on either side without
    // checking bounds.
    char DigitAt(int index) const { return index >= 0 && index < int(digits.size()) ? digits[index] : '0'; }

    // Resetting the whole number at zero also clears its sign, so a negative value that rounds
    // away is not written as "-0".
    void Normalize()
    {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (isZero())
            *this = {};
    }

    void Shift(int places) { point += isZero() ? 0 : places; }

    /// Halves go away from zero.
    void Round(int decimals)
    {
        // The number of digits that survive, which may be negative or past the end. For 0.05 to
        // one decimal it is -1 + 1 = 0; the digit there is 5, so the result is 0.1.
        const int kept = point + decimals;
        const bool roundUp = DigitAt(kept) >= '5';
        digits.resize(std::clamp(kept, 0, int(digits.size())));
        if (roundUp) {
            // Trailing nines turn into zeros, which are not stored, and the digit before them
            // takes the carry. If nothing is left, a new leading digit is needed: 9.96 to one
            // decimal keeps "99", which becomes "1" with the point one higher, or 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        Normalize();
    }

    std::string WholeDigits(int atLeast) const
    {
        std::string whole;
        // Starting below zero yields the leading zeros: 5 with `atLeast` 3 runs from index -2 to 0
        // and gives "005". With `atLeast` 0 a number below one gives no digits at all.
        for (int index = std::min(0, point - atLeast); index < point; ++index)
            whole += DigitAt(index);
        return whole;
    }

    std::string FractionDigits(int atLeast) const
    {
        std::string fraction;
        // A negative `point` starts before the first digit and so yields the zeros after the
        // decimal point: 0.05 gives "05".
        for (int index = point; index < std::max(point + atLeast, int(digits.size())); ++index)
            fraction += DigitAt(index);
        return fraction;
    }
};

Decimal ToDecimal(uint64_t magnitude, bool negative)
{
    Decimal number{std::to_string(magnitude), 0, negative};
    number.point = int(number.digits.size());
    number.Normalize();
    return number;
}

// The double 2.675 lies slightly below its decimal reading, but at 15 digits it becomes "2675"
// with point 1, which rounds to 2.68. The buffer has room for 26 significant digits with the
// longest exponent.
Decimal ToDecimal(double value, int significantDigits)
{
    char buffer[32];
    const char* end =
        std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, significantDigits - 1)
            .ptr;
    const std::string_view text(buffer, end - buffer);
    const size_t exponent = text.find('e');

    // Scientific notation has one digit before its point and Decimal has none, hence the exponent
    // plus one.
    Decimal number{std::string(text.substr(0, exponent)), Text::Parse<int>(text.substr(exponent + 1)) + 1, value < 0};
    std::erase(number.digits, '.');
    number.Normalize();
    return number;
}

/// Appends whole[from, to), with the group separator after each full group if asked.
void AppendWhole(std::string& out, std::string_view whole, int from, int to, bool grouped)
{
    const char* separator = separators().group;
    for (int index = std::max(from, 0); index < to; ++index) {
        out += whole[index];
        // Groups are counted from the end of the whole number, not of this slice, so separators
        // fall right even when a picture writes the digits in several calls.
        const int following = int(whole.size()) - 1 - index;
        if (grouped && following > 0 && following % 3 == 0)
            out += separator;
    }
}

void AppendFixed(std::string& out, Decimal number, int decimals, bool grouped, std::string_view symbol = {})
{
    number.Round(decimals);
    // The sign is read only after rounding: -0.004 with two decimals gives "0.00". It goes before
    // the symbol, as in "-$5.00".
    if (number.negative)
        out += '-';
    out += symbol;
    const std::string whole = number.WholeDigits(1);
    AppendWhole(out, whole, 0, int(whole.size()), grouped);
    if (decimals > 0) {
        out += separators().decimal;
        out += number.FractionDigits(decimals);
    }
}

/// As few digits as say it all, with an exponent for the very large and the very small.
void AppendGeneral(std::string& out, Decimal number, int significantDigits)
{
    constexpr int SmallestPlainPoint = -3;
    // Leaves exactly `significantDigits` digits or fewer. This comes before the choice of notation
    // because a carry can move the point: 999.9 to three digits becomes 1000, whose point 4
    // exceeds 3, so it is written "1E+03".
    number.Round(significantDigits - number.point);
    const bool scientific = number.point > significantDigits || number.point < SmallestPlainPoint;
    const int exponent = number.point - 1;
    if (scientific)
        number.point = 1;
    // The decimals asked for are just those that remain, so this call rounds nothing more off.
    AppendFixed(out, number, int(number.FractionDigits(0).size()), false);
    if (scientific)
        out += Format("E{0}{1:D2}", exponent < 0 ? '-' : '+', std::abs(exponent));
}

/// A format that draws the number, such as "#,##0.0#" or "00:00".
class Picture {
public:
    explicit Picture(std::string_view text)
    {
        for (size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '\\' && at + 1 < text.size()) {
                AddLiteral(text.substr(++at, 1));
            } else if (c == '\'' || c == '"') {
                // A quote that is never closed runs to the end of the format.
                const size_t close = std::min(text.find(c, at + 1), text.size());
                AddLiteral(text.substr(at + 1, close - at - 1));
                at = close;
            } else {
                AddSymbol(c);
            }
        }
        // Commas with no digit after them divide by a thousand.
        m_shift -= 3 * m_pendingCommas;
    }

    Decimal Rounded(Decimal number) const
    {
        // Scaling comes first, so the places of the picture apply to the number as shown: 0.126
        // under "0%" becomes 12.6 and then 13.
        number.Shift(m_shift);
        number.Round(m_fractionPlaces);
        return number;
    }

    void Append(std::string& out, const Decimal& rounded) const
    {
        const std::string whole = rounded.WholeDigits(m_wholeZeros);
        const std::string fraction = rounded.FractionDigits(m_fractionZeros);
        if (rounded.negative)
            out += '-';

        // The first place also takes the digits that have no place of their own.
        int written = 0;
        // Aligns the last whole place with the last digit. 12345 under "00:00" starts at 5 - 4 =
        // 1, so the first place writes "12" and the result is "123:45". With fewer digits than
        // places it starts below zero, and the first places write nothing.
        int wholeEnd = int(whole.size()) - m_wholePlaces;
        size_t fractionAt = 0;
        for (const Piece& piece : m_pieces) {
            switch (piece.kind) {
            case Kind::Literal: out += piece.text; break;
            case Kind::Whole:
                AppendWhole(out, whole, written, ++wholeEnd, m_grouped);
                written = wholeEnd;
                break;
            case Kind::Point:
                // Whole digits are still waiting here only if the picture has no place before its
                // point, as in ".00".
                AppendWhole(out, whole, written, int(whole.size()), m_grouped);
                // With no decimals to show the point goes too: 3 under "0.##" is "3".
                out += fraction.empty() ? "" : separators().decimal;
                break;
            case Kind::Fraction:
                if (fractionAt < fraction.size())
                    out += fraction[fractionAt++];
                break;
            }
        }
    }

private:
    enum class Kind { Literal, Whole, Point, Fraction };

    struct Piece {
        Kind kind;
        std::string text;
    };

    void AddLiteral(std::string_view text) { m_pieces.push_back({Kind::Literal, std::string(text)}); }

    void AddSymbol(char c)
    {
        if (c == '0' || c == '#') {
            AddPlace(c == '0');
        } else if (c == '.') {
            if (!std::exchange(m_hasPoint, true))
                m_pieces.push_back({Kind::Point});
        } else if (c == ',') {
            // A comma counts only between the first whole place and the point, and is never drawn
            // itself. The next whole place turns it into grouping; a decimal place does not, so
            // "0,.0" still divides by a thousand.
            m_pendingCommas += m_wholePlaces > 0 && !m_hasPoint;
        } else {
            m_shift += c == '%' ? 2 : 0;
            AddLiteral({&c, 1});
        }
    }

    void AddPlace(bool required)
    {
        m_pieces.push_back({m_hasPoint ? Kind::Fraction : Kind::Whole});
        if (m_hasPoint) {
            ++m_fractionPlaces;
            // The last '0' decides, so ".0#0" requires three decimals and ".0#" one.
            m_fractionZeros = required ? m_fractionPlaces : m_fractionZeros;
            return;
        }
        ++m_wholePlaces;
        // From the first '0' on, each later whole place is required too: "#,##0" needs one digit,
        // "0##" three.
        m_wholeZeros += required || m_wholeZeros > 0;
        m_grouped |= std::exchange(m_pendingCommas, 0) > 0;
    }

    std::vector<Piece> m_pieces;
    int m_wholePlaces = 0;
    int m_wholeZeros = 0;
    int m_fractionPlaces = 0;
    int m_fractionZeros = 0;
    int m_shift = 0;
    int m_pendingCommas = 0;
    bool m_hasPoint = false;
    bool m_grouped = false;
};

/// Up to three pictures, divided by semicolons, serve positive numbers, negative ones and zero.
void AppendPictured(std::string& out, Decimal number, std::string_view format)
{
    const List<std::string> sections = Text::Split(format, ';');
    const auto has = [&](int section) { return section < sections.Count() && !sections[section].empty(); };

    // A negative section replaces the minus sign with whatever it draws itself, such as "(0)".
    const bool ownSign = number.negative && has(1);
    number.negative &= !ownSign;
    Picture picture(sections[ownSign ? 1 : 0]);
    number = picture.Rounded(number);
    // Zero is judged after rounding: -0.4 under "0;(0)" first takes the second section, rounds to
    // zero and is then drawn by the first one as "0".
    if (number.isZero() && sections.Count() > 1)
        picture = Picture(sections[has(2) ? 2 : 0]);
    picture.Append(out, number);
}

/// A letter with an optional count, such as "N0".
struct Standard {
    char letter;
    std::optional<int> count;
};

std::optional<Standard> ParseStandard(std::string_view format)
{
    if (format.empty())
        return Standard{'G'};
    // Clearing this bit makes an ASCII letter upper case, so "n2" and "N2" are the same.
    const auto letter = char(format.front() & ~0x20);
    if (letter < 'A' || letter > 'Z' || format.size() > 3 || format.find_first_not_of("0123456789", 1) != format.npos)
        return std::nullopt;
    return Standard{letter, Text::TryParse<int>(format.substr(1))};
}

void AppendDecimal(std::string& out, Decimal number, int significantDigits, std::string_view format)
{
    const auto standard = ParseStandard(format);
    if (!standard)
        return AppendPictured(out, number, format);

    const int decimals = standard->count.value_or(2);
    switch (standard->letter) {
    // An absent count compares as less than 0, so both "G" and "G0" fall back to the digits that
    // the caller's type can hold.
    case 'G': return AppendGeneral(out, number, standard->count > 0 ? *standard->count : significantDigits);
    case 'F': return AppendFixed(out, number, decimals, false);
    case 'N': return AppendFixed(out, number, decimals, true);
    case 'C': return AppendFixed(out, number, decimals, true, "$");
    case 'P':
        number.Shift(2);
        AppendFixed(out, number, decimals, true);
        out += " %";
        return;
    default: Fail(Concat('"', format, "\" is not a format for this kind of number"));
    }
}

std::string ToHex(uint64_t bits, int bytes)
{
    char buffer[16];
    // Cuts off the sign extension: -1 in one byte gives "ff" and not sixteen digits. `bytes` must
    // be 1 to 8, since a shift by 64 is undefined.
    const uint64_t mask = ~uint64_t(0) >> (64 - 8 * bytes);
    return {buffer, std::to_chars(buffer, std::end(buffer), bits & mask, 16).ptr};
}

} // namespace

Separators separators()
{
    if (t_fixedForms > 0)
        return {};
    return {s_groupSeparator.load(std::memory_order_relaxed), s_decimalSeparator.load(std::memory_order_relaxed)};
}

void separators(Separators value)
{
    s_groupSeparator.store(value.group, std::memory_order_relaxed);
    s_decimalSeparator.store(value.decimal, std::memory_order_relaxed);
}

FixedForm::FixedForm()
{
    ++t_fixedForms;
}

FixedForm::~FixedForm()
{
    --t_fixedForms;
}

void AppendInteger(std::string& out, uint64_t bits, int bytes, bool isSigned, std::string_view format)
{
    const bool negative = isSigned && int64_t(bits) < 0;
    // Negating as unsigned is defined for the smallest 64-bit integer too, whose magnitude has no
    // signed counterpart.
    const uint64_t magnitude = negative ? -bits : bits;
    const auto standard = ParseStandard(format);

    if (format.empty() || (standard && standard->letter == 'D')) {
        out += negative ? "-" : "";
        // An empty format parses as 'G', so `standard` is set here in either case. The sign is not
        // part of the padded width: -42 as "D5" is "-00042".
        out += Text::PadLeft(std::to_string(magnitude), standard->count.value_or(0), '0');
    } else if (standard && standard->letter == 'X') {
        const std::string hex = Text::PadLeft(ToHex(bits, bytes), standard->count.value_or(0), '0');
        out += format.front() == 'X' ? Text::ToUpper(hex) : hex;
    } else {
        // The largest 64-bit value has 20 digits, so "G" without a count never rounds an integer
        // or gives it an exponent.
        constexpr int AllDigits = 20;
        AppendDecimal(out, ToDecimal(magnitude, negative), AllDigits, format);
    }
}

void AppendReal(std::string& out, double value, int significantDigits, std::string_view format)
{
    // These values have no digits or exponent for ToDecimal to split, so they are caught first and
    // ignore the format.
    if (std::isnan(value))
        out += "NaN";
    else if (std::isinf(value))
        out += value < 0 ? "-Infinity" : "Infinity";
    else
        AppendDecimal(out, ToDecimal(value, significantDigits), significantDigits, format);
}

} // namespace orvex::NumberFormat
