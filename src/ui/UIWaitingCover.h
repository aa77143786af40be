#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace orvex {

/// The cover that the network's wait lays over the screens. It takes every press, so that nothing is asked twice while
/// an answer is awaited, but gives the focus to a text field that a press lands on, which asks nothing when it is left
/// while the wait stands.
class UIWaitingCover final : public Component, public PressHandler {
public:
    static void Describe(Type<UIWaitingCover>& type);

private:
    void OnPointerDown(const PointerEvent& event) override;
};

} // namespace orvex
