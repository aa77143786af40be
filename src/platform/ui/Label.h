#pragma once

#include "platform/text/Font.h"
#include "platform/text/ShapedText.h"
#include "platform/ui/Graphic.h"

namespace orvex {

ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Text, with the markup of `RichText`. It is no raycast target unless it is made one.
class Label : public Graphic {
public:
    static void Describe(Type<Label>& type);

    Label() { m_raycastTarget = false; }

    const std::string& text() const { return m_text; }
    void text(std::string value);
    /// Shows what a player wrote (a nickname, a guild name, a chat line) as it stands, whether or not the label reads
    /// markup. Markup of the game's own around such words goes with `RichText::Escape` on the player's part.
    void playerText(std::string_view written);
    /// Shows a name that a player chose on one line, cut to the box.
    void playerName(std::string_view written);
    /// Markup of the game's own around such a name (put in with `RichText::OneLine` and `RichText::Escape`), the same.
    void nameText(std::string markup);
    /// The text without its markup.
    const std::string& plainText() const { return shaped().text(); }
    /// Off, the text is shown literally.
    bool richText() const { return m_richText; }
    void richText(bool value);
    const Ref<Font>& font() const { return m_font; }
    void font(Ref<Font> value);
    bool bold() const { return m_bold; }
    void bold(bool value);
    int fontSize() const { return m_fontSize; }
    void fontSize(int value);
    float lineSpacing() const { return m_lineSpacing; }
    void lineSpacing(float value);
    TextAlignment alignment() const { return m_alignment; }
    void alignment(TextAlignment value) { m_alignment = value; }
    bool wrap() const { return m_wrap; }
    void wrap(bool value);
    /// On, the text stays on its lines, and one that is too wide for the box, even after fitting, is cut and ends in
    /// an ellipsis.
    bool ellipsis() const { return m_ellipsis; }
    void ellipsis(bool value);
    /// Whether a text that is too large for its rectangle shrinks, down to `minFontSize`.
    bool fit() const { return m_fit; }
    void fit(bool value);
    int minFontSize() const { return m_minFontSize; }
    void minFontSize(int value);
    /// The outline's width; 0 for none.
    float outline() const { return m_outline; }
    void outline(float value) { m_outline = value; }
    Color outlineColor() const { return m_outlineColor; }
    void outlineColor(Color value) { m_outlineColor = value; }

    /// Without wrapping.
    float preferredWidth() const override;
    /// The width of its widest word at its own size: the least width in which it wraps without breaking a word.
    float longestWordWidth() const;
    /// At the rectangle's width.
    float preferredHeight() const;
    float PreferredHeightAt(float width) const override;
    /// Whether the text is larger than its rectangle even after fitting. It is drawn all the same.
    bool overflows() const;
    /// Whether a word too wide for the rectangle, even after fitting, is broken between its characters.
    bool splitsWord() const;
    bool lacksGlyphs() const { return shaped().lacksGlyphs(); }
    /// The size of its smallest character as it is drawn in its rectangle, after fitting; `fontSize` without text.
    float shownFontSize() const;

    /// The upright line, in the node's space, before the character at a byte offset of `plainText`.
    Rect CaretAt(size_t offset) const;
    size_t OffsetAt(Vector2 localPoint) const;
    /// The rectangle, in the node's space, that its lines are drawn in: the width of the widest and the height of all.
    Rect InkArea() const;

    void Paint(CanvasPainter& painter) const override;

private:
    // What was worked out, with what it came from.
    struct Shaping {
        std::string text;
        bool richText = false;
        bool bold = false;
        ShapedText result;
    };
    struct Fitting {
        Vector2 box;
        TextBlock result;
    };

    void OnFieldsChanged() override;
    template <class T>
    void Change(T& field, T value);
    const ShapedText& shaped() const;
    const TextBlock& Fitted(std::optional<Fitting>& cache, Vector2 box) const;
    const TextBlock& block() const;
    Vector2 PenOf(const TextBlock& block, const TextBlock::Line& line) const;
    void PaintGlyphs(CanvasPainter& painter, float outline) const;

    std::string m_text;
    Ref<Font> m_font;
    int m_fontSize = 20;
    int m_minFontSize = 12;
    float m_lineSpacing = 1;
    TextAlignment m_alignment = TextAlignment::Left;
    bool m_bold = false;
    bool m_richText = true;
    bool m_wrap = true;
    bool m_ellipsis = false;
    bool m_fit = true;
    float m_outline = 0;
    Color m_outlineColor = Color::black;

    mutable std::optional<Shaping> m_shaping;
    mutable std::optional<Fitting> m_unbounded;
    mutable std::optional<Fitting> m_atWidth;
    mutable std::optional<Fitting> m_inBox;
};

} // namespace orvex
