/*
 * Fills brace patterns and turns single values into text. FormatList copies the literal stretches
 * and hands the inside of each placeholder to AppendPlaceholder, which splits it and lets the
 * chosen argument append itself. ToText and ConcatList use no pattern and go straight to
 * FormatArgument::AppendTo, where the type held in the variant picks the conversion.
 */
#include "platform/runtime/Format.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/Text.h"

namespace orvex {

namespace {

[[noreturn]] void FailPattern(std::string_view pattern, std::string_view reason)
{
    // Concat parses no pattern, so the braces quoted in the message cannot fail in their turn.
    Fail(Concat("Cannot format \"", pattern, "\": ", reason));
}

/// Cuts the text at a separator and gives what followed it.
std::string_view CutSuffix(std::string_view& text, char separator)
{
    const size_t at = text.find(separator);
    // Without the test, npos + 1 would wrap to 0 and give the whole text as its own suffix.
    const std::string_view suffix = at == text.npos ? std::string_view() : text.substr(at + 1);
    text = text.substr(0, at);
    return suffix;
}

void AppendPlaceholder(std::string& out, std::string_view placeholder, std::string_view pattern,
                       std::span<const FormatArgument> arguments)
{
    // The format goes first because it may hold commas itself: "0,8:#,##0" gives the format
    // "#,##0", then the width "8", then the index "0".
    const std::string_view format = CutSuffix(placeholder, ':');
    const std::string_view widthText = CutSuffix(placeholder, ',');
    const auto index = Text::TryParse<uint32_t>(placeholder);
    if (!index || *index >= arguments.size())
        FailPattern(pattern, Concat("there is no argument \"", placeholder, '"'));
    if (widthText.empty())
        return arguments[*index].AppendTo(out, format);

    const auto width = Text::TryParse<int16_t>(widthText);
    if (!width)
        FailPattern(pattern, "a width is not a number");
    const std::string text = ToText(arguments[*index], format);
    // A negative width pads on the right. Negation happens in int, so even -32768 does not
    // overflow.
    out += *width < 0 ? Text::PadRight(text, -*width) : Text::PadLeft(text, *width);
}

} // namespace

void FormatArgument::AppendTo(std::string& out, std::string_view format) const
{
    // Text ignores the format, and so do bools, characters and null, which the constructor has
    // already turned into text.
    if (const auto* text = std::get_if<std::string_view>(&m_value))
        out += *text;
    else if (const auto* integer = std::get_if<Integer>(&m_value))
        NumberFormat::AppendInteger(out, integer->bits, integer->bytes, integer->isSigned, format);
    else if (const auto* single = std::get_if<float>(&m_value))
        NumberFormat::AppendReal(out, double(*single), NumberFormat::FloatDigits, format);
    else if (const auto* real = std::get_if<double>(&m_value))
        NumberFormat::AppendReal(out, *real, NumberFormat::DoubleDigits, format);
    else if (const auto* custom = std::get_if<Custom>(&m_value))
        custom->append(out, custom->object, format);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string out;
    for (std::string_view rest = pattern;;) {
        const size_t brace = rest.find_first_of("{}");
        out += rest.substr(0, brace);
        if (brace == rest.npos)
            return out;
        rest.remove_prefix(brace);

        // Doubled braces must be tested before placeholders: "{{0}}" gives "{0}" as literal text.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            out += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const size_t close = rest.find('}');
        // Position 0 is a closing brace that nothing opened. Past this check `close` is at least
        // 1, so the substr length below cannot wrap.
        if (close == 0 || close == rest.npos)
            FailPattern(pattern, "a brace has no partner");
        AppendPlaceholder(out, rest.substr(1, close - 1), pattern, arguments);
        rest.remove_prefix(close + 1);
    }
}

std::string ToText(const FormatArgument& value, std::string_view format)
{
    std::string out;
    value.AppendTo(out, format);
    return out;
}

std::string ConcatList(std::span<const FormatArgument> values)
{
    std::string out;
    for (const FormatArgument& value : values)
        value.AppendTo(out, {});
    return out;
}

} // namespace orvex
