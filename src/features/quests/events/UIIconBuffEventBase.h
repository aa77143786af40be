#pragma once

#include "foundation/CachedComponent.h"
#include "platform/ui/PointerEvent.h"

namespace orvex {

/// An event buff's icon: pressing it shows the buff's tooltip, and lifting the finger or sliding off hides it.
class UIIconBuffEventBase : public CachedComponent, public PressHandler, public HoverHandler {
public:
    static void Describe(Type<UIIconBuffEventBase>& type);

    void OnPointerDown(const PointerEvent&) override { OnPointerDownIcon(); }
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

protected:
    virtual void OnPointerDownIcon() = 0;

    /// Where the lobby's tooltip is placed.
    Handle<Node> m_trTooltip;
    /// The tooltip opens from left to right; otherwise mirrored.
    bool m_bTooltipLeftToRightDir = true;
};

} // namespace orvex
