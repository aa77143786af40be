#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace orvex {

class Canvas;
class Graphic;

/// Turns touches into pointer events. That happens without this component too; while one exists and is switched off,
/// no control hears the pointer.
class PointerInputModule final : public Component {
public:
    static void Describe(Type<PointerInputModule>& type);

    /// The topmost graphic at a screen point that is a raycast target.
    static Handle<Graphic> HitTest(Vector2 screenPoint);
    /// The same, among what `canvas` draws itself only.
    static Handle<Graphic> HitTestOn(const Canvas& canvas, Vector2 screenPoint);
    /// Whether the mouse, or any finger, is over such a graphic.
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(int fingerId);
    /// The node that gets the press when `hit` is touched.
    static Handle<Node> PressTargetOf(Handle<Node> hit);

    void Activate() { enabled(true); }
    void Deactivate() { enabled(false); }

private:
    void OnCreate() override;
};

} // namespace orvex
