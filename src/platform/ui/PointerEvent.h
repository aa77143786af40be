#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace orvex {

class Camera;
class Node;

/// One finger, or the mouse. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vector2 position;
    /// The movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// The node of the topmost graphic under the pointer.
    Handle<Node> hit;
    bool dragging = false;
};

// A component hears the pointer by deriving from these as well. An event starts at the graphic that was hit, and goes
// to the handlers of the nearest node, that one or an ancestor, that has any.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the pointer has left the node, and when a scroll view takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the press ended over the node and was no drag.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Unlike the others, these go to every node from the graphic up.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// Asked once the pointer has moved far enough. A refused drag is offered to the ancestors.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    /// A press landed on the node or on one within it; it goes to every such node from the graphic up.
    virtual void OnPressWithin(const PointerEvent&) {}
    /// That press has ended, dragged or not; it goes to those of them that are still there.
    virtual void OnReleaseWithin(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// A refused turn of the wheel is offered to the ancestors.
    virtual bool AcceptsWheel(Vector2) const { return true; }
    virtual void OnWheel(Vector2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace orvex
