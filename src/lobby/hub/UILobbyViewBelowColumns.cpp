#include "lobby/hub/UILobbyViewBelowColumns.h"

#include <algorithm>

#include "battle/stage/cameras/LobbyCamera.h"
#include "lobby/scene/LobbyScene.h"
#include "lobby/scene/UILobbyContent3D.h"
#include "lobby/scene/UILobbyContent3DManager.h"
#include "lobby/scene/UILobbyContentNameTag.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace orvex {

REFLECT(UILobbyViewBelowColumns, Component)
{
    FIELDS(m_columns, m_floor, m_covers, m_namesLine, m_leastMiddle, m_gap);
}

namespace {

bool Encloses(Rect outer, Rect inner)
{
    return inner.xMin() >= outer.xMin() && inner.yMin() >= outer.yMin() && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

/// What a shown node draws: its own rect where it draws something of its own, else what each of its shown children
/// draws with whatever hangs from it, as a button's caption below it or its badge on its corner.
void AddCoversOf(const Node& node, List<Rect>& covers)
{
    if (!node.activeInHierarchy())
        return;
    const auto graphic = node.GetComponent<Graphic>();
    if (graphic && graphic->enabled()) {
        covers.Add(Canvas::ScreenRectOf(node));
        return;
    }
    for (const auto& child : node.children()) {
        if (!child->activeInHierarchy())
            continue;
        Rect drawn = Canvas::ScreenRectOf(*child);
        for (const auto& part : child->children())
            if (part->activeInHierarchy())
                drawn = drawn.Union(Canvas::ScreenRectOf(*part));
        covers.Add(drawn);
    }
}

} // namespace

float UILobbyViewBelowColumns::Drop(Vector2 screen, const Columns& columns, float floorTop, float namesLine,
                                    float leastMiddle, float gap)
{
    if (screen.y <= 0 || columns.right - columns.left >= leastMiddle * screen.x)
        return 0;
    const float needed = columns.foot + gap - namesLine * screen.y;
    const float allowed = floorTop - screen.y / 2;
    return std::clamp(needed, 0.0f, std::max(allowed, 0.0f)) / screen.y;
}

List<bool> UILobbyViewBelowColumns::ClearNames(Rect screen, const List<Rect>& covers, const List<Rect>& names)
{
    List<bool> clear;
    for (int i = 0; i < names.Count(); ++i) {
        const Rect name = names[i];
        bool isClear =
            Encloses(screen, name) && !covers.Exists([&](const Rect& cover) { return cover.Overlaps(name); });
        for (int nearer = 0; isClear && nearer < i; ++nearer)
            isClear = !(clear[nearer] && names[nearer].Overlaps(name));
        clear.Add(isClear);
    }
    return clear;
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
    CoverNames(*camera, screen);
}

List<Rect> UILobbyViewBelowColumns::Covers() const
{
    List<Rect> covers;
    for (const auto& column : m_columns)
        if (column)
            AddCoversOf(*column, covers);
    if (m_floor)
        AddCoversOf(*m_floor, covers);
    for (const auto& cover : m_covers)
        if (cover)
            AddCoversOf(*cover, covers);
    return covers;
}

void UILobbyViewBelowColumns::CoverNames(const Camera& camera, Vector2 screen)
{
    if (!m_halls)
        m_halls = SceneManager::FindComponent<UILobbyContent3DManager>();
    if (!m_halls)
        return;
    struct Name {
        Handle<UILobbyContentNameTag> tag;
        float depth;
        Rect area;
    };
    const Vector3 eye = camera.node()->position();
    const Vector3 ahead = camera.node()->forward();
    List<Name> names;
    for (const auto& hall : m_halls->contents()) {
        const auto tag = hall ? hall->nameTag() : nullptr;
        if (!tag || !tag->activeInHierarchy())
            continue;
        const float depth = Vector3::Dot(tag->node()->position() - eye, ahead);
        const std::optional<Rect> area = tag->ScreenArea();
        // Behind the camera a name's corners would land on the screen mirrored.
        if (depth <= 0 || !area)
            tag->covered(depth <= 0);
        else
            names.Add({tag, depth, *area});
    }
    names.Sort([](const Name& one, const Name& other) { return one.depth < other.depth; });
    const List<bool> clear =
        ClearNames(Rect(Vector2::zero, screen), Covers(), names.Map([](const Name& name) { return name.area; }));
    for (int i = 0; i < names.Count(); ++i)
        names[i].tag->covered(!clear[i]);
}

} // namespace orvex
