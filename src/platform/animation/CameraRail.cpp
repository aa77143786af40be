/*
 * Evaluates a Catmull-Rom curve through the rail's points and sets the rider on it. Both playing
 * and setting the fraction end in PlaceRider, which takes the point from PositionAt and, with
 * nothing to look at, the heading from DirectionAt. NearestFraction goes the other way, from a
 * position to a fraction, by sampling the same curve.
 */
#include "platform/animation/CameraRail.h"

#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"

namespace orvex {

namespace {

constexpr int SamplesPerSegment = 8;
constexpr int Refinements = 14;
constexpr float TangentStep = 0.002f;

// At t = 0 this gives `from` and at t = 1 `to`; the outer two points only shape the tangents.
Vector3 CatmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t)
{
    const Vector3 cubic = 3 * (from - to) + after - before;
    const Vector3 square = 2 * before - 5 * from + 4 * to - after;
    return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

} // namespace

REFLECT(CameraRail, Component)
{
    FIELDS(m_points, m_rider, m_lookTarget, m_duration, m_fraction, m_isPlaying);
}

void CameraRail::fraction(float value)
{
    m_fraction = Math::Clamp01(value);
    PlaceRider();
}

void CameraRail::drawBack(float metres, float rise)
{
    m_drawBack = metres;
    m_rise = rise;
    PlaceRider();
}

Vector3 CameraRail::PositionAt(float fraction) const
{
    const int last = m_points.Count() - 1;
    if (last < 1)
        return node()->TransformPoint(m_points.Get(0));

    const float along = Math::Clamp01(fraction) * float(last);
    // Held to the last segment: with 4 points, fraction 1 gives along = 3, so segment 2 with t =
    // 1. Segment 3 would need a point past the end.
    const int segment = Math::Min(Math::FloorToInt(along), last - 1);
    const Vector3 from = m_points[segment];
    const Vector3 to = m_points[segment + 1];
    // Beyond its ends the path goes straight on.
    const Vector3 before = m_points.Get(segment - 1, 2 * from - to);
    const Vector3 after = m_points.Get(segment + 2, 2 * to - from);
    return node()->TransformPoint(CatmullRom(before, from, to, after, along - float(segment)));
}

Vector3 CameraRail::DirectionAt(float fraction) const
{
    fraction = Math::Clamp01(fraction);
    // PositionAt clamps, so at an end the difference is taken on one side only, as from 0 to
    // 0.002.
    return (PositionAt(fraction + TangentStep) - PositionAt(fraction - TangentStep)).normalized();
}

float CameraRail::NearestFraction(Vector3 position) const
{
    float nearest = 0;
    float nearestGap = Math::Infinity;
    const auto consider = [&](float fraction) {
        const float gap = (PositionAt(fraction) - position).sqrMagnitude();
        if (gap < nearestGap) {
            nearestGap = gap;
            nearest = Math::Clamp01(fraction);
        }
    };

    // The coarse scan finds the right stretch of a path that may bend back: 5 points give 4 * 8 =
    // 32 steps.
    const int samples = Math::Max(m_points.Count() - 1, 1) * SamplesPerSegment;
    for (int i = 0; i <= samples; ++i)
        consider(float(i) / float(samples));
    // The halved steps add up to less than one sample gap, so the search stays between the
    // neighbours of the best sample.
    float reach = 1 / float(samples);
    for (int i = 0; i < Refinements; ++i) {
        reach /= 2;
        // Kept because the first probe may move `nearest`, and both must lie around the same
        // middle.
        const float middle = nearest;
        consider(middle - reach);
        consider(middle + reach);
    }
    return nearest;
}

void CameraRail::PlaceRider()
{
    if (!m_rider)
        return;
    const Vector3 point = PositionAt(m_fraction);
    const std::optional<Vector3> look = m_lookPoint    ? m_lookPoint
                                        : m_lookTarget ? std::optional<Vector3>(m_lookTarget->position())
                                                       : std::nullopt;
    // At the origin, looking at (0, 0, 10) with a draw-back of 2, the rider stands at (0, 0, -2).
    const Vector3 ahead = look ? (*look - point).normalized() : DirectionAt(m_fraction);
    m_rider->position(point - ahead * m_drawBack + Vector3::up * m_rise);
    m_rider->LookAt(look.value_or(point + ahead));
}

void CameraRail::OnLateUpdate()
{
    // Placing goes on even when the fraction stands still, so that a moving target is followed.
    // The test for 0 avoids a division by zero.
    if (m_isPlaying)
        fraction(m_duration == 0 ? m_fraction : m_fraction + Time::deltaTime() / m_duration);
}

} // namespace orvex
