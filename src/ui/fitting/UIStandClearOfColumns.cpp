#include "ui/fitting/UIStandClearOfColumns.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace orvex {

REFLECT(UIStandClearOfColumns, Component)
{
    FIELDS(m_columns, m_floor, m_gap);
}

namespace {

bool ShareWidth(const Rect& one, const Rect& other)
{
    return one.xMin() < other.xMax() && other.xMin() < one.xMax();
}

} // namespace

void UIStandClearOfColumns::OnStart()
{
    m_designed = node()->anchoredPosition();
}

float UIStandClearOfColumns::Drop() const
{
    const Rect block = Canvas::ScreenRectOf(*node());
    if (block.height <= 0 || node()->rect().height <= 0)
        return 0;
    // Screen pixels to the canvas's units.
    const float pixelsPerUnit = block.height / node()->rect().height;
    const float gap = m_gap * pixelsPerUnit;
    float drop = 0;
    float lowest = block.yMax();
    for (const auto& part : node()->children()) {
        if (!part->activeInHierarchy())
            continue;
        const Rect partRect = Canvas::ScreenRectOf(*part);
        lowest = std::min(lowest, partRect.yMin());
        for (const auto& column : m_columns)
            for (const auto& button : column->children())
                if (button->activeInHierarchy()) {
                    const Rect buttonRect = Canvas::ScreenRectOf(*button);
                    if (ShareWidth(partRect, buttonRect))
                        drop = std::max(drop, partRect.yMax() - (buttonRect.yMin() - gap));
                }
    }
    if (m_floor && m_floor->activeInHierarchy())
        drop = std::min(drop, std::max(0.0f, lowest - (Canvas::ScreenRectOf(*m_floor).yMax() + gap)));
    return drop / pixelsPerUnit;
}

void UIStandClearOfColumns::OnLateUpdate()
{
    // Measured from where the block was put, so that it comes back up when the screen widens again.
    node()->anchoredPosition(m_designed);
    const float drop = Drop();
    if (drop > 0)
        node()->anchoredPosition(m_designed - Vector2{0, drop});
}

} // namespace orvex
