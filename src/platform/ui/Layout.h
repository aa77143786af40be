#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"

#include <optional>

namespace orvex {

class Canvas;
struct LayoutBox;

struct Padding {
    static void Describe(Type<Padding>& type);

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    float Before(int axis) const { return axis == 0 ? left : top; }
};

/// Where children stand across a row or column. Stretch widens those without a size and centres the others.
ENUM(Align, Stretch, Start, Center, End);
/// Where children stand along a row or column when room is left over.
ENUM(Justify, Start, Center, End, Between);
/// The axes along which a node takes part in a row or column. Along an axis that it leaves out, it has no length and
/// no gap beside it, as a spacer that keeps a stacked row's parts apart is nothing while the row stands them side by
/// side.
ENUM(Spaces, Both, Horizontal, Vertical);

/// Places its node's shown children. A child keeps the size it was given; on an axis where that is 0, it takes the
/// size of its content. A child that is anchored anywhere but the centre is left to its anchors.
class Layout : public Component {
public:
    static void Describe(Type<Layout>& type);

    /// Has the canvas around a component laid out again, after a change of what the component asks for.
    static void Invalidate(const Component& component);
    /// The same after a change of what the component's node measures, as a text or a picture, where a box of the tree
    /// may follow it: a text in a box that its anchors or its own size settle lays out nothing.
    static void InvalidateMeasure(const Component& component);
    /// Settles the sizes on and below the node now, rather than at the end of the frame.
    static void Rebuild(Node& node);
    /// Whether the node takes part in the layout of its parent, rather than following its anchors.
    static bool Places(const Node& node);
    /// How many trees have been laid out since the program started.
    static uint64_t passCount();
    /// The least width that the node's layout can give it, with its shown children as they are now: what holds more
    /// than fits runs past its edge.
    static float MinimumWidth(Node& node);
    /// The height that the node asks for at the width that its parent gives it, shown or hidden.
    static float PreferredHeight(Node& node);

    const Padding& padding() const { return m_padding; }
    void padding(Padding value);

    /// Sets the box's minimum and preferred size on an axis from those of its children. Widths are settled before
    /// heights are measured.
    virtual void Measure(LayoutBox& box, int axis) const = 0;
    /// Gives the children their sizes and offsets on an axis.
    virtual void Arrange(LayoutBox& box, int axis) const = 0;
    /// Whether, in this pass, its children may follow one another along the axis; a grid's do along both.
    virtual bool LaysAlong(const LayoutBox&, int) const { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { Invalidate(*this); }
    /// Children that come, go or change places follow each other anew.
    void OnChildrenChanged() override { Invalidate(*this); }

    Padding m_padding;
};

class LineLayout : public Layout {
public:
    static void Describe(Type<LineLayout>& type);

    float gap() const { return m_gap; }
    void gap(float value);
    Align align() const { return m_align; }
    void align(Align value);
    Justify justify() const { return m_justify; }
    void justify(Justify value);

