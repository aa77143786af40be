#include "ui/fitting/UIStandClearOfColumns.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/ui/AfterLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace orvex {

REFLECT(UIStandClearOfColumns, Component)
{
    FIELDS(m_columns, m_floor, m_aside, m_spare, m_gap, m_keepClear, m_ceiling, m_roomAround, m_most, m_least);
}

namespace {

bool ShareWidth(const Rect& one, const Rect& other)
{
    return one.xMin() < other.xMax() && other.xMin() < one.xMax();
}

/// A button's place down to the foot of what hangs below it, as a countdown under a shortcut's caption.
Rect WithWhatHangsBelow(const Node& button)
{
    const Rect rect = Canvas::ScreenRectOf(button);
    float foot = rect.yMin();
    for (const auto& part : button.children())
        if (part->activeInHierarchy())
            foot = std::min(foot, Canvas::ScreenRectOf(*part).yMin());
    return {rect.xMin(), foot, rect.width, rect.yMax() - foot};
}

/// Adds the places of what stands wholly beside a button, as the guide's "Next step" tag at the Guide button's left.
void AddWhatStandsBeside(const Node& button, List<Rect>& places)
{
    const Rect rect = Canvas::ScreenRectOf(button);
    for (const auto& part : button.children())
        if (part->activeInHierarchy())
            if (const Rect partRect = Canvas::ScreenRectOf(*part);
                partRect.xMax() <= rect.xMin() || partRect.xMin() >= rect.xMax())
                places.Add(partRect);
}

} // namespace

void UIStandClearOfColumns::OnStart()
{
    m_started = true;
    m_designed = node()->anchoredPosition();
    if (m_keepClear)
        m_keepDesigned = m_keepClear->anchoredPosition();
    if (m_aside) {
        m_asideAnchorMin = m_aside->anchorMin();
        m_asideAnchorMax = m_aside->anchorMax();
        m_asidePivot = m_aside->pivot();
        m_asidePlace = m_aside->anchoredPosition();
    }
}

List<Rect> UIStandClearOfColumns::ColumnsButtons() const
{
    List<Rect> buttons;
    for (const auto& column : m_columns)
        for (const auto& button : column->children())
            if (button->activeInHierarchy()) {
                buttons.Add(WithWhatHangsBelow(*button));
                AddWhatStandsBeside(*button, buttons);
            }
    return buttons;
}

UIStandClearOfColumns::Room UIStandClearOfColumns::Measure() const
{
    Room room;
    const Rect block = Canvas::ScreenRectOf(*node());
    if (block.height <= 0 || node()->rect().height <= 0)
        return room;
    // Screen pixels to the canvas's units.
    room.pixelsPerUnit = block.height / node()->rect().height;
    const float gap = m_gap * room.pixelsPerUnit;
    // The buttons as the standing measured them once for all its steps, where each step measured them again.
    const List<Rect>& buttons = m_buttons;
    const float lowest = LowestPart();
    for (const auto& part : node()->children()) {
        if (!part->activeInHierarchy() || (m_asideOut && part == m_aside))
            continue;
        const Rect partRect = Canvas::ScreenRectOf(*part);
        for (const Rect& buttonRect : buttons)
            if (ShareWidth(partRect, buttonRect))
                room.needed = std::max(room.needed, partRect.yMax() - (buttonRect.yMin() - gap));
    }
    room.allowed = m_floor && m_floor->activeInHierarchy()
                       ? std::max(0.0f, lowest - (Canvas::ScreenRectOf(*m_floor).yMax() + gap))
                       : std::numeric_limits<float>::infinity();
    if (m_floor && m_floor->activeInHierarchy())
        room.intoFloor = std::max(0.0f, Canvas::ScreenRectOf(*m_floor).yMax() + gap - lowest) / room.pixelsPerUnit;
    if (const std::optional<float> kept = KeptsLowestTop())
        room.overKept = (*kept - lowest) / room.pixelsPerUnit;
    room.rise = RiseBeforeTheColumns(buttons, gap) / room.pixelsPerUnit;
    room.needed /= room.pixelsPerUnit;
    room.allowed /= room.pixelsPerUnit;
    return room;
}

float UIStandClearOfColumns::LowestPart() const
{
    float lowest = Canvas::ScreenRectOf(*node()).yMax();
    for (const auto& part : node()->children())
        if (part->activeInHierarchy() && !(m_asideOut && part == m_aside))
            lowest = std::min(lowest, Canvas::ScreenRectOf(*part).yMin());
    return lowest;
}

