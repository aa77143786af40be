/*
 * Turns a progress factor into a value between two ends along an easing curve. Sample clamps the
 * factor, answers the special methods directly, and otherwise looks in Families for the one that
 * the method belongs to. There the out and in-out methods are computed by flipping and halving the
 * family's ease-in curve. The helpers keep no state and count on input within 0..1.
 */
#include "ui/motion/Tweener.h"

#include <cmath>

namespace orvex {

namespace {

using Method = Tweener::Method;
/// Leads from 0 to 1. Each family has one, which starts gently; its two other methods are mirrored from it.
using EaseIn = float (*)(float v);

constexpr float ElasticPeriod = 0.3f;
constexpr float BackOvershoot = 1.70158f;
// An in-out half is scaled down by 2, so it has to dip twice as deep: to about -0.2, which becomes
// the -0.1 that BackOvershoot gives.
constexpr float BackOvershootInOut = 2.5949095f;

template <int Exponent>
float Power(float v)
{
    return std::pow(v, float(Exponent));
}

float Sine(float v)
{
    return 1 - std::cos(v * Math::Pi / 2);
}

float Expo(float v)
{
    return std::exp2(10 * (v - 1));
}

float Circ(float v)
{
    return 1 - std::sqrt(1 - v * v);
}

float Bounce(float v)
{
    // Time runs backwards here, so each arc is turned over. At v = 0.5, way is 1.375 and the
    // second arc gives 1 - (0.0156 + 0.75), about 0.234.
    const auto arc = [t = 1 - v](float top, float height) {
        const float fromTop = t - top / 2.75f;
        return 1 - (7.5625f * fromTop * fromTop + height);
    };
    const float way = (1 - v) * 2.75f;
    if (way < 1)
        return arc(0, 0);
    if (way < 2)
        return arc(1.5f, 0.75f);
    return way < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float BackBy(float overshoot, float v)
{
    return v * v * ((overshoot + 1) * v - overshoot);
}

float Back(float v)
{
    return BackBy(BackOvershoot, v);
}

float WideBack(float v)
{
    return BackBy(BackOvershootInOut, v);
}

float Swing(float v)
{
    return std::sin(v * 2 * Math::Pi / ElasticPeriod);
}

float Elastic(float v)
{
    // Expo(0) is 2^-10 and not 0, so the ends are returned as they are.
    return v == 0 || v == 1 ? v : -Expo(v) * Swing(v - 1 - ElasticPeriod / 4);
}

float Spring(float v)
{
    // A v above 1 would give the power a negative base, and the result would not be a number.
    const float wobble = std::sin(v * Math::Pi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f);
    return (wobble + v) * (1 + 1.2f * (1 - v));
}

float Punch(float v)
{
    return v == 0 || v == 1 ? 0 : std::exp2(-10 * v) * Swing(v);
}

float ShortWayRound(float change)
{
    // From 350 to 10, the change of -340 becomes 20 and the tween ends at 370. At most one turn is
    // added or taken off.
    if (change < -180)
        return change + 360;
    return change > 180 ? change - 360 : change;
}

/// Its methods follow one another as in, out and in-out.
struct Family {
    Method first;
    EaseIn easeIn;
    EaseIn halves = easeIn;
};

constexpr Family Families[] = {
    {Method::easeInQuad, Power<2>},   {Method::easeInCubic, Power<3>}, {Method::easeInQuart, Power<4>},
    {Method::easeInQuint, Power<5>},  {Method::easeInSine, Sine},      {Method::easeInExpo, Expo},
    {Method::easeInCirc, Circ},       {Method::easeInBounce, Bounce},  {Method::easeInBack, Back, WideBack},
    {Method::easeInElastic, Elastic},
};

} // namespace

float Tweener::Sample(Method method, float start, float end, float factor, bool /*steeperCurves*/)
{
    const float v = Math::Clamp01(factor);
    const float change = end - start;
    if (method == Method::clerp)
        return start + ShortWayRound(change) * v;
    if (method == Method::spring)
        return start + change * Spring(v);
    if (method == Method::punch)
        return Punch(v);

    for (const Family& family : Families) {
        switch (ToInt(method) - ToInt(family.first)) {
        case 0: return start + change * family.easeIn(v);
        case 1: return start + change * (1 - family.easeIn(1 - v));
        // Quad gives 0.5 * 0.5 / 2 = 0.125 at 0.25 and the mirrored 0.875 at 0.75; the halves meet
        // at 0.5.
        case 2: return start + change * (v < 0.5f ? family.halves(2 * v) / 2 : 1 - family.halves(2 - 2 * v) / 2);
        default: break;
        }
    }
    return v;
}

Vector3 Tweener::Sample(Method method, Vector3 start, Vector3 end, float factor, bool steeperCurves)
{
    Vector3 result;
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = Sample(method, start[axis], end[axis], factor, steeperCurves);
    return result;
}

} // namespace orvex
