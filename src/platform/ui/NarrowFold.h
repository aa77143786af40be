#pragma once

#include "platform/runtime/List.h"
#include "platform/scene/Component.h"

namespace orvex {

class Toggle;

/// Folds part of a window away on a canvas narrower than a width, as a narrow phone's, where it would stand over what
/// the window shows behind it, or on a canvas wider than tall and narrower than another width, as a small 4:3 window's,
/// whose height draws what stands behind as large as a wide screen does with less width beside it, where a tall phone's
/// as narrow leaves that room below, or on a canvas no taller than the design's and narrower than a third width, as a
/// 16:9 screen's short of an ultrawide one's, or on a canvas taller than wide and lower than a height, as a short
/// phone's window's. There the folded nodes show only while the toggle is on, and the toggle
/// shows only there; on a wider canvas the nodes show and the toggle hides. The toggle keeps its state across a resize,
/// so that what the player unfolded stays so.
class NarrowFold final : public Component {
public:
    static void Describe(Type<NarrowFold>& type);

    /// Whether the canvas that the node stands on is narrower than the width for its shape now, as the screen is.
    bool IsNarrow() const;
    /// Whether the folded nodes are hidden.
    bool isFolded() const;

private:
    void OnEnable() override { Apply(); }
    void OnLateUpdate() override { Apply(); }
    void Apply();

    /// In canvas units.
    float m_below = 960;
    /// In canvas units, for a canvas wider than tall; 0 folds none but below `m_below`.
    float m_wideBelow = 0;
    /// In canvas units, for a canvas wider than tall and no taller than the design's, as a 16:9 screen's, whose height
    /// leaves what stands behind the least room above and below; 0 folds none but as above.
    float m_shortBelow = 0;
    /// In canvas units of height, for a canvas taller than wide and lower than it, as a short phone's window's, whose
    /// height leaves what stands behind a band between the window's panels; 0 folds none but as above.
    float m_tallBelow = 0;
    Handle<Toggle> m_toggle;
    List<Handle<Node>> m_folded;
};

} // namespace orvex
