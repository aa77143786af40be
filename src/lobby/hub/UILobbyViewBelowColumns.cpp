#include "lobby/hub/UILobbyViewBelowColumns.h"

#include <algorithm>

#include "battle/stage/cameras/LobbyCamera.h"
#include "lobby/scene/LobbyScene.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace orvex {

REFLECT(UILobbyViewBelowColumns, Component)
{
    FIELDS(m_columns, m_floor, m_namesLine, m_leastMiddle, m_gap);
}

float UILobbyViewBelowColumns::Drop(Vector2 screen, const Columns& columns, float floorTop, float namesLine,
                                    float leastMiddle, float gap)
{
    if (screen.y <= 0 || columns.right - columns.left >= leastMiddle * screen.x)
        return 0;
    const float needed = columns.foot + gap - namesLine * screen.y;
    const float allowed = floorTop - screen.y / 2;
    return std::clamp(needed, 0.0f, std::max(allowed, 0.0f)) / screen.y;
}

std::optional<UILobbyViewBelowColumns::Columns> UILobbyViewBelowColumns::Measure(Vector2 screen,
                                                                                 float& pixelsPerUnit) const
{
    Columns columns{0, screen.x, 0};
    bool anyShown = false;
    for (const auto& column : m_columns) {
        if (!column || !column->activeInHierarchy())
            continue;
        for (const auto& button : column->children()) {
            if (!button->activeInHierarchy())
                continue;
            const Rect rect = Canvas::ScreenRectOf(*button);
            if (!anyShown && button->rect().height > 0)
                pixelsPerUnit = rect.height / button->rect().height;
            anyShown = true;
            // What hangs below a button, as its caption, is part of the column.
            float bottom = rect.yMin();
            for (const auto& part : button->children())
                if (part->activeInHierarchy())
                    bottom = std::min(bottom, Canvas::ScreenRectOf(*part).yMin());
            columns.foot = std::max(columns.foot, screen.y - bottom);
            if (rect.center().x < screen.x / 2)
                columns.left = std::max(columns.left, rect.xMax());
            else
                columns.right = std::min(columns.right, rect.xMin());
        }
    }
    return anyShown ? std::optional(columns) : std::nullopt;
}

void UILobbyViewBelowColumns::OnLateUpdate()
{
    const auto lobby = LobbyScene::current();
    const auto rig = lobby ? lobby->LobbyCamera() : nullptr;
    const auto camera = rig ? rig->Camera() : nullptr;
    if (!camera)
        return;
    const Vector2 screen = Screen::size();
    float pixelsPerUnit = 1;
    const auto columns = Measure(screen, pixelsPerUnit);
    const float floorTop =
        m_floor && m_floor->activeInHierarchy() ? screen.y - Canvas::ScreenRectOf(*m_floor).yMax() : screen.y;
    const float drop =
        columns ? Drop(screen, *columns, floorTop, m_namesLine, m_leastMiddle, m_gap * pixelsPerUnit) : 0;
    camera->lensShift({0, -drop});
}

} // namespace orvex
