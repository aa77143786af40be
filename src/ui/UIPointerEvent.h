#pragma once

#include "platform/scene/BoundEvent.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace orvex {

/// Passes the pointer events of its node to the methods that a template binds.
class UIPointerEvent final : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Type<UIPointerEvent>& type);

    BoundEvent<> PointerClick, PointerUp, PointerDown, PointerEnter, PointerExit;

private:
    void OnPointerClick(const PointerEvent&) override { PointerClick.Raise(); }
    void OnPointerUp(const PointerEvent&) override { PointerUp.Raise(); }
    void OnPointerDown(const PointerEvent&) override { PointerDown.Raise(); }
    void OnPointerEnter(const PointerEvent&) override { PointerEnter.Raise(); }
    void OnPointerExit(const PointerEvent&) override { PointerExit.Raise(); }
};

} // namespace orvex
