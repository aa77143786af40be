#pragma once

#include "platform/ui/Control.h"

namespace orvex {

ENUM(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A value in a range: to be dragged, or as a gauge when it is no raycast target.
class Slider : public Control, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float value() const { return m_value; }
    /// Clamps, and runs the handlers at once if the value changes. So do the setters of the range.
    void value(float value) { Set(value, true); }
    void SetWithoutNotify(float value) { Set(value, false); }
    float minValue() const { return m_minValue; }
    void minValue(float value);
    float maxValue() const { return m_maxValue; }
    void maxValue(float value);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void wholeNumbers(bool value);
    float normalizedValue() const { return Math::InverseLerp(m_minValue, m_maxValue, m_value); }
    void normalizedValue(float share) { value(Math::Lerp(m_minValue, m_maxValue, share)); }
    /// Stretched over the value's share of its parent; or filled that far, if it is an image with a fill.
    const Handle<Node>& fillNode() const { return m_fillNode; }
    const Handle<Node>& handleNode() const { return m_handleNode; }

    BoundEvent<float> onValueChanged;

protected:
    void OnEnable() override;
    void OnFieldsChanged() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent&) const override { return isUsable(); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Set(float value, bool notify);
    void ShowValue();

    float m_minValue = 0;
    float m_maxValue = 1;
    float m_value = 0;
    bool m_wholeNumbers = false;
    SlideDirection m_direction = SlideDirection::LeftToRight;
    Handle<Node> m_fillNode;
    Handle<Node> m_handleNode;
};

class Scrollbar final : public Control, public DragHandler {
public:
    static void Describe(Type<Scrollbar>& type);

    float value() const { return m_value; }
    /// Clamps to 0..1, and runs the handlers at once if the value changes.
    void value(float value);
    void SetWithoutNotify(float value);
    /// The handle's share of the track.
    float size() const { return m_size; }
    void size(float value);

    BoundEvent<float> onValueChanged;

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent&) const override { return isUsable(); }
    void OnDrag(const PointerEvent& event) override;
    void ShowValue();

    float m_value = 0;
    float m_size = 0.2f;
    SlideDirection m_direction = SlideDirection::BottomToTop;
    Handle<Node> m_handleNode;

    /// Where the handle is held, from its start, as a share of the track.
    float m_grip = 0;
};

} // namespace orvex
