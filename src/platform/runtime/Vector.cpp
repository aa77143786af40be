/*
 * Holds the vector operations that are too long for the header: text, angles, stepping, projection
 * and turning. The geometry is written once, for Vector3. The Vector2 versions widen their
 * arguments through Vector3's implicit constructor, call the spatial version and cut a vector
 * result back with xy().
 */
#include "platform/runtime/Vector.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/Quaternion.h"

namespace orvex {

// A flat vector is a spatial one with z = 0.

std::string Vector2::ToString() const
{
    // A named object, so it lives until the text is built; a temporary would end before Format
    // runs.
    const NumberFormat::FixedForm fixed;
    return Format("({0:F1}, {1:F1})", x, y);
}

float Vector2::Angle(Vector2 from, Vector2 to)
{
    return Vector3::Angle(from, to);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to)
{
    return Vector3::SignedAngle(from, to, Vector3::forward);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength)
{
    return Vector3::ClampMagnitude(v, maxLength).xy();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance)
{
    return Vector3::MoveTowards(current, target, maxDistance).xy();
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                            float maxSpeed)
{
    // The spatial version needs a Vector3 to write to, so the velocity is widened, updated and
    // copied back.
    Vector3 spatialVelocity = velocity;
    const Vector3 next = Vector3::SmoothDamp(current, target, spatialVelocity, smoothTime, deltaTime, maxSpeed);
    velocity = spatialVelocity.xy();
    return next.xy();
}

std::string Vector3::ToString() const
{
    const NumberFormat::FixedForm fixed;
    return Format("({0:F1}, {1:F1}, {2:F1})", x, y, z);
}

float Vector3::Angle(Vector3 from, Vector3 to)
{
    if (from == zero || to == zero)
        return 0;
    // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees. For (2, 0, 0) and (0,
    // 3, 0) it gets 6 and 0, which gives 90.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Math::RadToDeg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength)
{
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const Vector3 way = target - current;
    const float distance = way.magnitude();
    // A negative maxDistance moves away from the target, and the test for 0 keeps that case from
    // dividing by zero.
    return distance <= maxDistance || distance == 0 ? target : current + way / distance * maxDistance;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed)
{
    // Pulling the goal closer limits the speed along the way itself, not on each axis. Max keeps
    // Infinity times a smoothTime of 0, which is NaN, out of the limit.
    const Vector3 goal = MoveTowards(current, target, maxSpeed * Math::Max(smoothTime, Math::Epsilon));
    for (int axis = 0; axis < 3; ++axis)
        current[axis] = Math::SmoothDamp(current[axis], goal[axis], velocity[axis], smoothTime, deltaTime);
    return current;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onto)
{
    // Dividing by the squared length lets `onto` have any length: (3, 4, 0) onto (2, 0, 0) is (2,
    // 0, 0) * 6 / 4 = (3, 0, 0).
    return onto == zero ? zero : onto * Dot(v, onto) / onto.sqrMagnitude();
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 normal)
{
    return v - Project(v, normal);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal)
{
    // The normal must have unit length. (1, -1, 0) against (0, 1, 0) has a dot product of -1 and
    // becomes (1, 1, 0).
    return direction - 2 * Dot(normal, direction) * normal;
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t)
{
    if (from == zero || to == zero)
        return Lerp(from, to, t);
    // Direction and length are handled apart: halfway from (2, 0, 0) to (0, 4, 0) is a turn of 45
    // degrees and a length of 3.
    const Quaternion turn = Quaternion::Slerp(Quaternion::identity, Quaternion::FromToRotation(from, to), t);
    return turn * from.normalized() * Math::Lerp(from.magnitude(), to.magnitude(), t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange)
{
    if (current == zero || target == zero)
        return MoveTowards(current, target, maxLengthChange);
    const Quaternion whole = Quaternion::FromToRotation(current, target);
    const Quaternion turn = Quaternion::RotateTowards(Quaternion::identity, whole, maxRadians * Math::RadToDeg);
    return turn * current.normalized() * Math::MoveTowards(current.magnitude(), target.magnitude(), maxLengthChange);
}

std::string Vector4::ToString() const
{
    const NumberFormat::FixedForm fixed;
    return Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", x, y, z, w);
}

} // namespace orvex
