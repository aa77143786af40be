/*
 * Shows a list with a pool of cells that are moved to whichever lines are in view. `Reload`
 * measures the lines into a table of starts and sizes the content by it; late updates then look
 * the scroll offset up in that table, free the cells out of range and fill those that are missing.
 * Offsets grow from the content's start, rightwards or downwards, and are turned into positions,
 * where y runs up, only when the content or a cell is placed.
 */
#include "platform/ui/RecyclingList.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/LayoutBox.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace orvex {

REFLECT(RecyclingListBase, Component)
{
    FIELDS(m_scrollView, m_cellTemplate, m_lanes, m_gap, m_padding);
}

Handle<ScrollView> RecyclingListBase::scrollView() const
{
    return m_scrollView ? m_scrollView : GetComponent<ScrollView>();
}

int RecyclingListBase::axis() const
{
    return scrollView()->vertical() ? 1 : 0;
}

// Each lane but the last has a gap after it, so one gap is added before dividing: room 316, gap 8
// and 3 lanes give 324 / 3 - 8 = 100.
float RecyclingListBase::CellBreadth() const
{
    const int across = 1 - axis();
    const float room = scrollView()->viewport()->size()[across] - m_padding.Along(across);
    return (room + m_gap) / static_cast<float>(m_lanes) - m_gap;
}

Handle<Node> RecyclingListBase::MakeCell()
{
    const Handle<Node> cell = Instantiate(m_cellTemplate, scrollView()->content());
    // With both anchors in the top left corner, `sizeDelta` is the cell's size and its position
    // counts from that corner.
    cell->SetAnchors(Vector2::up, Vector2::up);
    return cell;
}

float RecyclingListBase::CellLengthAt(int index)
{
    if (const float fixed = m_cellTemplate->sizeDelta()[axis()]; fixed > 0)
        return fixed;

    // Kept apart from the pool, so that `CellNodeAt` does not find it.
    if (!m_measuringCell)
        m_measuringCell = MakeCell();
    Vector2 size;
    size[1 - axis()] = m_measuredBreadth;
    m_measuringCell->sizeDelta(size);
    m_measuringCell->SetActive(true);
    FillCell(*m_measuringCell, index);
    LayoutBox::Run(*m_measuringCell);
    m_measuringCell->SetActive(false);
    return m_measuringCell->size()[axis()];
}

// The table has one entry more than there are lines. Padding 10 at both ends, gap 8 and lengths 50
// and 70 give starts 10, 68 and 146, and a content size of 146 - 10 - 8 + 20 = 148.
void RecyclingListBase::MeasureLines()
{
    // Set before the loop, as `CellLengthAt` measures with it.
    m_measuredBreadth = CellBreadth();
    m_lineStarts.assign(1, m_padding.Before(axis()));
    for (int first = 0; first < itemCount(); first += m_lanes) {
        float length = 0;
        for (int index = first; index < Math::Min(first + m_lanes, itemCount()); ++index)
            length = Math::Max(length, CellLengthAt(index));
        m_lineStarts.push_back(m_lineStarts.back() + length + m_gap);
    }

    Node& content = *scrollView()->content();
    Vector2 size = content.sizeDelta();
    size[axis()] = m_lineStarts.back() - m_lineStarts.front() - (itemCount() > 0 ? m_gap : 0) + m_padding.Along(axis());
    content.sizeDelta(size);
}

void RecyclingListBase::Reload(bool reset)
{
    m_cellTemplate->SetActive(false);
    m_lanes = Math::Max(m_lanes, 1);
    // The viewport needs its size before the cells' breadth is taken from it.
    if (activeInHierarchy())
        Layout::Rebuild(*node());
    // Spare cells keep their nodes, but items in view are filled again.
    for (Cell& cell : m_cells)
        cell.index = -1;
    MeasureLines();

    const Vector2 position = scrollView()->content()->anchoredPosition();
    ScrollToOffset(reset ? 0 : axis() == 0 ? -position.x : position.y);
}

void RecyclingListBase::ScrollTo(int index)
{
    // Leaves the leading padding in view: a line at 68 after padding 10 scrolls to 58.
    if (itemCount() > 0)
        ScrollToOffset(m_lineStarts[Math::Clamp(index, 0, itemCount() - 1) / m_lanes] - m_lineStarts.front());
}

