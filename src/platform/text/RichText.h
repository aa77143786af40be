#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// How a stretch of text differs from its label.
struct TextStyle {
    std::optional<uint32_t> color; ///< 0xRRGGBBAA.
    std::optional<float> size;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

/// Text with its markup taken out: `<color=red>`, `<color="#RRGGBB[AA]">`, `<size=24>`, `<b>` and `<i>`, and
/// `<literal>`, inside which no other tag counts. Whatever is not a well-formed tag stays in the text.
struct RichText {
    struct Span {
        size_t end = 0; ///< A span starts where the one before it ends.
        TextStyle style;
    };

    static RichText Parse(std::string_view markup);
    static RichText Plain(std::string_view text);
    /// Markup that shows `text` as it stands. For what players wrote.
    static std::string Escape(std::string_view text);
    /// A name that a player wrote, fit for one line of its own: every line break and other control character becomes
    /// a blank, and no character carries more than `MostStackedMarks` combining marks, which would rise into the line
    /// above.
    static std::string OneLine(std::string_view name);
    static constexpr int MostStackedMarks = 2;

    std::string text;
    std::vector<Span> spans;
};

} // namespace orvex
