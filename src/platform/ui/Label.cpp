/*
 * Shapes, fits, measures and paints a text. `shaped` works out the glyphs from the text and its
 * markup, `Fitted` arranges them for a box, shrinking or cutting where asked, and the caret, the
 * hit test and the painting read the same arranged block, so that they agree. Blocks are cached
 * apart for no bounds, for a width and for the node's box. A cache is matched by its box alone, so
 * whatever else alters the arrangement must clear all three.
 */
#include "platform/ui/Label.h"

#include "platform/runtime/Reflect.h"
#include "platform/text/RichText.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/GlyphTexture.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutBox.h"

namespace orvex {
namespace {

constexpr float FitTolerance = 0.5f;
constexpr int LargestGlyph = 200;
constexpr float ItalicSlant = 0.2f;

bool FitsInto(const TextBlock& block, Vector2 box)
{
    return block.width <= box.x + FitTolerance && block.height <= box.y + FitTolerance;
}

Color ColorOf(uint32_t rgba)
{
    return Color32(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF);
}

/// `pen` lies on a pixel's corner; the glyph's own place in the line is rounded here.
void PaintGlyph(CanvasPainter& painter, const TextBlock::Glyph& glyph, Vector2 pen, float outline, Color color)
{
    // Caps a glyph at 200 pixels. At size 100 and 3 pixels per unit the density becomes 2 rather
    // than 3; dividing by it below brings back the size in units, so the quad covers the same area
    // in less detail.
    const float density = Math::Min(painter.pixelsPerUnit(), LargestGlyph / glyph.size);
    // Splits the glyph's place into whole pixels and a fraction that is part of the atlas key:
    // with four phases, 10.3 pixels would give 41 steps, 10 pixels and phase 1. The bound at 0
    // keeps the remainder from being negative.
    const int steps = Math::RoundToInt(Math::Max(glyph.x, 0.0f) * density * GlyphAtlas::Phases);
    const GlyphAtlas::Slot slot = GlyphTexture::shared().atlas.Find({
        .face = glyph.face,
        .glyph = glyph.index,
        .pixelSize = Math::RoundToInt(glyph.size * density),
        .outline = Math::RoundToInt(outline * density * 4),
        .phase = steps % GlyphAtlas::Phases,
    });
    if (slot.width == 0)
        return;

    const float slant = glyph.style->italic ? ItalicSlant : 0;
    const auto corner = [&](int right, int down) {
        const float y = static_cast<float>(slot.top - down) + Math::Round(glyph.rise * density);
        const float x = static_cast<float>(steps / GlyphAtlas::Phases + slot.left + right) + y * slant;
        const Vector2 texel{static_cast<float>(slot.x + right), static_cast<float>(slot.y + down)};
        return painter.Corner(pen + Vector2(x, y) / density, texel / GlyphTexture::Size, color);
    };
    const FlatVertex quad[] = {corner(0, slot.height), corner(0, 0), corner(slot.width, 0),
                               corner(slot.width, slot.height)};
    painter.AddPolygon(quad);
}

} // namespace

REFLECT(Label, Graphic)
{
    FIELDS(m_text, m_font, m_fontSize, m_minFontSize, m_lineSpacing, m_alignment, m_bold, m_richText, m_wrap, m_fit);
    FIELDS(m_ellipsis);
    FIELDS(m_outline, m_outlineColor);
}

void Label::OnFieldsChanged()
{
    m_unbounded = m_atWidth = m_inBox = std::nullopt;
    Layout::InvalidateMeasure(*this);
}

template <class T>
void Label::Change(T& field, T value)
{
    if (field == value)
        return;
    field = std::move(value);
    OnFieldsChanged();
}

void Label::text(std::string value)
{
    if (value == m_text)
        return;
    // A text that measures as the one before it, as a skill's seconds over its button, changes no box, where each new
    // second laid out the whole HUD. What the pass reads across is the measure of the node that carries the text's
    // measure on to a layout; down, the text's height at its width, which nothing else changes.
    Node* reach = activeInHierarchy() ? LayoutBox::WhereMeasureReaches(*node()) : nullptr;
    const auto measured = [&] { return std::pair(LayoutBox::Widths(*reach), PreferredHeightAt(node()->size().x)); };
    const auto before = reach ? std::optional(measured()) : std::nullopt;
    m_text = std::move(value);
    // Cleared here rather than through `OnFieldsChanged`, which would invalidate the layout even
    // when the measure stays the same.
    m_unbounded = m_atWidth = m_inBox = std::nullopt;
    if (before && measured() != *before)
        node()->InvalidateLayout();
}

void Label::playerText(std::string_view written)
{
    // Whether to escape is decided now, so `richText` must be set before: if it is turned off
    // later, the escapes show as text.
    text(m_richText ? RichText::Escape(written) : std::string(written));
}

void Label::playerName(std::string_view written)
{
    ellipsis(true);
    playerText(RichText::OneLine(written));
}

void Label::nameText(std::string markup)
{
    ellipsis(true);
    text(std::move(markup));
}

void Label::ellipsis(bool value)
{
    Change(m_ellipsis, value);
}

void Label::richText(bool value)
{
    Change(m_richText, value);
}

void Label::font(Ref<Font> value)
{
    Change(m_font, std::move(value));
}

void Label::bold(bool value)
{
    Change(m_bold, value);
}

void Label::fontSize(int value)
{
    // At least 1, since `Fitted` divides by this size.
    Change(m_fontSize, Math::Max(value, 1));
}

void Label::lineSpacing(float value)
{
    Change(m_lineSpacing, value);
}

void Label::wrap(bool value)
{
    Change(m_wrap, value);
}

void Label::fit(bool value)
{
    Change(m_fit, value);
}

void Label::minFontSize(int value)
{
    Change(m_minFontSize, value);
}

const ShapedText& Label::shaped() const
{
    const bool isBold = m_bold || (m_font && m_font->bold());
    if (!m_shaping || m_shaping->text != m_text || m_shaping->richText != m_richText || m_shaping->bold != isBold) {
        RichText source = m_richText ? RichText::Parse(m_text) : RichText::Plain(m_text);
        m_shaping = {m_text, m_richText, isBold, ShapedText(std::move(source), isBold)};
        m_unbounded = m_atWidth = m_inBox = std::nullopt;
    }
    return m_shaping->result;
}

const TextBlock& Label::Fitted(std::optional<Fitting>& cache, Vector2 box) const
{
    // Must come before the cache is looked at: it clears the caches when the text has changed,
    // which the box alone would not reveal.
    const ShapedText& text = shaped();
    if (cache && cache->box.x == box.x && cache->box.y == box.y)
        return cache->result;

    TextFormat format{.size = static_cast<float>(m_fontSize), .lineSpacing = m_lineSpacing};
    // Half the tolerance, so that a line wrapped at this width still passes `FitsInto`, which
    // allows the whole of it.
    if (m_wrap && !m_ellipsis)
        format.wrapWidth = box.x + FitTolerance / 2;
    TextBlock block = text.Arrange(format);
    // Each pass judges the last block and, if it is too large, arranges the next smaller size:
    // from 20 down to 12 that is at most eight more, at scales 0.95 to 0.6. If none fits, the
    // smallest stands. A block that breaks a word is refused even when it fits.
    for (int size = m_fontSize - 1; m_fit && size >= Math::Max(m_minFontSize, 1); --size) {
        if (FitsInto(block, box) && !block.splitsWord)
            break;
        format.scale = static_cast<float>(size) / format.size;
        block = text.Arrange(format);
    }
    // A name that no smaller size fits is cut at its own size, rather than shrunk to the smallest and cut all the same.
    if (m_ellipsis && block.width > box.x + FitTolerance / 2) {
        format.scale = 1;
        format.cutWidth = box.x;
        block = text.Arrange(format);
    }
    cache = {box, std::move(block)};
    return cache->result;
}

const TextBlock& Label::block() const
{
    return Fitted(m_inBox, node()->size());
}

float Label::preferredWidth() const
{
    return std::ceil(Fitted(m_unbounded, {Math::Infinity, Math::Infinity}).width);
}

float Label::longestWordWidth() const
{
    // Measured on the unwrapped text, from a word's first glyph to the right edge of its last:
    // words at 0 to 30 and 34 to 80 give 46.
    const TextBlock& line = Fitted(m_unbounded, {Math::Infinity, Math::Infinity});
    const std::string& text = plainText();
    const auto isBlank = [&](const TextBlock::Glyph& glyph) {
        return glyph.cluster < text.size() && (text[glyph.cluster] == ' ' || text[glyph.cluster] == '\n');
    };
    float longest = 0;
    float start = 0;
    bool inWord = false;
    for (const TextBlock::Glyph& glyph : line.glyphs) {
        if (isBlank(glyph)) {
            inWord = false;
            continue;
        }
        if (!inWord)
            start = glyph.x;
        inWord = true;
        longest = Math::Max(longest, glyph.x + glyph.advance - start);
    }
    return std::ceil(longest);
}

float Label::preferredHeight() const
{
    return PreferredHeightAt(node()->size().x > 0 ? node()->size().x : Math::Infinity);
}

float Label::PreferredHeightAt(float width) const
{
    // `preferredWidth` also fills `m_unbounded`, which the next line reads without a check, so it
    // must run first. A box at least that wide needs no second arrangement.
    const bool isOneRun = width >= preferredWidth();
    return std::ceil(isOneRun ? m_unbounded->result.height : Fitted(m_atWidth, {width, Math::Infinity}).height);
}

float Label::shownFontSize() const
{
    const TextBlock& shown = block();
    if (shown.glyphs.empty())
        return float(m_fontSize);
    float smallest = Math::Infinity;
    for (const TextBlock::Glyph& glyph : shown.glyphs)
        smallest = Math::Min(smallest, glyph.size);
    return smallest;
}

bool Label::overflows() const
{
    return !plainText().empty() && !FitsInto(block(), node()->size());
}

bool Label::splitsWord() const
{
    return !plainText().empty() && block().splitsWord;
}

Vector2 Label::PenOf(const TextBlock& block, const TextBlock::Line& line) const
{
    const Rect area = node()->rect();
    // The alignments form a grid of three by three, so the enum's order must stay. BottomRight is
    // 8: 8 % 3 and 8 / 3 are both 2, both shares become 1, and all the spare room goes to the left
    // and above.
    const float shareLeft = static_cast<float>(ToInt(m_alignment) % 3) / 2;
    const float shareAbove = static_cast<float>(ToInt(m_alignment) / 3) / 2;
    return {area.x + (area.width - line.width) * shareLeft,
            area.yMax() - (area.height - block.height) * shareAbove - line.baseline};
}

Rect Label::CaretAt(size_t offset) const
{
    const TextBlock& text = block();
    // Relies on a block having a line even without text. The last line that starts at or before
    // the offset wins, so an offset where a line begins puts the caret there.
    const TextBlock::Line* line = &text.lines.front();
    for (const TextBlock::Line& candidate : text.lines) {
        if (candidate.firstByte <= offset)
            line = &candidate;
    }
    float x = 0;
    for (size_t i = line->begin; i < line->end && text.glyphs[i].cluster < offset; ++i)
        x = Math::Max(x, text.glyphs[i].x + text.glyphs[i].advance);

    const Vector2 pen = PenOf(text, *line);
    return {pen.x + x, pen.y + line->baseline - line->bottom, 0, line->bottom - line->top};
}

Rect Label::InkArea() const
{
    const TextBlock& text = block();
    std::optional<Rect> area;
    for (const TextBlock::Line& line : text.lines) {
        const Vector2 pen = PenOf(text, line);
        const Rect drawn{pen.x, pen.y + line.baseline - line.bottom, line.width, line.bottom - line.top};
        area = area ? area->Union(drawn) : drawn;
    }
    return *area;
}

size_t Label::OffsetAt(Vector2 point) const
{
    const TextBlock& text = block();
    for (size_t index = 0; index < text.lines.size(); ++index) {
        const TextBlock::Line& line = text.lines[index];
        const bool isLast = index + 1 == text.lines.size();
        const Vector2 pen = PenOf(text, line);
        // Lines run from the top, so a point above the text gets the first line and one below it
        // the last.
        if (!isLast && point.y < pen.y + line.baseline - line.bottom)
            continue;
        for (size_t i = line.begin; i < line.end; ++i) {
            // The nearer side of the glyph wins: with the pen at 0, a glyph at 10 that advances 8
            // has its middle at 14, so 13 lands before it and 15 goes on.
            if (point.x < pen.x + text.glyphs[i].x + text.glyphs[i].advance / 2)
                return text.glyphs[i].cluster;
        }
        if (!isLast)
            return text.lines[index + 1].firstByte;
    }
    return plainText().size();
}

void Label::Paint(CanvasPainter& painter) const
{
    if (m_text.empty() || painter.pixelsPerUnit() * static_cast<float>(m_fontSize) < 1)
        return;
    painter.Begin(GlyphTexture::shared().texture, m_material);
    // The whole outline is painted first, so that no glyph's outline covers its neighbour's fill.
    if (m_outline > 0)
        PaintGlyphs(painter, m_outline);
    PaintGlyphs(painter, 0);
}

void Label::PaintGlyphs(CanvasPainter& painter, float outline) const
{
    const TextBlock& text = block();
    for (const TextBlock::Line& line : text.lines) {
        const Vector2 pen = painter.SnapToPixel(PenOf(text, line));
        for (size_t i = line.begin; i < line.end; ++i) {
            const TextBlock::Glyph& glyph = text.glyphs[i];
            // A colour from markup replaces the label's but still fades with the label's alpha.
            // The outline takes on the resulting alpha too: 0.5 over 0.5 gives 0.25.
            Color color =
                glyph.style->color ? ColorOf(*glyph.style->color) * Color::white.WithAlpha(m_color.a) : m_color;
            if (outline > 0)
                color = m_outlineColor.WithAlpha(m_outlineColor.a * color.a);
            PaintGlyph(painter, glyph, pen, outline, color);
        }
    }
}

} // namespace orvex