    /// A row that stacks on a canvas taller than wide lays its children from top to bottom there, each across the
    /// whole width.
    bool stacksWhenTall() const { return m_stackWhenTall; }
    void stacksWhenTall(bool value);
    /// A row that stacks when tall does so only on a canvas at least this many units wide, and keeps its children side
    /// by side on a narrower one, as five places that two lines would leave smaller on a narrow phone than one line
    /// does. 0 stacks it on any tall canvas.
    float stackWhenTallFrom() const { return m_stackWhenTallFrom; }
    void stackWhenTallFrom(float value);
    /// A row that shares its height evenly among the children that grow while it stacks, whatever their grows, which
    /// share its width side by side: lines of three places and of two, which a row gives widths by their counts, stand
    /// as tall as each other once stacked.
    bool evenWhenStacked() const { return m_evenWhenStacked; }
    void evenWhenStacked(bool value);
    /// A row that stacks from a canvas height lays its children from top to bottom on a canvas wider than tall but at
    /// least this many units high, as a 4:3 screen's 960, where a 16:9 screen's 720 keep them side by side. 0 never
    /// stacks it so.
    float stackFromHeight() const { return m_stackFromHeight; }
    void stackFromHeight(float value);
    /// A row that stacks below a canvas width lays its children from top to bottom on a canvas narrower than this
    /// many units, as one that stacks when tall does. 0 never stacks it so.
    float stackBelow() const { return m_stackBelow; }
    void stackBelow(float value);
    /// A row that stacks when short lays its children from top to bottom wherever the width that it is given is less
    /// than they need side by side, as on a small window whose readable text leaves the canvas narrower than the
    /// row's panels need and wider than a phone's; it asks for no more width than its widest child needs.
    bool stacksWhenShort() const { return m_stackWhenShort; }
    void stacksWhenShort(bool value);
    /// A row that stacks before wrapping does so too wherever its children's texts would not all stand on one line
    /// side by side, as a row of buttons whose names would otherwise break into two lines that fill them.
    bool stacksBeforeWrapping() const { return m_stackBeforeWrapping; }
    void stacksBeforeWrapping(bool value);
    /// A column that goes beside below a canvas width lays its children from left to right, as a row, on a canvas
    /// narrower than this many units, where a wide screen's narrow column becomes a narrow screen's full-width line.
    /// 0 never lays it so.
    float besideBelow() const { return m_besideBelow; }
    void besideBelow(float value);
    /// A column that goes beside when tall lays its children from left to right, as a row, on a canvas taller than
    /// wide, as a card that stands in a row of cards on a wide screen becomes a band of a tall screen's list.
    bool besideWhenTall() const { return m_besideWhenTall; }
    void besideWhenTall(bool value);
    /// A column that goes beside when tall below a canvas height lays its children from left to right, as a row, on a
    /// canvas taller than wide but lower than this many units, as a short phone's window (432x540 or 432x640), where
    /// one under another they left what follows them below the window's foot. A row so keeps its children side by
    /// side there wherever it would stack them. 0 never lays it so.
    float besideWhenTallBelow() const { return m_besideWhenTallBelow; }
    void besideWhenTallBelow(float value);
    /// A column that goes beside when wide below a canvas width lays its children from left to right, as a row, on a
    /// canvas as wide as tall or wider but narrower than this many units, as a short window's between a phone's width
    /// and the design's (540x540 to 675x540), where one under another they left what follows them below the window's
    /// foot and a tall screen of that width keeps them so. 0 never lays it so.
    float besideWhenWideBelow() const { return m_besideWhenWideBelow; }
    void besideWhenWideBelow(float value);
    /// A column that stands beside lays its children from left to right, as a row, on every canvas, as a card's parts
    /// stand across the line that the card becomes in a list of lines.
    bool standsBeside() const { return m_standBeside; }
    void standsBeside(bool value);
    /// A line that aligns at its end from a canvas width stands its children at its end across it, each as large as
    /// `align` makes it, on a canvas at least this many units wide, as a panel that stands in the middle of a 16:9
    /// screen leaves the room of an ultrawide one to its left. 0 never aligns it so.
    float alignEndFrom() const { return m_alignEndFrom; }
    void alignEndFrom(float value);

    void Measure(LayoutBox& box, int axis) const override;
    void Arrange(LayoutBox& box, int axis) const override;
    bool LaysAlong(const LayoutBox& box, int axis) const override { return Along(box) == axis; }
    /// Whether a row stacks its children where it is short of their widths side by side.
    bool StacksWhenShort() const { return m_stackWhenShort || m_stackBeforeWrapping; }
    /// The most length on the axis that the line's children take in this pass, however much room it is given, with its
    /// padding and gaps; infinity where one of them takes all that it is given.
    float MostTaken(const LayoutBox& box, int axis) const;

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

private:
    /// The axis along which the children follow each other in this pass.
    int Along(const LayoutBox& box) const;
    bool Stacks(const LayoutBox& box) const { return Along(box) != m_axis; }
    /// The least width that keeps the words of its children whole, side by side along x or one under another.
    static float WholeWordsWidth(const LayoutBox& box, int along);
    void ArrangeAlong(LayoutBox& box, int along) const;
    void ArrangeAcross(LayoutBox& box, int axis) const;

