/*
 * Declares the clip data for reflection, samples a track at a given time and works out how long a
 * clip lasts.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/runtime/Reflect.h"

#include <algorithm>

namespace orvex {

REFLECT(ClipKey)
{
    FIELDS(time, x, y, z, w);
}

REFLECT(ClipTrack)
{
    FIELDS(path, property, field, relative, ease, keys);
}

REFLECT(ClipEvent)
{
    FIELDS(time, method, argument);
}

REFLECT(AnimationClip, Asset)
{
    FIELDS(length, loop, tracks, events);
}

Vector4 ClipTrack::Sample(float time) const
{
    const std::span<const ClipKey> all = keys.span();
    if (all.empty())
        return {};
    // Finds the first key strictly later than the time, so of several keys at one moment the last
    // counts, and the division below never has a zero divisor.
    const auto next = std::ranges::find_if(all, [time](const ClipKey& key) { return key.time > time; });
    if (next == all.begin())
        return next->value();

    const ClipKey& last = next[-1];
    if (next == all.end() || ease == ClipEase::Step || property == ClipProperty::Active)
        return last.value();
    const float t = (time - last.time) / (next->time - last.time);
    // Smooth turns t = 0.25 into 0.15625, while 0.5 stays 0.5.
    return Vector4::LerpUnclamped(last.value(), next->value(), ease == ClipEase::Smooth ? t * t * (3 - 2 * t) : t);
}

float AnimationClip::Duration() const
{
    float duration = Math::Max(length, 0);
    for (const ClipTrack& track : tracks) {
        if (!track.keys.IsEmpty())
            duration = Math::Max(duration, track.keys.Last().time);
    }
    for (const ClipEvent& event : events)
        duration = Math::Max(duration, event.time);
    return duration;
}

} // namespace orvex
