#include "lobby/hub/UILobbyViewBelowColumns.h"

#include <algorithm>
#include <cmath>

#include "battle/stage/cameras/LobbyCamera.h"
#include "lobby/scene/LobbyScene.h"
#include "lobby/scene/UILobbyContent3D.h"
#include "lobby/scene/UILobbyContent3DManager.h"
#include "lobby/scene/UILobbyContentNameTag.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace orvex {

REFLECT(UILobbyViewBelowColumns, Component)
{
    FIELDS(m_columns, m_floor, m_covers, m_namesLine, m_namesFoot, m_floorRoom, m_leastMiddle, m_gap);
}

namespace {

/// The design's smallest text, in the hub's units: no hall's name is drawn smaller on the screen.
constexpr float SmallestTextSize = 12;
/// The room kept between two halls' names, in the hub's units, where names moved clear of each other stood edge to
/// edge and read as one.
constexpr float NamesGap = 6;

Rect Whole(const List<Rect>& plates)
{
    Rect whole = plates.Count() ? plates[0] : Rect();
    for (const Rect& plate : plates)
        whole = whole.Union(plate);
    return whole;
}

Rect Moved(Rect plate, Vector2 move)
{
    return {plate.position() + move, plate.size()};
}

Rect Grown(Rect plate, float by)
{
    return {plate.position() - Vector2(by, by), plate.size() + Vector2(by, by) * 2};
}

bool Overlap(const List<Rect>& one, const List<Rect>& other)
{
    return one.Exists(
        [&](const Rect& plate) { return other.Exists([&](const Rect& it) { return it.Overlaps(plate); }); });
}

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

using Plates = UILobbyViewBelowColumns::Plates;

/// Whether the name moved by `move` would overlap the plate.
bool IsCut(const Plates& name, Vector2 move, Rect plate)
{
    return name.Exists([&](const Rect& own) { return Moved(own, move).Overlaps(plate); });
}

/// Whether one of the plates would cut the name moved by `move`.
bool IsCut(const Plates& name, Vector2 move, const Plates& plates)
{
    return plates.Exists([&](const Rect& plate) { return IsCut(name, move, plate); });
}

/// The length of the step that takes the name's plates, moved by `move`, past one plate that cuts them, in whole
/// pixels: up above it where `across` is 0, else to its left (-1) or right (1).
float StepPast(const Plates& name, Vector2 move, Rect plate, int across)
{
    float step = 0;
    for (const Rect& own : name) {
        const Rect at = Moved(own, move);
        if (at.Overlaps(plate))
            step = Math::Max(step, across == 0  ? plate.yMax() - at.yMin()
                                   : across < 0 ? at.xMax() - plate.xMin()
                                                : plate.xMax() - at.xMin());
    }
    return std::ceil(step);
}

/// A search for the shortest way clear of the plates of nearer names within reach: each step takes the name past one
/// plate that cuts it, up above it or aside from it, one way only, and a way ends where it is clear, longer than
/// `limit` or `steps` long.
struct ClearWay {
    Rect screen;
    const Plates& name;
    List<Rect> plates;
    Vector2 from;
    float limit;
    std::optional<Vector2> best;
    /// Where the search has been and which way aside it went, which another order of the same steps reaches again.
    List<std::pair<Vector2, int>> reached;

    void From(Vector2 move, int across, int steps)
    {
        const float length = (move - from).magnitude();
        if (length > limit || (best && length >= (*best - from).magnitude()) || reached.Contains({move, across}))
            return;
        reached.Add({move, across});
        if (!IsCut(name, move, plates)) {
            const Rect whole = Moved(Whole(name), move);
            if (whole.xMin() >= screen.xMin() && whole.xMax() <= screen.xMax())
                best = move;
            return;
        }
        if (steps == 0)
            return;
        for (const Rect& plate : plates) {
            if (!IsCut(name, move, plate))
                continue;
            From(move + Vector2(0, StepPast(name, move, plate, 0)), across, steps - 1);
            for (const int side : {-1, 1})
                if (across == 0 || across == side)
                    From(move + Vector2(side * StepPast(name, move, plate, side), 0), side, steps - 1);
        }
    }
};

/// The shortest move from `move`, no longer than the name's height, that brings it clear of the nearer names within
/// the screen's sides, by steps up above their plates and aside from them. A step may bring the name onto another
/// plate, so there are at most as many steps as plates within reach and one more. Where none does it, `move`.
Vector2 ClearOfNearer(Rect screen, const Plates& name, Vector2 move, const List<Plates>& nearer)
{
    const Rect whole = Moved(Whole(name), move);
    const float limit = whole.height;
    const Rect reach(whole.position() - Vector2(limit, limit), whole.size() + Vector2(limit, limit) * 2);
    ClearWay way{screen, name, {}, move, limit, std::nullopt, {}};
    for (const Plates& other : nearer)
        way.plates.AddRange(other.FindAll([&](const Rect& plate) { return plate.Overlaps(reach); }));
    way.From(move, 0, way.plates.Count() + 1);
    return way.best ? *way.best : move;
}

} // namespace

