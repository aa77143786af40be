/*
 * Separates markup from text and tidies text that players wrote. Parse runs a MarkupReader, which
 * consumes one tag or one stretch of text at a time, keeps a stack of open values for each kind of
 * tag, and gives each piece of text the style on top of those stacks. Whatever ReadTag or Apply
 * turns down is appended as ordinary text. Escape relies on the literal tag of the same reader,
 * while OneLine works on Unicode characters and knows no markup.
 */
#include "platform/text/RichText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>

namespace orvex {
namespace {

constexpr unsigned LargestSize = 500;
constexpr std::string_view LiteralStart = "<literal>";
constexpr std::string_view LiteralEnd = "</literal>";

constexpr std::pair<std::string_view, uint32_t> NamedColors[] = {
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},    {"blue", 0x0000FFFF},    {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},    {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF}, {"gray", 0x808080FF},
    {"green", 0x008000FF},   {"grey", 0x808080FF},     {"lime", 0x00FF00FF},    {"lightblue", 0xADD8E6FF},
    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},   {"navy", 0x000080FF},    {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},  {"purple", 0x800080FF},   {"red", 0xFF0000FF},     {"silver", 0xC0C0C0FF},
    {"teal", 0x008080FF},    {"white", 0xFFFFFFFF},    {"yellow", 0xFFFF00FF},
};

// Demands that the number take up the whole string: 12px, an empty string, a minus sign and a
// value beyond 32 bits all give nothing.
std::optional<uint32_t> ParseWhole(std::string_view digits, int base)
{
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<uint32_t> ParseColorValue(std::string_view value)
{
    for (const auto& [name, color] : NamedColors) {
        if (name == value)
            return color;
    }
    if (value.starts_with('#'))
        value.remove_prefix(1);
    const auto digits = ParseWhole(value, 16);
    if (!digits || (value.size() != 6 && value.size() != 8))
        return std::nullopt;
    // Six digits get full opacity: ff0000 becomes 0xFF0000FF. Eight digits carry their own alpha.
    return value.size() == 6 ? *digits << 8 | 0xFF : *digits;
}

std::string_view Unquote(std::string_view value)
{
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class MarkupReader {
public:
    RichText Read(std::string_view markup)
    {
        while (!markup.empty()) {
            size_t used = markup.front() == '<' ? ReadTag(markup) : 0;
            if (used == 0) {
                // The search starts at 1, because a bracket that was not a tag stands at 0 and
                // must be consumed as text, or the loop would not advance.
                used = std::min(markup.find('<', 1), markup.size());
                Append(markup.substr(0, used));
            }
            markup.remove_prefix(used);
        }
        return std::move(m_result);
    }

private:
    /// The number of bytes that the tag at the start of `markup` takes, or 0 when it is none.
    size_t ReadTag(std::string_view markup)
    {
        if (markup.starts_with(LiteralStart)) {
            // Without an end tag the literal runs to the end of the markup. Both ends are matched
            // before the lower-casing below, so only their lower-case spelling works.
            const size_t end = std::min(markup.find(LiteralEnd), markup.size());
            Append(markup.substr(LiteralStart.size(), end - LiteralStart.size()));
            return std::min(end + LiteralEnd.size(), markup.size());
        }

        // A second opening bracket before the closing one means that this is no tag. The stray
        // bracket stays text, and the tag after it is still read.
        const size_t close = markup.find_first_of("<>", 1);
        if (close == std::string_view::npos || markup[close] != '>')
            return 0;
        std::string tag(markup.substr(1, close - 1));
        std::ranges::transform(tag, tag.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
        return Apply(tag) ? close + 1 : 0;
    }

    // True when the tag was well formed and took effect. Each kind has its own stack, so tags of
    // different kinds may overlap and close in any order.
    bool Apply(std::string_view tag)
    {
        if (tag.starts_with("color="))
            return Open(m_colors, ParseColorValue(Unquote(tag.substr(6))));
        if (tag.starts_with("size="))
            return Open(m_sizes, ParseWhole(Unquote(tag.substr(5)), 10));
        // Bold and italic use their stacks only to count depth, so two opening tags need two
        // closing ones.
        if (tag == "b" || tag == "i")
            return Open(tag == "b" ? m_bold : m_italic, 1);
        if (tag == "/color")
            return Close(m_colors);
        if (tag == "/size")
            return Close(m_sizes);
        if (tag == "/b" || tag == "/i")
            return Close(tag == "/b" ? m_bold : m_italic);
        return false;
    }

    static bool Open(std::vector<uint32_t>& stack, std::optional<uint32_t> value)
    {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    static bool Close(std::vector<uint32_t>& stack)
    {
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }

    void Append(std::string_view text)
    {
        if (text.empty())
            return;
        TextStyle style{.bold = !m_bold.empty(), .italic = !m_italic.empty()};
        if (!m_colors.empty())
            style.color = m_colors.back();
        // Clamped on use: a size of 0 counts as 1, and 900 as 500.
        if (!m_sizes.empty())
            style.size = static_cast<float>(std::clamp(m_sizes.back(), 1U, LargestSize));

        m_result.text += text;
        // Text of unchanged style extends the last span, so neighbouring spans always differ.
        if (m_result.spans.empty() || m_result.spans.back().style != style)
            m_result.spans.push_back({.style = style});
        m_result.spans.back().end = m_result.text.size();
    }

    RichText m_result;
    std::vector<uint32_t> m_colors;
    std::vector<uint32_t> m_sizes;
    std::vector<uint32_t> m_bold;
    std::vector<uint32_t> m_italic;
};

} // namespace

RichText RichText::Parse(std::string_view markup)
{
    return MarkupReader().Read(markup);
}

RichText RichText::Plain(std::string_view text)
{
    return {std::string(text), {{.end = text.size()}}};
}

std::string RichText::Escape(std::string_view text)
{
    // Each bracket is wrapped alone, so that no text can close the wrapper.
    std::string markup;
    for (const char c : text) {
        if (c == '<')
            markup.append(LiteralStart).append("<").append(LiteralEnd);
        else
            markup += c;
    }
    return markup;
}

std::string RichText::OneLine(std::string_view name)
{
    std::string line;
    line.reserve(name.size());
    int marks = 0;
    for (int32_t at = 0; at < static_cast<int32_t>(name.size());) {
        const int32_t start = at;
        UChar32 character = 0;
        U8_NEXT(name.data(), at, static_cast<int32_t>(name.size()), character);
        const auto category = U_GET_GC_MASK(character);
        // Ill-formed bytes come out as a negative character and become a blank, as control
        // characters do. The line and paragraph separators are not in the control category, so
        // they are tested by value.
        if (character < 0 || (category & U_GC_CC_MASK) != 0 || character == 0x2028 || character == 0x2029) {
            line += ' ';
            marks = 0;
        } else if ((category & (U_GC_MN_MASK | U_GC_ME_MASK)) != 0) {
            // The third and later marks are dropped: a letter with five accents keeps two. Any
            // other character starts the count again.
            if (++marks <= MostStackedMarks)
                line.append(name.substr(start, at - start));
        } else {
            line.append(name.substr(start, at - start));
            marks = 0;
        }
    }
    return line;
}

} // namespace orvex
