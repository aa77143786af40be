/*
 * Puts itself between a node's pointer entries and the handlers bound to them. At the start it
 * takes those handlers into lists of its own, clears the entries and binds its own methods in
 * their place, which raise the lists in turn. OnUpdate times the press and OnLateUpdate ends it
 * when the touch strays too far; both read the flags that the pointer methods set.
 */
#include "ui/utilities/LongTabEvent.h"

#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace orvex {

REFLECT(LongTabEvent, Component)
{
    FIELDS(openDragDistMax, pressedWaitTime);
}

Vector2 LongTabEvent::GetInputPosition()
{
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : Vector2();
}

void LongTabEvent::OnStart()
{
    eventTrigger = node()->GetOrAddComponent<PointerEntries>();
    pointClickEntryList = TakeHandlers(PointerEventType::Click, eventTrigger->onClick);
    pointDownEntryList = TakeHandlers(PointerEventType::Down, eventTrigger->onDown);
    pointUpEntryList = TakeHandlers(PointerEventType::Up, eventTrigger->onUp);

    // The drags stay the element's own: clearing them too made a skill button that is pressed and dragged off deaf.
    List<std::pair<PointerEventType, Handlers>> drags;
    for (const auto& [type, bound] : {std::pair{PointerEventType::BeginDrag, &eventTrigger->onBeginDrag},
                                      std::pair{PointerEventType::Drag, &eventTrigger->onDrag},
                                      std::pair{PointerEventType::EndDrag, &eventTrigger->onEndDrag}}) {
        // A drag type without handlers is not added again, so the element gains no drag entries
        // that it did not have.
        if (*bound || !bound->bindings.IsEmpty() ||
            eventTrigger->entries.Exists([type](const PointerEntries::Entry& entry) { return entry.type == type; }))
            drags.Add({type, TakeHandlers(type, *bound)});
    }

    // All handlers must have been taken by now, as this empties what TakeHandlers reads.
    eventTrigger->Clear();
    eventTrigger->Add(PointerEventType::Click, {this, &LongTabEvent::OnPointClick});
    eventTrigger->Add(PointerEventType::Down, {this, &LongTabEvent::OnPointDown});
    eventTrigger->Add(PointerEventType::Up, {this, &LongTabEvent::OnPointUp});
    for (const auto& [type, handlers] : drags)
        eventTrigger->Add(type, {this, [handlers](const PointerEvent& data) { handlers.Raise(data); }});
}

// Copies the bound event first, then the entries of that type in their order; the originals stay
// until Clear.
LongTabEvent::Handlers LongTabEvent::TakeHandlers(PointerEventType type, const BoundEvent<>& bound)
{
    Handlers handlers;
    handlers.Add(this, [bound] { bound.Raise(); });
    for (const PointerEntries::Entry& entry : eventTrigger->entries) {
        if (entry.type == type)
            handlers.Add(entry.callback);
    }
    return handlers;
}

void LongTabEvent::OnPointDown(const PointerEvent& data)
{
    pressedTime = 0;
    isPressed = true;
    startDragPosition = GetInputPosition();
    useLongTab = false;
    pointDownEntryList.Raise(data);
}

void LongTabEvent::OnUpdate()
{
    if (!isPressed || useLongTab)
        return;
    // The time is tested before the frame is added: with a wait of 0.5 and frames of 0.25, three
    // updates bring it to 0.75 and the fourth fires.
    if (pressedTime > pressedWaitTime) {
        useLongTab = true;
        longTabEventDelegate(true, startDragPosition, GetInputPosition());
    } else {
        pressedTime += Time::deltaTime();
    }
}

void LongTabEvent::OnLateUpdate()
{
    // Only a press that is not yet long is cancelled by moving; once long, it lasts until the
    // release.
    if (isPressed && !useLongTab && Vector2::Distance(GetInputPosition(), startDragPosition) > openDragDistMax)
        EndPress();
}

void LongTabEvent::EndPress()
{
    pressedTime = 0;
    isPressed = false;
    startDragPosition = {};
    longTabEventDelegate(false, startDragPosition, GetInputPosition());
}

void LongTabEvent::OnPointUp(const PointerEvent& data)
{
    EndPress();
    pointUpEntryList.Raise(data);
}

void LongTabEvent::OnPointClick(const PointerEvent& data)
{
    // The release leaves useLongTab set, which is how the click that follows a long press is known
    // and held back.
    if (!useLongTab)
        return pointClickEntryList.Raise(data);
    OnPointUp(data);
    useLongTab = false;
}

} // namespace orvex