    int m_axis;
    bool m_stackWhenTall = false;
    float m_stackWhenTallFrom = 0;
    bool m_evenWhenStacked = false;
    float m_stackFromHeight = 0;
    bool m_stackWhenShort = false;
    bool m_stackBeforeWrapping = false;
    float m_stackBelow = 0;
    float m_besideBelow = 0;
    bool m_besideWhenTall = false;
    float m_besideWhenTallBelow = 0;
    float m_besideWhenWideBelow = 0;
    bool m_standBeside = false;
    float m_alignEndFrom = 0;
    float m_gap = 0;
    Align m_align = Align::Stretch;
    Justify m_justify = Justify::Start;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    static void Describe(Type<RowLayout>& type);
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    static void Describe(Type<ColumnLayout>& type);
    ColumnLayout() : LineLayout(1) {}
};

ENUM(GridAxis, Horizontal, Vertical);

/// Cells of one size, from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(Type<GridLayout>& type);

    /// An axis given as 0 takes the largest child's size; with a number of columns, the width is shared among them.
    /// Reading gives the size in use.
    Vector2 cellSize() const;
    void cellSize(Vector2 value);
    Vector2 gap() const { return m_gap; }
    void gap(Vector2 value);
    /// With neither given, a line holds as many cells as fit.
    int columns() const { return m_columns; }
    void columns(int value);
    int rows() const { return m_rows; }
    void rows(int value);
    /// On a canvas taller than wide, this many columns in place of `columns` (and of `rows`), which share the width as
    /// given columns do: a grid of a few wide cards becomes a list of them across a tall screen. 0 keeps the others.
    int columnsWhenTall() const { return m_columnsWhenTall; }
    void columnsWhenTall(int value);
    /// On a canvas taller than wide but lower than `shortTallBelow` units, this many columns in place of `columns`, at
    /// the cells' own width: the hub's offers stand three abreast on a short phone's window, as 432x640, in fewer rows
    /// that leave the middle below them its room. 0 keeps `columns`.
    int shortTallColumns() const { return m_shortTallColumns; }
    void shortTallColumns(int value);
    float shortTallBelow() const { return m_shortTallBelow; }
    void shortTallBelow(float value);
    /// On a canvas taller than wide but lower than `shortTallBelow` units, the cells' least height in place of
    /// `cellSize`'s, as a league opponent's card that stands its team beside its button on a short phone's window,
    /// whose view held no whole card of a wide screen's least height. 0 keeps `cellSize`'s.
    float shortTallCellHeight() const { return m_shortTallCellHeight; }
    void shortTallCellHeight(float value);
    /// On a canvas as wide as tall or wider and narrower than this many units, the grid stands as on a short tall
    /// canvas: `columnsWhenTall` in place of `columns`, which share the width, and `shortTallCellHeight` as the cells'
    /// least height, as the league's opponents stand one under another on a short window between a phone's width and
    /// the design's, as 540x540's to 675x540's, where three abreast narrowed their teams' cards past reading. 0 sets
    /// none.
    float asShortTallBelow() const { return m_asShortTallBelow; }
    void asShortTallBelow(float value);
    /// On a canvas taller than wide, the most rows in place of `rows`: a grid that runs across the screen then takes
    /// as few rows as hold all its cells within the canvas's width, and no more than these. 0 keeps `rows` there too.
    /// Where two or more such rows hold fewer than all its cells, they stand in pages side by side, each as wide as
    /// the canvas with its columns within it, filled in turn; a single row goes on past the canvas's edge, unless it
    /// stands in pages too (`rowInPages`).
    int rowsWhenTall() const { return m_rowsWhenTall; }
    void rowsWhenTall(int value);
    /// Whether a single row that holds fewer than all its cells across the canvas's width stands them in pages as the
    /// rows of a tall screen do, in any shape: a view that scrolls along it then comes to rest on whole cells, where
    /// the edge of the view cut the last cell in sight.
    bool rowInPages() const { return m_rowInPages; }
    void rowInPages(bool value);
    /// On a canvas taller than wide, the height of the canvas that the grid leaves to what stands above it: it takes
    /// no more rows than the rest holds, though always one, and cells that do not fit lie past its edge. 0 leaves none.
    float leaveWhenTall() const { return m_leaveWhenTall; }
    void leaveWhenTall(float value);
    /// The rows of a tall screen for `cells` cells in `width` (the padding taken off), of which `room` (the padding
    /// taken off too; 0 for no limit) holds no more than fit in it.
    static int TallRows(int cells, float width, float cellWidth, float gap, int mostRows, float room = 0,
                        float cellHeight = 0, float gapDown = 0);
    /// The direction in which cells follow each other.
    GridAxis startAxis() const { return m_startAxis; }
    void startAxis(GridAxis value);
    /// Where the columns stand across the width that they leave; fewer cells than one line holds stand as themselves.
    Justify justify() const { return m_justify; }
    void justify(Justify value);
    /// A grid that holds as many columns as fit and widens its cells: the columns that fit at the cell's width share
    /// the width of the line between them, so that no empty band is left at its end. The cell's width is then the
    /// least that a cell takes.
    bool widensCells() const { return m_widenCells; }
    void widensCells(bool value);
    /// With a cell height given, the height to which the cells grow while the grid is taller than its rows need, as
    /// the content of a view that fills it is: a few rows share the height of their view, where they stood at its top
    /// with the rest empty. 0 keeps the given height.
    float tallestCell() const { return m_tallestCell; }
    void tallestCell(float value);
    /// On a canvas taller than wide, the height in place of `tallestCell`'s, as a few rows of goods share the height of
    /// a tall page, where they stood at its top with the rest empty, and keep their own on a wide one. 0 keeps
    /// `tallestCell`'s there too.
    float tallestCellWhenTall() const { return m_tallestCellWhenTall; }
    void tallestCellWhenTall(float value);
    /// On a canvas taller than wide, the most that cells of a given size grow, alike across and down: the grid takes
    /// the columns whose cells, grown so, fill the most of the width and of the canvas's height less `leaveWhenTall`,
    /// as a tall phone's inventory takes fewer and larger cards that share its height. Where its cells need more than
    /// that height at their own size they keep it, as many a line as fit. 0 keeps their size.
    float growCellsWhenTall() const { return m_growCellsWhenTall; }
    void growCellsWhenTall(float value);
    /// The same on a canvas wider than tall, in the canvas's height less `leaveWhenWide`: a 4:3 screen's few heroes
    /// take larger cards in the height that it has over a 16:9 one, where two lines of small cards left half of the
    /// list empty below them. 0 keeps their size.
    float growCellsWhenWide() const { return m_growCellsWhenWide; }
    /// On a canvas taller than wide, the least share of their width that cells of a given size narrow to where none of
    /// its columns holds them at their size within its width and the canvas's height less `leaveWhenTall`: they take
    /// the fewest columns whose rows that height holds, as the power pass's three goods stand two a line on a phone
    /// narrower than 432 pixels, where one column of them ran past the page's foot. Where that would take them below
    /// this share they keep their width. 0 keeps it.
    float narrowCellsWhenTall() const { return m_narrowCellsWhenTall; }
    void narrowCellsWhenTall(float value);
    /// Whether its cells grow or narrow with the canvas on either shape.
    bool GrowsCells() const { return m_growCellsWhenTall > 0 || m_growCellsWhenWide > 0 || m_narrowCellsWhenTall > 0; }
    void growCellsWhenWide(float value);
    /// On a canvas wider than tall, the height of the canvas that the grid leaves to what stands above and below it,
    /// for `growCellsWhenWide`.
    float leaveWhenWide() const { return m_leaveWhenWide; }
    void leaveWhenWide(float value);
    /// With `columnsWhenTall`, whether a few cells stand in fewer columns there, as many as give them two rows or more
    /// (one for up to three cells), and rows that stop at `tallestCellWhenTall` stand in the middle of the height:
    /// two goods of a tall page stand one under another and share its height, where side by side they took one row of
    /// it, and a lone good stands in its middle.
    bool stacksFewWhenTall() const { return m_stackFewWhenTall; }
    void stacksFewWhenTall(bool value);
    /// On a canvas wider than tall, whether rows that stop at `tallestCell` stand in the middle of the height, as the
    /// mission map's two rows of tiles in a small 4:3 window, where they stood at its top over a band of a seventh of
    /// it empty.
    bool middleWhenWide() const { return m_middleWhenWide; }
    void middleWhenWide(bool value);
    /// Whether the cells of a last line that holds fewer than its columns stand in the middle of it, as the fifth good
    /// of a page of two columns, where it stood under the first at the line's start.
    bool centresLastLine() const { return m_centreLastLine; }
    void centresLastLine(bool value);
    /// The cells that the grid lays out room for where it holds fewer shown children, set from code: a list that makes
    /// its cards as they come into sight measures the room that all of them take. 0 counts the shown children alone.
    int roomForCells() const { return m_roomForCells; }
    void roomForCells(int value);

