/*
 * Turns touches, the mouse and the wheel into calls on handler components, in a step of the input
 * phase. A hit test finds the graphic under a point, and a walk from there up the parents finds
 * the node that takes the event. One `Pointer` for each finger keeps, between frames, the nodes
 * that have yet to hear of a release, a drag's end or an exit. For a touch the order is move,
 * press, drag, release, as the later steps read the hit and the movement that the move stored.
 */
#include "platform/ui/PointerInputModule.h"

#include "platform/input/Input.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Mask.h"

#include <map>

namespace orvex {
namespace {

// In screen pixels: from a press at (100, 100), a move to (106, 108) is exactly 10 away and
// already counts.
constexpr float DragThreshold = 10;
// The mouse shares its `Pointer` with the touch of this id, which stays in the map after a release
// so that hovering goes on.
constexpr int MouseFinger = 0;

template <class T>
T* EnabledOn(const Node& node)
{
    T* component = node.GetComponent<T>().get();
    return component && component->enabled() ? component : nullptr;
}

// Searches depth first, the last child first and the node itself after its children, so that a
// later sibling wins over an earlier one and a child over its parent. An early null rules out the
// whole subtree.
Graphic* FindHit(const Node& node, Vector2 point, const Canvas& canvas)
{
    const Handle<Canvas> inner = node.GetComponent<Canvas>();
    // A nested canvas with its own sorting is not part of what this canvas draws. The canvas being
    // searched passes the test even if it overrides sorting.
    if (inner && inner != &canvas && (inner->overrideSorting() || !inner->enabled()))
        return nullptr;
    if (const auto* group = EnabledOn<GroupOpacity>(node); group && !group->blocksRaycasts())
        return nullptr;
    if (const auto* mask = EnabledOn<Mask>(node)) {
        const auto local = Canvas::ScreenToLocal(node, point);
        if (!local || !mask->clipRect().Contains(*local))
            return nullptr;
    }

    for (int i = node.childCount() - 1; i >= 0; --i) {
        if (Graphic* hit = node.childAt(i).activeSelf() ? FindHit(node.childAt(i), point, canvas) : nullptr)
            return hit;
    }
    // The node's rectangle bounds its own graphic alone; a child that stands outside it can still
    // be hit unless a mask cuts it off.
    Graphic* graphic = EnabledOn<Graphic>(node);
    return graphic && graphic->raycastTarget() && Canvas::Contains(node, point) ? graphic : nullptr;
}

Handle<Node> NodeAt(Vector2 point)
{
    const Handle<Graphic> hit = PointerInputModule::HitTest(point);
    return hit ? hit->node() : nullptr;
}

template <class Handler>
Handler* AsLive(const Handle<Component>& component)
{
    // The handler classes do not derive from `Component`, so only a dynamic cast can cross from
    // one base to the other.
    return component && component->isActiveAndEnabled() ? dynamic_cast<Handler*>(component.get()) : nullptr;
}

/// The nearest node, from `node` up, with a handler that `accepts`.
template <class Handler>
Handle<Node> FindTarget(Handle<Node> node, const std::function<bool(Handler&)>& accepts = {})
{
    for (; node; node = node->parent()) {
        for (const auto& component : node->GetComponents<Component>()) {
            if (Handler* handler = AsLive<Handler>(component); handler && (!accepts || accepts(*handler)))
                return node;
        }
    }
    return nullptr;
}

// Calls the method on each live handler of the node, not just the first. Liveness is tested right
// before the call, so a component that an earlier handler switched off is passed over.
template <class Handler, class Parameter, class Argument>
void Send(Handle<Node> node, void (Handler::*method)(Parameter), const Argument& argument)
{
    if (!node)
        return;
    for (const auto& component : node->GetComponents<Component>()) {
        if (Handler* handler = AsLive<Handler>(component))
            Guard({component.get(), "pointer event"}, [&] { (handler->*method)(argument); });
    }
}

/// Follows one finger, or the mouse, from frame to frame.
class Pointer {
public:
    bool isDown() const { return m_isDown; }
    Vector2 position() const { return m_event.position; }

    void MoveTo(int fingerId, Vector2 position)
    {
        m_event.fingerId = fingerId;
        m_event.delta = position - m_event.position;
        m_event.position = position;
        m_event.hit = NodeAt(position);
        Hover(m_event.hit);
    }

