#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/BoundEvent.h"
#include "platform/scene/Component.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerEvent.h"

#include <optional>
#include <utility>
#include <vector>

namespace orvex {

class Scrollbar;
class Toggle;

/// What happens at the content's ends: nothing, it stretches and springs back, or it stops.
ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Moves its content within a viewport, by dragging, the wheel and scrollbars. It runs on unscaled time.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// The way that a turn by a page moves the view.
    enum class Towards { End, Start };

    static void Describe(Type<ScrollView>& type);

    const Handle<Node>& content() const { return m_content; }
    void content(Handle<Node> value) { m_content = value; }
    /// Its own node, unless another was set.
    Handle<Node> viewport() const;
    void viewport(Handle<Node> value) { m_viewport = std::move(value); }
    bool horizontal() const { return m_horizontal; }
    void horizontal(bool value) { m_horizontal = value; }
    bool vertical() const { return m_vertical; }
    void vertical(bool value) { m_vertical = value; }
    ScrollMovement movement() const { return m_movement; }
    void movement(ScrollMovement value) { m_movement = value; }
    bool inertia() const { return m_inertia; }
    void inertia(bool value) { m_inertia = value; }
    /// Whether the view takes its content's size on the axis along which it does not scroll, as a row of buttons
    /// that scrolls sideways takes the height of its lines.
    bool fitsAcross() const { return m_fitAcross; }
    void fitsAcross(bool value);
    /// Whether the content is at least as long as the view on the axis along which it scrolls, so that what grows in
    /// it shares the room that the view leaves, as it would outside a scroll view; it then scrolls only once what it
    /// holds needs more than the view.
    bool fillsView() const { return m_fillView; }
    void fillsView(bool value);
    /// Whether a content that fills the view is longer than the view only as far as what it holds needs at its least,
    /// where what it would like scrolled it: a screen whose parts give way keeps its look wherever they can, and
    /// scrolls only where they can give way no further, as the team's deck in a window too short for it.
    bool fillsToLeast() const { return m_fillToLeast; }
    void fillsToLeast(bool value);
    /// Whether the view asks for its content's length on the axis along which it scrolls, though it can do with none:
    /// where what holds it has the room it is as long as its content, and elsewhere it scrolls, as a short list above
    /// a page that takes the rest does.
    bool fitsAlong() const { return m_fitAlong; }
    void fitsAlong(bool value);
    /// Shown while the content goes on past the view's start (its left, or its top), and past its end.
    const Handle<Node>& startMark() const { return m_startMark; }
    void startMark(Handle<Node> value) { m_startMark = std::move(value); }
    const Handle<Node>& endMark() const { return m_endMark; }
    void endMark(Handle<Node> value) { m_endMark = std::move(value); }
    /// Whether the view keeps the toggle of its content that is on in sight, as a line of tabs does: when another
    /// turns on, by a tap or from code, and when the view or its content changes size, it scrolls no further than it
    /// takes to show it, and, in a line that scrolls sideways, on to where no toggle shows only a piece of its name
    /// beside an edge or its mark.
    bool keepsChosenInSight() const { return m_keepChosenInSight; }
    void keepsChosenInSight(bool value) { m_keepChosenInSight = value; }
    const Handle<Scrollbar>& horizontalScrollbar() const { return m_horizontalScrollbar; }
    const Handle<Scrollbar>& verticalScrollbar() const { return m_verticalScrollbar; }

    /// (0, 1) shows the top left. It leaves 0..1 while the content is pulled past an end. Setting it settles the layout
    /// first, so it may follow a change of the content at once.
    Vector2 normalizedPosition() const;
    void normalizedPosition(Vector2 value);
    float horizontalPosition() const { return normalizedPosition().x; }
    void horizontalPosition(float value) { SetPosition(0, value); }
    float verticalPosition() const { return normalizedPosition().y; }
    void verticalPosition(float value) { SetPosition(1, value); }

