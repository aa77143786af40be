#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/runtime/Value.h"
#include "platform/scene/Component.h"

namespace orvex {

/// A clip's target, found below one node. It remembers the value that it found there as its rest value.
class AnimatedValue {
public:
    /// Raises an error when the node, its component or the field does not exist.
    AnimatedValue(const Node& root, const ClipTarget& target);
    /// Animates nothing.
    AnimatedValue() = default;

    /// Makes the present value the one that `Apply` fades from.
    void BeginFade();
    /// Shows a track's value, or without a track the rest value. `weight` is the progress of the fade.
    void Apply(const ClipTrack* track, float time, float weight);

private:
    void BindField(const std::string& name);
    Vector4 Read() const;
    Vector4 ReadField() const;
    void Write(Vector4 value) const;
    void WriteField(Vector4 value) const;

    Handle<Node> m_node;
    ClipProperty m_property = ClipProperty::Position;
    Handle<Component> m_component;
    Value m_field;

    /// What relative keys start from; without effect for others.
    Vector3 m_origin;
    Quaternion m_originRotation;
    Vector3 m_originScale{1, 1, 1};

    Vector4 m_rest;
    Vector4 m_fadeStart;
    Vector4 m_shown;
    bool m_isAtRest = true;
    bool m_mustWrite = true;
};

} // namespace orvex