    void Press()
    {
        // Ends a press that is still open, so that its nodes hear of the end before their handles
        // are replaced.
        Release(false);
        m_isDown = true;
        // Drops the jump to the place of the press, so that the `Drag` that follows in the same
        // frame returns at once.
        m_event.delta = {};
        m_event.pressPosition = m_event.position;
        m_travelled = false;
        m_pressedGraphic = m_event.hit;
        m_pressTarget = PointerInputModule::PressTargetOf(m_event.hit);
        Send(m_pressTarget, &PressHandler::OnPointerDown, m_event);
        for (Handle<Node> at = m_pressedGraphic; at; at = at->parent()) {
            m_pressedWithin.Add(at);
            Send(at, &DragHandler::OnPressWithin, m_event);
        }
    }

    void Drag()
    {
        if (!m_isDown || m_event.delta == Vector2::zero)
            return;
        // Once set, this holds until the release: a finger that comes back to where it pressed
        // still makes no click.
        m_travelled = m_travelled || Vector2::Distance(m_event.position, m_event.pressPosition) >= DragThreshold;
        // While no handler accepts, `dragging` stays false, and the handlers are asked again at
        // the next movement.
        if (!m_event.dragging && m_travelled)
            BeginDrag();
        Send(m_dragTarget, &DragHandler::OnDrag, m_event);
    }

    void Release(bool mayClick)
    {
        const Handle<Node> pressed = std::exchange(m_pressTarget, nullptr);
        // Looked up anew, since the pointer or the nodes may have moved since the press. Either
        // target may be empty; `StandsIn` is false for an empty one, which guards the use of
        // `pressed` below.
        const Handle<Node> released = PointerInputModule::PressTargetOf(m_event.hit);
        // A press that travelled as far as a drag is no click, even where nothing takes the drag: a swipe that
        // starts on a speech box or a button was never a tap on it.
        // A blocker that still stands at the release left nothing beneath it: a control over it there came after the
        // press, as a popup that opens over a battle, and takes no tap that it was not pressed for.
        const bool clicks = mayClick && !m_travelled && released &&
                            (pressed == released || StandsIn(released) ||
                             (StandsIn(pressed) && !pressed->activeInHierarchy() && IsControl(released)));
        // The click was decided before this call, so what a handler changes here does not alter
        // which node is sent the click.
        Send(pressed, &PressHandler::OnPointerUp, m_event);
        if (clicks)
            Send(released, &PressHandler::OnPointerClick, m_event);
        Send(std::exchange(m_dragTarget, nullptr), &DragHandler::OnEndDrag, m_event);
        for (const Handle<Node>& at : std::exchange(m_pressedWithin, {}))
            Send(at, &DragHandler::OnReleaseWithin, m_event);
        // Cleared after the calls, so that the handlers of the release still see whether it ended
        // a drag.
        m_event.dragging = false;
        m_travelled = false;
        m_isDown = false;
    }

    // Sends only the difference between the old and new chains of parents, exits first. From one
    // button to its neighbour in a panel, the first hears an exit and the second an enter, while
    // the panel hears nothing.
    void Hover(Handle<Node> hit)
    {
        List<Handle<Node>> now;
        for (; hit; hit = hit->parent())
            now.Add(hit);
        const List<Handle<Node>> before = std::exchange(m_hovered, now);
        for (const auto& node : before) {
            if (!now.Contains(node))
                Send(node, &HoverHandler::OnPointerExit, m_event);
        }
        for (const auto& node : now) {
            if (!before.Contains(node))
                Send(node, &HoverHandler::OnPointerEnter, m_event);
        }
    }

private:
    /// Mended: a tap whose press and release a blocker's coming or going parted reached neither it nor the control
    /// beneath. Where the blocker stands in for what it covers, the tap is one on the blocker that came over the
    /// press, or on the control that the blocker left under the release.
    static bool StandsIn(const Handle<Node>& target)
    {
        const Handle<Button> button = target ? target->GetComponent<Button>() : nullptr;
        return button && button->standsIn();
    }

    // The target must not be null; `Release` tests that first.
    static bool IsControl(const Handle<Node>& target) { return static_cast<bool>(target->GetComponent<Control>()); }

    void BeginDrag()
    {
        // The search starts where the press landed, not at what lies under the pointer by now.
        m_dragTarget = FindTarget<DragHandler>(m_pressedGraphic,
                                               [this](DragHandler& handler) { return handler.AcceptsDrag(m_event); });
        if (!m_dragTarget)
            return;
        m_event.dragging = true;
        // A drag taken by another node ends the press at once. Emptying the target keeps `Release`
        // from sending a second `OnPointerUp`; a node that has both press and drag keeps its press
        // until then.
        if (m_pressTarget != m_dragTarget)
            Send(std::exchange(m_pressTarget, nullptr), &PressHandler::OnPointerUp, m_event);
        Send(m_dragTarget, &DragHandler::OnBeginDrag, m_event);
    }

