#pragma once

#include "platform/text/RichText.h"
#include "platform/text/Typeface.h"

#include <limits>
#include <vector>

namespace orvex {

struct TextFormat {
    float size = 20;
    float scale = 1; ///< Applies to `size` and to every `<size>` tag.
    float lineSpacing = 1;
    float wrapWidth = std::numeric_limits<float>::infinity();
    /// A line wider than this is cut between two characters and ends in an ellipsis.
    float cutWidth = std::numeric_limits<float>::infinity();
};

/// Text broken into lines. The origin is the upper left corner, and y grows downwards.
struct TextBlock {
    struct Glyph {
        Typeface* face = nullptr;
        uint32_t index = 0;
        uint32_t cluster = 0;
        float x = 0;
        float rise = 0; ///< Above its line's baseline.
        float advance = 0;
        float size = 0;
        const TextStyle* style = nullptr; ///< Lives as long as the `ShapedText`.
    };

    struct Line {
        size_t begin = 0; ///< Into `glyphs`.
        size_t end = 0;
        size_t firstByte = 0;
        float width = 0; ///< Without trailing blanks.
        float top = 0;
        float baseline = 0;
        float bottom = 0;
    };

    std::vector<Glyph> glyphs;
    std::vector<Line> lines; ///< At least one.
    float width = 0;
    float height = 0;
    /// Whether a word was too wide for a line, and so was broken between its characters.
    bool splitsWord = false;
};

/// Text turned into glyphs, with the places where a line may break. Shaping is the costly step and is done once;
/// `Arrange` then serves any size and width.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(RichText text, bool bold);

    TextBlock Arrange(const TextFormat& format) const;
    /// What a reader sees: the text without markup.
    const std::string& text() const { return m_source.text; }
    /// Whether some character is in none of the fonts.
    bool lacksGlyphs() const;

    /// How many texts have been shaped since the program started.
    static uint64_t shapeCount();

private:
    struct Glyph : FaceGlyph {
        Typeface* face = nullptr;
        uint32_t span = 0;
        bool mayStartLine = false;
    };

    void ShapeSpan(uint32_t span, size_t begin, bool bold);
    void MarkLineBreaks();
    float SizeOf(const Glyph& glyph, const TextFormat& format) const;
    char CharacterOf(const Glyph& glyph) const { return m_source.text[glyph.cluster]; }
    size_t FindLineEnd(size_t begin, const TextFormat& format) const;
    void AddLine(TextBlock& block, size_t begin, size_t end, const TextFormat& format) const;
    void CutLine(TextBlock& block, const TextFormat& format) const;

    RichText m_source;
    std::vector<Glyph> m_glyphs;
};

} // namespace orvex
