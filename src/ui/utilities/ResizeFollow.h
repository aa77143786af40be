#pragma once

#include "platform/runtime/Vector.h"

namespace orvex {

/// Tells a view when to frame itself again at once because the window's shape has changed: in the frame of the
/// resize and in the next, once the HUD has its new layout. Between resizes the view eases as it does.
class ResizeFollow {
public:
    /// The frames of a resize in which a view is framed again at once.
    static constexpr int Frames = 2;

    /// Takes the window's size as the one the view was framed for.
    void Framed(Vector2 screen) { m_vFramedScreen = screen; }
    /// Whether some size has been taken as framed: before, the first step frames the view at once.
    bool hasFramed() const { return m_vFramedScreen != Vector2::zero; }
    /// Called once a frame: true in the frame in which the window's size differs from the one last framed, and in the
    /// next.
    bool Step();

private:
    Vector2 m_vFramedScreen;
    int m_iFramesLeft = 0;
};

} // namespace orvex
