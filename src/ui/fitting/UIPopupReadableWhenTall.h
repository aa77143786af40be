#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// Draws a popup's window at the design's size in pixels on a tall canvas, whose scale draws it smaller, as far as the
/// screen holds it within `m_margin` of its edges: as the power board's opening popup, whose words read at 9 pixels in
/// a small box in the middle of a tall screen. It never draws the window smaller than it is laid out, and a canvas
/// wider than tall, or a narrow phone's, which the window fills already, keeps it as laid out.
class UIPopupReadableWhenTall final : public Component {
public:
    static void Describe(Type<UIPopupReadableWhenTall>& type);

    /// The scale that the window is drawn at, as the screen and the window stand now.
    float Scale() const;

    Handle<Node> m_window;
    float m_margin = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Once the layout has settled the window's size, in the frame of a live resize too.
    void Apply();
};

} // namespace orvex
