/*
 * Implements rotations on top of GLM, converting to its types and back around each operation.
 * Rotations are taken to be unit quaternions, and q and -q stand for the same one, which
 * comparing, measuring and blending allow for. Turns are built from an angle and an axis or from
 * three perpendicular directions; angles are degrees outside and radians inside.
 */
#include "platform/runtime/Quaternion.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberFormat.h"

#include <glm/gtc/quaternion.hpp>

namespace orvex {

namespace {

// GLM's constructor takes w first, while Quaternion keeps it last.
glm::quat ToGlm(Quaternion q)
{
    return {q.w, q.x, q.y, q.z};
}

glm::vec3 ToGlm(Vector3 v)
{
    return {v.x, v.y, v.z};
}

Quaternion FromGlm(glm::quat q)
{
    return {q.x, q.y, q.z, q.w};
}

/// Rounding error just below zero reads back as 0, not as 360.
float ToPositiveDegrees(double radians)
{
    // Angles from -180 to 180 come in: -30 becomes 330, while -0.00005 becomes 0.
    constexpr double Tolerance = 1e-4;
    const double degrees = glm::degrees(radians);
    return float(degrees < -Tolerance ? degrees + 360 : Math::Max(degrees, 0.0));
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z)
{
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    // A zero axis gives no direction to turn about. Other axes may have any length, as they are
    // normalized below.
    if (axis == Vector3::zero)
        return identity;
    return FromGlm(glm::angleAxis(degrees * Math::DegToRad, ToGlm(axis.normalized())));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    forward = forward.normalized();
    const Vector3 right = Vector3::Cross(up, forward).normalized();
    // No sideways direction exists when `forward` runs along `up`, so the shortest turn from the z
    // axis is used instead.
    if (right == Vector3::zero)
        return FromToRotation(Vector3::forward, forward);
    // The columns are where x, y and z end up. The second is computed afresh because `up` need not
    // be perpendicular to `forward`.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    from = from.normalized();
    to = to.normalized();
    Vector3 axis = Vector3::Cross(from, to);
    // Opposite directions have no axis of their own: stay upright if possible.
    if (axis == Vector3::zero)
        axis = Vector3::ProjectOnPlane(Vector3::up, from);
    // Reached when `from` is itself vertical. For equal directions the angle is 0, so whichever
    // axis was chosen does no harm.
    if (axis == Vector3::zero)
        axis = Vector3::right;
    return AngleAxis(Vector3::Angle(from, to), axis);
}

Vector3 Quaternion::eulerAngles() const
{
    // Indexed by column, then row.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(ToGlm(*this))));
    // This is the size of the cosine, without its sign, so pitch stays within 90 degrees of level.
    // Euler(100, 0, 0) therefore reads back as about (80, 180, 180), the same rotation.
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const float pitch = ToPositiveDegrees(std::atan2(-m[2][1], cosPitch));

    // Looking straight up or down, yaw and roll are the same turn: call it all yaw.
    constexpr double Vertical = 1e-4;
    if (cosPitch < Vertical)
        return {pitch, ToPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, ToPositiveDegrees(std::atan2(m[2][0], m[2][2])), ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::normalized() const
{
    return FromGlm(glm::normalize(ToGlm(*this)));
}

std::string Quaternion::ToString() const
{
    // A decimal comma would run into the commas between the parts.
    const NumberFormat::FixedForm fixed;
    return Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", x, y, z, w);
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    const Quaternion turn = Inverse(a) * b;
    // Dropping the sign of w measures the shorter way round, at most 180 degrees. Unlike an arc
    // cosine, atan2 stays accurate for tiny angles.
    return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).magnitude(), Math::Abs(turn.w)) * Math::RadToDeg;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t)
{
    // Flips the target to the sign nearer to `from`, so the blend takes the shorter way.
    const glm::quat nearer = ToGlm(to) * Math::Sign(Dot(from, to));
    // Written so that a NaN `t` counts as 0. The straight blend shortens the quaternion, hence the
    // normalizing.
    return FromGlm(glm::lerp(ToGlm(from), nearer, t > 0 ? Math::Min(t, 1.0f) : 0.0f)).normalized();
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t)
{
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Math::Clamp01(t))).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // Returning early also avoids dividing by zero when both are equal. With 90 degrees to go and
    // 30 allowed, `t` is a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Quaternion operator*(Quaternion a, Quaternion b)
{
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vector3 operator*(Quaternion rotation, Vector3 v)
{
    const glm::vec3 turned = ToGlm(rotation) * ToGlm(v);
    return {turned.x, turned.y, turned.z};
}

bool operator==(Quaternion a, Quaternion b)
{
    constexpr float Tolerance = 1e-6f;
    return Math::Abs(Quaternion::Dot(a, b)) > 1 - Tolerance;
}

} // namespace orvex
