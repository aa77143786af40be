#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace orvex {

/// Draws a block, laid out at its own size, as large as its node's room holds, keeping its shape: the cards of a wide
/// screen's cell fill the wider and taller cell that a tall screen gives them, and they shrink where a cell is smaller
/// than they are. The block keeps its size for the layout, so what it holds stands as it was designed, drawn larger;
/// a block that takes the size of what it shows, as a row of five cards or a grid of four, is fitted as it changes.
/// It fits once the frame's layout, and the hub's top bar over the screens, have settled the room.
class UIScaleToFit final : public Component {
public:
    static void Describe(Type<UIScaleToFit>& type);

    /// The scale at which the block fills the room, along the axis that it fills first, and no larger than `Most()`.
    float Scale() const;
    /// The scale that the block is drawn at as the room stands now: `Scale()`, or the least in its row where it is
    /// even.
    float FittedScale();

    Handle<Node> m_content;
    /// The largest scale that the block is drawn at, where its texts stand beside others of the design's size and
    /// would dwarf them; 0 sets none.
    float m_most = 0;
    /// The largest scale on a canvas wider than tall, in place of `m_most`, as the hero's equipment keeps its design's
    /// size beside a wide screen's figure (1) and grows with a tall screen's taller card; 0 leaves `m_most`.
    float m_mostWhenWide = 0;
    /// Whether the block is drawn at the least scale of the shown fits that are even under the nearest node above
    /// that holds another, no further up than its list, as the cards of a list draw their rewards at one size, where
    /// the one card that showed a button more drew its reward smaller than its neighbours'.
    bool m_even = false;
    /// The part of the block that shows it at its fullest, as an opponent's five cards: where an even fit of the row
    /// shows its fullest, the row's scale is the least of those, and a fit that shows less, as four cards in a grid, is
    /// drawn at that scale or at its own, the smaller, so that a team of four neither holds the full teams to its
    /// smaller scale nor is drawn larger than they are. A row where none shows its fullest takes the least of all.
    Handle<Node> m_fullest;
    /// Whether a block that the room's width holds at a smaller scale than its height would is laid out as tall as
    /// the room at that scale, so that the parts that its spacers keep apart stand over the whole height, as a
    /// stage's enemies and rewards do, where they stood together in the room's middle with a band empty above and
    /// below. A block is never laid out taller than its room for it, nor has a least height of its own while it
    /// spreads; a block that does not spread keeps its own.
    bool m_spread = false;
    /// Whether the block is drawn at the scale that the room's height gives it and laid out as wide as the room at that
    /// scale, as a row of heroes that scrolls sideways, which then shows as many as the room's width holds at their
    /// larger size, where a block of its own width would leave the room's end empty.
    bool m_widen = false;

private:
    /// `m_most`, or `m_mostWhenWide` where it is set and the node's canvas is wider than tall.
    float Most() const;
    void OnEnable() override;
    void OnDisable() override;
    /// Once the layout has settled the room, in the frame of a live resize too.
    void Apply();
    /// The least height that `m_spread` lays the block out at: 0 where it spreads nothing.
    float SpreadHeight() const;
    /// Gives the block `SpreadHeight()` as its least height while it spreads, and its own least height otherwise;
    /// whether that changed it.
    bool SpreadTheBlock();
    /// The width that `m_widen` lays the block out at: the room's at the scale, or the block's designed one where it
    /// widens nothing.
    float WidenedWidth(float scale) const;
    /// The least scale of the even fits that share this one's row, its own among them, or of those that show their
    /// fullest where one does.
    float LeastInRow();
    /// Whether it has a fullest part and shows it.
    bool ShowsItsFullest() const;

    Handle<Node> m_evenRow;
    /// The block's width before it was widened, while `m_widen` holds it wider.
    std::optional<float> m_designedWidth;
    /// The block's own least height, while the fit spreads it.
    std::optional<float> m_ownLeastHeight;
};

} // namespace orvex
