#pragma once

#include "platform/runtime/Quaternion.h"

namespace orvex {

/// Stored by columns, as OpenGL wants it. `a * b` applies b first. A new matrix is the identity.
struct Matrix4x4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Matrix4x4 identity;

    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    /// Both projections look along +z and map depth to -1..1. The field of view is vertical.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    float& operator()(int row, int column) { return columns[column][row]; }
    float operator()(int row, int column) const { return columns[column][row]; }
    const float* data() const { return &columns[0].x; }
    Vector3 position() const { return columns[3].xyz(); }
    /// All zeros when there is no inverse.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    /// With the perspective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// For a matrix without projection.
    Vector3 MultiplyAffine(Vector3 point) const { return MultiplyVector(point) + position(); }
    Vector3 MultiplyVector(Vector3 v) const { return (columns[0] * v.x + columns[1] * v.y + columns[2] * v.z).xyz(); }

    friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
};

inline constexpr Matrix4x4 Matrix4x4::identity{};

} // namespace orvex
