/*
 * Implements the comparison, easing, wrapping and angle helpers without any state; the spring's
 * speed stays with the caller. The angle functions build on DeltaAngle, which uses Repeat to find
 * the shortest signed turn, and then step from the current angle. Their results are therefore not
 * wrapped into one turn.
 */
#include "platform/runtime/Scalar.h"

#include "platform/runtime/Error.h"

namespace orvex::Math {

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger value. Its tiny floor lets two zeros pass the strict
    // comparison.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8);
}

double Round(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return Round(value * scale) / scale;
}

void FailDivisionByZero()
{
    Fail("Division by zero");
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta)
{
    return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length)
{
    // Rounding down wraps negative values upwards: -30 with length 360 gives 330. The clamp
    // catches rounding at the edges.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length)
{
    // With length 3, the value 4 is one past the turn and gives 2.
    return length - Abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 the turn is 20; from 10 to 350 it is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float turn = DeltaAngle(current, target);
    return Abs(turn) <= maxDelta ? target : current + Sign(turn) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    constexpr float ShortestTime = 1e-4f;
    // Keeps the division below away from zero.
    smoothTime = Max(smoothTime, ShortestTime);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);

    // The speed is limited by pulling towards a nearer goal.
    const float reach = maxSpeed * smoothTime;
    const float offset = Clamp(current - target, -reach, reach);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    const float next = current - offset + (offset + drift) * decay;

    // True when the step went past the real target; it then lands there and stops.
    if ((target - current) * (next - target) > 0) {
        velocity = 0;
        return target;
    }
    return next;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // Moves the goal to within half a turn of the current angle, so the spring takes the short way
    // round.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

} // namespace orvex::Math
