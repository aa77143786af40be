#include "lobby/hub/UIHubTopBar.h"

#include "platform/runtime/Event.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace orvex {

namespace {

/// Each shown bar's fitting, in the order in which they were shown.
Event<> s_shownBars;

} // namespace

REFLECT(UIHubTopBar, Component)
{
    FIELDS(m_line, m_balances, m_secondLine, m_thirdLine, m_below);
}

void UIHubTopBar::FitShownBars()
{
    s_shownBars.Raise();
}

void UIHubTopBar::OnStart()
{
    m_started = true;
    // The spacer that takes the room the balances leave stays on the first line, wherever it stands among them.
    m_order = m_balances->children().FindAll([](const Handle<Node>& child) { return child->name() != "Room"; });
    for (const auto& below : m_below) {
        const bool stretched = below->anchorMin().y != below->anchorMax().y;
        m_designedTops.Add(stretched ? below->offsetMax() : below->anchoredPosition());
    }
}

List<Handle<Node>> UIHubTopBar::ShownBalances() const
{
    return m_order.FindAll([](const Handle<Node>& balance) { return balance && balance->activeSelf(); });
}

UIHubTopBar::Split UIHubTopBar::LinesHold(const List<Handle<Node>>& shown) const
{
    const float room = m_line->size().x;
    std::vector<float> widths;
    for (const auto& balance : shown)
        widths.push_back(Layout::MinimumWidth(*balance));
    const size_t count = widths.size();
    // Beside the room before them, each balance on a line takes its least width and a gap.
    const float gapOn = m_balances->GetComponent<LineLayout>()->gap();
    float rest = Layout::MinimumWidth(*m_line);
    for (size_t i = 0; i < count; ++i)
        if (shown[static_cast<int>(i)]->parent() == m_balances)
            rest -= widths[i] + gapOn;
    const auto firstLineHolds = [&](size_t first) {
        float need = rest;
        for (size_t i = 0; i < first; ++i)
            need += widths[i] + gapOn;
        return need <= room;
    };
    if (firstLineHolds(count))
        return {static_cast<int>(count), static_cast<int>(count)};

    // The second line, as wide as the first, takes as many of the last balances as it holds, so that the first keeps
    // its room for the account or a screen's title.
    const auto& below = *m_secondLine->GetComponent<LineLayout>();
    float secondNeed = below.padding().Along(0) - below.gap();
    size_t first = count;
    while (first > 0 && secondNeed + widths[first - 1] + below.gap() <= room)
        secondNeed += widths[--first] + below.gap();
    while (first > 0 && !firstLineHolds(first))
        --first;
    if (!m_thirdLine)
        return {static_cast<int>(first), static_cast<int>(count)};

    // Where a long title leaves the first line fewer balances than the second holds beside the rest, the second takes
    // as many as it holds in their order, at least one, and the third the rest; the second ran past the window's edge.
    float secondUsed = below.padding().Along(0) - below.gap();
    size_t second = first;
    while (second < count && (second == first || secondUsed + widths[second] + below.gap() <= room))
        secondUsed += widths[second++] + below.gap();
    return {static_cast<int>(first), static_cast<int>(second)};
}

Handle<Node> UIHubTopBar::LineOf(const List<Handle<Node>>& shown, Split split, const Handle<Node>& balance) const
{
    // Hidden balances wait on the first line.
    const int index = shown.IndexOf(balance);
    if (index < 0 || index < split.first)
        return m_balances;
    return index < split.second ? m_secondLine : m_thirdLine;
}

void UIHubTopBar::Place(const List<Handle<Node>>& shown, Split split)
{
    for (const auto& balance : m_order) {
        const Handle<Node> line = LineOf(shown, split, balance);
        if (balance->parent() != line)
            balance->SetParent(line, false);
        balance->SetAsLastSibling();
    }
    m_secondLine->SetActive(shown.Count() > split.first);
    if (m_thirdLine)
        m_thirdLine->SetActive(shown.Count() > split.second);
    Layout::Rebuild(*node());
}

bool UIHubTopBar::MoveBelow(float drop)
{
    // Before its start the bar has moved nothing, and on the way out what stood below it may be gone.
    if (drop == m_drop || m_designedTops.Count() != m_below.Count())
        return false;
    m_drop = drop;
    for (int i = 0; i < m_below.Count(); ++i) {
        const auto& below = m_below[i];
        if (!below)
            continue;
        const Vector2 designed = m_designedTops[i] - Vector2{0, drop};
        if (below->anchorMin().y != below->anchorMax().y)
            below->offsetMax(designed);
        else
            below->anchoredPosition(designed);
    }
    return true;
}

void UIHubTopBar::OnEnable()
{
    s_shownBars.Add(this, &UIHubTopBar::Fit);
}

void UIHubTopBar::OnDisable()
{
    s_shownBars.Remove(this, &UIHubTopBar::Fit);
    // A hidden bar, as during a visit, leaves its room to what stands below it.
    MoveBelow(0);
}

void UIHubTopBar::Fit()
{
    // Shown during the layout, it does not know its balances yet.
    if (!m_started)
        return;
    // Only a change below the bar, or a new width of its line, can have changed what the lines hold or the room they
    // have: a layout elsewhere in the game leaves them as they were.
    const auto lookAt = [&] {
        return LookedAt{node()->layoutVersion(), m_line->size().x, m_secondLine->size().y,
                        m_thirdLine ? m_thirdLine->size().y : 0};
    };
    const LookedAt now = lookAt();
    if (now.lineWidth <= 0 || now == m_lookedAt)
        return;
    const auto shown = ShownBalances();
    const Split holds = LinesHold(shown);
    const bool placed =
        shown.FindAll([&](const Handle<Node>& balance) { return balance->parent() != LineOf(shown, holds, balance); })
            .IsEmpty();
    const bool thirdShown = m_thirdLine && m_thirdLine->activeSelf();
    if (!placed || m_secondLine->activeSelf() != (holds.first < shown.Count()) ||
        (m_thirdLine && thirdShown != (holds.second < shown.Count())))
        Place(shown, holds);
    const auto column = node()->GetComponent<LineLayout>();
    float drop = 0;
    for (const auto& line : {m_secondLine, m_thirdLine})
        if (line && line->activeSelf())
            drop += line->size().y + column->gap();
    const bool moved = MoveBelow(drop);
    m_lookedAt = lookAt();
    // Hangar at 432x768 after a live resize: the screens moved here are laid out under the lines in this frame, where
    // the next frame's layout placed them, and what the hangar framed from their last layout overlapped the panels.
    if (const auto canvas = moved ? Canvas::RootOf(*node()) : nullptr)
        canvas->Update();
}

} // namespace orvex