    void Measure(LayoutBox& box, int axis) const override;
    void Arrange(LayoutBox& box, int axis) const override;

    /// How many columns (x) and rows (y) the last layout made; 0 before the first.
    Vector2 linesInUse() const { return m_usedLines; }
    /// The column (x) and row (y) of the shown cell with this index, as the last layout placed it; the columns of the
    /// pages before its own count.
    Vector2 PlaceOf(int index) const;
    /// How many pages the last layout made (1 where it made none), how far each stands past the one before it, where
    /// its first column stands within it, and which holds the shown cell with this index. A page's columns stand within
    /// the canvas's width, and the next page's first column a step of a cell after its last one, so that pages follow
    /// one another as the cells within a page do.
    int pagesInUse() const { return m_placed.pages; }
    float pageWidth() const { return m_placed.pageWidth; }
    float pageStart() const { return m_placed.pageStart; }
    int PageOf(int index) const;

private:
    float CellLength(const LayoutBox& box, int axis) const;
    /// Whether the canvas is taller than wide and lower than `shortTallBelow` units.
    bool OnShortTallCanvas(const LayoutBox& box) const;
    /// Whether the canvas is as wide as tall or wider and narrower than `asShortTallBelow` units.
    bool OnNarrowWideCanvas(const LayoutBox& box) const;
    /// Whether the grid takes `columnsWhenTall` on this canvas.
    bool TakesColumnsWhenTall(const LayoutBox& box) const;
    /// The cells' given size along the axis on this canvas: `cellSize`'s, or the short tall canvas's height.
    float GivenCellLength(const LayoutBox& box, int axis) const;
    /// How far a cell of the last line of its page moves along it to stand in the line's middle with the others there,
    /// where `centresLastLine` asks for it: `inThePage` cells stand in the page, this one at `inPage`, a `step` apart.
    float LastLineShift(int axis, int leadingAxis, int perLine, int inThePage, int inPage, float step) const;
    /// The cells that it lays out: its shown children, or the room it holds for more.
    int CellCount(const LayoutBox& box) const;
    /// How much its cells grow on a tall canvas, or a wide one, at the width that it is given: 1 where they keep their
    /// size.
    float TallGrowth(const LayoutBox& box) const;
    /// The share of their width that its cells narrow to on a tall canvas where no columns hold them at their size: 1
    /// where they keep it.
    float TallNarrowing(const LayoutBox& box) const;
    /// The lines along the axis, of one page where the cells stand in pages.
    int CountAlong(const LayoutBox& box, int axis) const;
    int Rows(const LayoutBox& box) const;
    /// How many cells a row of a page holds across the canvas's width.
    int TallColumns(const LayoutBox& box) const;
    /// Whether these rows stand in pages, as wide as the canvas, where they hold fewer than all cells.
    bool FillsPages(const LayoutBox& box, int rows) const;
    int Pages(const LayoutBox& box) const;
    /// How far a page's columns and the gaps after them reach: where the next page's first column stands past its own.
    float PageStep(const LayoutBox& box) const;
    bool SharesWidth(const LayoutBox& box) const;
    int Columns(const LayoutBox& box) const;

