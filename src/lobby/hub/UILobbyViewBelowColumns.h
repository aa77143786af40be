#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace orvex {

/// Keeps the 3D lobby's halls in sight beside the hub's columns of buttons. Where the columns leave less than
/// `m_leastMiddle` of the screen's width between them, narrower than the far halls' names stand across, the lobby's
/// camera draws its picture lower, its angles kept, until the line where those names begin lies `m_gap` below the
/// columns' foot, though never so low that the picture's middle passes the top of `m_floor`. Elsewhere the picture
/// stays where the camera puts it.
class UILobbyViewBelowColumns final : public Component {
public:
    /// Where the columns stand, in pixels: their inner edges, and their foot down from the screen's top.
    struct Columns {
        float left = 0, right = 0, foot = 0;
    };

    static void Describe(Type<UILobbyViewBelowColumns>& type);

    /// The share of the screen's height by which the picture moves down: 0 where the names stand between the columns.
    /// `floorTop` is the top of the floor down from the screen's top, and the gap is in pixels.
    static float Drop(Vector2 screen, const Columns& columns, float floorTop, float namesLine, float leastMiddle,
                      float gap);

    List<Handle<Node>> m_columns;
    Handle<Node> m_floor;
    /// Where the far halls' names begin in the camera's own picture, as a share of its height from the top.
    float m_namesLine = 0.3f;
    float m_leastMiddle = 0.5f;
    /// In the canvas's units.
    float m_gap = 12;

private:
    void OnLateUpdate() override;
    /// Empty where no column shows a button.
    std::optional<Columns> Measure(Vector2 screen, float& pixelsPerUnit) const;
};

} // namespace orvex