std::optional<float> UIStandClearOfColumns::KeptsLowestTop() const
{
    if (!m_keepClear || !m_floor || !m_floor->activeInHierarchy())
        return std::nullopt;
    return Canvas::ScreenRectOf(*m_floor).yMax() + Canvas::ScreenRectOf(*m_keepClear).height;
}

float UIStandClearOfColumns::RiseBeforeTheColumns(const List<Rect>& buttons, float gap) const
{
    // The screen's y grows upward: up to the canvas's top, and up to the foot of each button that a part shares
    // width with.
    const Rect block = Canvas::ScreenRectOf(*node());
    float rise = Canvas::ScreenRectOf(*Canvas::RootOf(*node())->node()).yMax() - block.yMax();
    if (m_ceiling)
        rise = std::min(rise, Canvas::ScreenRectOf(*m_ceiling).yMin() - gap - block.yMax());
    for (const auto& part : node()->children()) {
        if (!part->activeInHierarchy() || (m_asideOut && part == m_aside))
            continue;
        const Rect partRect = Canvas::ScreenRectOf(*part);
        for (const Rect& buttonRect : buttons)
            if (ShareWidth(partRect, buttonRect))
                rise = std::min(rise, buttonRect.yMin() - gap - partRect.yMax());
    }
    return std::max(0.0f, rise);
}

float UIStandClearOfColumns::Drop() const
{
    const Room room = Measure();
    return std::min(room.needed, room.allowed);
}

void UIStandClearOfColumns::SetAsideOut(bool out)
{
    m_asideOut = out;
    m_aside->GetOrAddComponent<LayoutItem>()->ignoreLayout(out);
    if (!out) {
        m_aside->localScale({1, 1, 1});
        m_aside->anchorMin(m_asideAnchorMin);
        m_aside->anchorMax(m_asideAnchorMax);
        m_aside->pivot(m_asidePivot);
        m_aside->anchoredPosition(m_asidePlace);
    }
    Layout::Rebuild(*node());
}

std::pair<float, float> UIStandClearOfColumns::BetweenTheColumns() const
{
    const float middle = Canvas::ScreenRectOf(*node()).center().x;
    float left = -std::numeric_limits<float>::infinity(), right = std::numeric_limits<float>::infinity();
    for (const auto& column : m_columns) {
        const Rect rect = Canvas::ScreenRectOf(*column);
        (rect.center().x < middle ? left : right) =
            rect.center().x < middle ? std::max(left, rect.xMax()) : std::min(right, rect.xMin());
    }
    return {left, right};
}

void UIStandClearOfColumns::PlaceAside(float pixelsPerUnit)
{
    const auto [left, right] = BetweenTheColumns();
    float top = std::numeric_limits<float>::infinity();
    for (const auto& column : m_columns)
        top = std::min(top, Canvas::ScreenRectOf(*column).yMax());
    const Rect block = Canvas::ScreenRectOf(*node());
    const float gap = m_gap * pixelsPerUnit;
    const Vector2 size = m_aside->size();
    const float room = (right - left - 2 * gap) / pixelsPerUnit;
    const float scale = std::clamp(room / size.x, 0.0f, 1.0f);
    // Placed from the block's top-left corner, in its units, with the aside's own pivot at the middle of its top.
    m_aside->anchorMin({0, 1});
    m_aside->anchorMax({0, 1});
    m_aside->pivot({0.5f, 1});
    m_aside->localScale({scale, scale, 1});
    m_aside->anchoredPosition(
        {((left + right) / 2 - block.xMin()) / pixelsPerUnit, (top - block.yMax()) / pixelsPerUnit});
}

void UIStandClearOfColumns::Grow(float pixelsPerUnit)
{
    if (!m_ceiling || !m_floor || !m_floor->activeInHierarchy() || m_most <= 1)
        return;
    const Rect block = Canvas::ScreenRectOf(*node());
    // The screen's y grows upward: the ceiling's foot is the room's top.
    const float top = Canvas::ScreenRectOf(*m_ceiling).yMin(), foot = Canvas::ScreenRectOf(*m_floor).yMax();
    const auto [left, right] = BetweenTheColumns();
    const float across = (right - left - 2 * m_gap * pixelsPerUnit) / block.width;
    const float down = (top - foot - m_roomAround * pixelsPerUnit) / block.height;
    // A room between the columns too narrow to hold it at its largest, as a small window's narrower canvas, whose
    // quest notice and guide's box take the room beside the block, keeps it at its size, and so does a room as tall as
    // the design's, or a little taller.
    const float scale = std::min(m_most, down);
    constexpr float LeastGrowth = 1.05f;
    if (across < m_most || scale < LeastGrowth)
        return;
    StandGrown(scale, top, foot, pixelsPerUnit);
}

