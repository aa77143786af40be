#pragma once

#include "platform/scene/Component.h"

#include <limits>
#include <optional>
#include <utility>

namespace orvex {

/// Keeps a block that stands in the middle of the screen clear of the columns at its sides. Where the screen is too
/// narrow for a part of the block beside the columns' lowest shown children (down to what hangs below them, as a
/// countdown under a shortcut), the block moves down until every part stands below what it would cross, though not
/// onto the floor under it. On a wide screen it stays where it was put.
/// Where even that leaves too little room, its part `m_aside` leaves the block for the room between the columns, at
/// their top, made smaller as a whole until it fits that room; and where the block at the floor still crosses them,
/// it is drawn smaller, down to `m_least`, as far as it then clears them, moved across beside the column that it
/// would cross where only that clears it at a scale.
/// Where it stands clear of them as put, and the room between `m_ceiling` and the floor is taller than the block and
/// `m_roomAround` need, as a 4:3 screen's is beside a 16:9 one's, the block is drawn larger about its middle, up to
/// `m_most`, in the middle of that room, where the room between the columns holds it at `m_most`. On a screen taller
/// than wide it stands below the columns where the room between their foot and the floor holds it, in that room's
/// middle and as large as it and the screen's width hold it, up to `m_most`. It stands once the hub has laid out the
/// columns under its top bar, in the frame of a live resize too.
class UIStandClearOfColumns final : public Component {
public:
    static void Describe(Type<UIStandClearOfColumns>& type);

    /// How far down, in the canvas's units, the block must move from where it was put: 0 where nothing is crossed.
    float Drop() const;
    /// Whether the aside stands between the columns.
    bool isAsideOut() const { return m_asideOut; }
    /// The scale that the block is drawn at: 1 but where it grows into a taller room.
    float grown() const { return m_grown; }

    List<Handle<Node>> m_columns;
    Handle<Node> m_floor;
    Handle<Node> m_aside;
    /// A part of the block that it can do without, as the hub's heading: left out where the block at its least still
    /// crosses the columns and clears them without it.
    Handle<Node> m_spare;
    float m_gap = 8;
    /// What stands on the floor that the block leaves in sight, as the hub's idle hint above its contents: the block
    /// stands off it out of the room that the columns leave over, and where that is too little, the part comes down
    /// as far as its foot reaches the floor's top edge.
    Handle<Node> m_keepClear;
    /// What stands above the room, as the top bar; none keeps the block at its size.
    Handle<Node> m_ceiling;
    /// The height, in the canvas's units, that the grown block leaves in its room, half above and half below it.
    float m_roomAround = 0;
    /// The largest scale that the block grows to; 1 or less keeps it at its size.
    float m_most = 1;
    /// The least scale that the block is drawn at where, at the floor, it would still cross the columns, as on a short
    /// phone's window; 1 keeps it at its size there.
    float m_least = 1;

private:
    struct Room {
        /// How far down the block must move to clear the columns, and how far it may above the floor.
        float needed = 0, allowed = 0;
        /// How far the block runs into the floor, and how far it may rise before it crosses the columns or the top.
        float intoFloor = 0, rise = 0;
        /// How far the block's foot stands below the top of the part kept clear, come down onto the floor: less than 0
        /// where it stands above it, and as far as can be without such a part.
        float overKept = -std::numeric_limits<float>::infinity();
        float pixelsPerUnit = 1;
    };

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Stands afresh where what it stands by has moved since it last stood: a still screen is laid out no more.
    void Stand();
    void StandAfresh();
    /// The places that its standing reads: the columns' buttons, the canvas, the block and its shown parts, the floor,
    /// the ceiling and the part kept clear.
    List<Rect> WhatItStandsBy() const;
    /// The shown buttons of the columns, each down to what hangs below it, and what stands wholly beside one.
    List<Rect> ColumnsButtons() const;
    Room Measure() const;
    /// The foot of the block's lowest shown part, on the screen.
    float LowestPart() const;
    /// The screen's height of the top of the part kept clear, come down onto the floor; none without either.
    std::optional<float> KeptsLowestTop() const;
    /// Whether the block, moved down as far as it may to clear the columns, stands over the part kept clear even where
    /// that part comes down onto the floor.
    static bool CoversTheKept(const Room& room);
    /// Out of the block where the room below the columns holds the block only so, or only so leaves the part kept
    /// clear in sight.
    void TakeTheAsideOutWhereNeeded();
    /// How far up, in screen pixels, the block may move before a part crosses a button above it or the top.
    float RiseBeforeTheColumns(const List<Rect>& buttons, float gap) const;
    /// The block, risen off the part kept clear as far as `roof`, the screen's height that its top may rise to; then
    /// that part lowered as far as the block still stands in its room.
    void StandOffTheKept(float roof, float pixelsPerUnit);
    void SetAsideOut(bool out);
    /// In the room between the columns, at their top.
    void PlaceAside(float pixelsPerUnit);
    /// The room between the columns, in screen pixels across: its left and right edges.
    std::pair<float, float> BetweenTheColumns() const;
    /// As large as the room between the ceiling and the floor holds it, in its middle.
    void Grow(float pixelsPerUnit);
    /// Drawn at that scale in the middle of the room between those heights on the screen.
    void StandGrown(float scale, float top, float foot, float pixelsPerUnit);
    /// On a tall screen, in the middle of the room between the columns' foot and the floor, as large as it and the
    /// screen's width hold it, up to `m_most`; false where that room cannot hold it at its size.
    bool StandBelowTheColumns();
    /// Moved down by `drop`, in the canvas's units, or up off the floor where it runs into it.
    void StandClearOfTheFloor(const Room& room);
    /// Drawn smaller, down to `m_least`, as far as it then stands clear of the columns at the floor; at its size where
    /// even that scale crosses them, where it is false.
    bool ShrinkToClear(const Room& atSize);
    void SetSpareOut(bool out);
    /// Without the spare part where that lets the block clear the columns, at its size or smaller; with it, at its size
    /// at the floor, where nothing does.
    void LeaveOutTheSpareWhereThatClears();
    /// At `scale`, moved across from where it was put, away from the buttons that it would still cross at the floor,
    /// as far as it then clears them and stays a gap inside the canvas's sides; where it put it, false where it does
    /// not clear them so, where it stays where it was put.
    bool StandBesideTheColumns(const Room& room, float scale);
    /// The shown parts of the block, on the screen: the aside while it is between the columns is not one.
    List<Rect> ShownParts() const;
    /// Whether a shown part, moved down by `down` screen pixels, stands level with a button and less than `gap` from
    /// it.
    bool NearAButtonBeside(float down, float gap) const;
    /// Whether every shown part stands a gap inside the canvas's sides.
    bool StandsWithinTheCanvas() const;

    bool m_started = false;
    Vector2 m_designed;
    /// Where the part kept clear was put, within its own parent.
    Vector2 m_keepDesigned;
    /// The aside's anchors, pivot and place within the block.
    Vector2 m_asideAnchorMin, m_asideAnchorMax, m_asidePivot, m_asidePlace;
    bool m_asideOut = false;
    bool m_spareOut = false;
    /// The columns' buttons as `ColumnsButtons` found them at the start of the block's standing.
    List<Rect> m_buttons;
    float m_grown = 1;
    /// What it stood by when it last stood, as `WhatItStandsBy` found it once it stood.
    List<Rect> m_stoodBy;
};

} // namespace orvex
