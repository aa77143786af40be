#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Asset.h"

#include <string>

namespace orvex {

/// Rotation is in Euler angles. At and Size are a rectangle's anchored position and size delta. Field is a declared
/// number, flag, vector or colour of a component.
ENUM(ClipProperty, Position, Rotation, Scale, At, Size, Active, Field);
/// Smooth slows down at each key.
ENUM(ClipEase, Smooth, Linear, Step);

/// A value at a time. A property uses as many of the four numbers as it has.
struct ClipKey {
    static void Describe(Type<ClipKey>& type);

    Vector4 value() const { return {x, y, z, w}; }

    float time = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
};

/// What a track changes.
struct ClipTarget {
    /// Below the animator's node; empty for that node itself.
    std::string path;
    ClipProperty property = ClipProperty::Position;
    /// For a Field: "GroupOpacity.alpha".
    std::string field;
    /// The keys move, turn or scale the node from the pose it had, so that differently built things can share a clip.
    bool relative = false;

    bool operator==(const ClipTarget&) const = default;
};

struct ClipTrack : ClipTarget {
    static void Describe(Type<ClipTrack>& type);

    /// Before the first key and after the last, their value holds.
    Vector4 Sample(float time) const;

    ClipEase ease = ClipEase::Smooth;
    /// In order of time.
    List<ClipKey> keys;
};

/// Calls the declared methods of this name on the animator's node; there need not be any.
struct ClipEvent {
    static void Describe(Type<ClipEvent>& type);

    float time = 0;
    std::string method;
    /// Read as what the method takes: an int, a float or a string.
    std::string argument;
};

class AnimationClip final : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);

    /// `length`, or the time of the last key or event where that is later.
    float Duration() const;

    float length = 0;
    bool loop = false;
    List<ClipTrack> tracks;
    /// In order of time.
    List<ClipEvent> events;
};

} // namespace orvex