void UIStandClearOfColumns::StandGrown(float scale, float top, float foot, float pixelsPerUnit)
{
    const Rect block = Canvas::ScreenRectOf(*node());
    m_grown = scale;
    node()->localScale({scale, scale, 1});
    // The block's pivot is its middle, which stands in the middle of the room.
    const float lift = ((top + foot) / 2 - block.center().y) / pixelsPerUnit;
    node()->anchoredPosition(m_designed + Vector2{0, lift});
}

bool UIStandClearOfColumns::StandBelowTheColumns()
{
    const Rect canvas = Canvas::ScreenRectOf(*Canvas::RootOf(*node())->node());
    const Rect block = Canvas::ScreenRectOf(*node());
    if (canvas.height <= canvas.width || !m_floor || !m_floor->activeInHierarchy() || node()->rect().height <= 0)
        return false;
    const float pixelsPerUnit = block.height / node()->rect().height;
    const float gap = m_gap * pixelsPerUnit;
    // The screen's y grows upward: the columns' lowest foot is the room's top.
    float top = canvas.yMax();
    for (const Rect& button : m_buttons)
        top = std::min(top, button.yMin() - gap);
    const float foot = Canvas::ScreenRectOf(*m_floor).yMax() + gap;
    // The room need hold only the block at its size: `m_roomAround` is what a grown block leaves. A room that holds it
    // with less about it keeps it here at its size, where the screen's middle would have it over the contents.
    if (top - foot < block.height)
        return false;
    // Where the block at the room's top would still cover the part kept clear, the aside may leave it the room.
    if (const std::optional<float> kept = KeptsLowestTop(); kept && m_aside && top - block.height < *kept)
        return false;
    // Below the columns it has the screen's whole width.
    const float across = (canvas.width - 2 * gap) / block.width;
    const float down = (top - foot - m_roomAround * pixelsPerUnit) / block.height;
    StandGrown(std::max(1.0f, std::min({m_most, across, down})), top, foot, pixelsPerUnit);
    StandOffTheKept(top, pixelsPerUnit);
    return true;
}

void UIStandClearOfColumns::StandOffTheKept(float roof, float pixelsPerUnit)
{
    if (!m_keepClear || !m_floor || !m_floor->activeInHierarchy())
        return;
    // The screen's y grows upward: the block's foot stands a gap above the kept part's top where it can.
    const float gap = m_gap * pixelsPerUnit;
    const Rect kept = Canvas::ScreenRectOf(*m_keepClear);
    const Rect block = Canvas::ScreenRectOf(*node());
    const float into = kept.yMax() + gap - LowestPart();
    if (into <= 0)
        return;
    const float lift = std::clamp(roof - block.yMax(), 0.0f, into);
    if (lift > 0)
        node()->anchoredPosition(node()->anchoredPosition() + Vector2{0, lift / pixelsPerUnit});
    // Where the columns leave the block too little room, the part comes down instead, as far as its foot reaches the
    // floor's top edge: the hint at 432x768 rests on the row of contents.
    const float lower = std::min(into - lift, kept.yMin() - Canvas::ScreenRectOf(*m_floor).yMax());
    if (lower > 0)
        m_keepClear->anchoredPosition(m_keepDesigned - Vector2{0, lower / pixelsPerUnit});
}

void UIStandClearOfColumns::StandClearOfTheFloor(const Room& room)
{
    const float drop = std::min(room.needed, room.allowed);
    if (drop > 0)
        node()->anchoredPosition(m_designed - Vector2{0, drop});
    // Mended: on a tall screen whose room below the columns is shorter than the block, the block stood where it was
    // put, its chat line under the contents at 720x1120; it rises off them as far as the columns and the top let it.
    else if (room.needed <= 0 && room.intoFloor > 0)
        node()->anchoredPosition(m_designed + Vector2{0, std::min(room.intoFloor, room.rise)});
}

