#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/BoundEvent.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace orvex {

/// What buttons, toggles and the like share. Everything on and below the node is tinted by the control's state.
class Control : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Type<Control>& type);

    /// A control that is not interactable is dimmed, and still keeps the pointer from what lies beneath.
    bool interactable() const { return m_interactable; }
    void interactable(bool value) { m_interactable = value; }
    /// Whether it is shown, enabled and interactable, and no group above locks it.
    bool isUsable() const;
    bool isPressed() const { return m_pressed; }
    Color stateTint() const;

protected:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { m_pressed = m_hovered = true; }
    void OnPointerUp(const PointerEvent&) override { m_pressed = false; }
    void OnPointerEnter(const PointerEvent&) override { m_hovered = true; }
    void OnPointerExit(const PointerEvent&) override { m_hovered = false; }

private:
    bool m_interactable = true;
    bool m_tinted = true;
    Color m_hoverTint{0.92f, 0.95f, 1};
    Color m_pressedTint{0.72f, 0.74f, 0.8f};
    Color m_disabledTint{0.5f, 0.53f, 0.6f, 0.8f};

    bool m_pressed = false;
    bool m_hovered = false;
};

} // namespace orvex
