#pragma once

#include <optional>

#include "platform/runtime/Geometry.h"
#include "platform/scene/Component.h"

namespace orvex {

class Camera;
class UILobbyContent3DManager;

/// Keeps the 3D lobby's halls in sight beside the hub's columns of buttons. Where the columns leave less than
/// `m_leastMiddle` of the screen's width between them, narrower than the far halls' names stand across, the lobby's
/// camera draws its picture lower, its angles kept, until the line where those names begin lies `m_gap` below the
/// columns' foot, though never so low that the picture's middle passes the top of `m_floor`; where the near halls'
/// names would then reach the room that `m_floor` keeps above itself, it is drawn smaller about its middle as well.
/// Elsewhere the picture stays where the camera puts it.
///
/// A far hall's name grows as it goes, so that its smallest text is never drawn smaller than the hub's smallest.
/// A name that the window's side or a nearer name would cut moves clear where a short move does it.
/// However the player turns or zooms the view, a hall's name is drawn only where it stands whole on the screen and
/// clear of the columns' buttons, of `m_floor` and of `m_covers`: a name that one of them, the window's edge or a
/// nearer hall's name would cut is covered until the view brings it clear again, and a tap there reaches what lies
/// beneath it, the hub's button or the hall.
class UILobbyViewBelowColumns final : public Component {
public:
    /// Where the columns stand, in pixels: their inner edges, and their foot down from the screen's top.
    struct Columns {
        float left = 0, right = 0, foot = 0;
    };

    static void Describe(Type<UILobbyViewBelowColumns>& type);

    /// How the camera draws its picture: `drop` is the share of the screen's height by which it moves down, `scale`
    /// how large it is drawn about its middle.
    struct Placing {
        float drop = 0, scale = 1;
    };

    /// Where the names stand between the columns, the picture as the camera draws it. Elsewhere it moves down until
    /// the names' line, `namesLine` down its height, lies `gap` below the columns' foot, and where the names down to
    /// `namesFoot` would then reach within `gap` of the floor, it is drawn smaller about its middle until they do not,
    /// though never below `LeastScale`, and never so low that its middle passes the floor. `floorTop` is the top of
    /// the floor down from the screen's top, and the gap is in pixels.
    static Placing Place(Vector2 screen, const Columns& columns, float floorTop, float namesLine, float namesFoot,
                         float leastMiddle, float gap);
    /// Smaller still, the names would crowd each other more than the hub does.
    static constexpr float LeastScale = 0.8f;
    /// A name's plates on the screen, in pixels.
    using Plates = List<Rect>;
    /// How far each name moves on the screen, given nearest the camera first, where a move no longer than its own
    /// height brings it clear: one that crosses the window's left or right edge comes in, and one that nearer names'
    /// plates would cut rises above them, slides aside from them within the window, or both, by the shortest way,
    /// keeping `gap` pixels from them.
    static List<Vector2> Moves(Rect screen, const List<Plates>& names, float gap);
    /// Which of the names show, given nearest the camera first: each whose plates lie whole on the screen, clear of
    /// every cover and of the plates of every nearer name that shows. Sharing an edge is no overlap.
    static List<bool> ClearNames(Rect screen, const List<Rect>& covers, const List<Plates>& names);

    List<Handle<Node>> m_columns;
    Handle<Node> m_floor;
    /// More of the hub that stands over the halls, as its top bar. One that draws nothing of its own, as a row, covers
    /// with what it shows.
    List<Handle<Node>> m_covers;
    /// Where the far halls' names begin in the camera's own picture, and where the near halls' names end with their
    /// locks, as shares of its height from the top.
    float m_namesLine = 0.3f;
    float m_namesFoot = 0.55f;
    /// The room that the floor keeps free above itself for what it shows there now and then, as a hint, in the
    /// canvas's units: the names stay above it whether or not it shows.
    float m_floorRoom = 0;
    float m_leastMiddle = 0.5f;
    /// In the canvas's units.
    float m_gap = 12;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Once the hub has laid out the columns under its top bar, in the frame of a live resize too.
    void Fit();
    /// Empty where no column shows a button.
    std::optional<Columns> Measure(Vector2 screen, float& pixelsPerUnit) const;
    List<Rect> Covers() const;
    void CoverNames(const Camera& camera, Vector2 screen);

    Handle<UILobbyContent3DManager> m_halls;
};

} // namespace orvex
