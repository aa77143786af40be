#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace orvex {

class ScrollView;

/// A cover over a list that keeps taps from the rows beneath it but hands drags and the wheel on to the list, so that
/// what it covers can still be scrolled through and seen: a fund not bought shows its later steps.
class UIScrollThroughCover final : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(Type<UIScrollThroughCover>& type);

    Handle<ScrollView> m_scrollView;

    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnPressWithin(const PointerEvent& event) override;
    void OnReleaseWithin(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool AcceptsWheel(Vector2 notches) const override;
    void OnWheel(Vector2 notches) override;
};

} // namespace orvex
