#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/List.h"

namespace orvex {

class Camera;

/// The look at a boss as it enters, on a window narrower than 16:9: the render camera keeps in sight the fighters that
/// a 16:9 window shows whole, its vertical angle widened as far as they need to stand whole a margin inside the
/// window's edges, rather than its sides cut, and no farther, so that they stand as large as that lets them. Let go,
/// the camera gets back the narrowest shape that it had, unless something else has given it another meanwhile, which
/// it keeps.
class WideLook {
public:
    bool isKept() const { return m_bKept; }
    /// Widens `camera` for the fighters as it shows them now.
    void Keep(Camera& camera);
    /// Each frame while kept: widened for the fighters as `camera` shows them now. A narrowest shape that something
    /// else has given it since the last frame counts as its own.
    void Fit(Camera& camera);
    void LetGo(Camera& camera);

private:
    /// The narrowest shape, from the camera's own on, that keeps the fighters that 16:9 shows whole.
    float FittedShape(Camera& camera);
    /// What those fighters fill in the world, into `m_lstShown`.
    void ListWhatSixteenByNineShows(Camera& camera);

    bool m_bKept = false;
    /// The camera's own narrowest shape, and the one that the look gave it last.
    float m_fOwnMinAspect = 0;
    float m_fSetMinAspect = 0;
    /// Kept so that a frame allocates nothing once it has grown.
    List<Bounds> m_lstShown;
};

} // namespace orvex