    Vector2 m_cellSize;
    Vector2 m_gap;
    int m_columns = 0;
    int m_rows = 0;
    int m_columnsWhenTall = 0;
    int m_shortTallColumns = 0;
    float m_shortTallBelow = 0;
    float m_shortTallCellHeight = 0;
    float m_asShortTallBelow = 0;
    int m_rowsWhenTall = 0;
    float m_leaveWhenTall = 0;
    bool m_rowInPages = false;
    GridAxis m_startAxis = GridAxis::Horizontal;
    Justify m_justify = Justify::Start;
    bool m_widenCells = false;
    float m_tallestCell = 0;
    float m_tallestCellWhenTall = 0;
    float m_growCellsWhenTall = 0;
    float m_growCellsWhenWide = 0;
    float m_narrowCellsWhenTall = 0;
    float m_leaveWhenWide = 0;
    bool m_stackFewWhenTall = false;
    bool m_middleWhenWide = false;
    bool m_centreLastLine = false;
    int m_roomForCells = 0;

    /// The pages that the last layout made: the lines of one, how many there are, how far apart they stand and where
    /// the first column stands in each.
    struct Placement {
        Vector2 linesPerPage;
        int pages = 1;
        float pageWidth = 0;
        float pageStart = 0;
    };

    mutable Vector2 m_usedCellSize;
    mutable Vector2 m_usedLines;
    mutable Placement m_placed;
};

/// What a node asks of the layout around it.
class LayoutItem final : public Component {
public:
    static void Describe(Type<LayoutItem>& type);

