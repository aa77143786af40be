#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

#include <array>
#include <limits>
#include <vector>

namespace orvex {

class AspectFitter;
class Graphic;
class Layout;
class LayoutItem;
class Node;
class SizeFitter;

/// A shown node during one layout pass. The whole tree is worked out on boxes first and applied afterwards, so no hook
/// runs while sizes are half settled.
struct LayoutBox {
    /// Lays out a node and all below it.
    static void Run(Node& root);
    static uint64_t passCount();
    /// The least width that the node's layout can give it, with its shown children as they are now.
    static float MinimumWidth(Node& node);
    /// The height that the node asks for, shown or hidden, once its width is settled in its parent's.
    static float PreferredHeight(Node& node);
    /// Where what the node measures (its least and preferred sizes, the width of its longest word) can reach a box of
    /// its tree: the node itself or the outermost plain node above it that passes it on, whose own size, or place in a
    /// layout, follows it. Nothing where a node given its size holds it, or a box that anchors settle ends its road.
    static Node* WhereMeasureReaches(Node& node);
    /// What a pass reads of the node across: its least and preferred widths and the width of its longest word.
    static std::array<float, 3> Widths(Node& node);

    explicit LayoutBox(Node& node);

    float Grow(int axis) const;
    /// Whether it was given a size on the axis, which it then keeps.
    bool HasOwnSize(int axis) const;
    /// The size it was given on the axis, on a tall canvas the height that it takes there; 0 where it was given none.
    float OwnLength(int axis) const;
    /// `length` within the limits of its `LayoutItem`.
    float Limited(int axis, float length) const;
    /// Whether its `LayoutItem` leaves the axis out: it has no length there, nor a gap beside it in a line.
    bool LeavesOut(int axis) const;
    /// The size of the canvas that the node stands on; nothing where it stands on none.
    Vector2 CanvasSize() const;
    /// Whether that canvas is taller than wide, or counts as tall for the node: see `LayoutItem::tallFromHeight`.
    bool IsOnTallCanvas() const;
    /// Whether that canvas is at least `height` units high, for a setting that holds from a canvas height on
    /// (`tallFromHeight`, `stackFromHeight`); a height of 0 sets none, so that the setting holds nowhere.
    bool IsOnCanvasFrom(float height) const { return height > 0 && m_canvasSize.y >= height; }
    /// The same for a limit on a setting that holds anyway (`growWhenTallFromHeight`): a height of 0 sets no limit.
    bool IsOnCanvasFromIfSet(float height) const { return !(height > 0) || m_canvasSize.y >= height; }
    /// For the content of a scroll view, the size of the view that shows it as the view stood before this pass; nothing
    /// for any other node, or before the view's first layout.
    Vector2 ViewSizeBefore() const { return m_viewSizeBefore; }
    /// For the content of a scroll view, whether the view asks for its length up and down, and so follows it.
    bool InViewAsLongAsItself() const { return m_inViewAsLongAsItself; }

    Handle<Node> node;
    /// The children that the node's layout places, and those that follow their anchors.
    std::vector<LayoutBox> flow;
    std::vector<LayoutBox> anchored;
    /// For a node whose item asks for the height of every child, its hidden children that follow their anchors:
    /// measured and sized as the others, never applied.
    std::vector<LayoutBox> hidden;

    /// The least it can do with, and what it would like.
    Vector2 minimum;
    Vector2 preferred;
    Vector2 size;
    /// From the parent's top left corner, y down. Only for a child in the flow.
    Vector2 offset;
    /// For a row that stacks when short: the width that its children need side by side, and whether the width that
    /// it was given is less, so that it stacks in this pass.
    float besideMinimum = 0;
    /// The least width that keeps each of its texts' words whole on a line: what a wrapping text needs at least.
    float wholeWordsWidth = -1;
    bool isShort = false;

private:
    /// A box below another, on the canvas of that size.
    LayoutBox(Node& node, Vector2 canvasSize);
    void FindComponents();
    /// Keeps a hidden child among `hidden` where the node asks for the height of every child.
    void AddHidden(Node& child);
    /// The axis, where it is `axis`, along which its row or column justifies its children other than at its start:
    /// as the content of a view it is then as long as the view, so that they stand where it justifies them; else -1.
    int JustifiedAlong(int axis) const;
    /// Whether its layout is a row that stacks its children where it is short of their widths side by side.
    bool StacksWhenShort() const;
    bool IsStretched(int axis) const;
    /// Whether its own height on this canvas is the one that it takes on a tall canvas.
    bool TakesTallHeight(int axis) const;
    void Measure(int axis);
    void MeasureContent(int axis);
    /// Sets `wholeWordsWidth` once its least width is measured, where its layout has not.
    void MeasureWholeWords();
    void SizeByAnchors(int axis, Vector2 parentSize);
    /// Whether what it arranges stands side by side along the axis: its children, or those of the one child that it
    /// holds in its flow, and so on down, where two or more follow one another.
    bool LaysSideBySide(int axis) const;
    void Arrange(int axis);
    void Apply() const;
    /// Whether it, or one below it, took its width from a height other than the one that this pass gave it.
    bool TookWidthFromAnotherHeight() const;

    /// Sets `m_mostTaken` on the axis for a line that keeps to its content.
    void MeasureMostTaken(int axis);

    const Layout* m_layout = nullptr;
    const LayoutItem* m_item = nullptr;
    /// For a line that keeps to its content, the most that its children take on each axis; else infinity.
    Vector2 m_mostTaken{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    const Graphic* m_graphic = nullptr;
    const SizeFitter* m_sizeFitter = nullptr;
    const AspectFitter* m_aspectFitter = nullptr;
    /// The height that a width taken from its height was measured from: the node's height before this pass.
    float m_widthFromHeight = 0;
    bool m_isLabel = false;
    bool m_isMask = false;
    /// The axis on which a mask measures what it hides, for a scroll view that fits its content across; else -1.
    int m_maskFitAxis = -1;
    /// The axis on which a mask asks for the length of what it hides but needs none, for a scroll view that fits its
    /// content along; else -1.
    int m_maskPrefersAxis = -1;
    /// The axis along which this node's scroll view fits its content; else -1.
    int m_fitAlongAxis = -1;
    /// The axis across which this node's scroll view fits its content; else -1.
    int m_fitAcrossAxis = -1;
    /// The axis along which this node's scroll view fills its view with its content; else -1.
    int m_fillViewAxis = -1;
    /// Whether this node's scroll view has its content longer than the view only as far as it needs at its least.
    bool m_fillsToLeast = false;
    /// The axis along which this node's scroll view scrolls: x for one that scrolls sideways, whether or not it also
    /// scrolls down, as a row of tabs does by default; else y. -1 for a node with no scroll view.
    int m_scrollAxis = -1;
    /// For the content of such a view, the axis on which it is at least as long as the view; else -1.
    int m_fillParentAxis = -1;
    /// For such content, whether it is longer than the view only as far as it needs at its least.
    bool m_fillParentToLeast = false;
    Vector2 m_viewSizeBefore;
    bool m_isViewContent = false;
    bool m_inViewAsLongAsItself = false;
    bool m_isSizedByLayout[2] = {};
    /// Found once for the whole tree, whose boxes all stand on that canvas.
    Vector2 m_canvasSize;
};

} // namespace orvex
