/*
 * Shapes a text once and lays it out as often as needed. The constructor splits each span into
 * runs of one typeface, shapes them into glyphs measured in units of the font size, and marks
 * where a line may start. Arrange then takes a format and alternates FindLineEnd and AddLine, with
 * CutLine for a line that is too wide, and shapes nothing again. The TextBlock points at styles
 * inside its ShapedText, which must therefore outlive it.
 */
#include "platform/text/ShapedText.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace orvex {
namespace {

// The same for every face, so that mixing scripts never moves a baseline. Capitals come out centred in the line.
constexpr float LineHeight = 1.25f;
constexpr float Ascent = 0.98f;
// Lets a text fit a box of exactly its own measured width.
constexpr float WrapTolerance = 0.01f;
constexpr const char* Ellipsis = "\u2026";

uint64_t s_shapeCount = 0;

bool IsControl(char c)
{
    return c >= 0 && c < ' ';
}

/// Marks and joiners belong to the character before them, and so to its face.
bool ContinuesCluster(UChar32 character)
{
    return (U_GET_GC_MASK(character) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

// One iterator serves every text and holds the current one, so shaping must not run on two threads
// at once.
icu::BreakIterator* LineBreaker()
{
    static const auto breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    }();
    return breaker.get();
}

} // namespace

ShapedText::ShapedText(RichText text, bool bold) : m_source(std::move(text))
{
    ++s_shapeCount;
    size_t begin = 0;
    for (uint32_t span = 0; span < m_source.spans.size(); ++span) {
        ShapeSpan(span, begin, bold || m_source.spans[span].style.bold);
        begin = m_source.spans[span].end;
    }
    MarkLineBreaks();
}

uint64_t ShapedText::shapeCount()
{
    return s_shapeCount;
}

bool ShapedText::lacksGlyphs() const
{
    // Index 0 is a font's missing glyph. Control characters are left out, since they are not
    // drawn.
    return std::ranges::any_of(m_glyphs, [this](const Glyph& g) { return g.index == 0 && !IsControl(CharacterOf(g)); });
}

void ShapedText::ShapeSpan(uint32_t span, size_t begin, bool bold)
{
    const std::string& text = m_source.text;
    const size_t end = m_source.spans[span].end;
    Typeface* runFace = nullptr;
    size_t runBegin = begin;
    // Shapes the run collected so far and starts the next where it ends. If Latin and Han need
    // different faces, two Latin letters and two Han ones are shaped as bytes 0 to 2 and 2 to 8.
    const auto finishRun = [&](size_t runEnd) {
        if (runFace) {
            for (const FaceGlyph& glyph : runFace->Shape(text, runBegin, runEnd))
                m_glyphs.push_back({glyph, runFace, span});
        }
        runBegin = runEnd;
    };

    for (size_t next = begin; next < end;) {
        const size_t at = next;
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text.data(), next, end, character);
        if (runFace && ContinuesCluster(character))
            continue;
        // Control characters ask for the face of a blank, so a line break looks for no face of its
        // own.
        Typeface* face = &Typeface::For(std::max<UChar32>(character, ' '), bold);
        if (face != runFace)
            finishRun(at);
        runFace = face;
    }
    finishRun(end);
}

void ShapedText::MarkLineBreaks()
{
    UErrorCode status = U_ZERO_ERROR;
    // Over UTF-8 the iterator counts in bytes, the same unit as the clusters it is compared with.
    const icu::LocalUTextPointer text(
        utext_openUTF8(nullptr, m_source.text.data(), static_cast<int64_t>(m_source.text.size()), &status));
    icu::BreakIterator* breaker = LineBreaker();
    if (!breaker)
        return;
    breaker->setText(text.getAlias(), status);

    int64_t boundary = breaker->next();
    // Glyphs and boundaries advance together. In "to be" the first boundary is 3, so the b may
    // start a line. Moving on at once keeps a second glyph of the same cluster from being marked.
    for (Glyph& glyph : m_glyphs) {
        while (boundary != icu::BreakIterator::DONE && boundary < glyph.cluster)
            boundary = breaker->next();
        glyph.mayStartLine = boundary == glyph.cluster;
        if (glyph.mayStartLine)
            boundary = breaker->next();
        if (IsControl(CharacterOf(glyph)) && CharacterOf(glyph) != '\t')
            glyph.advance = 0;
    }
}

float ShapedText::SizeOf(const Glyph& glyph, const TextFormat& format) const
{
    // A size tag replaces the format's size but is still scaled: 24 at a scale of 1.5 gives 36.
    return m_source.spans[glyph.span].style.size.value_or(format.size) * format.scale;
}