    /// Children that grow share the room that the others leave in a row or column, in the ratio of these numbers.
    float grow() const { return m_grow; }
    void grow(float value);
    /// On a canvas taller than wide, the grow in place of `grow`, as a panel that fills a wide screen's height takes
    /// only what it holds on a tall one. Below 0 keeps `grow` there too.
    float growWhenTall() const { return m_growWhenTall; }
    void growWhenTall(float value);
    /// The least height, in units, of a tall canvas on which `growWhenTall` holds, as a robot's stage details take a
    /// larger share only where the screen has the height to spare; 0 holds on every tall canvas.
    float growWhenTallFromHeight() const { return m_growWhenTallFromHeight; }
    void growWhenTallFromHeight(float value);
    /// On a canvas taller than wide, the height in place of the one the node was given, as a list of a wide screen's
    /// height stands as long as what it holds on a tall one: 0 gives it none, so that it takes its content's. Below 0
    /// keeps the given height there too.
    float heightWhenTall() const { return m_heightWhenTall; }
    void heightWhenTall(float value);
    Vector2 minSize() const { return {m_minWidth, m_minHeight}; }
    void minSize(Vector2 value);
    /// 0 sets no limit.
    Vector2 maxSize() const { return {m_maxWidth, m_maxHeight}; }
    void maxSize(Vector2 value);
    /// On a canvas taller than wide, the most height in place of `maxSize`'s, as the hero page's figure keeps to its
    /// design's height on a wide screen and grows with a tall one's: 0 sets no limit there. Below 0 keeps `maxSize`'s
    /// there too.
    float maxHeightWhenTall() const { return m_maxHeightWhenTall; }
    void maxHeightWhenTall(float value);
    /// On a canvas taller than wide, the most width in place of `maxSize`'s, as a block of a wide screen's width spans
    /// a tall one's panel: 0 sets no limit there. Below 0 keeps `maxSize`'s there too.
    float maxWidthWhenTall() const { return m_maxWidthWhenTall; }
    void maxWidthWhenTall(float value);
    /// The most length along the axis on a canvas of that shape; 0 sets no limit.
    float MaxLengthOn(int axis, bool tallCanvas) const
    {
        const float whenTall = axis == 1 ? m_maxHeightWhenTall : m_maxWidthWhenTall;
        return tallCanvas && whenTall >= 0 ? whenTall : maxSize()[axis];
    }
    /// The most height that a unit of the width that the node is given lets it take, below its `maxSize`: a place whose
    /// figure keeps its whole width within it stands no taller than such a figure fills, however tall the room. 0 sets
    /// no limit.
    float maxHeightPerWidth() const { return m_maxHeightPerWidth; }
    void maxHeightPerWidth(float value);
    bool ignoreLayout() const { return m_ignoreLayout; }
    void ignoreLayout(bool value);
    /// A node that follows its anchors, unstretched, is never wider than its parent less this margin on each side, nor
    /// taller than its parent, whatever size it was given: what it holds wraps, shrinks or scrolls. Below 0 sets no
    /// limit.
    float keepWithin() const { return m_keepWithin; }
    void keepWithin(float value);
    /// A node given its size keeps it where a row or column has the room, and gives way down to its minimum size
    /// where it has not, as a model's stage does on a narrow phone. Else a given size is kept whatever the room.
    bool givesWay() const { return m_givesWay; }
    void givesWay(bool value);
    /// A row or column that grows, or is stretched, takes no more than its children take at their most, so that a
    /// well stands no taller than the stage that it frames and leaves the rest of the room to its neighbours, where its
    /// frame stood empty around a stage that keeps to its shape. Else it takes all that it is given.
    bool keepsToContent() const { return m_keepsToContent; }
    void keepsToContent(bool value);
    /// The axes along which it takes part in its row or column, as a spacer whose room counts only while its row
    /// stacks: along the other it has no length, nor a gap beside it.
    Spaces spaces() const { return m_spaces; }
    void spaces(Spaces value);
    /// Whether it leaves the axis out.
    bool LeavesOut(int axis) const { return m_spaces != Spaces::Both && (m_spaces == Spaces::Vertical) != (axis == 1); }
    /// A node that takes a canvas wider than tall but at least this many units high for a tall one: its settings for a
    /// tall canvas, and its own row's stacking when tall, hold there too, as a 4:3 screen's 960 units give the first
    /// series' crew two lines beside a larger robot, where a 16:9 screen's 720 keep them in one. 0 takes only a canvas
    /// taller than wide for a tall one.
    float tallFromHeight() const { return m_tallFromHeight; }
    void tallFromHeight(float value);
    /// A plain node whose children are pages shown one at a time asks for the height of the tallest of them, hidden
    /// ones too, so that it keeps one height as they are turned: a window that follows its page's height moved its
    /// tabs with each page. Only the children that follow their anchors count.
    bool heightOfEveryChild() const { return m_heightOfEveryChild; }
    void heightOfEveryChild(bool value);

private:
    void OnFieldsChanged() override { Layout::Invalidate(*this); }
    // Turned on, off or removed, it changes what its node asks for, as a layout does.
    void OnEnable() override { Layout::Invalidate(*this); }
    void OnDisable() override { Layout::Invalidate(*this); }

