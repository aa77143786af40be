#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEntries.h"

namespace orvex {

/// Adds press-and-hold to the `PointerEntries` of its node. A long press takes the place of the click.
class LongTabEvent final : public Component {
public:
    /// True when the press has become long, and false at every release.
    using LongTabEventDelegate = Callback<void(bool enabled, Vector2 startPosition, Vector2 currentPosition)>;

    static void Describe(Type<LongTabEvent>& type);

    /// Of the first touch; zero without one.
    static Vector2 GetInputPosition();

    void OnPointDown(const PointerEvent& data);
    void OnPointUp(const PointerEvent& data);
    void OnPointClick(const PointerEvent& data);

    float openDragDistMax = 50;
    float pressedWaitTime = 0.5f;
    LongTabEventDelegate longTabEventDelegate;

private:
    using Handlers = Event<const PointerEvent&>;

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    Handlers TakeHandlers(PointerEventType type, const BoundEvent<>& bound);
    void EndPress();

    float pressedTime = 0;
    bool isPressed = false;
    Vector2 startDragPosition;
    /// A long press has fired, and its click is still to be swallowed.
    bool useLongTab = true;
    Handle<PointerEntries> eventTrigger;
    Handlers pointClickEntryList;
    Handlers pointDownEntryList;
    Handlers pointUpEntryList;
};

} // namespace orvex