bool UIStandClearOfColumns::ShrinkToClear(const Room& atSize)
{
    // Mended: at 432x640 the block at the floor still stood over the right column's Chat button, its robot missions'
    // tile over the button's disc; a block a little smaller clears it there.
    constexpr float Step = 0.01f;
    for (float scale = 1 - Step; scale >= m_least - Step / 2; scale -= Step) {
        node()->localScale({scale, scale, 1});
        node()->anchoredPosition(m_designed);
        // Measured in the block's drawn units, which are the canvas's at that scale.
        Room room = Measure();
        // Mended: at 432x540 a newcomer's Adventure button stood over the offers' last line, and at 432x640 the idle
        // hint over a veteran's chat line, where the room below both columns is too short for the block; it stands
        // beside the column that it would still cross, at the largest scale that lets it.
        if (room.needed > room.allowed && StandBesideTheColumns(room, scale))
            room = Measure();
        node()->anchoredPosition(node()->anchoredPosition() - Vector2{0, std::min(room.needed, room.allowed) * scale});
        if (room.needed <= room.allowed) {
            m_grown = scale;
            return true;
        }
    }
    node()->localScale({1, 1, 1});
    node()->anchoredPosition(m_designed);
    StandClearOfTheFloor(atSize);
    return false;
}

void UIStandClearOfColumns::SetSpareOut(bool out)
{
    m_spareOut = out;
    m_spare->SetActive(!out);
    Layout::Rebuild(*node());
}

void UIStandClearOfColumns::LeaveOutTheSpareWhereThatClears()
{
    // Mended: at 432x540 the guide's "Next step" tag at a newcomer's Guide button lay over the heading, which no scale
    // of the block beside the offers' last line kept clear of it; the block stands without its heading there.
    SetSpareOut(true);
    const Room room = Measure();
    StandClearOfTheFloor(room);
    if (room.needed <= room.allowed || ShrinkToClear(room))
        return;
    SetSpareOut(false);
    node()->anchoredPosition(m_designed);
    StandClearOfTheFloor(Measure());
}

bool UIStandClearOfColumns::StandBesideTheColumns(const Room& room, float scale)
{
    // The screen's y grows upward. With the block at the floor, each part still crosses the buttons above whose feet
    // it reaches; it moves away from the middle of those it crosses, as far as it then stands a gap clear of them.
    const float pixelsPerUnit = room.pixelsPerUnit;
    const float gap = m_gap * pixelsPerUnit;
    const float down = room.allowed * pixelsPerUnit;
    const float middle = Canvas::ScreenRectOf(*node()).center().x;
    float left = 0, right = 0;
    for (const Rect& part : ShownParts())
        for (const Rect& button : m_buttons) {
            if (!ShareWidth(part, button) || part.yMax() - down <= button.yMin() - gap)
                continue;
            if (button.center().x > middle)
                left = std::max(left, part.xMax() - (button.xMin() - gap));
            else
                right = std::max(right, button.xMax() + gap - part.xMin());
        }
    // Between buttons on both sides it has nowhere to go.
    if ((left > 0) == (right > 0))
        return false;
    const float across = (right - left) / (pixelsPerUnit / scale);
    node()->anchoredPosition(m_designed + Vector2{across, 0});
    if (StandsWithinTheCanvas() && !NearAButtonBeside(down, gap) && Measure().needed <= room.allowed)
        return true;
    node()->anchoredPosition(m_designed);
    return false;
}

bool UIStandClearOfColumns::NearAButtonBeside(float down, float gap) const
{
    for (const Rect& part : ShownParts())
        for (const Rect& button : m_buttons) {
            const bool level = part.yMax() - down > button.yMin() - gap && part.yMin() - down < button.yMax() + gap;
            if (level && part.xMin() - gap < button.xMax() && button.xMin() < part.xMax() + gap)
                return true;
        }
    return false;
}

List<Rect> UIStandClearOfColumns::ShownParts() const
{
    List<Rect> parts;
    for (const auto& part : node()->children())
        if (part->activeInHierarchy() && !(m_asideOut && part == m_aside))
            parts.Add(Canvas::ScreenRectOf(*part));
    return parts;
}

bool UIStandClearOfColumns::StandsWithinTheCanvas() const
{
    const Rect canvas = Canvas::ScreenRectOf(*Canvas::RootOf(*node())->node());
    const float gap = m_gap * canvas.height / Canvas::RootOf(*node())->node()->rect().height;
    return std::ranges::all_of(ShownParts(), [&](const Rect& part) {
        return part.xMin() >= canvas.xMin() + gap && part.xMax() <= canvas.xMax() - gap;
    });
}