    float m_grow = 0;
    float m_growWhenTall = -1;
    float m_growWhenTallFromHeight = 0;
    float m_heightWhenTall = -1;
    float m_minWidth = 0;
    float m_minHeight = 0;
    float m_maxWidth = 0;
    float m_maxHeight = 0;
    float m_maxHeightWhenTall = -1;
    float m_maxWidthWhenTall = -1;
    float m_maxHeightPerWidth = 0;
    bool m_ignoreLayout = false;
    float m_keepWithin = -1;
    bool m_givesWay = false;
    bool m_keepsToContent = false;
    bool m_heightOfEveryChild = false;
    float m_tallFromHeight = 0;
    Spaces m_spaces = Spaces::Both;
};

/// Gives its node the size of its content, whatever size it was given. Labels and layouts without a size need none.
class SizeFitter final : public Component {
public:
    static void Describe(Type<SizeFitter>& type);

    bool Fits(int axis) const { return axis == 0 ? m_fitWidth : m_fitHeight; }
    void Fit(bool width, bool height);

private:
    // Turned on, off or removed, it changes its node's size, as a layout does.
    void OnEnable() override { Layout::Invalidate(*this); }
    void OnDisable() override { Layout::Invalidate(*this); }

    bool m_fitWidth = true;
    bool m_fitHeight = true;
};

/// Lays out its node's tree by itself: a change below it, as a text that appears or a bar that fills, lays out this
/// tree alone rather than the whole canvas around it. Its node follows its anchors, and what it holds gives it
/// no size; a change to the node itself still lays out the canvas.
class LayoutRoot final : public Component {
public:
    static void Describe(Type<LayoutRoot>& type);

    /// Lays out the trees of the roots on `canvas` that have changed since they were last laid out. `laidOutWhole`
    /// says that the canvas has just been laid out with everything on it, these trees too.
    static void UpdateOn(const Canvas& canvas, bool laidOutWhole);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<uint32_t> m_laidOutVersion;
};

ENUM(AspectMode, HeightFromWidth, WidthFromHeight, FitInParent, CoverParent);

/// Keeps its node's width at `aspect` times its height.
class AspectFitter final : public Component {
public:
    static void Describe(Type<AspectFitter>& type);

    AspectMode aspectMode() const { return m_aspectMode; }
    float aspect() const { return m_aspect; }
    void aspect(float value);

private:
    // Turned on, off or removed, it changes its node's size, as a layout does.
    void OnEnable() override { Layout::Invalidate(*this); }
    void OnDisable() override { Layout::Invalidate(*this); }

    AspectMode m_aspectMode = AspectMode::HeightFromWidth;
    float m_aspect = 1;
};

} // namespace orvex
