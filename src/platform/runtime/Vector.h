/*
 * Defines float vectors of two, three and four axes as plain values, with their arithmetic,
 * blending and comparison. Lengths build on Dot: sqrMagnitude is the Dot of a vector with itself,
 * magnitude is its root, and normalized divides by that. Equality and normalized share
 * VectorTolerance, so a vector that is too short to normalize is, but for rounding at the limit,
 * one that compares equal to zero. A Vector2 turns into a Vector3 implicitly, while the way back
 * takes a call of xy().
 */
#pragma once

#include "platform/runtime/Scalar.h"

#include <string>

namespace orvex {

// Describe only takes a reference to a Type, so this declaration is enough and the full definition
// is not needed here.
template <class>
class Type;

/// Vectors closer together than this compare equal.
inline constexpr float VectorTolerance = 1e-5f;

struct Vector2 {
    float x = 0;
    float y = 0;

    // Only declared here, because the struct is not complete until its closing brace; the
    // constexpr definitions follow it.
    static const Vector2 zero, one, up, down, left, right;
    static void Describe(Type<Vector2>& type);

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    /// Axis 0 is x.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    // There is no range check: any axis but 0 gives y.
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    // Enough to compare two lengths, and cheaper than magnitude because it takes no square root.
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector2 normalized() const
    {
        const float length = magnitude();
        // Without the limit a zero vector would divide 0 by 0 and become NaN. (3, 4) has length 5
        // and gives (0.6, 0.8).
        return length > VectorTolerance ? *this / length : Vector2();
    }
    void Normalize() { *this = normalized(); }
    std::string ToString() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works on each axis by itself, so the result can differ from both operands: (1, 5) and (3, 2)
    // give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)}; }
    // A t outside 0..1 goes past the ends: from (0, 0) to (10, 0), 1.5 gives (15, 0), where Lerp
    // stops at (10, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t)
    {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    /// The unsigned angle between two directions, in 0..180.
    static float Angle(Vector2 from, Vector2 to);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Steps straight towards the target and returns the target itself once it is within
    // maxDistance, so a positive step does not overshoot.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    // `velocity` carries the motion from one call to the next: the caller keeps one for each
    // moving value and passes it in again.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = Math::Infinity);
    /// Positive when `to` lies anticlockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to);

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }
    // A divisor of 0 is not caught; it gives infinities, or NaN on an axis that is 0.
    friend constexpr Vector2 operator/(Vector2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr bool operator==(Vector2 a, Vector2 b)
    {
        // Compares squared lengths, which takes no root. Being near does not carry over: on x, 0
        // equals 0.000008 and 0.000008 equals 0.000016, but 0 does not equal 0.000016. This makes
        // it unfit for hashed keys. A NaN on either axis makes the result false, even for a vector
        // against itself.
        return (a - b).sqrMagnitude() < VectorTolerance * VectorTolerance;
    }
};

// Inline lets many source files include these definitions without a clash at link time.
inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

// The spatial vector also carries the geometry of the flat one: Vector2 hands its angles, clamping
// and motion to the functions here.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vector3 zero, one, up, down, left, right, forward, back;
    static void Describe(Type<Vector3>& type);

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is taken; z is then 0.
    constexpr Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    constexpr Vector2 xy() const { return {x, y}; }
    // Returns a changed copy; the vector itself stays as it is.
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

    /// Axis 0 is x.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    // Axes other than 0 and 1 all give z, so an index out of range goes unnoticed.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector3 normalized() const
    {
        const float length = magnitude();
        return length > VectorTolerance ? *this / length : Vector3();
    }
    void Normalize() { *this = normalized(); }
    std::string ToString() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t)
    {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    // The result is perpendicular to both operands, and zero when they are parallel. The order
    // matters: right with up gives (0, 0, 1), which is forward, and up with right gives back.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// The unsigned angle between two directions, in 0..180.
    static float Angle(Vector3 from, Vector3 to);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    // With the default maxSpeed the motion aims at the target itself; a finite one makes it aim at
    // a nearer point on the way.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = Math::Infinity);
    /// Positive for a clockwise turn, looking down the axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // The part of v that lies along `onto`, or zero when `onto` is zero. ProjectOnPlane takes this
    // part away, so a zero normal leaves v as it was.
    static Vector3 Project(Vector3 v, Vector3 onto);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    /// Turns the direction evenly while it blends the length.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);
    // The turn is limited in radians, although Angle and SignedAngle return degrees. The length
    // changes under a limit of its own.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange);

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
    friend constexpr Vector3 operator*(float factor, Vector3 v) { return v * factor; }
    friend constexpr Vector3 operator/(Vector3 v, float divisor)
    {
        return {v.x / divisor, v.y / divisor, v.z / divisor};
    }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr bool operator==(Vector3 a, Vector3 b)
    {
        return (a - b).sqrMagnitude() < VectorTolerance * VectorTolerance;
    }
};

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
// Vector2::SignedAngle measures about this axis, which is why a turn from right to up counts as
// positive there.
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};

// Unlike Vector2 to Vector3, nothing converts to this type implicitly from a shorter vector: w
// must be given.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static const Vector4 zero, one;
    static void Describe(Type<Vector4>& type);

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    // Drops w without dividing by it, so a homogeneous point has to be divided by its w
    // beforehand.
    constexpr Vector3 xyz() const { return {x, y, z}; }

    /// Axis 0 is x.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    // Axes other than 0, 1 and 2 all give w.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector4 normalized() const
    {
        const float length = magnitude();
        // w counts towards the length and is scaled with the rest: (0, 0, 3, 4) gives (0, 0, 0.6,
        // 0.8).
        return length > VectorTolerance ? *this / length : Vector4();
    }
    void Normalize() { *this = normalized(); }
    std::string ToString() const;

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b)
    {
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z), Math::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b)
    {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z), Math::Max(a.w, b.w)};
    }
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t)
    {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float factor)
    {
        return {v.x * factor, v.y * factor, v.z * factor, v.w * factor};
    }
    friend constexpr Vector4 operator*(float factor, Vector4 v) { return v * factor; }
    friend constexpr Vector4 operator/(Vector4 v, float divisor)
    {
        return {v.x / divisor, v.y / divisor, v.z / divisor, v.w / divisor};
    }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr bool operator==(Vector4 a, Vector4 b)
    {
        // w takes part too, so two vectors with the same xyz() can still be unequal.
        return (a - b).sqrMagnitude() < VectorTolerance * VectorTolerance;
    }
};

inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};

} // namespace orvex