UILobbyViewBelowColumns::Placing UILobbyViewBelowColumns::Place(Vector2 screen, const Columns& columns, float floorTop,
                                                                float namesLine, float namesFoot, float leastMiddle,
                                                                float gap)
{
    if (screen.y <= 0 || columns.right - columns.left >= leastMiddle * screen.x)
        return {};
    const float top = columns.foot + gap;
    const float room = floorTop - gap - top;
    const float band = (namesFoot - namesLine) * screen.y;
    const float scale = band > 0 ? std::clamp(room / band, LeastScale, 1.0f) : 1.0f;
    // Drawn smaller about its middle, the names' line stands nearer the middle.
    const float line = (0.5f - (0.5f - namesLine) * scale) * screen.y;
    const float allowed = floorTop - screen.y / 2;
    return {std::clamp(top - line, 0.0f, std::max(allowed, 0.0f)) / screen.y, scale};
}

List<Vector2> UILobbyViewBelowColumns::Moves(Rect screen, const List<Plates>& names, float gap)
{
    List<Vector2> moves;
    List<Plates> placed;
    for (const Plates& name : names) {
        const Rect whole = Whole(name);
        Vector2 move = Vector2::zero;
        // In whole pixels, so that the name is not cut again by the error of the move through the world.
        const float side = whole.xMin() < screen.xMin()   ? std::ceil(screen.xMin() - whole.xMin())
                           : whole.xMax() > screen.xMax() ? std::floor(screen.xMax() - whole.xMax())
                                                          : 0;
        if (Math::Abs(side) <= whole.height && whole.width <= screen.width)
            move.x = side;
        if (placed.Exists([&](const Plates& nearer) { return IsCut(name, move, nearer); }))
            move = ClearOfNearer(screen, name, move, placed);
        // A farther name keeps the gap from this one's plates.
        placed.Add(name.Map([&](const Rect& plate) { return Grown(Moved(plate, move), gap); }));
        moves.Add(move);
    }
    return moves;
}

List<bool> UILobbyViewBelowColumns::ClearNames(Rect screen, const List<Rect>& covers, const List<Plates>& names)
{
    List<bool> clear;
    for (int i = 0; i < names.Count(); ++i) {
        const Plates& name = names[i];
        bool isClear = !name.Exists([&](const Rect& plate) {
            return !Encloses(screen, plate) || covers.Exists([&](const Rect& cover) { return cover.Overlaps(plate); });
        });
        for (int nearer = 0; isClear && nearer < i; ++nearer)
            isClear = !(clear[nearer] && Overlap(names[nearer], name));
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

void UILobbyViewBelowColumns::OnEnable()
{
    AfterLayout::onLaidOut.Add(this, &UILobbyViewBelowColumns::Fit);
}

void UILobbyViewBelowColumns::OnDisable()
{
    AfterLayout::onLaidOut.Remove(this, &UILobbyViewBelowColumns::Fit);
}

void UILobbyViewBelowColumns::Fit()
{
    const auto lobby = LobbyScene::current();
    const auto rig = lobby ? lobby->LobbyCamera() : nullptr;
    const auto camera = rig ? rig->Camera() : nullptr;
    if (!camera)
        return;
    const Vector2 screen = Screen::size();
    float pixelsPerUnit = 1;
    const auto columns = Measure(screen, pixelsPerUnit);
    const float floorTop = m_floor && m_floor->activeInHierarchy()
                               ? screen.y - Canvas::ScreenRectOf(*m_floor).yMax() - m_floorRoom * pixelsPerUnit
                               : screen.y;
    const Placing placing =
        columns ? Place(screen, *columns, floorTop, m_namesLine, m_namesFoot, m_leastMiddle, m_gap * pixelsPerUnit)
                : Placing();
    camera->lensShift({0, -placing.drop});
    camera->pictureScale(placing.scale);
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
        Plates plates;
    };
    const Vector3 eye = camera.node()->position();
    const Vector3 ahead = camera.node()->forward();
    const auto hub = Canvas::RootOf(*node());
    const float pixelsPerUnit = hub ? hub->scaleFactor() : 1.0f;
    const float leastPixels = SmallestTextSize * pixelsPerUnit;
    List<Name> names;
    for (const auto& hall : m_halls->contents()) {
        const auto tag = hall ? hall->nameTag() : nullptr;
        if (!tag || !tag->activeInHierarchy())
            continue;
        // Measured where it hangs, without the last frame's move.
        tag->node()->localPosition(Vector3::zero);
        const float depth = Vector3::Dot(tag->node()->position() - eye, ahead);
        if (depth > 0)
            tag->KeepReadable(leastPixels);
        Plates plates = tag->ScreenPlates();
        // Behind the camera a name's corners would land on the screen mirrored.
        if (depth <= 0 || plates.Count() == 0)
            tag->covered(depth <= 0);
        else
            names.Add({tag, depth, std::move(plates)});
    }
    names.Sort([](const Name& one, const Name& other) { return one.depth < other.depth; });
    const Rect window(Vector2::zero, screen);
    const List<Vector2> moves =
        Moves(window, names.Map([](const Name& name) { return name.plates; }), std::round(NamesGap * pixelsPerUnit));
    List<Plates> moved;
    for (int i = 0; i < names.Count(); ++i)
        moved.Add(names[i].plates.Map([&](const Rect& plate) { return Moved(plate, moves[i]); }));
    const List<bool> clear = ClearNames(window, Covers(), moved);
    for (int i = 0; i < names.Count(); ++i) {
        const auto& tag = names[i].tag;
        // A name that shows nowhere keeps its place.
        if (clear[i] && moves[i] != Vector2::zero) {
            const Vector3 at = camera.WorldToScreenPoint(tag->node()->position());
            tag->node()->position(camera.ScreenToWorldPoint(at + Vector3(moves[i].x, moves[i].y, 0)));
        }
        tag->covered(!clear[i]);
    }
}

} // namespace orvex