std::optional<std::pair<float, float>> RecyclingListBase::LineOf(int index) const
{
    if (itemCount() == 0 || m_lineStarts.size() < 2)
        return std::nullopt;
    const auto line = static_cast<size_t>(Math::Clamp(index, 0, itemCount() - 1) / m_lanes);
    // The items may have grown since the table was made.
    if (line + 1 >= m_lineStarts.size())
        return std::nullopt;
    return std::pair{m_lineStarts[line], m_lineStarts[line + 1] - m_lineStarts[line] - m_gap};
}

void RecyclingListBase::ScrollToEnd()
{
    ScrollToOffset(Math::Infinity);
}

void RecyclingListBase::ScrollToOffset(float offset)
{
    ScrollView& view = *scrollView();
    // Content shorter than the viewport hides nothing, which pins the offset to 0.
    const float hidden = Math::Max(view.content()->size()[axis()] - view.viewport()->size()[axis()], 0.0f);
    offset = Math::Clamp(offset, 0.0f, hidden);
    const Vector2 position = axis() == 0 ? Vector2(-offset, 0) : Vector2(0, offset);
    // A reload that leaves the content in place does not stop its movement.
    if (position != view.content()->anchoredPosition())
        view.StopMovement();
    view.content()->anchoredPosition(position);
    ShowVisibleCells();
}

Handle<Node> RecyclingListBase::CellNodeAt(int index) const
{
    // Spare cells hold -1, so a negative index must not match.
    return m_cells.Find([index](const Cell& cell) { return index >= 0 && cell.index == index; }).node;
}

void RecyclingListBase::OnLateUpdate()
{
    // Lengths may depend on the breadth, so a change of it calls for measuring again.
    if (m_lineStarts.empty() || !Math::Approximately(m_measuredBreadth, CellBreadth()))
        Reload(false);
    else
        ShowVisibleCells();
}

void RecyclingListBase::ShowVisibleCells()
{
    if (m_lineStarts.empty() || !activeInHierarchy())
        return;

    // The margin covers a frame in which the scroll view moves after this list has looked.
    constexpr float Margin = 64;
    const Vector2 position = scrollView()->content()->anchoredPosition();
    const float offset = axis() == 0 ? -position.x : position.y;
    const auto itemsStartingBy = [&](float at) {
        return static_cast<int>(std::ranges::upper_bound(m_lineStarts, at) - m_lineStarts.begin()) * m_lanes;
    };
    // The line that starts last before the edge may still reach into view, hence one line back.
    // With starts 10, 68 and 146 and 2 lanes, an edge at 76 counts 4 items and begins at 2.
    const int begin = Math::Max(itemsStartingBy(offset - Margin) - m_lanes, 0);
    const int end = itemsStartingBy(offset + scrollView()->viewport()->size()[axis()] + Margin);

    // Cells are freed before others are shown, so that they can be reused, and hidden only after
    // that.
    for (Cell& cell : m_cells) {
        if (cell.index < begin || cell.index >= end)
            cell.index = -1;
    }
    for (int index = begin; index < Math::Min(end, itemCount()); ++index) {
        if (!CellNodeAt(index))
            ShowCell(index);
    }
    for (const Cell& cell : m_cells) {
        if (cell.index < 0)
            cell.node->SetActive(false);
    }
}

void RecyclingListBase::ShowCell(int index)
{
    // The pool grows only when no cell is spare.
    const int spare = m_cells.FindIndex([](const Cell& cell) { return cell.index < 0; });
    Cell& cell = spare >= 0 ? m_cells[spare] : m_cells.Add({MakeCell()});
    cell.index = index;
    Node& shown = *cell.node;

    const int along = axis();
    const int across = 1 - along;
    const int line = index / m_lanes;
    Vector2 size;
    size[along] = m_lineStarts[line + 1] - m_lineStarts[line] - m_gap;
    size[across] = m_cellTemplate->sizeDelta()[across] > 0 ? m_cellTemplate->sizeDelta()[across] : m_measuredBreadth;
    Vector2 offset;
    offset[along] = m_lineStarts[line];
    // A cell narrower than its lane is centred: 80 in a lane of 100 starts 10 in.
    offset[across] = m_padding.Before(across) + static_cast<float>(index % m_lanes) * (m_measuredBreadth + m_gap) +
                     (m_measuredBreadth - size[across]) / 2;

    shown.sizeDelta(size);
    // Turns the top left offset into the pivot's position: offset (10, 68), size (100, 70) and a
    // centred pivot give (10, -138) + (50, 35) = (60, -103).
    shown.anchoredPosition(Vector2(offset.x, -offset.y - size.y) + Vector2::Scale(size, shown.pivot()));
    shown.SetActive(true);
    FillCell(shown, index);
}

} // namespace orvex
