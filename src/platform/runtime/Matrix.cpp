/*
 * Builds, inverts and applies 4x4 transforms. Rotation, projection, inverse and transpose go
 * through glm, while products are summed here column by column. Translate and Scale are special
 * cases of TRS, which starts from Rotate.
 */
#include "platform/runtime/Matrix.h"

#include <bit>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace orvex {

namespace {

glm::mat4 ToGlm(const Matrix4x4& m)
{
    // Both types keep their columns one after another, so the bits carry over without a transpose.
    return std::bit_cast<glm::mat4>(m);
}

Matrix4x4 FromGlm(const glm::mat4& m)
{
    return std::bit_cast<Matrix4x4>(m);
}

} // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale)
{
    Matrix4x4 m = Rotate(rotation);
    // Scaling the rotation's columns, not its rows, makes the scale act before the rotation, along
    // the object's own axes.
    m.columns[0] *= scale.x;
    m.columns[1] *= scale.y;
    m.columns[2] *= scale.z;
    m.columns[3] = {position, 1};
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset)
{
    return TRS(offset, Quaternion::identity, Vector3::one);
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation)
{
    // This glm constructor takes w first, unlike the field order of Quaternion.
    return FromGlm(glm::mat4_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z)));
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale)
{
    return TRS(Vector3::zero, Quaternion::identity, scale);
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane)
{
    return FromGlm(glm::perspectiveLH_NO(fieldOfView * Math::DegToRad, aspect, nearPlane, farPlane));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane)
{
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Matrix4x4 Matrix4x4::inverse() const
{
    const glm::mat4 m = ToGlm(*this);
    // Only a determinant of exactly 0 gives zeros; a nearly singular matrix is still inverted,
    // with very large entries.
    return FromGlm(glm::determinant(m) == 0 ? glm::mat4(0) : glm::inverse(m));
}

Matrix4x4 Matrix4x4::transpose() const
{
    return FromGlm(glm::transpose(ToGlm(*this)));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const
{
    const Vector4 projected = *this * Vector4(point, 1);
    // A w of 0 has no finite point, so the result is zero instead of a division by 0.
    return projected.w == 0 ? Vector3::zero : projected.xyz() / projected.w;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v)
{
    return m.columns[0] * v.x + m.columns[1] * v.y + m.columns[2] * v.z + m.columns[3] * v.w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    return {{a * b.columns[0], a * b.columns[1], a * b.columns[2], a * b.columns[3]}};
}

} // namespace orvex
