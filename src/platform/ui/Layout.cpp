#include "platform/ui/Layout.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutBox.h"

#include <algorithm>
#include <limits>

namespace orvex {
namespace {

template <class T>
void Change(const Component& component, T& field, T value)
{
    field = value;
    Layout::Invalidate(component);
}

float Gaps(size_t count, float gap)
{
    return count > 1 ? static_cast<float>(count - 1) * gap : 0;
}

/// How many of the children take part in the line along the axis, and so stand a gap apart.
size_t TakingPart(const std::vector<LayoutBox>& flow, int along)
{
    return static_cast<size_t>(
        std::ranges::count_if(flow, [along](const LayoutBox& child) { return !child.LeavesOut(along); }));
}

float GapsAlong(const std::vector<LayoutBox>& flow, int along, float gap)
{
    return Gaps(TakingPart(flow, along), gap);
}

float ShareBefore(Justify justify)
{
    return justify == Justify::Center ? 0.5f : justify == Justify::End ? 1.0f : 0.0f;
}

/// How many cells of this width, this far apart, stand side by side in `width`; always one.
int CellsAcross(float width, float cellWidth, float gap)
{
    return Math::Max(Math::FloorToInt((width + gap) / (cellWidth + gap) + 0.001f), 1);
}

/// Gives the children that do not grow their preferred lengths. When `room` is short, the most flexible ones give way
/// first, so that a long text wraps before a short one does.
float SizeSteadyChildren(std::vector<LayoutBox>& children, int axis, float room)
{
    std::vector<LayoutBox*> steady;
    float spare = room;
    for (LayoutBox& child : children) {
        spare -= child.minimum[axis];
        if (child.Grow(axis) <= 0)
            steady.push_back(&child);
    }
    const auto slack = [axis](const LayoutBox* box) { return box->preferred[axis] - box->minimum[axis]; };
    std::ranges::stable_sort(steady, {}, slack);

    float taken = 0;
    for (size_t i = 0; i < steady.size(); ++i) {
        const float fairShare = Math::Max(spare, 0.0f) / static_cast<float>(steady.size() - i);
        const float extra = Math::Min(slack(steady[i]), fairShare);
        steady[i]->size[axis] = steady[i]->minimum[axis] + extra;
        spare -= extra;
        taken += steady[i]->size[axis];
    }
    return taken;
}

/// Shares `room` in the ratio of the weights. Where the limits of some forbid their shares, those held above their
/// shares keep what they must have if together they take more than those held below give back, else those held below
/// keep their limits; the others share the rest again. So a row that holds what each must have never runs past its
/// end, where a child held at its largest before one held at its least took the room that the other then overran.
/// `even` gives every growing child the weight 1.
void SizeGrowingChildren(std::vector<LayoutBox>& children, int axis, float room, bool even)
{
    const auto weightOf = [axis, even](const LayoutBox& child) { return even ? 1.0f : child.Grow(axis); };
    std::vector<LayoutBox*> growing;
    float weights = 0;
    for (LayoutBox& child : children) {
        if (child.Grow(axis) > 0) {
            growing.push_back(&child);
            weights += weightOf(child);
        }
    }
    while (!growing.empty()) {
        std::vector<float> shares;
        float overrun = 0;
        for (LayoutBox* child : growing) {
            const float share = room * weightOf(*child) / weights;
            child->size[axis] = Math::Max(child->Limited(axis, share), child->minimum[axis]);
            overrun += child->size[axis] - share;
            shares.push_back(share);
        }
        std::vector<LayoutBox*> sharing;
        for (size_t i = 0; i < growing.size(); ++i) {
            LayoutBox& child = *growing[i];
            const bool held = overrun > 0 ? child.size[axis] > shares[i] : child.size[axis] < shares[i];
            if (!held) {
                sharing.push_back(&child);
                continue;
            }
            room -= child.size[axis];
            weights -= weightOf(child);
        }
        if (sharing.size() == growing.size())
            return;
        growing = std::move(sharing);
    }
}

} // namespace

REFLECT(Padding)
{
    FIELDS(left, top, right, bottom);
}

REFLECT(Layout, Component)
{
    FIELDS(m_padding);
}

void Layout::Invalidate(const Component& component)
{
    if (component.activeInHierarchy())
        component.node()->InvalidateLayout();
}

void Layout::InvalidateMeasure(const Component& component)
{
    if (component.activeInHierarchy() && LayoutBox::WhereMeasureReaches(*component.node()))
        component.node()->InvalidateLayout();
}

void Layout::Rebuild(Node& node)
{
    const Handle<Canvas> canvas = Canvas::RootOf(node);
    if (canvas && node.activeInHierarchy())
        canvas->Update();
    else
        LayoutBox::Run(node);
}

bool Layout::Places(const Node& node)
{
    constexpr Vector2 Centre{0.5f, 0.5f};
    const Handle<LayoutItem> item = node.GetComponent<LayoutItem>();
    return node.anchorMin() == Centre && node.anchorMax() == Centre && !(item && item->ignoreLayout());
}

uint64_t Layout::passCount()
{
    return LayoutBox::passCount();
}

float Layout::MinimumWidth(Node& node)
{
    return LayoutBox::MinimumWidth(node);
}

float Layout::PreferredHeight(Node& node)
{
    return LayoutBox::PreferredHeight(node);
}

void Layout::padding(Padding value)
{
    Change(*this, m_padding, value);
}

void Layout::OnEnable()
{
    node()->AddRect();
    Invalidate(*this);
}

void Layout::OnDisable()
{
    Invalidate(*this);
}

// Rows and columns

// Mended: a clone copies only the fields listed, and lost the settings that code makes (`standsBeside`,
// `roomForCells`) while they were left out; every setting is listed.
REFLECT(LineLayout, Layout)
{
    FIELDS(m_gap, m_align, m_justify, m_stackWhenTall, m_stackWhenTallFrom, m_evenWhenStacked, m_stackFromHeight,
           m_stackWhenShort, m_stackBeforeWrapping, m_stackBelow, m_besideBelow, m_besideWhenTall,
           m_besideWhenTallBelow, m_besideWhenWideBelow, m_standBeside, m_alignEndFrom);
}

REFLECT(RowLayout, LineLayout) {}

REFLECT(ColumnLayout, LineLayout) {}

void LineLayout::gap(float value)
{
    Change(*this, m_gap, value);
}

void LineLayout::align(Align value)
{
    Change(*this, m_align, value);
}

void LineLayout::justify(Justify value)
{
    Change(*this, m_justify, value);
}

void LineLayout::stacksWhenTall(bool value)
{
    Change(*this, m_stackWhenTall, value);
}

void LineLayout::stackWhenTallFrom(float value)
{
    Change(*this, m_stackWhenTallFrom, value);
}

void LineLayout::evenWhenStacked(bool value)
{
    Change(*this, m_evenWhenStacked, value);
}

void LineLayout::stackFromHeight(float value)
{
    Change(*this, m_stackFromHeight, value);
}

void LineLayout::stacksWhenShort(bool value)
{
    Change(*this, m_stackWhenShort, value);
}

void LineLayout::stacksBeforeWrapping(bool value)
{
    Change(*this, m_stackBeforeWrapping, value);
}

void LineLayout::stackBelow(float value)
{
    Change(*this, m_stackBelow, value);
}

void LineLayout::besideBelow(float value)
{
    Change(*this, m_besideBelow, value);
}

void LineLayout::besideWhenTall(bool value)
{
    Change(*this, m_besideWhenTall, value);
}

void LineLayout::besideWhenTallBelow(float value)
{
    Change(*this, m_besideWhenTallBelow, value);
}

void LineLayout::besideWhenWideBelow(float value)
{
    Change(*this, m_besideWhenWideBelow, value);
}

void LineLayout::standsBeside(bool value)
{
    Change(*this, m_standBeside, value);
}

void LineLayout::alignEndFrom(float value)
{
    Change(*this, m_alignEndFrom, value);
}

int LineLayout::Along(const LayoutBox& box) const
{
    const float canvasWidth = box.CanvasSize().x;
    const auto below = [canvasWidth](float width) { return width > 0 && canvasWidth > 0 && canvasWidth < width; };
    const bool lowAndTall =
        m_besideWhenTallBelow > 0 && box.IsOnTallCanvas() && box.CanvasSize().y < m_besideWhenTallBelow;
    const bool narrowAndWide = !box.IsOnTallCanvas() && below(m_besideWhenWideBelow);
    if (m_standBeside || below(m_besideBelow) || (m_besideWhenTall && box.IsOnTallCanvas()) || lowAndTall ||
        narrowAndWide)
        return 0;
    const bool stacksTall = m_stackWhenTall && box.IsOnTallCanvas() && !below(m_stackWhenTallFrom);
    const Vector2 canvas = box.CanvasSize();
    const bool stacksHigh = canvas.x >= canvas.y && box.IsOnCanvasFrom(m_stackFromHeight);
    return stacksTall || stacksHigh || below(m_stackBelow) || box.isShort ? 1 : m_axis;
}

void LineLayout::Measure(LayoutBox& box, int axis) const
{
    float minimum = 0;
    float preferred = 0;
    float weights = 0;
    float lengthPerWeight = 0;
    const int along = Along(box);
    for (const LayoutBox& child : box.flow) {
        if (axis != along) {
            minimum = Math::Max(minimum, child.minimum[axis]);
            preferred = Math::Max(preferred, child.preferred[axis]);
            continue;
        }
        minimum += child.minimum[axis];
        if (child.Grow(axis) > 0 && axis == 0) {
            // Wide enough that no text is squeezed by its share.
            weights += child.Grow(axis);
            lengthPerWeight = Math::Max(lengthPerWeight, child.preferred.x / child.Grow(axis));
        } else {
            preferred += child.preferred[axis];
        }
    }
    const float spacing = m_padding.Along(axis) + (axis == along ? GapsAlong(box.flow, along, m_gap) : 0);
    box.minimum[axis] = minimum + spacing;
    box.preferred[axis] = preferred + weights * lengthPerWeight + spacing;
    if (axis == 0)
        box.wholeWordsWidth = WholeWordsWidth(box, along) + spacing;
    if (StacksWhenShort() && m_axis == 0 && axis == 0 && along == 0) {
        // A wrapping text needs its longest word's width beside the others, where a row that counted it as needing
        // none squeezed the guide's final reward to a letter a line.
        box.besideMinimum = m_stackBeforeWrapping ? box.preferred.x : box.wholeWordsWidth;
        float widest = 0;
        for (const LayoutBox& child : box.flow)
            widest = Math::Max(widest, child.minimum.x);
        box.minimum.x = widest + m_padding.Along(0);
    }
}

float LineLayout::WholeWordsWidth(const LayoutBox& box, int along)
{
    float width = 0;
    for (const LayoutBox& child : box.flow)
        width = along == 0 ? width + child.wholeWordsWidth : Math::Max(width, child.wholeWordsWidth);
    return width;
}

void LineLayout::Arrange(LayoutBox& box, int axis) const
{
    // Widths are settled first: a row short of its children's widths stacks from then on, heights and all.
    if (StacksWhenShort() && m_axis == 0 && axis == 0 && Along(box) == 0)
        box.isShort = box.size.x < box.besideMinimum - 0.5f;
    if (const int along = Along(box); axis == along)
        ArrangeAlong(box, along);
    else
        ArrangeAcross(box, axis);
}

float LineLayout::MostTaken(const LayoutBox& box, int axis) const
{
    const int along = Along(box);
    // As `ArrangeAcross` sizes them.
    const bool stacked = Stacks(box) && m_axis == 0;
    float most = 0;
    for (const LayoutBox& child : box.flow) {
        const bool stretched = stacked || (m_align == Align::Stretch && !child.HasOwnSize(axis));
        const bool takesRoom = axis == along ? child.Grow(axis) > 0 : stretched;
        const float taken =
            Math::Max(takesRoom ? child.Limited(axis, std::numeric_limits<float>::infinity()) : child.preferred[axis],
                      child.minimum[axis]);
        most = axis == along ? most + taken : Math::Max(most, taken);
    }
    return most + m_padding.Along(axis) + (axis == along ? GapsAlong(box.flow, along, m_gap) : 0);
}

void LineLayout::ArrangeAlong(LayoutBox& box, int along) const
{
    const float room = box.size[along] - m_padding.Along(along) - GapsAlong(box.flow, along, m_gap);
    SizeGrowingChildren(box.flow, along, room - SizeSteadyChildren(box.flow, along, room),
                        m_evenWhenStacked && Stacks(box));

    float spare = room;
    for (const LayoutBox& child : box.flow)
        spare -= child.size[along];
    const size_t takingPart = TakingPart(box.flow, along);
    const bool spreads = m_justify == Justify::Between && takingPart > 1 && spare > 0;
    const float gap = m_gap + (spreads ? spare / static_cast<float>(takingPart - 1) : 0);

    float offset = m_padding.Before(along) + spare * ShareBefore(m_justify);
    bool afterOne = false;
    for (LayoutBox& child : box.flow) {
        const bool takesPart = !child.LeavesOut(along);
        offset += takesPart && afterOne ? gap : 0;
        child.offset[along] = offset;
        offset += child.size[along];
        afterOne = afterOne || takesPart;
    }
}

void LineLayout::ArrangeAcross(LayoutBox& box, int axis) const
{
    const float room = box.size[axis] - m_padding.Along(axis);
    const bool endsWide = m_alignEndFrom > 0 && box.CanvasSize().x >= m_alignEndFrom;
    const float shareBefore = m_align == Align::Start ? 0.0f : m_align == Align::End || endsWide ? 1.0f : 0.5f;
    // What stood side by side gives up its own width when stacked, as a text gives up its line. A column laid beside
    // keeps its children's own heights.
    const bool stacked = Stacks(box) && m_axis == 0;
    for (LayoutBox& child : box.flow) {
        if (stacked)
            child.size[axis] = child.Limited(axis, room);
        else if (child.HasOwnSize(axis))
            // A child that gives way does so across a line too, down to its least size, where it kept its own and
            // ran past its column's sides, as a raid result's steps on a phone narrower than 432 pixels.
            child.size[axis] = Math::Max(Math::Min(child.preferred[axis], room), child.minimum[axis]);
        else
            child.size[axis] =
                child.Limited(axis, m_align == Align::Stretch ? room : Math::Min(child.preferred[axis], room));
        child.offset[axis] = m_padding.Before(axis) + (room - child.size[axis]) * shareBefore;
    }
}

// Grids

REFLECT(GridLayout, Layout)
{
    FIELDS(m_cellSize, m_gap, m_columns, m_rows, m_columnsWhenTall, m_shortTallColumns, m_shortTallBelow,
           m_shortTallCellHeight, m_asShortTallBelow, m_rowsWhenTall, m_leaveWhenTall, m_rowInPages, m_startAxis,
           m_justify, m_widenCells, m_tallestCell, m_tallestCellWhenTall, m_growCellsWhenTall, m_growCellsWhenWide,
           m_leaveWhenWide, m_stackFewWhenTall, m_middleWhenWide, m_centreLastLine, m_roomForCells,
           m_narrowCellsWhenTall);
}

Vector2 GridLayout::cellSize() const
{
    const bool grows = GrowsCells();
    const bool widened = (m_widenCells || grows) && m_usedCellSize.x > 0;
    const bool grown = (m_tallestCell > 0 || m_tallestCellWhenTall > 0 || grows) && m_usedCellSize.y > 0;
    return {m_cellSize.x > 0 && !widened ? m_cellSize.x : m_usedCellSize.x,
            m_cellSize.y > 0 && !grown ? m_cellSize.y : m_usedCellSize.y};
}

void GridLayout::cellSize(Vector2 value)
{
    Change(*this, m_cellSize, value);
}

void GridLayout::gap(Vector2 value)
{
    Change(*this, m_gap, value);
}

void GridLayout::columns(int value)
{
    Change(*this, m_columns, value);
}

void GridLayout::justify(Justify value)
{
    Change(*this, m_justify, value);
}

void GridLayout::widensCells(bool value)
{
    Change(*this, m_widenCells, value);
}

void GridLayout::tallestCell(float value)
{
    Change(*this, m_tallestCell, value);
}

void GridLayout::tallestCellWhenTall(float value)
{
    Change(*this, m_tallestCellWhenTall, value);
}

void GridLayout::growCellsWhenTall(float value)
{
    Change(*this, m_growCellsWhenTall, value);
}

void GridLayout::growCellsWhenWide(float value)
{
    Change(*this, m_growCellsWhenWide, value);
}

void GridLayout::narrowCellsWhenTall(float value)
{
    Change(*this, m_narrowCellsWhenTall, value);
}

void GridLayout::leaveWhenWide(float value)
{
    Change(*this, m_leaveWhenWide, value);
}

void GridLayout::stacksFewWhenTall(bool value)
{
    Change(*this, m_stackFewWhenTall, value);
}

void GridLayout::middleWhenWide(bool value)
{
    Change(*this, m_middleWhenWide, value);
}

void GridLayout::centresLastLine(bool value)
{
    Change(*this, m_centreLastLine, value);
}

void GridLayout::roomForCells(int value)
{
    Change(*this, m_roomForCells, value);
}

int GridLayout::CellCount(const LayoutBox& box) const
{
    return Math::Max(static_cast<int>(box.flow.size()), m_roomForCells);
}

void GridLayout::rows(int value)
{
    Change(*this, m_rows, value);
}

void GridLayout::columnsWhenTall(int value)
{
    Change(*this, m_columnsWhenTall, value);
}

void GridLayout::shortTallColumns(int value)
{
    Change(*this, m_shortTallColumns, value);
}

void GridLayout::shortTallBelow(float value)
{
    Change(*this, m_shortTallBelow, value);
}

void GridLayout::shortTallCellHeight(float value)
{
    Change(*this, m_shortTallCellHeight, value);
}

void GridLayout::asShortTallBelow(float value)
{
    Change(*this, m_asShortTallBelow, value);
}

bool GridLayout::OnShortTallCanvas(const LayoutBox& box) const
{
    return box.IsOnTallCanvas() && box.CanvasSize().y < m_shortTallBelow;
}

bool GridLayout::OnNarrowWideCanvas(const LayoutBox& box) const
{
    const float canvasWidth = box.CanvasSize().x;
    return m_asShortTallBelow > 0 && canvasWidth > 0 && canvasWidth < m_asShortTallBelow && !box.IsOnTallCanvas();
}

bool GridLayout::TakesColumnsWhenTall(const LayoutBox& box) const
{
    return m_columnsWhenTall > 0 && (box.IsOnTallCanvas() || OnNarrowWideCanvas(box));
}

float GridLayout::GivenCellLength(const LayoutBox& box, int axis) const
{
    const bool shortTall = OnShortTallCanvas(box) || OnNarrowWideCanvas(box);
    return axis == 1 && m_shortTallCellHeight > 0 && m_cellSize.y > 0 && shortTall ? m_shortTallCellHeight
                                                                                   : m_cellSize[axis];
}

int GridLayout::Columns(const LayoutBox& box) const
{
    if (m_shortTallColumns > 0 && OnShortTallCanvas(box))
        return m_shortTallColumns;
    if (!TakesColumnsWhenTall(box))
        return m_columns;
    if (!m_stackFewWhenTall)
        return m_columnsWhenTall;
    return Math::Clamp(CellCount(box) / 2, 1, m_columnsWhenTall);
}

void GridLayout::rowsWhenTall(int value)
{
    Change(*this, m_rowsWhenTall, value);
}

void GridLayout::leaveWhenTall(float value)
{
    Change(*this, m_leaveWhenTall, value);
}

void GridLayout::rowInPages(bool value)
{
    Change(*this, m_rowInPages, value);
}

void GridLayout::startAxis(GridAxis value)
{
    Change(*this, m_startAxis, value);
}

float GridLayout::CellLength(const LayoutBox& box, int axis) const
{
    if (m_cellSize[axis] > 0)
        return GivenCellLength(box, axis) * TallGrowth(box) * (axis == 0 ? TallNarrowing(box) : 1);
    float largest = 0;
    for (const LayoutBox& child : box.flow)
        largest = Math::Max(largest, child.preferred[axis]);
    return largest;
}

float GridLayout::TallGrowth(const LayoutBox& box) const
{
    const int cells = CellCount(box);
    const bool tall = box.IsOnTallCanvas();
    const float most = tall ? m_growCellsWhenTall : m_growCellsWhenWide;
    if (most <= 1 || m_cellSize.x <= 0 || m_cellSize.y <= 0 || cells == 0 || m_columns > 0 || m_rows > 0)
        return 1;
    const float width = box.size.x - m_padding.Along(0);
    const float height = box.CanvasSize().y - (tall ? m_leaveWhenTall : m_leaveWhenWide) - m_padding.Along(1);
    const int mostColumns = Math::Min(CellsAcross(width, m_cellSize.x, m_gap.x), cells);
    float best = 1;
    for (int columns = 1; columns <= mostColumns; ++columns) {
        const int rows = (cells + columns - 1) / columns;
        const float across = (width - Gaps(columns, m_gap.x)) / (static_cast<float>(columns) * m_cellSize.x);
        const float down = (height - Gaps(rows, m_gap.y)) / (static_cast<float>(rows) * m_cellSize.y);
        best = Math::Max(best, Math::Min(Math::Min(across, down), most));
    }
    // A cell grows no taller than the view that scrolls the grid, where an ultrawide screen's team list, whose places
    // above take more of the height than the canvas's share leaves them, grew its few heroes' cards below its view. It
    // keeps its own size in a shorter view, whose texts would be drawn too small. A view as long as the grid follows
    // it, and held the cells of a taller canvas to the height of the shorter one's few rows.
    if (const float view = box.ViewSizeBefore().y - m_padding.Along(1); view > 0 && !box.InViewAsLongAsItself())
        best = Math::Min(best, Math::Max(view / m_cellSize.y, 1.0f));
    return best;
}

float GridLayout::TallNarrowing(const LayoutBox& box) const
{
    const int cells = CellCount(box);
    if (m_narrowCellsWhenTall <= 0 || !box.IsOnTallCanvas() || m_cellSize.x <= 0 || m_cellSize.y <= 0 || cells == 0 ||
        m_columns > 0 || m_rows > 0)
        return 1;
    const float width = box.size.x - m_padding.Along(0);
    const float height = box.CanvasSize().y - m_leaveWhenTall - m_padding.Along(1);
    const auto rowsFit = [&](int columns) {
        const int rows = (cells + columns - 1) / columns;
        return static_cast<float>(rows) * m_cellSize.y + Gaps(rows, m_gap.y) <= height;
    };
    const int columnsAtTheirWidth = Math::Min(CellsAcross(width, m_cellSize.x, m_gap.x), cells);
    for (int columns = 1; columns <= columnsAtTheirWidth; ++columns) {
        if (rowsFit(columns))
            return 1;
    }
    for (int columns = columnsAtTheirWidth + 1; columns <= cells; ++columns) {
        const float share = (width - Gaps(columns, m_gap.x)) / (static_cast<float>(columns) * m_cellSize.x);
        if (share < m_narrowCellsWhenTall)
            break;
        if (rowsFit(columns))
            return share;
    }
    return 1;
}

int GridLayout::Rows(const LayoutBox& box) const
{
    if (m_rowsWhenTall <= 0 || !box.IsOnTallCanvas())
        return m_rows;
    const int cells = Math::Max(CellCount(box), 1);
    const Vector2 canvasSize = box.CanvasSize();
    const float room = m_leaveWhenTall > 0 ? Math::Max(canvasSize.y - m_leaveWhenTall - m_padding.Along(1), 0.001f) : 0;
    return TallRows(cells, canvasSize.x - m_padding.Along(0), CellLength(box, 0), m_gap.x, m_rowsWhenTall, room,
                    CellLength(box, 1), m_gap.y);
}

bool GridLayout::SharesWidth(const LayoutBox& box) const
{
    if (TakesColumnsWhenTall(box))
        return true;
    if (m_columns > 0)
        return m_cellSize.x == 0;
    return m_widenCells && Rows(box) == 0;
}

int GridLayout::TallRows(int cells, float width, float cellWidth, float gap, int mostRows, float room, float cellHeight,
                         float gapDown)
{
    const int perRow = CellsAcross(width, cellWidth, gap);
    int most = Math::Max(mostRows, 1);
    if (room > 0 && cellHeight > 0)
        most = Math::Clamp(Math::FloorToInt((room + gapDown) / (cellHeight + gapDown) + 0.001f), 1, most);
    return Math::Clamp((cells + perRow - 1) / perRow, 1, most);
}

int GridLayout::TallColumns(const LayoutBox& box) const
{
    return CellsAcross(box.CanvasSize().x - m_padding.Along(0), CellLength(box, 0), m_gap.x);
}

bool GridLayout::FillsPages(const LayoutBox& box, int rows) const
{
    if (Columns(box) > 0)
        return false;
    return rows == 1 ? m_rowInPages : rows > 1 && m_rowsWhenTall > 0 && box.IsOnTallCanvas();
}

int GridLayout::Pages(const LayoutBox& box) const
{
    const int rows = Rows(box);
    if (!FillsPages(box, rows))
        return 1;
    const int cells = Math::Max(CellCount(box), 1);
    const int perPage = rows * TallColumns(box);
    return (cells + perPage - 1) / perPage;
}

float GridLayout::PageStep(const LayoutBox& box) const
{
    // The sums of Arrange's spare room and spread along the width, with the cell's own width where Arrange shares
    // the room out when the grid SharesWidth: a grid in pages never does, as pages are filled only where there are no
    // columns and there are rows, and a grid shares its width only where it has columns or no rows.
    const int count = CountAlong(box, 0);
    const float cell = CellLength(box, 0);
    const float spare =
        box.CanvasSize().x - m_padding.Along(0) - Gaps(count, m_gap.x) - cell * static_cast<float>(count);
    const float spread = m_justify == Justify::Between && count > 1 ? spare / static_cast<float>(count - 1) : 0;
    return static_cast<float>(count) * (cell + m_gap.x + spread);
}

int GridLayout::CountAlong(const LayoutBox& box, int axis) const
{
    const int cells = Math::Max(CellCount(box), 1);
    const auto linesOf = [cells](int perLine) { return (cells + perLine - 1) / perLine; };
    if (const int columns = Columns(box); columns > 0)
        return axis == 0 ? columns : linesOf(columns);
    if (const int rows = Rows(box); rows > 0) {
        if (axis == 1)
            return rows;
        // A tall screen's rows are filled across its width, the last one short, where sharing the cells out evenly
        // among the rows left an empty column at the right of a wide canvas. Rows that hold fewer than all cells keep
        // to the columns that the width holds, page after page, where a column more ran past the edge and was cut.
        return FillsPages(box, rows) ? Math::Min(TallColumns(box), cells) : linesOf(rows);
    }

    // Before the width is known, all cells ask to stand in one row.
    const float room = box.size.x - m_padding.Along(0) + m_gap.x;
    const int fitting = Math::Max(Math::FloorToInt(room / (CellLength(box, 0) + m_gap.x) + 0.001f), 1);
    const int columns = box.size.x > 0 ? fitting : cells;
    return axis == 0 ? columns : (cells - 1) / columns + 1;
}

void GridLayout::Measure(LayoutBox& box, int axis) const
{
    const bool empty = CellCount(box) == 0;
    const int count = empty ? 0 : CountAlong(box, axis);
    const int pages = empty || axis != 0 ? 1 : Pages(box);
    // The last page, as the others, takes the canvas's width, so that the view comes to rest on it as on them.
    box.preferred[axis] = pages > 1 ? static_cast<float>(pages - 1) * PageStep(box) + box.CanvasSize().x
                                    : m_padding.Along(axis) + static_cast<float>(count) * CellLength(box, axis) +
                                          Gaps(count, m_gap[axis]);
    const bool tallColumns = TakesColumnsWhenTall(box);
    const bool adaptsToWidth = tallColumns || (Rows(box) == 0 && (m_columns == 0 || m_cellSize.x == 0));
    box.minimum[axis] = axis == 0 && adaptsToWidth ? 0 : box.preferred[axis];
}

void GridLayout::Arrange(LayoutBox& box, int axis) const
{
    const int count = CountAlong(box, axis);
    // Each page's cells stand within the canvas's width as a grid's do within its own, and the next page's follow them
    // a step of a cell on, where a page as wide as the canvas left the margins of two between them as a view glided
    // from one to the next.
    const int pages = Pages(box);
    const float pageLength = axis == 0 && pages > 1 ? box.CanvasSize().x : 0;
    const float pageStep = pageLength > 0 ? PageStep(box) : 0;
    const float length = pageLength > 0 ? pageLength : box.size[axis];
    const float room = length - m_padding.Along(axis) - Gaps(count, m_gap[axis]);
    const bool sharesWidth = axis == 0 && SharesWidth(box);
    const float tallest = m_tallestCellWhenTall > 0 && box.IsOnTallCanvas() ? m_tallestCellWhenTall : m_tallestCell;
    const float least = GivenCellLength(box, 1);
    const bool growsDown = axis == 1 && m_cellSize.y > 0 && tallest > least && count > 0;
    const float cell = sharesWidth ? room / static_cast<float>(count)
                       : growsDown ? Math::Clamp(room / static_cast<float>(count), least, tallest)
                                   : CellLength(box, axis);
    // A few rows that stop at their tallest stand in the middle of a tall page, where they stood at its top, and so
    // do those of a grid that asks for it on a wide canvas.
    const bool tallCanvas = box.IsOnTallCanvas();
    const bool middle = growsDown && ((m_stackFewWhenTall && tallCanvas) || (m_middleWhenWide && !tallCanvas));
    const float left = room - cell * static_cast<float>(count);
    const float spare = axis == 0 ? left : middle ? Math::Max(left, 0.0f) : 0;
    const int leadingAxis = ToInt(m_startAxis);
    // Fewer cells than one line holds are centred (or ended) as the cells they are, not as the empty line's columns,
    // which left a short centred grid standing left of its middle.
    const int cells = CellCount(box);
    const int missing = axis == 0 && leadingAxis == 0 && cells < count ? count - cells : 0;
    const float shortfall = static_cast<float>(missing) * (cell + m_gap[axis]);
    const float start = m_padding.Before(axis) + (spare + shortfall) * (axis == 0 ? ShareBefore(m_justify) : 0.5f);
    const float spread =
        axis == 0 && m_justify == Justify::Between && count > 1 ? spare / static_cast<float>(count - 1) : 0;
    m_usedCellSize[axis] = cell;
    m_usedLines[axis] = static_cast<float>(axis == 0 ? count * pages : count);
    m_placed.linesPerPage[axis] = static_cast<float>(count);
    m_placed.pages = pages;
    if (axis == 0) {
        m_placed.pageWidth = pageStep;
        m_placed.pageStart = pageStep > 0 ? start : 0;
    }

    const int perLine = CountAlong(box, leadingAxis);
    const int perPage = pages > 1 ? CountAlong(box, 0) * CountAlong(box, 1) : Math::Max(cells, 1);
    for (int i = 0; LayoutBox & child : box.flow) {
        const int page = i / perPage;
        const int inPage = i % perPage;
        const int place = axis == leadingAxis ? inPage % perLine : inPage / perLine;
        child.size[axis] = child.HasOwnSize(axis) && m_cellSize[axis] == 0 ? child.preferred[axis] : cell;
        child.offset[axis] = static_cast<float>(page) * pageStep + start +
                             static_cast<float>(place) * (cell + m_gap[axis] + spread) + (cell - child.size[axis]) / 2 +
                             LastLineShift(axis, leadingAxis, perLine, Math::Min(perPage, cells - page * perPage),
                                           inPage, cell + m_gap[axis] + spread);
        ++i;
    }
}

float GridLayout::LastLineShift(int axis, int leadingAxis, int perLine, int inThePage, int inPage, float step) const
{
    if (!m_centreLastLine || axis != leadingAxis || perLine <= 0 || inThePage <= perLine)
        return 0;
    const int lines = (inThePage + perLine - 1) / perLine;
    const int inLastLine = inThePage - (lines - 1) * perLine;
    return inPage / perLine == lines - 1 ? static_cast<float>(perLine - inLastLine) * step / 2 : 0;
}

int GridLayout::PageOf(int index) const
{
    const int perPage = static_cast<int>(m_placed.linesPerPage.x * m_placed.linesPerPage.y);
    return m_placed.pages > 1 && perPage > 0 ? index / perPage : 0;
}

Vector2 GridLayout::PlaceOf(int index) const
{
    const int leadingAxis = ToInt(m_startAxis);
    const int page = PageOf(index);
    const int inPage = index - page * static_cast<int>(m_placed.linesPerPage.x * m_placed.linesPerPage.y);
    const int perLine = Math::Max(static_cast<int>(m_placed.linesPerPage[leadingAxis]), 1);
    Vector2 place;
    place[leadingAxis] = static_cast<float>(inPage % perLine);
    place[1 - leadingAxis] = static_cast<float>(inPage / perLine);
    place.x += static_cast<float>(page) * m_placed.linesPerPage.x;
    return place;
}

// What a node asks for

REFLECT(LayoutItem, Component)
{
    FIELDS(m_grow, m_growWhenTall, m_growWhenTallFromHeight, m_heightWhenTall, m_minWidth, m_minHeight, m_maxWidth,
           m_maxHeight, m_maxHeightWhenTall, m_maxWidthWhenTall, m_maxHeightPerWidth, m_ignoreLayout, m_keepWithin,
           m_givesWay, m_keepsToContent, m_tallFromHeight, m_spaces, m_heightOfEveryChild);
}

void LayoutItem::grow(float value)
{
    Change(*this, m_grow, value);
}

void LayoutItem::growWhenTall(float value)
{
    Change(*this, m_growWhenTall, value);
}

void LayoutItem::growWhenTallFromHeight(float value)
{
    Change(*this, m_growWhenTallFromHeight, value);
}

void LayoutItem::tallFromHeight(float value)
{
    Change(*this, m_tallFromHeight, value);
}

void LayoutItem::heightWhenTall(float value)
{
    Change(*this, m_heightWhenTall, value);
}

void LayoutItem::minSize(Vector2 value)
{
    m_minWidth = value.x;
    Change(*this, m_minHeight, value.y);
}

void LayoutItem::maxSize(Vector2 value)
{
    m_maxWidth = value.x;
    Change(*this, m_maxHeight, value.y);
}

void LayoutItem::maxHeightWhenTall(float value)
{
    Change(*this, m_maxHeightWhenTall, value);
}

void LayoutItem::maxWidthWhenTall(float value)
{
    Change(*this, m_maxWidthWhenTall, value);
}

void LayoutItem::maxHeightPerWidth(float value)
{
    Change(*this, m_maxHeightPerWidth, value);
}

void LayoutItem::ignoreLayout(bool value)
{
    Change(*this, m_ignoreLayout, value);
}

void LayoutItem::keepWithin(float value)
{
    Change(*this, m_keepWithin, value);
}

void LayoutItem::givesWay(bool value)
{
    Change(*this, m_givesWay, value);
}

void LayoutItem::keepsToContent(bool value)
{
    Change(*this, m_keepsToContent, value);
}

void LayoutItem::heightOfEveryChild(bool value)
{
    Change(*this, m_heightOfEveryChild, value);
}

void LayoutItem::spaces(Spaces value)
{
    Change(*this, m_spaces, value);
}

REFLECT(SizeFitter, Component)
{
    FIELDS(m_fitWidth, m_fitHeight);
}

void SizeFitter::Fit(bool width, bool height)
{
    m_fitWidth = width;
    Change(*this, m_fitHeight, height);
}

namespace {

List<Handle<LayoutRoot>> s_layoutRoots;

} // namespace

REFLECT(LayoutRoot, Component) {}

void LayoutRoot::OnEnable()
{
    node()->AddRect();
    node()->laysOutAlone(true);
    s_layoutRoots.Add(this);
}

void LayoutRoot::OnDisable()
{
    s_layoutRoots.Remove(this);
    m_laidOutVersion.reset();
    node()->laysOutAlone(false);
    // What changed below it since its last pass is the canvas's to lay out now.
    node()->InvalidateLayout();
}

void LayoutRoot::UpdateOn(const Canvas& canvas, bool laidOutWhole)
{
    for (const auto& root : List<Handle<LayoutRoot>>(s_layoutRoots)) {
        if (!root || Canvas::RootOf(*root->node()) != &canvas)
            continue;
        // Noted first, as the canvas does: what a hook changes during the pass is laid out by the next one.
        const uint32_t version = root->node()->layoutVersion();
        if (std::exchange(root->m_laidOutVersion, version) != version && !laidOutWhole)
            LayoutBox::Run(*root->node());
    }
}

REFLECT(AspectFitter, Component)
{
    FIELDS(m_aspectMode, m_aspect);
}

void AspectFitter::aspect(float value)
{
    Change(*this, m_aspect, value > 0 ? value : 1);
}

} // namespace orvex