// Returns the index after the line's last glyph. With glyphs 10 wide, "to be" in a width of 30
// overflows at the b and breaks before it, at 3. In a width of 15 it overflows at the o and breaks
// inside the word, at 1.
size_t ShapedText::FindLineEnd(size_t begin, const TextFormat& format) const
{
    size_t wordStart = begin;
    size_t clusterStart = begin;
    float width = 0;
    for (size_t i = begin; i < m_glyphs.size(); ++i) {
        const Glyph& glyph = m_glyphs[i];
        if (CharacterOf(glyph) == '\n')
            return i + 1;
        if (glyph.mayStartLine)
            wordStart = i;
        if (glyph.cluster != m_glyphs[clusterStart].cluster)
            clusterStart = i;

        width += glyph.advance * SizeOf(glyph, format);
        // A word that is wider than the line breaks between its characters.
        if (width > format.wrapWidth + WrapTolerance && CharacterOf(glyph) != ' ' && clusterStart > begin)
            return wordStart > begin ? wordStart : clusterStart;
    }
    return m_glyphs.size();
}

void ShapedText::AddLine(TextBlock& block, size_t begin, size_t end, const TextFormat& format) const
{
    TextBlock::Line line{.begin = block.glyphs.size()};
    line.firstByte = begin < m_glyphs.size() ? m_glyphs[begin].cluster : m_source.text.size();
    // Only a text without glyphs gives an empty line, which still gets the height of the format's
    // size.
    float largest = begin == end ? format.size * format.scale : 0;
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
        const Glyph& glyph = m_glyphs[i];
        const float size = SizeOf(glyph, format);
        const bool visible = !IsControl(CharacterOf(glyph));
        if (visible) {
            block.glyphs.push_back({glyph.face, glyph.index, glyph.cluster, pen + glyph.offsetX * size,
                                    glyph.offsetY * size, glyph.advance * size, size,
                                    &m_source.spans[glyph.span].style});
        }
        pen += glyph.advance * size;
        largest = std::max(largest, size);
        if (visible && CharacterOf(glyph) != ' ')
            line.width = pen;
    }

    line.end = block.glyphs.size();
    // Extra spacing goes above each line but the first: size 20 at a line spacing of 1.2 adds 5 to
    // the line's own 25.
    line.top = block.lines.empty() ? 0 : block.height + (format.lineSpacing - 1) * LineHeight * largest;
    line.baseline = line.top + Ascent * largest;
    line.bottom = line.top + LineHeight * largest;
    block.lines.push_back(line);
    block.width = std::max(block.width, line.width);
    block.height = line.bottom;
}

void ShapedText::CutLine(TextBlock& block, const TextFormat& format) const
{
    // Both are built at the first cut, which raises shapeCount by two.
    static const ShapedText regular(RichText::Plain(Ellipsis), false);
    static const ShapedText bold(RichText::Plain(Ellipsis), true);
    // Works only on the last line, since removing glyphs would shift the indices of later ones.
    TextBlock::Line& line = block.lines.back();
    if (line.begin == line.end)
        return;
    const TextStyle* style = block.glyphs[line.begin].style;
    const float size = block.glyphs[line.begin].size;
    const ShapedText& mark = style && style->bold ? bold : regular;
    if (mark.m_glyphs.empty())
        return;
    // With a cut width of 50 and both glyphs and dots 10 wide, the room is 40: four glyphs stay
    // and the line ends at 50.
    const float room = format.cutWidth - mark.m_glyphs.front().advance * size;

    // Whole characters only: a mark goes with the character that it sits on.
    size_t end = line.begin;
    while (end < line.end && block.glyphs[end].x + block.glyphs[end].advance <= room + WrapTolerance)
        ++end;
    while (end > line.begin && end < line.end && block.glyphs[end].cluster == block.glyphs[end - 1].cluster)
        --end;
    const float pen = end > line.begin ? block.glyphs[end - 1].x + block.glyphs[end - 1].advance : 0;
    // The dots take over the byte position of the first glyph that was cut.
    const uint32_t cluster = end < line.end ? block.glyphs[end].cluster : static_cast<uint32_t>(m_source.text.size());
    block.glyphs.erase(block.glyphs.begin() + static_cast<ptrdiff_t>(end),
                       block.glyphs.begin() + static_cast<ptrdiff_t>(line.end));

    const Glyph& dots = mark.m_glyphs.front();
    block.glyphs.push_back({dots.face, dots.index, cluster, pen + dots.offsetX * size, dots.offsetY * size,
                            dots.advance * size, size, style});
    line.end = block.glyphs.size();
    line.width = pen + dots.advance * size;
    // Taken afresh, since the cut line may have been the widest.
    block.width = 0;
    for (const TextBlock::Line& each : block.lines)
        block.width = std::max(block.width, each.width);
}

TextBlock ShapedText::Arrange(const TextFormat& format) const
{
    TextBlock block;
    block.glyphs.reserve(m_glyphs.size());
    size_t begin = 0;
    do {
        // At least one whole cluster goes on each line, however narrow the width, so the loop
        // always ends.
        const size_t end = FindLineEnd(begin, format);
        AddLine(block, begin, end, format);
        if (block.lines.back().width > format.cutWidth + WrapTolerance)
            CutLine(block, format);
        block.splitsWord |= end < m_glyphs.size() && !m_glyphs[end].mayStartLine;
        begin = end;
    } while (begin < m_glyphs.size());
    return block;
}

} // namespace orvex
