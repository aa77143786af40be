/*
 * Turns HTML into plain text in a single pass, without building a tree. Tags write nothing
 * themselves: they leave a break, a bullet or a title flag pending, and the next visible character
 * puts out what is due before itself. Breaks and spaces at the start or end of the page therefore
 * leave no trace, and neighbouring tags do not pile up blank lines. Malformed markup raises no
 * error: an unclosed tag ends the reading, and an unknown reference stays as written.
 */
#include "ui/utilities/PageText.h"

#include "platform/runtime/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace orvex {
namespace {

// Ordered from weakest to strongest, as Request keeps the greater of two with std::max.
enum class Break { NONE, LINE, PARAGRAPH };

constexpr std::array<std::string_view, 8> ParagraphTags{"p", "h1", "h2", "h3", "h4", "h5", "h6", "blockquote"};
constexpr std::array<std::string_view, 8> LineTags{"br", "div", "li", "tr", "ul", "ol", "table", "section"};
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> NamedCharacters{
    {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}, {"mdash", "\u2014"}}};
constexpr char32_t LastCodePoint = 0x10FFFF;

bool IsOneOf(std::string_view name, const auto& names)
{
    return std::ranges::find(names, name) != names.end();
}

/// The lower-case name of the tag that `tag` (what stands between < and >) opens or closes.
std::string TagName(std::string_view tag)
{
    // The name ends at the first byte that is no letter or digit, so "br/" gives "br" and "/H1"
    // gives "h1". A comment's "!--" gives an empty name, which matches no tag.
    size_t begin = tag.starts_with('/') ? 1 : 0;
    size_t end = begin;
    while (end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[end])))
        ++end;
    return Text::ToLower(tag.substr(begin, end - begin));
}

// Holds the position in the page and what is pending between words. It serves one Read, as the
// position is not set back.
class Reader {
public:
    explicit Reader(std::string_view html) : m_html(html) {}

    PageText Read()
    {
        // A character whose bytes have begun is finished past the limit.
        while (m_at < m_html.size() && (m_page.text.size() < PageText::MostBytes || IsContinuation(m_html[m_at]))) {
            if (m_html[m_at] == '<')
                ReadTag();
            else
                ReadCharacter(m_inTitle ? m_page.title : m_page.text);
        }
        // The title was gathered with its white space as it stood, so its runs are joined here;
        // the text had that done while it was read.
        m_page.title = Text::Trim(Collapse(m_page.title));
        m_page.text = Text::Trim(m_page.text);
        return m_page;
    }

private:
    void ReadTag()
    {
        const size_t close = m_html.find('>', m_at);
        // Without a closing bracket the rest of the page counts as the tag and is dropped.
        if (close == std::string_view::npos) {
            m_at = m_html.size();
            return;
        }
        const std::string_view tag = m_html.substr(m_at + 1, close - m_at - 1);
        m_at = close + 1;
        const std::string name = TagName(tag);
        const bool isClosing = tag.starts_with('/');
        if (name == "title")
            m_inTitle = !isClosing;
        else if (!isClosing && (name == "script" || name == "style"))
            SkipPast("</" + name);
        else if (IsOneOf(name, ParagraphTags))
            Request(Break::PARAGRAPH);
        else if (IsOneOf(name, LineTags))
            Request(Break::LINE);
        if (!isClosing && name == "li")
            m_bullet = true;
    }

    void SkipPast(const std::string& closing)
    {
        // The search runs on a lower-case copy but the offset is applied to the original, so
        // ToLower must keep the number of bytes. The position stops at the closing tag, which
        // ReadTag then takes as any other; without one, the rest is skipped.
        const auto lower = Text::ToLower(m_html.substr(m_at));
        const size_t found = lower.find(closing);
        m_at = found == std::string::npos ? m_html.size() : m_at + found;
    }

    // A paragraph's end followed by a div stays a paragraph break, and two paragraph tags in a row
    // still give one blank line.
    void Request(Break wanted) { m_break = std::max(m_break, wanted); }

    // In UTF-8 the second and later bytes of a character have 10 as their top bits.
    static bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

    void ReadCharacter(std::string& out)
    {
        const std::string character = m_html[m_at] == '&' ? ReadReference() : std::string(1, m_html[m_at++]);
        if (&out == &m_page.title) {
            out += character;
            return;
        }
        // White space is only noted, so "a", three spaces and "b" become "a b". Before the first
        // word nothing is noted.
        if (character.size() == 1 && std::isspace(static_cast<unsigned char>(character[0]))) {
            m_space = !out.empty();
            return;
        }
        StartWord(out);
        m_space = false;
        out += character;
    }

    /// Puts the break or the space that is due before the next word.
    void StartWord(std::string& out)
    {
        // A break takes the place of a space that is also due. The pending state is cleared below,
        // so that the following letters of the word add nothing.
        if (!out.empty() && m_break != Break::NONE)
            out += m_break == Break::PARAGRAPH ? "\n\n" : "\n";
        else if (m_space && !out.empty())
            out += ' ';
        if (m_bullet)
            out += "\u2022 ";
        m_break = Break::NONE;
        m_bullet = false;
    }

    /// A reference that is not understood stands for itself.
    std::string ReadReference()
    {
        const size_t end = m_html.find(';', m_at);
        const size_t longest = 12;
        // The limit keeps a bare ampersand from pairing with a semicolon far off in the text. Only
        // the ampersand is consumed then, and what follows is read as usual.
        if (end == std::string_view::npos || end - m_at > longest) {
            ++m_at;
            return "&";
        }
        const std::string_view name = m_html.substr(m_at + 1, end - m_at - 1);
        const std::optional<std::string> read = Decode(name);
        if (!read) {
            ++m_at;
            return "&";
        }
        m_at = end + 1;
        return *read;
    }

    static std::optional<std::string> Decode(std::string_view name)
    {
        for (const auto& [known, character] : NamedCharacters) {
            if (name == known)
                return std::string(character);
        }
        if (!name.starts_with('#') || name.size() < 2)
            return std::nullopt;
        // Both "#65" and "#x41" give code 65, the letter A.
        const bool isHex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(isHex ? 2 : 1);
        uint32_t code = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, isHex ? 16 : 10);
        const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
        // The digits must be used up to the last, so "#65z" is refused, as are zero, surrogates
        // and codes beyond Unicode's range, none of which a label could show.
        if (error != std::errc() || end != digits.data() + digits.size() || code == 0 || code > LastCodePoint ||
            isSurrogate)
            return std::nullopt;
        std::string character;
        Text::AppendCodePoint(character, static_cast<char32_t>(code));
        return character;
    }

    static std::string Collapse(const std::string& text)
    {
        std::string collapsed;
        for (const char c : text) {
            const bool isSpace = std::isspace(static_cast<unsigned char>(c)) != 0;
            // A space is added only after something other than a space, which also drops leading
            // ones; at most one is left at the end for Trim.
            if (!isSpace || (!collapsed.empty() && collapsed.back() != ' '))
                collapsed += isSpace ? ' ' : c;
        }
        return collapsed;
    }

    // Only a view: the page's buffer must outlive the reader.
    std::string_view m_html;
    size_t m_at = 0;
    PageText m_page;
    bool m_inTitle = false;
    bool m_space = false;
    bool m_bullet = false;
    Break m_break = Break::NONE;
};

} // namespace

PageText PageText::Read(std::string_view html)
{
    return Reader(html).Read();
}

} // namespace orvex
