#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace orvex {

/// The scale at which a node on a tall canvas draws what it holds at the design's size in pixels, as far as `held`
/// (the scale that its room holds) lets it: never below 1, and 1 on a canvas as wide as tall or wider, or where nothing
/// is held.
float ReadableScaleWhenTall(const Node& node, float held);

/// Draws a block of details at the size in pixels that the design gives it, where a tall canvas's scale draws it
/// smaller: the block is laid out narrower than its room and drawn across the whole of it, so that its texts read as
/// they do at 16:9, as the hero's skills and growth under a tall screen's figure, where they stood at 10 pixels. The
/// block is never laid out narrower than `m_leastWidth`, the width at which it was designed to fit, nor drawn smaller
/// than it is laid out. While it is drawn larger it stands at its room's top, out of the layout, and the room asks for
/// the height at which it is drawn; elsewhere, as on a canvas wider than tall or a narrow phone's, the block is laid
/// out in its room as any child.
class UIReadableWhenTall final : public Component {
public:
    static void Describe(Type<UIReadableWhenTall>& type);

    /// The scale that the block is drawn at, as the room and the canvas stand now.
    float Scale() const;

    /// A child of the node that its layout places, given no size of its own.
    Handle<Node> m_content;
    float m_leastWidth = 0;
    /// Where it is set, the largest scale up to which the block is drawn larger still while the room's height holds
    /// it; the block is then laid out as tall as the room at the scale that it is drawn at, so that what grows in it
    /// takes the room left: as a season tower's floor, which shares a tall screen's height with the floors, draws its
    /// name, foes, rewards, the heroes who may enter and its start at one scale over the whole panel, and a rift's
    /// card its picture as large as its band. The room asks for the block's height at the readable scale only.
    float m_most = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Once the layout has settled the room's width, in the frame of a live resize too.
    void Apply();
    /// Takes the block out of the layout, to the room's top, laid out at the room's width less the scale and drawn at
    /// the scale, and has the room ask for its height as drawn.
    void DrawLarger(float scale);
    /// The block's height laid out at the room's width less `scale`.
    float HeightAt(float scale);
    /// The largest scale from `readable` up to `m_most` at which the block, laid out at the room's width less it,
    /// stands within the room's height: `readable` where none larger does. `heightThere` is its height at `readable`.
    float LargestHeld(float readable, float heightThere);
    /// Gives the block back to the layout at its own scale, and the room its own least height.
    void LayOutAsDesigned();
    /// Sets the least height that the room asks for.
    void AskForHeight(float height);

    /// The size that the block was given, while it is drawn larger.
    std::optional<Vector2> m_designedSize;
};

} // namespace orvex
