/*
 * Turns pointer positions into shares of a track and shows values by anchoring nodes along it, for
 * a slider over a range and a scrollbar whose handle has a length. Both work in shares from 0 to 1
 * along their direction, which the helpers flip for the reversed directions. New values are
 * limited first, then shown, and only then announced, so listeners find the nodes already up to
 * date.
 */
#include "platform/ui/Slider.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace orvex {
namespace {

int AxisOf(SlideDirection direction)
{
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

/// Between a share of the way in `direction` and a share of the axis; the same both ways.
float Directed(float share, SlideDirection direction)
{
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom ? 1 - share : share;
}

/// Anchors a node to a stretch of its parent, and to all of it across.
void Span(Node& node, SlideDirection direction, float from, float to)
{
    Vector2 min = Vector2::zero;
    Vector2 max = Vector2::one;
    // A reversed direction swaps the ends: right to left, 0 to 0.25 becomes 1 and 0.75, so the
    // anchors must be sorted into 0.75 and 1.
    min[AxisOf(direction)] = Math::Min(Directed(from, direction), Directed(to, direction));
    max[AxisOf(direction)] = Math::Max(Directed(from, direction), Directed(to, direction));
    node.SetAnchors(min, max);
}

/// How far along the track, which is the parent of `slid`, the pointer is.
std::optional<float> ShareAt(const Handle<Node>& slid, SlideDirection direction, Vector2 screenPoint)
{
    const auto point = slid ? Canvas::ScreenToLocal(*slid->parent(), screenPoint) : std::nullopt;
    if (!point)
        return std::nullopt;
    const Rect track = slid->parent()->rect();
    const int axis = AxisOf(direction);
    return Directed(Math::InverseLerp(track.min()[axis], track.max()[axis], (*point)[axis]), direction);
}

} // namespace

REFLECT(Slider, Control)
{
    FIELDS(m_minValue, m_maxValue, m_value, m_wholeNumbers, m_direction, m_fillNode, m_handleNode, onValueChanged);
}

void Slider::minValue(float value)
{
    m_minValue = value;
    // The value is limited again: 2 becomes 5 when the minimum rises to 5, and that raises the
    // event.
    Set(m_value, true);
}

void Slider::maxValue(float value)
{
    m_maxValue = value;
    Set(m_value, true);
}

void Slider::wholeNumbers(bool value)
{
    m_wholeNumbers = value;
    Set(m_value, true);
}

void Slider::Set(float value, bool notify)
{
    // A gauge of 0 out of 0 is empty.
    value = Math::Clamp(std::isnan(value) ? m_minValue : value, m_minValue, m_maxValue);
    if (m_wholeNumbers)
        value = Math::Round(value);
    const bool changed = std::exchange(m_value, value) != value;
    // Runs even when the value stays the same, since a new range alone changes its share.
    ShowValue();
    if (changed && notify)
        onValueChanged.Raise(value);
}

void Slider::ShowValue()
{
    const float share = normalizedValue();
    const Handle<Image> image = m_fillNode ? m_fillNode->GetComponent<Image>() : nullptr;
    if (image && image->fill() != ImageFill::None)
        image->fillAmount(share);
    else if (m_fillNode)
        Span(*m_fillNode, m_direction, 0, share);
    // Both ends are equal, so the anchors meet at one point along the axis.
    if (m_handleNode)
        Span(*m_handleNode, m_direction, share, share);
}

void Slider::OnEnable()
{
    Set(m_value, false);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    const auto share = ShareAt(m_handleNode ? m_handleNode : m_fillNode, m_direction, event.position);
    if (share && isUsable())
        normalizedValue(*share);
}

REFLECT(Scrollbar, Control)
{
    FIELDS(m_value, m_size, m_direction, m_handleNode, onValueChanged);
}

void Scrollbar::value(float value)
{
    const float before = m_value;
    SetWithoutNotify(value);
    if (m_value != before)
        onValueChanged.Raise(m_value);
}

void Scrollbar::SetWithoutNotify(float value)
{
    // NaN fails the comparison and so becomes 0.
    m_value = value > 0 ? Math::Min(value, 1.0f) : 0;
    ShowValue();
}

void Scrollbar::size(float value)
{
    m_size = Math::Clamp01(value);
    ShowValue();
}

void Scrollbar::ShowValue()
{
    // The handle's start travels only the part it leaves free: value 0.5 and size 0.2 give 0.4 to
    // 0.6, and value 1 ends at 1.
    const float start = m_value * (1 - m_size);
    if (m_handleNode)
        Span(*m_handleNode, m_direction, start, start + m_size);
}

void Scrollbar::OnEnable()
{
    ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    // How far past the handle's start the pointer holds it, kept so that the handle doesn't jump
    // as a drag begins.
    m_grip = ShareAt(m_handleNode, m_direction, event.position).value_or(0) - m_value * (1 - m_size);
    if (m_grip < 0 || m_grip > m_size) {
        // A press beside the handle centres it on the pointer, as far as the ends allow.
        m_grip = m_size / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event)
{
    const auto share = ShareAt(m_handleNode, m_direction, event.position);
    // Reverses the sum in ShowValue: share 0.55, grip 0.15 and size 0.2 give 0.5. A handle that
    // fills the track would divide by zero.
    if (share && m_size < 1 && isUsable())
        value((*share - m_grip) / (1 - m_size));
}

} // namespace orvex