    PointerEvent m_event;
    bool m_isDown = false;
    bool m_travelled = false;
    Handle<Node> m_pressedGraphic;
    Handle<Node> m_pressTarget;
    Handle<Node> m_dragTarget;
    /// Those that heard of the press landing within them, to hear of its end.
    List<Handle<Node>> m_pressedWithin;
    List<Handle<Node>> m_hovered;
};

std::map<int, Pointer> s_pointers;
// While this is empty, pointers are dispatched as if a module were switched on.
Handle<PointerInputModule> s_module;

void FollowTouch(const Touch& touch)
{
    Pointer& pointer = s_pointers[touch.fingerId];
    pointer.MoveTo(touch.fingerId, touch.position);
    if (touch.phase == TouchPhase::Began)
        pointer.Press();
    // Comes before the release, so that the last movement still counts towards the threshold and
    // reaches the drag's target.
    pointer.Drag();
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
        return;

    // A canceled touch releases its nodes but never clicks.
    pointer.Release(touch.phase == TouchPhase::Ended);
    if (touch.fingerId != MouseFinger) {
        // A lifted finger is over nothing, so its nodes hear an exit before its entry goes.
        pointer.Hover(nullptr);
        s_pointers.erase(touch.fingerId);
    }
}

void DispatchPointers()
{
    if (s_module && !s_module->isActiveAndEnabled()) {
        // Open presses end without a click, and hovered nodes hear an exit. The map is emptied
        // first, so this happens once and not in each frame that the module stays off.
        for (auto& [finger, pointer] : std::exchange(s_pointers, {})) {
            pointer.Release(false);
            pointer.Hover(nullptr);
        }
        return;
    }

    for (const Touch& touch : Input::touches())
        FollowTouch(touch);
    // Without touches the mouse only hovers, and while it rests no hit test is made for it.
    if (Input::touchCount() == 0 && s_pointers[MouseFinger].position() != Input::pointerPosition())
        s_pointers[MouseFinger].MoveTo(MouseFinger, Input::pointerPosition());
    if (const Vector2 wheel = Input::wheel(); wheel != Vector2::zero) {
        const auto accepts = [wheel](WheelHandler& handler) { return handler.AcceptsWheel(wheel); };
        Send(FindTarget<WheelHandler>(NodeAt(Input::pointerPosition()), accepts), &WheelHandler::OnWheel, wheel);
    }
}

constexpr int AfterDevices = 100;
const FrameStep dispatchStep(Phase::Input, "pointer events", &DispatchPointers, AfterDevices);
// Drops the pointers without a release or an exit, so this calls no handler.
const FrameStep resetStep(Phase::Shutdown, "pointer events", [] { s_pointers.clear(); });

} // namespace

REFLECT(PointerInputModule, Component) {}

void PointerInputModule::OnCreate()
{
    // A second one, as a scene may bring along, does not take over.
    if (!s_module)
        s_module = this;
}

Handle<Graphic> PointerInputModule::HitTest(Vector2 screenPoint)
{
    const List<Handle<Canvas>> canvases = Canvas::All();
    for (int i = canvases.Count() - 1; i >= 0; --i) {
        const Canvas& canvas = *canvases[i];
        if (Graphic* hit =
                canvas.pixelRect().Contains(screenPoint) ? FindHit(*canvas.node(), screenPoint, canvas) : nullptr)
            return hit;
    }
    return nullptr;
}

// Canvases that lie over this one are not considered.
Handle<Graphic> PointerInputModule::HitTestOn(const Canvas& canvas, Vector2 screenPoint)
{
    return canvas.pixelRect().Contains(screenPoint) ? FindHit(*canvas.node(), screenPoint, canvas) : nullptr;
}

bool PointerInputModule::IsPointerOverUI()
{
    const auto isOver = [](const Touch& touch) { return static_cast<bool>(HitTest(touch.position)); };
    return HitTest(Input::pointerPosition()) || std::ranges::any_of(Input::touches(), isOver);
}

bool PointerInputModule::IsPointerOverUI(int fingerId)
{
    // False for a finger that is not among the current touches.
    return std::ranges::any_of(
        Input::touches(), [&](const Touch& touch) { return touch.fingerId == fingerId && HitTest(touch.position); });
}

Handle<Node> PointerInputModule::PressTargetOf(Handle<Node> hit)
{
    return FindTarget<PressHandler>(hit);
}

} // namespace orvex
