#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/BoundEvent.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace orvex {

ENUM(PointerEventType, Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag);

/// Pointer events for a node without a class of its own: templates bind methods, and code adds entries.
class PointerEntries final : public Component, public PressHandler, public HoverHandler, public DragHandler {
public:
    struct Entry {
        PointerEventType type = PointerEventType::Click;
        Callback<void(const PointerEvent&)> callback;
    };

    static void Describe(Type<PointerEntries>& type);

    void Add(PointerEventType type, Callback<void(const PointerEvent&)> callback);
    /// Adds all of the other's entries and bound methods.
    void CopyFrom(const PointerEntries& other);
    /// Drops the entries and the bound methods.
    void Clear();
    /// Whether an entry or a bound method hears events of that type.
    bool Hears(PointerEventType type) const;

    List<Entry> entries;
    BoundEvent<> onDown;
    BoundEvent<> onUp;
    BoundEvent<> onClick;
    BoundEvent<> onEnter;
    BoundEvent<> onExit;
    BoundEvent<> onBeginDrag;
    BoundEvent<> onDrag;
    BoundEvent<> onEndDrag;

private:
    void OnPointerDown(const PointerEvent& event) override { Raise(PointerEventType::Down, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(PointerEventType::Up, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(PointerEventType::Click, event); }
    void OnPointerEnter(const PointerEvent& event) override { Raise(PointerEventType::Enter, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(PointerEventType::Exit, event); }
    void OnBeginDrag(const PointerEvent& event) override { Raise(PointerEventType::BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Raise(PointerEventType::Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(PointerEventType::EndDrag, event); }
    bool AcceptsDrag(const PointerEvent& event) const override;

    void Raise(PointerEventType type, const PointerEvent& event);
};

} // namespace orvex
