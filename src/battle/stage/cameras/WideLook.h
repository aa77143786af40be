#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Ref.h"

namespace orvex {

class ActorController;
class Camera;
class MeshRenderer;

/// The look at a boss as it enters, on a window narrower than 16:9: the render camera keeps in sight the fighters that
/// a 16:9 window shows whole, its vertical angle widened as far as they need to stand whole a margin inside the
/// window's edges, rather than its sides cut, and no farther, so that they stand as large as that lets them. Let go,
/// the camera gets back the narrowest shape that it had, unless something else has given it another meanwhile, which
/// it keeps. The fighters are chosen as the look is kept; from frame to frame a fighter joins them only once 16:9 shows
/// it whole with room to spare, and leaves them once 16:9 cuts it; and the shape eases towards what they need at a
/// bounded rate, but after a live resize, so that it never jumps.
class WideLook {
public:
    /// With `holdsItsWidest`, the look widens as the fighters need and narrows again only once it is let go, or after
    /// a live resize: a camera that draws in on the boss passes fighters that 16:9 shows whole until it cuts them.
    explicit WideLook(bool holdsItsWidest = false) : m_bHoldsItsWidest(holdsItsWidest) {}

    bool isKept() const { return m_bKept; }
    /// Widens `camera` for the fighters as it shows them now.
    void Keep(Camera& camera);
    /// While kept: the fighters chosen again and their shape taken at once, as where `camera` has been placed anew.
    void Refit(Camera& camera);
    /// Each frame while kept: widened for the fighters as `camera` shows them now. A narrowest shape that something
    /// else has given it since the last frame counts as its own.
    void Fit(Camera& camera);
    void LetGo(Camera& camera);

private:
    /// A fighter that the look keeps in sight, and what its figure fills in the world this frame.
    struct Kept {
        Handle<ActorController> fighter;
        Bounds figure;
        /// Whether the fight still holds it this frame.
        bool inTheFight = true;
    };

    /// The narrowest shape, from the camera's own on, that keeps the chosen fighters whole.
    float FittedShape(Camera& camera);
    /// The fighters measured as `camera` shows them now, joining and leaving as 16:9 shows or cuts them, or all of them
    /// chosen afresh.
    void ChooseWhatSixteenByNineShows(Camera& camera, bool afresh);
    /// From the shape that the look gave last towards `target`, on a window of `aspect`, by as much as `elapsed` lets.
    float EasedShape(float aspect, float target, float elapsed) const;

    bool m_bHoldsItsWidest = false;
    bool m_bKept = false;
    /// The camera's own narrowest shape, and the one that the look gave it last.
    float m_fOwnMinAspect = 0;
    float m_fSetMinAspect = 0;
    /// The window's shape when the look last fitted the camera: another is a live resize.
    float m_fFittedAspect = 0;
    /// Kept so that a frame allocates nothing once they have grown.
    List<Kept> m_lstKept;
    List<Handle<MeshRenderer>> m_lstParts;
};

} // namespace orvex
