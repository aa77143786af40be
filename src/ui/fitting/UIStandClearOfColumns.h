#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// Keeps a block that stands in the middle of the screen clear of the columns at its sides. Where the screen is too
/// narrow for a part of the block beside the columns' lowest shown children (down to what hangs below them, as a
/// countdown under a shortcut), the block moves down until every part stands below what it would cross, though not
/// onto the floor under it. On a wide screen it stays where it was put.
/// Where even that leaves too little room, its part `m_aside` leaves the block for the room between the columns, at
/// their top, made smaller as a whole until it fits that room.
class UIStandClearOfColumns final : public Component {
public:
    static void Describe(Type<UIStandClearOfColumns>& type);

    /// How far down, in the canvas's units, the block must move from where it was put: 0 where nothing is crossed.
    float Drop() const;
    /// Whether the aside stands between the columns.
    bool isAsideOut() const { return m_asideOut; }

    List<Handle<Node>> m_columns;
    Handle<Node> m_floor;
    Handle<Node> m_aside;
    float m_gap = 8;

private:
    struct Room {
        /// How far down the block must move to clear the columns, and how far it may above the floor.
        float needed = 0, allowed = 0;
        float pixelsPerUnit = 1;
    };

    void OnStart() override;
    void OnLateUpdate() override;
    Room Measure() const;
    void SetAsideOut(bool out);
    /// In the room between the columns, at their top.
    void PlaceAside(float pixelsPerUnit);

    Vector2 m_designed;
    /// The aside's anchors, pivot and place within the block.
    Vector2 m_asideAnchorMin, m_asideAnchorMax, m_asidePivot, m_asidePlace;
    bool m_asideOut = false;
};

} // namespace orvex
