#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace orvex {

class Camera;

/// Slides the evenly spaced children of its node along their row, all by one share of their spacing, so that the
/// edges of the camera's picture cut none of them: each stands whole in the picture or out of it, as near as it can to
/// where the template put it. It looks again whenever the picture's size or framing changes, and not as the row or
/// the camera moves, so that a ride carries the row along unmoved: the lamps along the robot base's far wall, whose
/// glows a tall phone's edges cut in half at the hangar's rest.
class UIRowClearOfPictureEdges final : public Component {
public:
    static void Describe(Type<UIRowClearOfPictureEdges>& type);

    /// Places the row for the picture's framing of now, where it has changed since the row was last placed: a screen
    /// that frames the picture in its own late update calls it after that, so that the row follows in the same frame.
    void Fit();
    /// The share of the spacing by which the children stand from where the template put them, in [-0.5, 0.5].
    float Shift() const { return m_shift; }

    Handle<Camera> m_camera;
    /// How far, in the node's units, what a child draws reaches around its place.
    float m_reach = 0;

private:
    struct Framing {
        Rect pixels;
        float scale = 0;
        Vector2 lens;
        bool operator==(const Framing&) const = default;
    };

    void OnStart() override;
    void OnLateUpdate() override;
    /// Whether a child at that place, in the node's space, stands across the picture's left or right edge.
    bool IsCut(Vector3 place, const Rect& pixels) const;
    bool CutsAny(float shift, const Rect& pixels) const;

    List<Handle<Node>> m_row;
    List<Vector3> m_designed;
    std::optional<Framing> m_framed;
    float m_shift = 0;
};

} // namespace orvex
