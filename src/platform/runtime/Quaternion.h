#pragma once

#include "platform/runtime/Vector.h"

namespace orvex {

/// A rotation. `a * b` turns by b first, then by a.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quaternion identity;
    static void Describe(Type<Quaternion>& type);

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// Turns around z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Points z along `forward`, with y as near to `up` as it can be. The identity for a zero direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

    /// Each in 0..360.
    Vector3 eulerAngles() const;
    Quaternion normalized() const;
    std::string ToString() const;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion rotation, Vector3 v);
    Quaternion& operator*=(Quaternion other) { return *this = *this * other; }
    /// Whether both are the same rotation, within a tolerance.
    friend bool operator==(Quaternion a, Quaternion b);
};

inline constexpr Quaternion Quaternion::identity{};

} // namespace orvex
