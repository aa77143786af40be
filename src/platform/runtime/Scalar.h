#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

/// Helpers for single numbers. For the rest (sqrt, sin, pow, floor) use <cmath>.
namespace orvex::Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// The smallest float above zero.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

template <class T>
concept Number = std::is_arithmetic_v<T>;

// Min, Max and Clamp take mixed types and work in the wider one.

template <Number A, Number B, class T = std::common_type_t<A, B>>
constexpr T Min(A a, B b)
{
    return T(a) < T(b) ? T(a) : T(b);
}

template <Number A, Number B, class T = std::common_type_t<A, B>>
constexpr T Max(A a, B b)
{
    return T(a) > T(b) ? T(a) : T(b);
}

/// The lower limit is tested first, so crossed limits are no error.
template <Number V, Number A, Number B, class T = std::common_type_t<V, A, B>>
constexpr T Clamp(V value, A min, B max)
{
    if (T(value) < T(min))
        return T(min);
    return T(value) > T(max) ? T(max) : T(value);
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

template <Number T>
constexpr T Abs(T value)
{
    return value < 0 ? -value : value;
}

/// -1 below zero, else 1.
constexpr float Sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

/// Whether the two differ by no more than rounding error.
bool Approximately(float a, float b);

/// Cuts the fraction off. NaN gives 0, and what does not fit gives the nearest limit.
template <std::integral I, std::floating_point F>
constexpr I Truncate(F value)
{
    using Limits = std::numeric_limits<I>;
    if (value != value)
        return 0;
    if (value <= F(Limits::min()))
        return Limits::min();
    return value >= F(Limits::max()) ? Limits::max() : I(value);
}

/// Rounds halves to the even neighbour.
template <std::floating_point F>
F Round(F value)
{
    return std::nearbyint(value);
}

/// Rounds to a number of decimal places, halves to the even neighbour.
double Round(double value, int decimals);

constexpr int TruncateToInt(std::floating_point auto value)
{
    return Truncate<int>(value);
}

constexpr int64_t TruncateToLong(std::floating_point auto value)
{
    return Truncate<int64_t>(value);
}

int FloorToInt(std::floating_point auto value)
{
    return Truncate<int>(std::floor(value));
}

int CeilToInt(std::floating_point auto value)
{
    return Truncate<int>(std::ceil(value));
}

/// Rounds halves to the even neighbour.
int RoundToInt(std::floating_point auto value)
{
    return Truncate<int>(Round(value));
}

/// Rounds halves to the even neighbour.
int64_t RoundToLong(std::floating_point auto value)
{
    return Truncate<int64_t>(Round(value));
}

[[noreturn]] void FailDivisionByZero();

/// Integer division for a divisor that comes from data: zero raises an error, and overflow wraps.
template <std::integral A, std::integral B, class T = std::common_type_t<A, B>>
T Divide(A dividend, B divisor)
{
    if (divisor == 0)
        FailDivisionByZero();
    if (std::is_signed_v<T> && T(divisor) == T(-1))
        return -T(dividend);
    return T(dividend) / T(divisor);
}

/// The remainder, with the sign of the dividend. A zero divisor raises an error.
template <std::integral A, std::integral B, class T = std::common_type_t<A, B>>
T Modulo(A dividend, B divisor)
{
    if (divisor == 0)
        FailDivisionByZero();
    if (std::is_signed_v<T> && T(divisor) == T(-1))
        return 0;
    return T(dividend) % T(divisor);
}

/// Defined for every count, which is taken modulo the width of the value.
template <std::integral T>
constexpr T ShiftLeft(T value, int count)
{
    return T(value << (count & (sizeof(T) * 8 - 1)));
}

template <std::integral T>
constexpr T ShiftRight(T value, int count)
{
    return T(value >> (count & (sizeof(T) * 8 - 1)));
}

constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// One step of a critically damped spring that never overshoots. The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// Runs back and forth in 0..length.
float PingPong(float value, float length);

/// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = Infinity);

} // namespace orvex::Math
