/*
 * Passes each pointer event to the bound event of its type first, and then to the entries that
 * code added for that type, with one table of member pointers that finds the bound event by the
 * type's number.
 */
#include "platform/ui/PointerEntries.h"

#include "platform/runtime/Reflect.h"

namespace orvex {
namespace {

/// In the order of `PointerEventType`.
constexpr BoundEvent<> PointerEntries::*BoundEvents[] = {
    &PointerEntries::onDown, &PointerEntries::onUp,        &PointerEntries::onClick, &PointerEntries::onEnter,
    &PointerEntries::onExit, &PointerEntries::onBeginDrag, &PointerEntries::onDrag,  &PointerEntries::onEndDrag,
};

} // namespace

REFLECT(PointerEntries, Component)
{
    FIELDS(onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag);
}

void PointerEntries::Add(PointerEventType type, Callback<void(const PointerEvent&)> callback)
{
    entries.Add({type, std::move(callback)});
}

void PointerEntries::CopyFrom(const PointerEntries& other)
{
    // The lists would be appended to themselves, and each callback would run twice.
    if (&other == this)
        return;
    entries.AddRange(other.entries);
    for (const auto event : BoundEvents)
        (this->*event).bindings.AddRange((other.*event).bindings);
}

void PointerEntries::Clear()
{
    entries.Clear();
    for (const auto event : BoundEvents)
        this->*event = {};
}

bool PointerEntries::Hears(PointerEventType type) const
{
    const BoundEvent<>& bound = this->*BoundEvents[ToInt(type)];
    return bound || !bound.bindings.IsEmpty() ||
           entries.Exists([type](const Entry& entry) { return entry.type == type; });
}

bool PointerEntries::AcceptsDrag(const PointerEvent&) const
{
    // A node that hears no drag refuses it, so that a scroll view above can take the drag.
    return Hears(PointerEventType::BeginDrag) || Hears(PointerEventType::Drag) || Hears(PointerEventType::EndDrag);
}

void PointerEntries::Raise(PointerEventType type, const PointerEvent& event)
{
    (this->*BoundEvents[ToInt(type)]).Raise();
    // Runs over a copy, since a callback may add or clear entries here.
    for (const Entry& entry : List<Entry>(entries)) {
        if (entry.type == type)
            entry.callback(event);
    }
}

} // namespace orvex
