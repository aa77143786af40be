#pragma once

namespace orvex {

class Camera;

/// The look at a boss as it enters, on a window narrower than 16:9: the render camera shows across what a 16:9 window
/// does, its vertical angle widened instead of its sides cut. Let go, the camera gets back the narrowest shape that it
/// had, unless something else has given it another meanwhile, which it keeps.
class WideLook {
public:
    bool isKept() const { return m_bKept; }
    void Keep(Camera& camera);
    void LetGo(Camera& camera);

private:
    bool m_bKept = false;
    /// The camera's own narrowest shape, and the one that the look gave it.
    float m_fOwnMinAspect = 0;
    float m_fSetMinAspect = 0;
};

} // namespace orvex
