#pragma once

#include "platform/runtime/List.h"

namespace orvex {

template <class>
class Type;

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes on either side. An infinite one makes its segment a step.
    float inTangent = 0;
    float outTangent = 0;

    static void Describe(Type<CurveKey>& type);
};

/// A value over time, smooth between keys and level outside them.
struct Curve {
    /// In order of time.
    List<CurveKey> keys;

    static void Describe(Type<Curve>& type);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Puts the key in its place, replacing one of the same time.
    void AddKey(CurveKey key);
    /// The time of the last key.
    float duration() const;
};

} // namespace orvex
