#include "platform/ui/LayoutBox.h"
#include "platform/ui/Canvas.h"

#include "platform/scene/ComponentCast.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"

namespace orvex {
namespace {

uint64_t s_passCount = 0;

} // namespace

void LayoutBox::Run(Node& root)
{
    // Widths are settled before heights, so a width taken from a height that this pass changed, as a picture's that
    // grows to the room of its card, is settled once more from the height applied, where it stayed 0 wide until some
    // later pass.
    constexpr int MostPasses = 2;
    for (int pass = 0; pass < MostPasses; ++pass) {
        ++s_passCount;
        LayoutBox box(root);
        const Vector2 parentSize = root.parent() ? root.parent()->size() : Vector2();
        for (const int axis : {0, 1}) {
            box.Measure(axis);
            box.SizeByAnchors(axis, parentSize);
            box.Arrange(axis);
        }
        box.Apply();
        if (!box.TookWidthFromAnotherHeight())
            return;
    }
}

bool LayoutBox::TookWidthFromAnotherHeight() const
{
    constexpr float Unchanged = 0.5f;
    if (m_aspectFitter && m_aspectFitter->aspectMode() == AspectMode::WidthFromHeight &&
        Math::Abs(size.y - m_widthFromHeight) > Unchanged)
        return true;
    // A grid's cells grow no taller than its view as it stood; a view that this pass resized has them grown anew. The
    // class is asked of a view's content alone, through the cache: this runs for every box of every pass.
    if (m_isViewContent && !m_inViewAsLongAsItself && m_layout && node->parent() &&
        Math::Abs(node->parent()->size().y - m_viewSizeBefore.y) > Unchanged)
        if (const auto* grid = CastComponent<GridLayout>(*m_layout); grid && grid->GrowsCells())
            return true;
    for (const auto* children : {&flow, &anchored}) {
        for (const LayoutBox& child : *children) {
            if (child.TookWidthFromAnotherHeight())
                return true;
        }
    }
    return false;
}

uint64_t LayoutBox::passCount()
{
    return s_passCount;
}

float LayoutBox::MinimumWidth(Node& node)
{
    LayoutBox box(node);
    box.Measure(0);
    return box.minimum.x;
}

float LayoutBox::PreferredHeight(Node& node)
{
    LayoutBox box(node);
    const Vector2 parentSize = node.parent() ? node.parent()->size() : Vector2();
    box.Measure(0);
    box.SizeByAnchors(0, parentSize);
    box.Arrange(0);
    box.Measure(1);
    return box.preferred.y;
}

namespace {

Vector2 SizeOfCanvasAbove(const Node& node)
{
    const Handle<Canvas> canvas = Canvas::RootOf(node);
    return canvas ? canvas->node()->sizeDelta() : Vector2::zero;
}

} // namespace

LayoutBox::LayoutBox(Node& source) : LayoutBox(source, SizeOfCanvasAbove(source)) {}

LayoutBox::LayoutBox(Node& source, Vector2 canvasSize) : node(&source), m_canvasSize(canvasSize)
{
    FindComponents();
    for (int i = 0; i < source.childCount(); ++i) {
        if (!source.childAt(i).activeSelf()) {
            AddHidden(source.childAt(i));
            continue;
        }
        // A tree that stands on no canvas may hold one of its own.
        LayoutBox child(source.childAt(i),
                        canvasSize != Vector2::zero ? canvasSize : SizeOfCanvasAbove(source.childAt(i)));
        const bool isModel = !child.node->hasRect() && !child.m_graphic && child.flow.empty() && child.anchored.empty();
        if (child.m_isMask) {
            child.m_maskFitAxis = m_fitAcrossAxis;
            child.m_maskPrefersAxis = m_fitAlongAxis;
            for (LayoutBox& content : child.anchored) {
                content.m_fillParentAxis = m_fillViewAxis >= 0 ? m_fillViewAxis : content.JustifiedAlong(m_scrollAxis);
                content.m_fillParentToLeast = m_fillViewAxis >= 0 && m_fillsToLeast;
                content.m_viewSizeBefore = child.node->size();
                content.m_isViewContent = true;
                content.m_inViewAsLongAsItself = m_fitAlongAxis == 1;
            }
        }
        if (!isModel || child.m_item) {
            auto& boxes = m_layout && Layout::Places(*child.node) ? flow : anchored;
            // Room for the rest of the children at once, where each would move those before it as the list grew.
            if (boxes.empty())
                boxes.reserve(static_cast<size_t>(source.childCount() - i));
            boxes.push_back(std::move(child));
        }
    }
}

void LayoutBox::AddHidden(Node& child)
{
    if (m_item && m_item->heightOfEveryChild() && !m_layout && !Layout::Places(child))
        hidden.push_back(LayoutBox(child, m_canvasSize));
}

namespace {

/// What a layout pass looks for in a component: the classes that it is of.
enum ComponentKind : uint16_t {
    IsGraphic = 1 << 0,
    IsLabel = 1 << 1,
    IsLayout = 1 << 2,
    IsItem = 1 << 3,
    IsSizeFitter = 1 << 4,
    IsAspectFitter = 1 << 5,
    IsMask = 1 << 6,
    IsScrollView = 1 << 7,
};

template <class T>
uint16_t KindIf(const Component& component, ComponentKind kind)
{
    return dynamic_cast<const T*>(&component) ? kind : 0;
}

/// Known for each class of component after its first: a pass meets every shown node's, where a cast would walk the
/// bases of its class for each class that it looks for.
uint16_t KindOf(const Component& component)
{
    thread_local ClassAnswers<uint16_t> kinds;
    return kinds.Find(typeid(component), [&] {
        return static_cast<uint16_t>(KindIf<Graphic>(component, IsGraphic) | KindIf<Label>(component, IsLabel) |
                                     KindIf<Layout>(component, IsLayout) | KindIf<LayoutItem>(component, IsItem) |
                                     KindIf<SizeFitter>(component, IsSizeFitter) |
                                     KindIf<AspectFitter>(component, IsAspectFitter) | KindIf<Mask>(component, IsMask) |
                                     KindIf<ScrollView>(component, IsScrollView));
    });
}

/// The classes of the node's enabled components.
uint16_t KindsOn(const Node& node)
{
    uint16_t kinds = 0;
    for (int i = 0; i < node.componentCount(); ++i) {
        if (const Component& component = node.componentAt(i); component.enabled())
            kinds |= KindOf(component);
    }
    return kinds;
}

} // namespace

Node* LayoutBox::WhereMeasureReaches(Node& node)
{
    // The same rules as the pass's, on the nodes alone: a node given its size measures the same whatever it holds, one
    // whose anchors stretch it or that no layout sizes keeps its box, and a plain node passes what its children measure
    // on to its own parent.
    for (Node* at = &node;; at = at->parent().get()) {
        const uint16_t kinds = KindsOn(*at);
        const Handle<LayoutItem> item = at->GetComponent<LayoutItem>();
        // Fitters, and a height that a tall canvas sets, follow more than the node.
        if ((kinds & (IsSizeFitter | IsAspectFitter)) || (item && item->enabled() && item->heightWhenTall() >= 0))
            return at;
        const auto stretched = [at](int axis) { return at->anchorMin()[axis] != at->anchorMax()[axis]; };
        const auto given = [at, &stretched](int axis) { return !stretched(axis) && at->sizeDelta()[axis] > 0; };
        if (given(0) && given(1))
            return nullptr;
        const bool takesContentSize = (kinds & (IsLayout | IsLabel)) != 0;
        for (const int axis : {0, 1}) {
            if (takesContentSize && !stretched(axis) && !given(axis))
                return at;
        }
        Node* parent = at->parent().get();
        if (!parent || ((KindsOn(*parent) & IsLayout) && Layout::Places(*at)))
            return at;
    }
}

std::array<float, 3> LayoutBox::Widths(Node& node)
{
    LayoutBox box(node);
    box.Measure(0);
    return {box.minimum.x, box.preferred.x, box.wholeWordsWidth};
}

void LayoutBox::FindComponents()
{
    for (int i = 0; i < node->componentCount(); ++i) {
        const Component* component = &node->componentAt(i);
        if (!component->enabled())
            continue;
        const uint16_t kind = KindOf(*component);
        const auto take = [&]<class T>(const T*& slot, ComponentKind bit) {
            if (slot || !(kind & bit))
                return false;
            slot = static_cast<const T*>(component);
            return true;
        };
        if (take(m_graphic, IsGraphic)) {
            m_isLabel = (kind & IsLabel) != 0;
            continue;
        }
        if (take(m_layout, IsLayout) || take(m_item, IsItem) || take(m_sizeFitter, IsSizeFitter) ||
            take(m_aspectFitter, IsAspectFitter))
            continue;
        if (kind & IsMask)
            m_isMask = true;
        else if (kind & IsScrollView) {
            const auto* view = static_cast<const ScrollView*>(component);
            m_scrollAxis = view->horizontal() ? 0 : 1;
            if (view->fitsAcross())
                m_fitAcrossAxis = view->horizontal() ? 1 : 0;
            if (view->fillsView())
                m_fillViewAxis = view->horizontal() ? 0 : 1;
            m_fillsToLeast = view->fillsToLeast();
            if (view->fitsAlong())
                m_fitAlongAxis = view->horizontal() ? 0 : 1;
        }
    }
}

bool LayoutBox::StacksWhenShort() const
{
    const auto* line = m_layout ? CastComponent<LineLayout>(*m_layout) : nullptr;
    return line && line->StacksWhenShort();
}

int LayoutBox::JustifiedAlong(int axis) const
{
    // Mended: a view's row or column was only as long as its children, so that it stood them at the view's start
    // whatever its justify said.
    const auto* line = m_layout ? CastComponent<LineLayout>(*m_layout) : nullptr;
    return line && line->justify() != Justify::Start && line->LaysAlong(*this, axis) ? axis : -1;
}

float LayoutBox::Grow(int axis) const
{
    if (!m_item || HasOwnSize(axis) || m_item->LeavesOut(axis))
        return 0;
    const bool growsAsTall =
        m_item->growWhenTall() >= 0 && IsOnTallCanvas() && IsOnCanvasFromIfSet(m_item->growWhenTallFromHeight());
    return growsAsTall ? m_item->growWhenTall() : m_item->grow();
}

Vector2 LayoutBox::CanvasSize() const
{
    return m_canvasSize;
}

bool LayoutBox::IsOnTallCanvas() const
{
    const Vector2 size = CanvasSize();
    return size.y > size.x || (m_item && IsOnCanvasFrom(m_item->tallFromHeight()));
}

bool LayoutBox::IsStretched(int axis) const
{
    return node->anchorMin()[axis] != node->anchorMax()[axis];
}

bool LayoutBox::TakesTallHeight(int axis) const
{
    return axis == 1 && m_item && m_item->heightWhenTall() >= 0 && IsOnTallCanvas();
}

float LayoutBox::OwnLength(int axis) const
{
    return TakesTallHeight(axis) ? m_item->heightWhenTall() : node->sizeDelta()[axis];
}

bool LayoutBox::HasOwnSize(int axis) const
{
    return !IsStretched(axis) && OwnLength(axis) > 0 && !(m_sizeFitter && m_sizeFitter->Fits(axis));
}

bool LayoutBox::LeavesOut(int axis) const
{
    return m_item && m_item->LeavesOut(axis);
}

float LayoutBox::Limited(int axis, float length) const
{
    if (LeavesOut(axis))
        return 0;
    if (HasOwnSize(axis))
        return length;
    if (const float most = m_item ? m_item->MaxLengthOn(axis, IsOnTallCanvas()) : 0; most > 0)
        length = Math::Min(length, most);
    length = Math::Min(length, m_mostTaken[axis]);
    // Widths are settled before heights are measured.
    if (m_item && axis == 1 && m_item->maxHeightPerWidth() > 0 && size.x > 0)
        length = Math::Min(length, size.x * m_item->maxHeightPerWidth());
    return Math::Max(length, m_item ? m_item->minSize()[axis] : 0.0f);
}

void LayoutBox::Measure(int axis)
{
    for (auto* children : {&flow, &anchored, &hidden}) {
        for (LayoutBox& child : *children)
            child.Measure(axis);
    }

    if (HasOwnSize(axis)) {
        // Mended: a row given its width never learnt what its children need side by side, and so never stacked when
        // short, its children running past its edge. No other layout needs its measure here.
        if (axis == 0 && StacksWhenShort())
            m_layout->Measure(*this, axis);
        minimum[axis] = preferred[axis] = OwnLength(axis);
        if (m_item && m_item->givesWay() && m_item->minSize()[axis] > 0)
            minimum[axis] = Math::Min(minimum[axis], m_item->minSize()[axis]);
    } else {
        MeasureContent(axis);
        MeasureMostTaken(axis);
    }
    if (axis == 0)
        MeasureWholeWords();

    if (m_aspectFitter && axis == 1 && m_aspectFitter->aspectMode() == AspectMode::HeightFromWidth)
        minimum.y = preferred.y = size.x / m_aspectFitter->aspect();
    if (m_aspectFitter && axis == 0 && m_aspectFitter->aspectMode() == AspectMode::WidthFromHeight) {
        m_widthFromHeight = node->size().y;
        minimum.x = preferred.x = m_widthFromHeight * m_aspectFitter->aspect();
    }
    minimum[axis] = Limited(axis, minimum[axis]);
    preferred[axis] = Limited(axis, preferred[axis]);
}

void LayoutBox::MeasureMostTaken(int axis)
{
    if (!m_item || !m_item->keepsToContent() || !m_layout)
        return;
    if (const auto* line = CastComponent<LineLayout>(*m_layout))
        m_mostTaken[axis] = line->MostTaken(*this, axis);
}

void LayoutBox::MeasureWholeWords()
{
    if (HasOwnSize(0))
        wholeWordsWidth = minimum.x;
    else if (m_isLabel && static_cast<const Label*>(m_graphic)->wrap())
        wholeWordsWidth = static_cast<const Label*>(m_graphic)->longestWordWidth();
    else if (wholeWordsWidth < 0) {
        // A node whose layout does not say holds each child's words within its least width, or the widest child's.
        const float padding = m_layout ? m_layout->padding().Along(0) : 0;
        wholeWordsWidth = minimum.x;
        for (const auto* children : {&flow, &anchored}) {
            for (const LayoutBox& child : *children)
                wholeWordsWidth = Math::Max(wholeWordsWidth, child.wholeWordsWidth + padding);
        }
    }
    wholeWordsWidth = Math::Max(Limited(0, wholeWordsWidth), minimum.x);
}

void LayoutBox::MeasureContent(int axis)
{
    if (m_layout) {
        m_layout->Measure(*this, axis);
        return;
    }

    if (m_graphic) {
        preferred[axis] = axis == 0 ? m_graphic->preferredWidth() : m_graphic->PreferredHeightAt(size.x);
        // Text gives way in width, by wrapping or shrinking, and then needs all its height; a text that may do neither
        // needs its whole width too.
        const auto* label = m_isLabel ? static_cast<const Label*>(m_graphic) : nullptr;
        const bool givesWay = label && (label->wrap() || label->fit());
        minimum[axis] = label && (axis == 1 || !givesWay) ? preferred[axis] : 0;
    }
    // A mask hides the size of what it holds, unless its scroll view fits that content across, or asks for its length
    // along while it can scroll it.
    if (m_isMask && axis == m_maskPrefersAxis) {
        for (const LayoutBox& child : anchored)
            preferred[axis] = Math::Max(preferred[axis], child.preferred[axis]);
        return;
    }
    if ((m_isMask && axis != m_maskFitAxis) || m_isLabel)
        return;

    // A plain node holds its children on top of each other; one that ignores the layout is no part of its size, as
    // it is of no row's or column's.
    for (const LayoutBox& child : anchored) {
        if (child.m_item && child.m_item->ignoreLayout())
            continue;
        const float margins = child.IsStretched(axis) ? -child.node->sizeDelta()[axis] : 0;
        minimum[axis] = Math::Max(minimum[axis], child.minimum[axis] + margins);
        preferred[axis] = Math::Max(preferred[axis], child.preferred[axis] + margins);
    }
    // A hidden page adds its height to what the node would like, not to what it needs: where the room is short, as on
    // a small phone, the window keeps to what the shown page needs.
    for (const LayoutBox& child : hidden) {
        const float margins = child.IsStretched(axis) ? -child.node->sizeDelta()[axis] : 0;
        if (axis == 1)
            preferred[axis] = Math::Max(preferred[axis], child.preferred[axis] + margins);
    }
}

void LayoutBox::SizeByAnchors(int axis, Vector2 parentSize)
{
    const AspectMode derivedAxis = axis == 0 ? AspectMode::WidthFromHeight : AspectMode::HeightFromWidth;
    const bool followsContent = (m_sizeFitter && m_sizeFitter->Fits(axis)) ||
                                (m_aspectFitter && m_aspectFitter->aspectMode() == derivedAxis) ||
                                ((m_layout || m_isLabel) && !IsStretched(axis) && !HasOwnSize(axis));
    const bool followsParent = m_aspectFitter && m_aspectFitter->aspectMode() >= AspectMode::FitInParent;
    const bool tallLength = TakesTallHeight(axis) && !IsStretched(axis);
    m_isSizedByLayout[axis] = followsContent || followsParent || tallLength;

    if (followsParent) {
        const float aspect = m_aspectFitter->aspect();
        const bool fits = m_aspectFitter->aspectMode() == AspectMode::FitInParent;
        const float width = (parentSize.x < parentSize.y * aspect) == fits ? parentSize.x : parentSize.y * aspect;
        size[axis] = axis == 0 ? width : width / aspect;
    } else if (followsContent && axis == m_fillParentAxis) {
        // Content that stands nothing side by side across a view that scrolls sideways, as the column that a line of
        // tabs becomes beside a wide screen's page, keeps to the view's width where it can give way, its texts
        // wrapping as they would outside a scroll view, where its longest text ran past the view and scrolled it.
        // One that fills its view to its least gives way as it would outside the view, and scrolls only where what it
        // holds gives way no further.
        const bool least = (axis == 0 && !LaysSideBySide(axis)) || m_fillParentToLeast;
        const float wanted = least ? minimum[axis] : preferred[axis];
        size[axis] = Math::Max(wanted, parentSize[axis]);
    } else if (followsContent) {
        size[axis] = preferred[axis];
    } else if (tallLength) {
        size[axis] = OwnLength(axis);
    } else {
        size[axis] = (node->anchorMax() - node->anchorMin())[axis] * parentSize[axis] + node->sizeDelta()[axis];
    }

    // A window designed wider than a narrow canvas ran past both its sides, its buttons out of reach; one whose list
    // is as long as it holds ran past a short canvas's top and foot, and then stood against both, where the others
    // keep their margin. Its height keeps the margin as far as what it holds gives way, and where that gives way no
    // further, as a result whose parts need a 720-unit screen's whole height, comes no nearer the edges than they
    // need: cut by the margin, its parts ran out of it. A height of its design keeps no margin, as a window that
    // stands as tall as a wide screen allows, its frame's shadow past the edges, was designed.
    const float within = m_item ? m_item->keepWithin() : -1;
    if (within >= 0 && !IsStretched(axis) && parentSize[axis] > 0) {
        const float margins = axis == 0 || followsContent ? 2 * within : 0.0f;
        const float least = axis == 1 ? Math::Min(minimum[axis], parentSize[axis]) : 0.0f;
        const float room = Math::Max(parentSize[axis] - margins, least);
        if (size[axis] > room) {
            size[axis] = room;
            m_isSizedByLayout[axis] = true;
        }
    }
}

bool LayoutBox::LaysSideBySide(int axis) const
{
    const LayoutBox* arranging = this;
    while (arranging->m_layout && arranging->flow.size() == 1)
        arranging = &arranging->flow.front();
    return arranging->m_layout && arranging->flow.size() > 1 && arranging->m_layout->LaysAlong(*arranging, axis);
}

void LayoutBox::Arrange(int axis)
{
    if (m_layout)
        m_layout->Arrange(*this, axis);
    for (LayoutBox& child : flow) {
        child.m_isSizedByLayout[axis] = true;
        child.Arrange(axis);
    }
    for (auto* children : {&anchored, &hidden}) {
        for (LayoutBox& child : *children) {
            child.SizeByAnchors(axis, {size.x, axis == 0 ? node->size().y : size.y});
            child.Arrange(axis);
        }
    }
}

void LayoutBox::Apply() const
{
    if (!node)
        return;
    const auto lengthOn = [this](int axis) {
        return m_isSizedByLayout[axis] ? std::optional(size[axis]) : std::nullopt;
    };
    node->SetLayoutSize(lengthOn(0), lengthOn(1));

    for (const LayoutBox& child : flow) {
        if (!child.node)
            continue;
        const Vector2 bottomLeft{child.offset.x, size.y - child.offset.y - child.size.y};
        child.node->anchoredPosition(bottomLeft + Vector2::Scale(child.size, child.node->pivot()) - size / 2);
        child.Apply();
    }
    for (const LayoutBox& child : anchored)
        child.Apply();
}

} // namespace orvex