    Vector2 velocity() const { return m_velocity; }
    void velocity(Vector2 value) { m_velocity = value; }
    void StopMovement() { m_velocity = {}; }
    bool isDragging() const { return m_dragging; }
    /// Scrolls no further than it takes to show a node of the content, clear of the edges' marks.
    void Reveal(const Node& node);
    /// Turns the view by a page towards its end, or its start, and no further than its ends: content in pages eases
    /// onto the next page, other content moves at once by what shows between the edges' marks. A mark that is a button
    /// does it as it is tapped.
    void TurnPage(Towards towards);

    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnPressWithin(const PointerEvent& event) override;
    void OnReleaseWithin(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool AcceptsWheel(Vector2 notches) const override;
    void OnWheel(Vector2 notches) override;

    /// Raised with the normalised position in each frame in which the content has moved.
    BoundEvent<Vector2> onValueChanged;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Moves the content for the frame and fits the bars and marks to it, once the frame's layout has given the view
    /// and its content their sizes.
    void FollowTheLayout();
    bool Scrolls(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }
    /// Whether it scrolls along the axis and its content goes on past the view there.
    bool Hides(int axis) const;
    Rect RectInViewport(const Node& node) const;
    /// The content in the viewport's space, grown to at least the viewport's size.
    Rect ContentRect() const;
    /// The content's rect within the viewport without its layout's padding: where its entries lie.
    Rect EntriesRect() const;
    /// How far the content must move, after `shift`, to leave no gap in the viewport.
    Vector2 Overshoot(Vector2 shift = {}) const;
    /// How far the view's start stands past the content's start, along the axis of rows.
    float HiddenBefore(int axis) const;
    /// Where the view's start stands, from the content's start, with each row of the content at rest, in order: the
    /// first at 0, the others beside the start's mark.
    std::vector<float> RowStarts(int axis) const;
    /// How far `notches` whole notches carry the view's start from `from`: towards the end when positive.
    float RowTravel(int axis, float from, int notches) const;
    /// The width of the pages, each as wide as the view, that the content's grid stands in side by side; 0 where it
    /// stands in none. Pages come to rest whole.
    float PageLength() const;
    /// The page that the view turns to as a drag of content in pages ends: none to ease back to the nearest.
    std::optional<int> PageAfterDrag(float page) const;
    /// How far the view's start stands past the content's start with the page that holds this rect in view.
    float PageStartOf(const Rect& rect, float page) const;
    void MoveContent(Vector2 shift);
    void SetPosition(int axis, float value);
    void Coast(float seconds);
    /// Moves the content at once to where coasting would bring it to rest after a resize: within its ends, and content
    /// in pages on the page that holds the first entry that it showed before.
    void Settle();
    /// The content's pages as the view was last laid out: their width (0 where it stood in none), the entries that
    /// each holds and how many there are.
    struct PagesLaidOut {
        float width = 0;
        int entries = 0;
        int count = 1;
    };
    PagesLaidOut MeasurePages() const;
    int ShownEntries() const;
    /// The first entry of a grid that scrolls sideways that the view shows: of content in pages, the first of the page
    /// that it rests on or eases to.
    int FirstInView() const;
    /// The first entry that the view showed as the frame before a resize laid it out.
    int FirstInViewBeforeResize() const;
    /// Keeps the pages of the frame's layout and, once the content has moved other than by a resize, the first entry
    /// in view.
    void RecordFirstInView(bool resized);
    void UpdateScrollbars();
    void UpdateMarks();
    /// Shows a mark while the content goes on past its edge (`more`), and for a moment after a tap on it has turned the
    /// content to that end, dimmed, so that the taps that follow in quick succession fall on it rather than on the
    /// entry that it uncovered.
    void ShowMark(const Handle<Node>& mark, bool more);
    /// Where the content is cut while the marks show: at their inner edges, so that an entry that goes on past an edge
    /// is cut where its mark begins, rather than drawn on under it.
    Padding MarkInsets() const;
    void KeepChosenInSight();
    /// Moves a line of toggles that scrolls sideways the least way that leaves `kept` whole in sight and the name of
    /// each toggle that an edge, or the mark there, cuts shown by half at least, or not at all. A line at its start may
    /// end in any part of a toggle, and one at its end begin in any. Where no way does, the way that shows the most of
    /// the name that it cuts.
    void ShowNoSliver(const Node& kept);
    /// A toggle of a sideways line, with what its shown labels cover: its name, or the toggle itself where it has none.
    struct NamedToggle {
        Rect toggle, name;
    };
    /// A sideways line as it stands before a move: its view, its entries, its content, the toggle to keep whole in
    /// sight, and the widths of the edges' marks.
    struct LineInView {
        Rect view, entries, content, kept;
        float startMark, endMark;
    };
    List<NamedToggle> NamedToggles() const;
    LineInView MeasureLine(const Node& kept) const;
    /// Where the line, moved by `shift`, is seen: between the edges' marks that then show.
    static std::pair<float, float> SeenBetween(const LineInView& line, float shift);
    /// What the line, moved by `shift`, fails to show of a name that an edge or its mark cuts, short of the least that
    /// it should; none where the shift leaves the kept toggle cut or an end of the content inside the view.
    std::optional<float> NameShortfall(const LineInView& line, const List<NamedToggle>& toggles, float shift) const;
    /// The ways that bring a toggle or its name, or the least of the name that should show, to an edge or its mark, or
    /// an end of the content to its edge.
    static std::vector<float> ShiftsWorthTrying(const LineInView& line, const List<NamedToggle>& toggles);
    /// The nearest way that cuts no name to a piece, and that begins a toggle at the start's mark where any such way
    /// does, as a turn does; in a view too narrow for any, the one that shows the most of the name that it cuts. None
    /// where every way leaves the kept toggle cut.
    std::optional<float> NearestShiftCuttingLeast(const LineInView& line, const List<NamedToggle>& toggles) const;
    /// Whether the line, moved by `shift`, goes on under the start's mark within a toggle, rather than between two,
    /// away from either of its ends.
    static bool CutsAToggleAtTheStart(const LineInView& line, const List<NamedToggle>& toggles, float shift);
    /// Whether the line, moved by `shift`, shows under the start's mark a piece of a toggle's frame and none of its
    /// name.
    static bool SliverAtTheStart(const LineInView& line, const List<NamedToggle>& toggles, float shift);
    /// The way a sideways line of toggles turns by a page towards its end, or its start,
    /// so that a toggle begins at the start's mark: towards the end the first that the end cuts or hides, towards the
    /// start the earliest from which the last that the start cuts or hides ends in sight. A toggle wider than what
    /// shows between the marks goes on by that much. None for content that is no line of toggles.
    std::optional<float> TurnOfToggles(Towards towards) const;
    /// How far a turn by a page moves the content towards its end, less than nothing towards its start: by what shows
    /// between the edges' marks.
    float PageBetweenMarks(Towards towards) const;

    Handle<Node> m_content;
    Handle<Node> m_viewport;
    bool m_horizontal = false;
    bool m_vertical = true;
    ScrollMovement m_movement = ScrollMovement::Elastic;
    bool m_inertia = true;
    bool m_fitAcross = false;
    bool m_fillView = false;
    bool m_fillToLeast = false;
    bool m_fitAlong = false;
    bool m_keepChosenInSight = false;
    Handle<Node> m_startMark;
    Handle<Node> m_endMark;
    Handle<Scrollbar> m_horizontalScrollbar;
    Handle<Scrollbar> m_verticalScrollbar;

    Vector2 m_velocity;
    bool m_dragging = false;
    /// Fingers pressed on the content that have not let go: the content stays where they hold it.
    int m_fingersResting = 0;
    /// Content in pages: the page that a drag began on, and the page that the view eases to once a slow drag ends.
    int m_pageAtDragStart = 0;
    std::optional<int> m_pageToRestOn;
    Vector2 m_dragStart;
    Vector2 m_contentAtDragStart;
    Vector2 m_lastContentPosition;
    /// The viewport's size as the content was last laid out in it.
    Vector2 m_laidOutView;
    /// Of a grid that scrolls sideways, as the last frame laid it out: its pages, and the first entry in view, which a
    /// resize keeps in view.
    PagesLaidOut m_pagesLaidOut;
    int m_firstInView = 0;
    /// The mark whose tap turned the view last, until that turn has come to rest or a drag, the wheel or code moves
    /// the view; a mark that such a turn has brought to its end, shown until the time given; and the mark whose button
    /// the view has dimmed for that.
    Handle<Node> m_turningMark;
    Handle<Node> m_spentMark;
    float m_spentUntil = 0;
    Handle<Node> m_dimmedMark;
    /// The share of a notch that the wheel has turned and that has not yet moved a row.
    float m_wheelRemainder = 0;
    /// The toggle last brought in sight, with the sizes of the view and the content at that time.
    Handle<Toggle> m_shownChosen;
    Vector2 m_shownChosenView, m_shownChosenContent;
};

} // namespace orvex
