/*
 * Keeps keys sorted by time and computes the value between the two neighbours of a requested time.
 * Evaluate relies on the order and distinct times that AddKey maintains; keys put into the list
 * directly must keep both.
 */
#include "platform/runtime/Curve.h"

#include <algorithm>
#include <cmath>

namespace orvex {

namespace {

/// The cubic Hermite segment between two keys.
float Interpolate(const CurveKey& from, const CurveKey& to, float time)
{
    // Tested before the arithmetic, where an infinite slope times zero would give NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;

    const float length = to.time - from.time;
    const float t = (time - from.time) / length;
    const float rest = 1 - t;
    const float eased = t * t * (3 - 2 * t);
    const float bend = t * rest * (rest * from.outTangent - t * to.inTangent);
    return from.value + (to.value - from.value) * eased + bend * length;
}

} // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    Curve curve;
    // With equal times the second key replaces the first, leaving a single key with endValue.
    curve.AddKey({startTime, startValue, slope, slope});
    curve.AddKey({endTime, endValue, slope, slope});
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    Curve curve;
    // Tangents default to 0, so only the eased part of Interpolate remains: a quarter of the way
    // in time is 0.15625 of the way in value.
    curve.AddKey({startTime, startValue});
    curve.AddKey({endTime, endValue});
    return curve;
}

float Curve::Evaluate(float time) const
{
    const auto all = keys.span();
    if (all.empty())
        return 0;
    // Finds the first key strictly later than time, so a time exactly on a key starts the segment
    // after it and a step already shows its new value there.
    const auto next = std::ranges::upper_bound(all, time, {}, &CurveKey::time);
    if (next == all.begin())
        return next->value;
    const CurveKey& previous = *std::prev(next);
    return next == all.end() ? previous.value : Interpolate(previous, *next, time);
}

void Curve::AddKey(CurveKey key)
{
    const auto all = keys.span();
    const auto place = std::ranges::lower_bound(all, key.time, {}, &CurveKey::time);
    if (place != all.end() && place->time == key.time)
        *place = key;
    else
        keys.Insert(int(place - all.begin()), key);
}

float Curve::duration() const
{
    return keys.IsEmpty() ? 0 : keys.Last().time;
}

} // namespace orvex