bool UIStandClearOfColumns::CoversTheKept(const Room& room)
{
    return room.overKept + std::min(room.needed, room.allowed) > 0;
}

void UIStandClearOfColumns::TakeTheAsideOutWhereNeeded()
{
    const Room in = Measure();
    if (in.needed > in.allowed) {
        SetAsideOut(true);
        return;
    }
    // Mended: at 390x844 the block stood below the columns over the idle hint's place, even with the hint down on the
    // row of contents; the aside leaves it the room where that is enough, and stays in where it is not.
    if (CoversTheKept(in)) {
        SetAsideOut(true);
        if (CoversTheKept(Measure()))
            SetAsideOut(false);
    }
}

void UIStandClearOfColumns::OnEnable()
{
    // Hub at 432x768 after a live resize from 1024x768: the middle stands clear of the columns in the frame of the
    // resize, where it stood for a frame where the columns had stood, drawn larger and past the window's left edge.
    AfterLayout::onLaidOut.Add(this, &UIStandClearOfColumns::Stand);
    m_stoodBy.Clear();
}

void UIStandClearOfColumns::OnDisable()
{
    AfterLayout::onLaidOut.Remove(this, &UIStandClearOfColumns::Stand);
}

void UIStandClearOfColumns::Stand()
{
    // Shown during the layout, it has not yet read where the block was put.
    if (!m_started)
        return;
    // Mended: a still hub on a narrow window took its heading and its aside back in and out again each frame, each
    // turn a layout pass, three or more a frame; it stands again only where what it stands by has moved since.
    if (WhatItStandsBy() == m_stoodBy)
        return;
    StandAfresh();
    m_stoodBy = WhatItStandsBy();
}

List<Rect> UIStandClearOfColumns::WhatItStandsBy() const
{
    List<Rect> places = ColumnsButtons();
    places.Add(Canvas::ScreenRectOf(*Canvas::RootOf(*node())->node()));
    places.Add(Canvas::ScreenRectOf(*node()));
    for (const auto& part : node()->children())
        if (part->activeInHierarchy())
            places.Add(Canvas::ScreenRectOf(*part));
    for (const Node* around : {m_floor.get(), m_ceiling.get(), m_keepClear.get()})
        places.Add(around && around->activeInHierarchy() ? Canvas::ScreenRectOf(*around) : Rect::zero);
    return places;
}

void UIStandClearOfColumns::StandAfresh()
{
    // Measured from where the block was put, and at its size, so that it comes back up when the screen widens again
    // and back to its size when the room shrinks.
    node()->anchoredPosition(m_designed);
    if (m_keepClear)
        m_keepClear->anchoredPosition(m_keepDesigned);
    if (m_grown != 1) {
        m_grown = 1;
        node()->localScale({1, 1, 1});
    }
    // Measured with the aside in, so that where it stands follows the screen's shape alone, as on a screen first
    // opened at that shape. A guess at the room that taking it back would cost kept it out, over the block's top,
    // after a narrow phone's shape widened again.
    if (m_asideOut)
        SetAsideOut(false);
    if (m_spareOut)
        SetSpareOut(false);
    // The columns stay where they are while the block moves: each step below reads their buttons from here.
    m_buttons = ColumnsButtons();
    // A tall screen's block stands whole below the columns where that room holds it, where it stood at the screen's
    // middle and left a band empty between the columns' foot and its top, or below it beside the columns.
    if (StandBelowTheColumns())
        return;
    if (m_aside)
        TakeTheAsideOutWhereNeeded();
    const Room room = Measure();
    StandClearOfTheFloor(room);
    if (room.needed > room.allowed && !ShrinkToClear(room) && m_spare)
        LeaveOutTheSpareWhereThatClears();
    // The aside stands in the block's own units, which a smaller block draws smaller.
    if (m_asideOut)
        PlaceAside(m_grown == 1 ? room.pixelsPerUnit : Measure().pixelsPerUnit);
    else if (room.needed <= 0)
        Grow(room.pixelsPerUnit);
    // Mended: at 432x768 the block stood down to the floor's gap, and the idle hint on the floor lay over its chat
    // line's foot; it leaves the hint only what the columns leave over, where a room kept for the hint first had it
    // cover the Chat and Event buttons at 390x844.
    StandOffTheKept(Canvas::ScreenRectOf(*node()).yMax() + RiseBeforeTheColumns(m_buttons, m_gap * room.pixelsPerUnit),
                    room.pixelsPerUnit);
}

} // namespace orvex
