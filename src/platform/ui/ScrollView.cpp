#include "platform/ui/ScrollView.h"

#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <tuple>

namespace orvex {
namespace {

constexpr float SpringSeconds = 0.1f;
/// The share of its speed that coasting content keeps after a second.
constexpr float SpeedKeptPerSecond = 0.135f;
constexpr float RestingSpeed = 4;
/// The speed, in units a second, below which a throw of content in pages settles on a page.
constexpr float PageSpeed = 600;
/// The share of a page that a slow drag moves content in pages for the view to turn to the next page in its direction.
constexpr float PageTurnShare = 0.2f;
/// How far a notch of the wheel moves content that has no further row to go to.
constexpr float UnitsPerNotch = 64;
/// What a row may lie off a position and still stand at it, and overlap the row before and still share its line.
constexpr float RowSlack = 0.5f;
constexpr float SmallestHandle = 0.08f;
/// Content that is longer than its viewport by less than this does not scroll.
constexpr float Slack = 0.01f;
/// What the content must hide past an edge before the edge's mark shows, so that rounding shows none.
constexpr float MarkSlack = 1;
/// What a line of toggles at rest shows at least of the name of a toggle that an edge or its mark cuts, if any of it: a
/// half. Less, as "nd" of a tab's name beside the start's mark, reads as a piece of something broken rather than as a
/// tab that goes on.
constexpr float LeastShareOfANameCut = 0.5f;
/// How long a mark that a tap has brought to the end of what it turns stays, dimmed, taking the taps that follow it in
/// quick succession to no effect: about the time between the two taps of a double tap.
constexpr float SpentMarkSeconds = 0.5f;

/// Whether a place along a line stands at an edge of the view, within what rounding leaves.
// The exact `==` before it read the same, as `SeenBetween` gives the edge itself or a whole mark inside it.
bool AtEdge(float place, float edge)
{
    return Math::Abs(place - edge) <= RowSlack;
}

/// How far content follows a pull past its end: ever less, and never by a whole viewport.
float Stretched(float pull, float viewLength)
{
    constexpr float Softness = 0.55f;
    return viewLength > 0 ? Math::Sign(pull) * viewLength * (1 - 1 / (Math::Abs(pull) * Softness / viewLength + 1)) : 0;
}

/// The page of content in pages nearest to where it hides `hidden` before its start.
int NearestPage(const Node& content, float hidden, float page)
{
    // Mended: pages step less than the canvas's width while the last one takes all of it, so in a view narrower than
    // the canvas the end rounded to a page past the last, towards which the content eased while its end pulled it
    // back.
    const int last = content.GetComponent<GridLayout>()->pagesInUse() - 1;
    return Math::Clamp(Math::RoundToInt(hidden / page), 0, last);
}

} // namespace

REFLECT(ScrollView, Component)
{
    FIELDS(m_content, m_viewport, m_horizontal, m_vertical, m_movement, m_inertia);
    FIELDS(m_horizontalScrollbar, m_verticalScrollbar, onValueChanged);
    FIELDS(m_fitAcross, m_fillView, m_fillToLeast, m_fitAlong, m_keepChosenInSight, m_startMark, m_endMark);
}

void ScrollView::fitsAcross(bool value)
{
    m_fitAcross = value;
    Layout::Invalidate(*this);
}

void ScrollView::fillsView(bool value)
{
    m_fillView = value;
    Layout::Invalidate(*this);
}

void ScrollView::fillsToLeast(bool value)
{
    m_fillToLeast = value;
    Layout::Invalidate(*this);
}

void ScrollView::fitsAlong(bool value)
{
    m_fitAlong = value;
    Layout::Invalidate(*this);
}

void ScrollView::OnCreate()
{
    // The hub's row and a line of tabs drew their marks as chevrons, which a player with a mouse took for buttons and
    // tapped to no effect.
    for (const auto& [mark, towards] : {std::pair{m_startMark, Towards::Start}, std::pair{m_endMark, Towards::End}}) {
        if (const auto button = mark ? mark->GetComponent<Button>() : nullptr)
            button->onClick.Add(this, [this, mark, towards] {
                m_turningMark = mark;
                TurnPage(towards);
            });
    }
    if (m_horizontalScrollbar)
        m_horizontalScrollbar->onValueChanged.Add(this, [this](float value) { SetPosition(0, value); });
    if (m_verticalScrollbar)
        m_verticalScrollbar->onValueChanged.Add(this, [this](float value) { SetPosition(1, value); });
}

void ScrollView::OnEnable()
{
    // Inventory at 432x768 after a live resize: the bar's handle, the settling and the edges' marks follow the view's
    // new size in the frame of the resize, where for a frame they read the size that the former shape had given it.
    AfterLayout::onLaidOut.Add(this, &ScrollView::FollowTheLayout);
}

void ScrollView::OnDisable()
{
    AfterLayout::onLaidOut.Remove(this, &ScrollView::FollowTheLayout);
    m_dragging = false;
    m_fingersResting = 0;
    StopMovement();
}

Handle<Node> ScrollView::viewport() const
{
    return m_viewport ? m_viewport : node();
}

namespace {

/// The node's rect in the space of a node above it, by local poses, which stay exact while a window is scaled up from
/// nothing.
Rect RectAbove(const Node& inner, const Node* above)
{
    Rect rect = inner.rect();
    for (const Node* at = &inner; at && at != above; at = at->parent().get()) {
        const Vector2 scale = at->localScale().xy();
        rect = {Vector2::Scale(rect.min(), scale) + at->localPosition().xy(), Vector2::Scale(rect.size(), scale)};
    }
    return rect;
}

/// The lowest node that holds both.
const Node* CommonAncestor(const Node& one, const Node& other)
{
    for (const Node* at = &one; at; at = at->parent().get()) {
        for (const Node* above = &other; above; above = above->parent().get()) {
            if (above == at)
                return at;
        }
    }
    return nullptr;
}

} // namespace

Rect ScrollView::RectInViewport(const Node& inner) const
{
    return RectAbove(inner, viewport().get());
}

Rect ScrollView::ContentRect() const
{
    if (!m_content)
        return viewport()->rect();
    const Rect content = RectInViewport(*m_content);
    const Vector2 missing = Vector2::Max(viewport()->size() - content.size(), Vector2::zero);
    return {content.min() - Vector2::Scale(missing, m_content->pivot()), content.size() + missing};
}

Rect ScrollView::EntriesRect() const
{
    const Rect content = ContentRect();
    const auto layout = m_content ? m_content->GetComponent<Layout>() : nullptr;
    if (!layout || !layout->enabled())
        return content;
    Vector2 scale = Vector2::one;
    for (const Node* at = m_content.get(); at && at != viewport(); at = at->parent().get())
        scale = Vector2::Scale(scale, at->localScale().xy());
    // Rects run y up, so the top's padding lies at the maximum.
    const Padding& padding = layout->padding();
    const Vector2 low = Vector2::Scale({padding.left, padding.bottom}, scale);
    const Vector2 high = Vector2::Scale({padding.right, padding.top}, scale);
    return Rect::MinMax(content.min() + low, Vector2::Max(content.max() - high, content.min() + low));
}

Vector2 ScrollView::Overshoot(Vector2 shift) const
{
    const Rect view = viewport()->rect();
    const Rect content = ContentRect();
    Vector2 overshoot;
    for (const int axis : {0, 1}) {
        const float gapBefore = content.min()[axis] + shift[axis] - view.min()[axis];
        const float gapAfter = view.max()[axis] - content.max()[axis] - shift[axis];
        if (Scrolls(axis) && m_movement != ScrollMovement::Unrestricted)
            overshoot[axis] = gapBefore > Slack ? -gapBefore : gapAfter > Slack ? gapAfter : 0;
    }
    return overshoot;
}

void ScrollView::MoveContent(Vector2 shift)
{
    if (m_content)
        m_content->anchoredPosition(m_content->anchoredPosition() +
                                    Vector2(m_horizontal ? shift.x : 0, m_vertical ? shift.y : 0));
}

Vector2 ScrollView::normalizedPosition() const
{
    const Rect view = viewport()->rect();
    const Rect content = ContentRect();
    Vector2 position{0, 1};
    for (const int axis : {0, 1}) {
        if (const float hidden = content.size()[axis] - view.size()[axis]; hidden > Slack)
            position[axis] = (view.min()[axis] - content.min()[axis]) / hidden;
    }
    return position;
}

void ScrollView::normalizedPosition(Vector2 value)
{
    SetPosition(0, value.x);
    SetPosition(1, value.y);
}

void ScrollView::SetPosition(int axis, float value)
{
    if (!std::isfinite(value))
        return;
    Layout::Rebuild(*node());
    const Rect view = viewport()->rect();
    const Rect content = ContentRect();
    Vector2 shift;
    shift[axis] = view.min()[axis] - value * (content.size()[axis] - view.size()[axis]) - content.min()[axis];
    MoveContent(shift);
    m_velocity[axis] = 0;
    m_pageToRestOn.reset();
    m_turningMark = {};
}

void ScrollView::Reveal(const Node& shown)
{
    Layout::Rebuild(*node());
    // Clear of the edges' marks too, which stand over the view where the content goes on; at an end of the content
    // the spring back leaves it at that end, where its mark hides.
    const int axis = m_horizontal ? 0 : 1;
    const float startMark = m_startMark ? m_startMark->size()[axis] : 0;
    const float endMark = m_endMark ? m_endMark->size()[axis] : 0;
    // Rects run y up, so the start of a view that scrolls up and down is its top.
    Vector2 low, high;
    low[axis] = axis == 0 ? startMark : endMark;
    high[axis] = axis == 0 ? endMark : startMark;
    const Rect outer = viewport()->rect();
    const Rect view{outer.min() + low, Vector2::Max(outer.size() - low - high, Vector2::zero)};
    const Rect rect = RectInViewport(shown);
    Vector2 shift =
        Vector2::Max(view.min() - rect.min(), Vector2::zero) + Vector2::Min(view.max() - rect.max(), Vector2::zero);
    // Content in pages shows the node's page whole, where showing just the node left the view across two pages.
    if (const float page = PageLength(); axis == 0 && page > 0)
        shift.x = HiddenBefore(0) - PageStartOf(rect, page);
    MoveContent(shift + Overshoot(shift));
    StopMovement();
    m_pageToRestOn.reset();
}

void ScrollView::TurnPage(Towards towards)
{
    if (!m_content)
        return;
    Layout::Rebuild(*node());
    if (const float page = PageLength(); page > 0) {
        const int last = m_content->GetComponent<GridLayout>()->pagesInUse() - 1;
        // From the page that it eases to, so that taps in quick succession turn a page each.
        const int from = m_pageToRestOn.value_or(NearestPage(*m_content, HiddenBefore(0), page));
        m_pageToRestOn = Math::Clamp(from + (towards == Towards::End ? 1 : -1), 0, last);
        m_velocity = Vector2::zero;
        return;
    }
    const int axis = m_horizontal ? 0 : 1;
    if (!Hides(axis))
        return;
    // Mended: a line of tabs moved by what showed between its marks and came to rest with a tab cut under the start's
    // mark, "rystals" of "Crystals", where a chosen tab rests whole; it brings the tab that an edge cuts whole to the
    // other edge.
    Vector2 shift;
    if (const std::optional<float> toToggle = TurnOfToggles(towards))
        shift.x = *toToggle;
    else // Towards the end: along a row the content moves left, down a column up, as rects run y up.
        shift[axis] = axis == 1 ? PageBetweenMarks(towards) : -PageBetweenMarks(towards);
    MoveContent(shift + Overshoot(shift));
    StopMovement();
    m_pageToRestOn.reset();
}

float ScrollView::PageBetweenMarks(Towards towards) const
{
    const int axis = m_horizontal ? 0 : 1;
    // Both marks count, shown or not: the one ahead shows, as the content goes on past that edge, and the one behind
    // shows once the turn has moved the content past its edge, so that what the mark ahead cut begins at the inner edge
    // of the mark behind. Leaving out the start's mark, hidden before the first turn, would pass over what lay under
    // the end's mark, never shown.
    const float marks = (m_startMark ? m_startMark->size()[axis] : 0) + (m_endMark ? m_endMark->size()[axis] : 0);
    return Math::Max(viewport()->size()[axis] - marks, UnitsPerNotch) * (towards == Towards::End ? 1.0f : -1.0f);
}

std::optional<float> ScrollView::TurnOfToggles(Towards towards) const
{
    if (!m_horizontal || m_vertical)
        return std::nullopt;
    const List<NamedToggle> toggles = NamedToggles();
    if (toggles.Count() == 0)
        return std::nullopt;
    const LineInView line = MeasureLine(*m_content);
    const auto [low, high] = SeenBetween(line, 0);
    // Once turned, the line goes on past the edge that it turned from, whose mark then shows.
    const float lowAfter = line.view.xMin() + line.startMark;
    const float travel = PageBetweenMarks(Towards::End);
    if (towards == Towards::End) {
        // The first toggle that the end cuts or hides, which begins the next page.
        std::optional<Rect> next;
        for (const NamedToggle& each : toggles) {
            if (each.toggle.xMax() > high + RowSlack && (!next || each.toggle.xMin() < next->xMin()))
                next = each.toggle;
        }
        // A toggle wider than what shows between the marks, already begun, goes on by a page.
        return next && next->xMin() > lowAfter + RowSlack ? lowAfter - next->xMin() : -travel;
    }
    // The last toggle that the start cuts or hides, which ends the page before, and the earliest from which it does.
    std::optional<Rect> cut, first;
    for (const NamedToggle& each : toggles) {
        if (each.toggle.xMin() < low - RowSlack && (!cut || each.toggle.xMax() > cut->xMax()))
            cut = each.toggle;
    }
    if (!cut)
        return travel;
    for (const NamedToggle& each : toggles) {
        if (each.toggle.xMin() >= cut->xMax() - travel - RowSlack && (!first || each.toggle.xMin() < first->xMin()))
            first = each.toggle;
    }
    if (first && first->xMin() <= cut->xMin() + RowSlack)
        return lowAfter - first->xMin();
    // Wider than what shows between the marks: back by a page, and no further than to its start.
    return Math::Min(travel, lowAfter - cut->xMin());
}

float ScrollView::PageLength() const
{
    if (!m_horizontal || !m_content)
        return 0;
    const auto grid = m_content->GetComponent<GridLayout>();
    return grid && grid->enabled() && grid->pagesInUse() > 1 ? grid->pageWidth() : 0;
}

float ScrollView::PageStartOf(const Rect& rect, float page) const
{
    const auto grid = m_content->GetComponent<GridLayout>();
    const float along = rect.center().x - RectInViewport(*m_content).min().x - grid->pageStart();
    return static_cast<float>(Math::Clamp(Math::FloorToInt(along / page), 0, grid->pagesInUse() - 1)) * page;
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const
{
    // A drag across this view belongs to the one around it, if there is one.
    const Vector2 moved = event.position - event.pressPosition;
    const bool isNested = node()->parent() && node()->parent()->GetComponentInParent<ScrollView>();
    return m_content && (!isNested || Scrolls(Math::Abs(moved.x) > Math::Abs(moved.y) ? 0 : 1));
}

void ScrollView::OnPressWithin(const PointerEvent&)
{
    // A finger holds the content it lands on. Coasting on under a still finger, the content brought another row under
    // it before the release, so taps right after a fling were lost until the content came to rest; and easing onto a
    // page or springing back from an end, so that a tap on the hub's row right after a drag fell on the next tile.
    StopMovement();
    ++m_fingersResting;
}

void ScrollView::OnReleaseWithin(const PointerEvent&)
{
    m_fingersResting = Math::Max(m_fingersResting - 1, 0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    const auto start = Canvas::ScreenToLocal(*viewport(), event.position);
    m_dragging = start && m_content;
    if (m_dragging) {
        m_turningMark = {};
        m_dragStart = *start;
        m_contentAtDragStart = m_content->anchoredPosition();
        StopMovement();
    }
    m_pageToRestOn.reset();
    if (const float page = PageLength(); page > 0)
        m_pageAtDragStart = Math::RoundToInt(HiddenBefore(0) / page);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const auto point = Canvas::ScreenToLocal(*viewport(), event.position);
    if (!m_dragging || !point || !m_content)
        return;
    Vector2 shift = m_contentAtDragStart + (*point - m_dragStart) - m_content->anchoredPosition();
    const Vector2 overshoot = Overshoot(shift);
    shift += overshoot;
    if (m_movement == ScrollMovement::Elastic)
        shift -= {Stretched(overshoot.x, viewport()->size().x), Stretched(overshoot.y, viewport()->size().y)};
    MoveContent(shift);
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    if (const float page = PageLength(); m_dragging && page > 0)
        m_pageToRestOn = PageAfterDrag(page);
    m_dragging = false;
}

std::optional<int> ScrollView::PageAfterDrag(float page) const
{
    const int last = m_content->GetComponent<GridLayout>()->pagesInUse() - 1;
    const float hidden = HiddenBefore(0);
    // Mended: a throw kept its speed and came to rest on the page nearest where it slowed, so that a quick flick of
    // the hub's row carried from its first page past the middle one to its last, and a shorter one sprang back. A
    // throw turns to the next page in its direction from where the finger let go, and no further than one page from
    // where the drag began, as a swipe of the banners turns one banner.
    if (m_inertia && Math::Abs(m_velocity.x) >= PageSpeed) {
        const bool towardsEnd = m_velocity.x < 0;
        const float at = hidden / page;
        const int next =
            towardsEnd ? Math::FloorToInt(at + RowSlack / page) + 1 : Math::CeilToInt(at - RowSlack / page) - 1;
        return Math::Clamp(Math::Clamp(next, m_pageAtDragStart - 1, m_pageAtDragStart + 1), 0, last);
    }
    // A slow drag past a fifth of a page turns to the next page in its direction, where the view sprang back to the
    // page that it had left unless the drag had carried it across half of one: a drag by the mouse, which stops
    // before the button lifts, seemed to move nothing.
    const float moved = hidden - static_cast<float>(m_pageAtDragStart) * page;
    if (Math::Abs(moved) > page * PageTurnShare)
        return Math::Clamp(m_pageAtDragStart + (moved > 0 ? 1 : -1), 0, last);
    return std::nullopt;
}

bool ScrollView::Hides(int axis) const
{
    return m_content && Scrolls(axis) && (ContentRect().size() - viewport()->size())[axis] > Slack;
}

bool ScrollView::AcceptsWheel(Vector2 notches) const
{
    // A view that holds all of its content leaves the wheel to the one around it, as a row of a few icons within a
    // column that scrolls, where the wheel over the row moved nothing.
    if (!Hides(0) && !Hides(1))
        return false;
    // A plain turn over a row that scrolls sideways within a page that scrolls up and down moves the page, the way
    // the wheel turns, where it moved the row sideways under the pointer; the sideways wheel still moves the row.
    if (m_vertical || notches.x != 0)
        return true;
    for (Handle<Node> above = node()->parent(); above; above = above->parent()) {
        if (const auto view = above->GetComponent<ScrollView>(); view && view->enabled() && view->Hides(1))
            return false;
    }
    return true;
}

void ScrollView::OnWheel(Vector2 notches)
{
    m_pageToRestOn.reset();
    m_turningMark = {};
    // Content that moved a fixed distance a notch crept through long lists: each notch now moves a row.
    const int axis = m_vertical ? 1 : 0;
    // Towards the content's end: down a column; along a row, to the right, or down as a plain wheel turns.
    const float towardsEnd = m_vertical ? -notches.y : notches.x - notches.y;
    if (!m_content || !std::isfinite(towardsEnd))
        return;
    Layout::Rebuild(*node());
    if (towardsEnd * m_wheelRemainder < 0)
        m_wheelRemainder = 0;
    m_wheelRemainder += towardsEnd;
    const int rows = Math::TruncateToInt(m_wheelRemainder);
    m_wheelRemainder -= static_cast<float>(rows);

    const float travel = RowTravel(axis, HiddenBefore(axis), rows);
    Vector2 shift;
    shift[axis] = axis == 1 ? travel : -travel;
    if (m_vertical && m_horizontal)
        shift.x = -notches.x * UnitsPerNotch;
    MoveContent(shift + Overshoot(shift));
    StopMovement();
}

float ScrollView::HiddenBefore(int axis) const
{
    const Rect view = viewport()->rect();
    const Rect content = RectInViewport(*m_content);
    return axis == 0 ? view.min().x - content.min().x : content.max().y - view.max().y;
}

std::vector<float> ScrollView::RowStarts(int axis) const
{
    const Rect content = RectInViewport(*m_content);
    // A notch turns a page.
    if (const float page = PageLength(); axis == 0 && page > 0) {
        std::vector<float> starts;
        for (int i = 0; i < m_content->GetComponent<GridLayout>()->pagesInUse(); ++i)
            starts.push_back(static_cast<float>(i) * page);
        return starts;
    }
    std::vector<std::pair<float, float>> spans;
    for (int index = 0; index < m_content->childCount(); ++index) {
        const Node& child = m_content->childAt(index);
        if (!child.activeSelf())
            continue;
        const Rect rect = RectInViewport(child);
        spans.push_back(axis == 0 ? std::pair(rect.min().x - content.min().x, rect.max().x - content.min().x)
                                  : std::pair(content.max().y - rect.max().y, content.max().y - rect.min().y));
    }
    std::ranges::sort(spans);

    // Cells that overlap share a row.
    std::vector<std::pair<float, float>> rows;
    for (const auto& [start, end] : spans) {
        if (rows.empty() || start >= rows.back().second - RowSlack)
            rows.emplace_back(start, end);
        else
            rows.back().second = Math::Max(rows.back().second, end);
    }
    // The first row starts with the content, so that the padding before it shows with it. It is the row that lies
    // nearer the content's start than its own length; a recycling list holds only the rows around its view. The
    // others come to rest beside the start's mark, which shows once the content has moved, rather than under it.
    const bool marked = m_startMark && axis == (m_horizontal ? 0 : 1);
    const float beside = marked ? m_startMark->size()[axis] : 0;
    std::vector<float> starts{0};
    for (const auto& [start, end] : rows) {
        if (start >= end - start && start - beside > RowSlack)
            starts.push_back(start - beside);
    }
    return starts;
}

float ScrollView::RowTravel(int axis, float from, int notches) const
{
    const float viewLength = viewport()->size()[axis];
    const float hidden = RectInViewport(*m_content).size()[axis] - viewLength;
    if (viewLength <= 0 || notches == 0)
        return 0;
    const std::vector<float> starts = RowStarts(axis);
    float at = from;
    // A row longer than the view moves it by a view at most. Past either end the view would only spring back.
    for (int notch = 0; notch < Math::Abs(notches) && (notches > 0 ? at < hidden : at > 0); ++notch) {
        float step = UnitsPerNotch;
        if (notches > 0) {
            if (const auto next = std::ranges::upper_bound(starts, at + RowSlack); next != starts.end())
                step = *next - at;
        } else if (const auto here = std::ranges::lower_bound(starts, at - RowSlack); here != starts.begin()) {
            step = at - *std::prev(here);
        }
        at += (notches > 0 ? 1.0f : -1.0f) * Math::Min(step, viewLength);
    }
    return at - from;
}

void ScrollView::Coast(float seconds)
{
    const Vector2 overshoot = Overshoot();
    Vector2 shift;
    for (const int axis : {0, 1}) {
        float& speed = m_velocity[axis];
        if (m_movement == ScrollMovement::Elastic && Math::Abs(overshoot[axis]) > 0.5f) {
            shift[axis] = Math::SmoothDamp(0, overshoot[axis], speed, SpringSeconds, seconds);
        } else if (const float page = axis == 0 && overshoot[axis] == 0 ? PageLength() : 0;
                   page > 0 && (m_pageToRestOn || !m_inertia || Math::Abs(speed) < PageSpeed)) {
            // Once a throw slows, the view eases to the page nearest its start, where it stopped across two pages; but
            // not while a finger holds the bar, from under whose handle the view slid to the nearest page.
            if (m_horizontalScrollbar && m_horizontalScrollbar->isPressed()) {
                speed = 0;
                continue;
            }
            const float hidden = HiddenBefore(0);
            // Mended: an ease from far off a page soon ran faster than a throw and carried on as one, past the page,
            // as from the end of a view narrower than the canvas; it holds the page that it set out for.
            if (!m_pageToRestOn)
                m_pageToRestOn = NearestPage(*m_content, hidden, page);
            const int restOn = *m_pageToRestOn;
            const float toPage = hidden - static_cast<float>(restOn) * page;
            if (Math::Abs(toPage) > RowSlack) {
                shift[axis] = Math::SmoothDamp(0, toPage, speed, SpringSeconds, seconds);
            } else {
                shift[axis] = Math::Abs(toPage) > Slack ? toPage : 0;
                speed = 0;
                m_pageToRestOn.reset();
            }
        } else if (overshoot[axis] != 0 || !m_inertia || Math::Abs(speed) < RestingSpeed) {
            shift[axis] = overshoot[axis];
            speed = 0;
        } else {
            speed *= std::pow(SpeedKeptPerSecond, seconds);
            shift[axis] = speed * seconds;
        }
    }
    MoveContent(m_movement == ScrollMovement::Clamped ? shift + Overshoot(shift) : shift);
}

void ScrollView::Settle()
{
    // Mended: the hub's row, turned to a page, came back from a resize on the page nearest the place where it had
    // stood, whose contents the pages of the new shape made others than those shown before; it rests on the page that
    // holds the first of them.
    const int first = FirstInViewBeforeResize();
    m_pageToRestOn.reset();
    m_turningMark = {};
    MoveContent(Overshoot());
    if (const float page = PageLength(); page > 0) {
        const auto grid = m_content->GetComponent<GridLayout>();
        const int restOn = Math::Clamp(grid->PageOf(first), 0, grid->pagesInUse() - 1);
        MoveContent({HiddenBefore(0) - static_cast<float>(restOn) * page, 0});
        MoveContent(Overshoot());
    }
    m_firstInView = first;
    m_velocity = Vector2::zero;
}

ScrollView::PagesLaidOut ScrollView::MeasurePages() const
{
    const float page = PageLength();
    if (page <= 0)
        return {};
    const auto grid = m_content->GetComponent<GridLayout>();
    const int entries = ShownEntries();
    int perPage = entries;
    for (int entry = 1; entry < entries; ++entry) {
        if (grid->PageOf(entry) > 0) {
            perPage = entry;
            break;
        }
    }
    return {.width = page, .entries = perPage, .count = grid->pagesInUse()};
}

int ScrollView::ShownEntries() const
{
    int shown = 0;
    for (const Handle<Node>& child : m_content->children())
        shown += child->activeSelf() ? 1 : 0;
    return shown;
}

int ScrollView::FirstInView() const
{
    if (const float page = PageLength(); page > 0) {
        const int shown = m_pageToRestOn.value_or(NearestPage(*m_content, HiddenBefore(0), page));
        return shown * m_pagesLaidOut.entries;
    }
    // Past the start's mark, where an entry that goes on past the edge is cut.
    const float start = viewport()->rect().xMin() + MarkInsets().left + RowSlack;
    int entry = 0;
    for (const Handle<Node>& child : m_content->children()) {
        if (!child->activeSelf())
            continue;
        if (RectInViewport(*child).xMax() > start)
            return entry;
        ++entry;
    }
    return 0;
}

int ScrollView::FirstInViewBeforeResize() const
{
    const PagesLaidOut& before = m_pagesLaidOut;
    if (before.width <= 0)
        return m_firstInView;
    // A turn under way, or a move since the last frame, as a position set from code, has passed the first frame's
    // record by; the content's position, which the layout leaves, stands in the pages that it was laid out in.
    if (m_pageToRestOn)
        return *m_pageToRestOn * before.entries;
    if (m_content->anchoredPosition() == m_lastContentPosition)
        return m_firstInView;
    const int page = Math::Clamp(Math::RoundToInt(HiddenBefore(0) / before.width), 0, before.count - 1);
    return page * before.entries;
}

void ScrollView::OnLateUpdate()
{
    // What reads the layout in its late update after this, as a recycling list that measures its cells, reads the
    // layout of this frame.
    if (m_content)
        Layout::Rebuild(*node());
}

void ScrollView::FollowTheLayout()
{
    if (!m_content)
        return;
    Layout::Rebuild(*node());
    const float seconds = Time::unscaledDeltaTime();
    // A view of a new size, as after a live resize, lays its content out anew, past whose ends or across two of whose
    // pages the old position may stand: the content stands at rest at once, where the hub's row of contents on a tall
    // screen, laid out from a wide screen's second page, sprang back from an empty page for a moment.
    const Vector2 view = viewport()->size();
    const Vector2 before = std::exchange(m_laidOutView, view);
    const bool resized = before != view && before != Vector2::zero && !m_dragging;
    if (resized)
        Settle();
    else if (seconds > 0 && m_dragging) {
        // Averaged over the last tenth of a second, so that one uneven frame does not decide the throw.
        const Vector2 speed = (m_content->anchoredPosition() - m_lastContentPosition) / seconds;
        m_velocity = Vector2::Lerp(m_velocity, speed, seconds * 10);
    } else if (seconds > 0 && m_fingersResting == 0) {
        Coast(seconds);
    }

    if (m_keepChosenInSight)
        KeepChosenInSight();
    UpdateScrollbars();
    UpdateMarks();
    // Mended: a tap that turned the line short of its end left its mark turning, so that a later move to the end from
    // code, a chosen tab or a resize kept the mark up, dimmed, over the last tab, taking a tap on it; the turn is
    // over once it has come to rest and the marks have been shown for it.
    if (!m_pageToRestOn)
        m_turningMark = {};
    RecordFirstInView(resized);
    if (std::exchange(m_lastContentPosition, m_content->anchoredPosition()) != m_content->anchoredPosition())
        onValueChanged.Raise(normalizedPosition());
}

void ScrollView::RecordFirstInView(bool resized)
{
    if (!m_horizontal || !m_content->GetComponent<GridLayout>())
        return;
    m_pagesLaidOut = MeasurePages();
    // A resize's own settling keeps the entry that it was given, which the new pages may show after others; a second
    // resize then keeps the same one.
    const bool moved = m_content->anchoredPosition() != m_lastContentPosition || m_pageToRestOn;
    if (!resized && moved)
        m_firstInView = FirstInView();
}

void ScrollView::KeepChosenInSight()
{
    Handle<Toggle> chosen;
    for (const Handle<Toggle>& toggle : m_content->GetComponentsInChildren<Toggle>()) {
        if (toggle->isOn() && toggle->GetComponentInParent<ScrollView>().get() == this) {
            chosen = toggle;
            break;
        }
    }
    const Vector2 view = viewport()->size();
    const Vector2 content = m_content->size();
    // Once shown, the toggle stays where a drag or the wheel takes it, until the choice or a size changes.
    if (!chosen || m_dragging ||
        (chosen == m_shownChosen && view == m_shownChosenView && content == m_shownChosenContent))
        return;
    Reveal(*chosen->node());
    ShowNoSliver(*chosen->node());
    m_shownChosen = chosen;
    m_shownChosenView = view;
    m_shownChosenContent = content;
}

void ScrollView::ShowNoSliver(const Node& kept)
{
    if (!m_horizontal || m_vertical || PageLength() > 0 || !Hides(0))
        return;
    const LineInView line = MeasureLine(kept);
    const List<NamedToggle> toggles = NamedToggles();
    if (const std::optional<float> shift = NearestShiftCuttingLeast(line, toggles); shift && *shift != 0)
        MoveContent({*shift, 0});
}

List<ScrollView::NamedToggle> ScrollView::NamedToggles() const
{
    List<NamedToggle> toggles;
    for (const Handle<Toggle>& toggle : m_content->GetComponentsInChildren<Toggle>()) {
        if (!toggle->node()->activeInHierarchy() || toggle->GetComponentInParent<ScrollView>().get() != this)
            continue;
        const Rect whole = RectInViewport(*toggle->node());
        std::optional<Rect> name;
        for (const Handle<Label>& label : toggle->GetComponentsInChildren<Label>()) {
            if (label->node()->activeInHierarchy()) {
                const Rect rect = RectInViewport(*label->node());
                name = name ? name->Union(rect) : rect;
            }
        }
        toggles.Add({whole, name.value_or(whole)});
    }
    return toggles;
}

ScrollView::LineInView ScrollView::MeasureLine(const Node& kept) const
{
    return {
        .view = viewport()->rect(),
        .entries = EntriesRect(),
        .content = ContentRect(),
        .kept = RectInViewport(kept),
        .startMark = m_startMark ? m_startMark->size().x : 0,
        .endMark = m_endMark ? m_endMark->size().x : 0,
    };
}

std::pair<float, float> ScrollView::SeenBetween(const LineInView& line, float shift)
{
    const Rect& view = line.view;
    const Rect& entries = line.entries;
    const float low = view.xMin() - entries.xMin() - shift > MarkSlack ? view.xMin() + line.startMark : view.xMin();
    const float high = entries.xMax() + shift - view.xMax() > MarkSlack ? view.xMax() - line.endMark : view.xMax();
    return {low, high};
}

// At its start, where its first toggle stands whole against the edge, the line may end in any part of a toggle, and at
// its end begin in any: the mark there tells that it goes on, and no shift shows more of that end.
std::optional<float> ScrollView::NameShortfall(const LineInView& line, const List<NamedToggle>& toggles,
                                               float shift) const
{
    if (Math::Abs(Overshoot({shift, 0}).x) > 0)
        return std::nullopt;
    const auto [low, high] = SeenBetween(line, shift);
    if (line.kept.xMin() + shift < low - RowSlack || line.kept.xMax() + shift > high + RowSlack)
        return std::nullopt;
    const bool atStart = AtEdge(low, line.view.xMin()), atEnd = AtEdge(high, line.view.xMax());
    float missing = 0;
    for (const NamedToggle& each : toggles) {
        const float from = each.name.xMin() + shift, to = each.name.xMax() + shift;
        const float seen = Math::Min(to, high) - Math::Max(from, low);
        const bool cut = (!atEnd && from < low - RowSlack) || (!atStart && to > high + RowSlack);
        if (cut && seen > RowSlack)
            missing = Math::Max(missing, each.name.width * LeastShareOfANameCut - seen - RowSlack);
    }
    return Math::Max(missing, 0.0f);
}

// Between these, what shows of each name changes only in length, so the best way is among them.
std::vector<float> ScrollView::ShiftsWorthTrying(const LineInView& line, const List<NamedToggle>& toggles)
{
    const Rect& view = line.view;
    std::vector<float> shifts{0, view.xMin() - line.content.xMin(), view.xMax() - line.content.xMax()};
    for (const NamedToggle& each : toggles) {
        const float least = each.name.width * LeastShareOfANameCut;
        for (const float low : {view.xMin(), view.xMin() + line.startMark})
            for (const float at : {each.toggle.xMin(), each.toggle.xMax(), each.name.xMax(), each.name.xMax() - least})
                shifts.push_back(low - at);
        for (const float high : {view.xMax(), view.xMax() - line.endMark})
            for (const float at : {each.toggle.xMax(), each.toggle.xMin(), each.name.xMin(), each.name.xMin() + least})
                shifts.push_back(high - at);
    }
    return shifts;
}

std::optional<float> ScrollView::NearestShiftCuttingLeast(const LineInView& line,
                                                          const List<NamedToggle>& toggles) const
{
    // Mended: a chosen tab brought in sight towards the end left the tab before it cut under the start's mark, "ade"
    // of "Trade", where a turn rests with a tab begun there; of the ways that cut the least of a name, one that begins
    // a tab at the start's mark comes first.
    struct Way {
        float shift;
        bool cutsAtStart;
        float missing;
        bool sliver;
    };
    std::optional<Way> best;
    for (const float shift : ShiftsWorthTrying(line, toggles)) {
        const auto missing = NameShortfall(line, toggles, shift);
        if (!missing)
            continue;
        // Mended: of two ways that both cut a toggle at the start, the nearer could leave a sliver of a frame there
        // rather than a piece of a name, as of the tab before "Mission Fund" on a narrow phone.
        const Way way{shift, CutsAToggleAtTheStart(line, toggles, shift), *missing,
                      SliverAtTheStart(line, toggles, shift)};
        if (!best || std::tuple(way.missing, way.cutsAtStart, way.sliver, Math::Abs(way.shift)) <
                         std::tuple(best->missing, best->cutsAtStart, best->sliver, Math::Abs(best->shift)))
            best = way;
    }
    return best ? std::optional(best->shift) : std::nullopt;
}

bool ScrollView::SliverAtTheStart(const LineInView& line, const List<NamedToggle>& toggles, float shift)
{
    const auto [low, high] = SeenBetween(line, shift);
    if (AtEdge(low, line.view.xMin()))
        return false;
    for (const NamedToggle& each : toggles) {
        if (each.toggle.xMin() + shift < low - RowSlack && each.toggle.xMax() + shift > low + RowSlack &&
            each.name.xMax() + shift <= low)
            return true;
    }
    return false;
}

bool ScrollView::CutsAToggleAtTheStart(const LineInView& line, const List<NamedToggle>& toggles, float shift)
{
    const auto [low, high] = SeenBetween(line, shift);
    // At either end of the line no way shows more of it; a turn too leaves the last page against the end.
    if (AtEdge(low, line.view.xMin()) || AtEdge(high, line.view.xMax()))
        return false;
    for (const NamedToggle& each : toggles) {
        if (each.toggle.xMin() + shift < low - RowSlack && each.toggle.xMax() + shift > low + RowSlack)
            return true;
    }
    return false;
}

void ScrollView::UpdateScrollbars()
{
    for (const int axis : {0, 1}) {
        const Handle<Scrollbar>& bar = axis == 0 ? m_horizontalScrollbar : m_verticalScrollbar;
        if (!bar)
            continue;
        const float viewLength = viewport()->size()[axis];
        const Rect content = ContentRect();
        const float contentLength = content.size()[axis];
        // The bar shows, as the marks do, while an entry lies past an edge at one end of the scroll: a bar for the
        // padding alone offered a scroll that brought nothing more into sight.
        const Rect entries = EntriesRect();
        const float padding =
            Math::Max(entries.min()[axis] - content.min()[axis], content.max()[axis] - entries.max()[axis]);
        bar->SetActive(padding + entries.size()[axis] - viewLength > MarkSlack);
        if (bar->activeSelf()) {
            bar->size(Math::Max(viewLength / contentLength, SmallestHandle));
            bar->SetWithoutNotify(normalizedPosition()[axis]);
        }
    }
}

void ScrollView::UpdateMarks()
{
    if (!m_startMark && !m_endMark)
        return;
    const int axis = m_horizontal ? 0 : 1;
    Rect view = viewport()->rect();
    // Mended: a viewport that reaches past the view, over the glow and the heads that its entries draw around them,
    // told of more only past its own reach, so that a row a little wider than the view scrolled with no mark, its last
    // entry cut by what stands beside the view; the entries count as hidden past the view's own edges.
    const Rect reach = RectAbove(*viewport(), node().get());
    if (reach.width > 0 && reach.height > 0) {
        const Vector2 scale(view.width / reach.width, view.height / reach.height);
        const Rect own = node()->rect();
        const Vector2 low = view.min() + Vector2::Scale(own.min() - reach.min(), scale);
        const Vector2 high = view.min() + Vector2::Scale(own.max() - reach.min(), scale);
        view = Rect::MinMax(Vector2::Max(view.min(), low), Vector2::Max(Vector2::Min(view.max(), high), low));
    }
    // What lies past an edge counts only where an entry does: a mark over a whole last entry, with no more than the
    // padding after it hidden, told of more where there was none.
    const Rect content = EntriesRect();
    // Rects run y up, so the top of a view that scrolls up and down is its maximum.
    const float hiddenBefore = axis == 0 ? view.min().x - content.min().x : content.max().y - view.max().y;
    const float hiddenAfter = axis == 0 ? content.max().x - view.max().x : view.min().y - content.min().y;
    ShowMark(m_startMark, hiddenBefore > MarkSlack);
    ShowMark(m_endMark, hiddenAfter > MarkSlack);
    if (const Handle<Mask> mask = viewport()->GetComponent<Mask>())
        mask->insets(MarkInsets());
}

void ScrollView::ShowMark(const Handle<Node>& mark, bool more)
{
    if (!mark)
        return;
    // Mended: the end's mark of a line of tabs hid as a tap brought the line to its end, and the next of quick taps on
    // it fell on the tab beneath, which it chose; the mark stays for a moment, dimmed, and takes those taps.
    const float now = Time::unscaledTime();
    if (!more && mark == m_turningMark && mark->activeSelf()) {
        m_spentMark = mark;
        m_spentUntil = now + SpentMarkSeconds;
        m_turningMark = {};
    }
    const bool spent = !more && mark == m_spentMark && now < m_spentUntil;
    mark->SetActive(more || spent);
    // Only a change of the spent state touches the button, which other code may have turned off for reasons of its own.
    const auto button = mark->GetComponent<Button>();
    if (button && spent != (mark == m_dimmedMark)) {
        button->interactable(!spent);
        m_dimmedMark = spent ? mark : Handle<Node>{};
    }
}

Padding ScrollView::MarkInsets() const
{
    Padding insets;
    const int axis = m_horizontal ? 0 : 1;
    const Node& view = *viewport();
    // How far a shown mark reaches into the view, in the view's own units, from the edge it stands at.
    const auto reach = [&](const Handle<Node>& mark, bool atStart) {
        const Node* common = mark && mark->activeInHierarchy() ? CommonAncestor(*mark, view) : nullptr;
        if (!common)
            return 0.0f;
        const Rect markRect = RectAbove(*mark, common);
        const Rect viewRect = RectAbove(view, common);
        if (viewRect.size()[axis] <= 0)
            return 0.0f;
        // Rects run y up, so the start of a view that scrolls up and down is its top.
        const bool atMin = atStart == (axis == 0);
        const float reached =
            atMin ? markRect.max()[axis] - viewRect.min()[axis] : viewRect.max()[axis] - markRect.min()[axis];
        return Math::Clamp(reached, 0.0f, viewRect.size()[axis]) * view.size()[axis] / viewRect.size()[axis];
    };
    const float start = reach(m_startMark, true);
    const float end = reach(m_endMark, false);
    if (axis == 0) {
        insets.left = start;
        insets.right = end;
        // Content in pages shows from a page's first column to where the next page's begins: a page at rest shows
        // nothing of its neighbours, which follow it edge to edge as it glides.
        if (const float page = PageLength(); page > 0) {
            const float first = m_content->GetComponent<GridLayout>()->pageStart();
            insets.left = Math::Max(insets.left, first);
            insets.right = Math::Max(insets.right, view.size().x - first - page);
        }
    } else {
        insets.top = start;
        insets.bottom = end;
    }
    return insets;
}

} // namespace orvex
