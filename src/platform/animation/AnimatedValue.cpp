/*
 * Connects one clip target to a node's property or a component's field. Construction finds the
 * node, binds the field and reads the rest value; after that, Apply samples a track or takes the
 * rest value, blends it with the value where the fade began, and writes the result if it differs
 * from what was last shown. BeginFade has to come before the Apply calls of a new fade, since it
 * fixes that starting value. Values travel as four numbers, whatever the property.
 */
#include "platform/animation/AnimatedValue.h"

#include <utility>

namespace orvex {

namespace {

constexpr size_t KeyNumbers = 4;

bool IsNumber(const TypeInfo& type)
{
    return type.isInteger() || type.isFloating();
}

bool CanBeKeyed(const TypeInfo& type)
{
    if (type.kind != Kind::Record)
        return IsNumber(type);
    return type.fields().size() <= KeyNumbers &&
           std::ranges::all_of(type.fields(), [](const FieldInfo& field) { return IsNumber(*field.type); });
}

/// Visits a number, or each number of a vector or colour, with its place in a key.
void ForEachNumber(const Value& value, const auto& visit)
{
    if (value.kind() != Kind::Record)
        return visit(value, 0);
    int index = 0;
    for (const FieldInfo& field : value.type().fields())
        visit(value[field], index++);
}

} // namespace

AnimatedValue::AnimatedValue(const Node& root, const ClipTarget& target)
    : m_node(target.path.empty() ? const_cast<Node*>(&root) : root.Find(target.path).get()), m_property(target.property)
{
    if (!m_node)
        Fail("a clip animates the missing node '" + target.path + "'");
    if (m_property == ClipProperty::Field)
        BindField(target.field);

    m_rest = Read();
    // Relative keys count from the pose found here, so resting becomes no move and no turn, or a
    // scale of 1. With the node at x = 100, a key of 20 shows 120; with a scale of 2, a key of 1.5
    // shows 3. Active and Field come after Size in the enum and ignore the flag.
    if (target.relative && m_property <= ClipProperty::Size) {
        m_origin = m_originScale = m_rest.xyz();
        m_originRotation = m_node->localRotation();
        m_rest = m_property == ClipProperty::Scale ? Vector4::one : Vector4::zero;
    }
    m_shown = m_fadeStart = m_rest;
}

void AnimatedValue::BeginFade()
{
    m_fadeStart = m_shown;
    // Forces one write even for an equal value, in case other code has changed the target since.
    m_mustWrite = true;
}

void AnimatedValue::Apply(const ClipTrack* track, float time, float weight)
{
    // Once the rest value is fully shown, later calls without a track write nothing, which leaves
    // the property to other code.
    if ((!track && m_isAtRest) || !m_node)
        return;
    m_isAtRest = !track && weight >= 1;

    Vector4 value = track ? track->Sample(time) : m_rest;
    if (weight < 1 && m_property == ClipProperty::Rotation) {
        // Each angle turns the short way: from 350 to 10 it passes 360 instead of going back
        // through 180.
        for (int axis = 0; axis < 3; ++axis)
            value[axis] = Math::LerpAngle(m_fadeStart[axis], value[axis], weight);
    } else if (weight < 1 && m_property != ClipProperty::Active) {
        value = Vector4::Lerp(m_fadeStart, value, weight);
    }

    // The exchange stands first so that the flag is cleared in either case.
    if (std::exchange(m_mustWrite, false) || value != m_shown) {
        m_shown = value;
        Write(value);
    }
}

void AnimatedValue::BindField(const std::string& name)
{
    const size_t dot = name.find('.');
    const TypeInfo* type = dot == std::string::npos ? nullptr : FindType(name.substr(0, dot));
    if (type)
        m_component = m_node->GetComponent(*type);
    if (m_component) {
        const Value component = Value::Of(*m_component);
        // For GroupOpacity.alpha this looks for alpha, then for m_alpha.
        m_field = component.Field(name.substr(dot + 1));
        if (!m_field)
            m_field = component.Field("m_" + name.substr(dot + 1));
    }
    if (!m_field || !CanBeKeyed(m_field.type()))
        Fail("a clip cannot animate '" + name + "' of " + m_node->path());
}

Vector4 AnimatedValue::Read() const
{
    switch (m_property) {
    case ClipProperty::Position: return {m_node->localPosition(), 0};
    case ClipProperty::Rotation: return {m_node->localEulerAngles(), 0};
    case ClipProperty::Scale: return {m_node->localScale(), 0};
    case ClipProperty::At: return {m_node->anchoredPosition(), 0};
    case ClipProperty::Size: return {m_node->sizeDelta(), 0};
    case ClipProperty::Active: return {m_node->activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
    case ClipProperty::Field: return ReadField();
    }
    return {};
}

Vector4 AnimatedValue::ReadField() const
{
    Vector4 value;
    ForEachNumber(m_field, [&](const Value& number, int index) { value[index] = float(number.number()); });
    return value;
}

void AnimatedValue::Write(Vector4 value) const
{
    switch (m_property) {
    case ClipProperty::Position: return m_node->localPosition(m_origin + value.xyz());
    case ClipProperty::Rotation: return m_node->localRotation(Quaternion::Euler(value.xyz()) * m_originRotation);
    case ClipProperty::Scale: return m_node->localScale(Vector3::Scale(m_originScale, value.xyz()));
    case ClipProperty::At: return m_node->anchoredPosition((m_origin + value.xyz()).xy());
    case ClipProperty::Size: return m_node->sizeDelta((m_origin + value.xyz()).xy());
    case ClipProperty::Active: return m_node->SetActive(value.x != 0);
    case ClipProperty::Field: return WriteField(value);
    }
}

void AnimatedValue::WriteField(Vector4 value) const
{
    // m_field points into the component, so it is of no use once that is gone.
    if (!m_component)
        return;
    // Written behind its back, the flag would not run the component's hooks.
    if (m_field.address() == Value::Of(*m_component).Field("m_enabled").address())
        return m_component->enabled(value.x >= 0.5f);

    ForEachNumber(m_field, [&](const Value& number, int index) {
        if (number.type().isFloating())
            number.number(double(value[index]));
        else
            number.integer(Math::RoundToLong(value[index]));
    });
    m_component->OnFieldsChanged();
}

} // namespace orvex
