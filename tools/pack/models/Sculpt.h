#pragma once

#include "platform/runtime/Math.h"

#include <span>
#include <vector>

namespace orvex::pack {

/// Multiplies x in a loop that builds both halves of something symmetric.
inline constexpr float kSides[] = {-1, 1};

/// The colour, darker below 1 and lighter above.
Color Shade(Color color, float brightness);

/// Coloured triangles, put together from simple solids. Turns are Euler angles.
class Sculpt {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Color color;
    };

    /// `taper` is the size of the top, as a share of the bottom's.
    void Box(Vector3 center, Vector3 size, Color color, Vector3 turn = {}, float taper = 1);
    void Ball(Vector3 center, Vector3 radii, Color color, Vector3 turn = {});
    void Ball(Vector3 center, float radius, Color color) { Ball(center, Vector3::one * radius, color); }
    /// The upper part of a ball, down to `reach` degrees from its top.
    void Dome(Vector3 center, Vector3 radii, Color color, float reach, Vector3 turn = {});
    /// A coarse ball with flat faces.
    void Lump(Vector3 center, Vector3 radii, Color color, Vector3 turn = {});
    void Tube(Vector3 from, Vector3 to, float fromRadius, float toRadius, Color color, int sides = 6);
    void Spike(Vector3 from, Vector3 to, float radius, Color color) { Tube(from, to, radius, 0, color, 5); }
    /// A double pyramid that stands on its tip.
    void Gem(Vector3 center, Vector3 radii, Color color, Vector3 turn = {});
    /// A flat oval that faces forward before it is turned.
    void Spot(Vector3 center, Vector2 radii, Color color, Vector3 turn = {});
    /// A sheet with two faces: a fan around its first corner.
    void Sheet(const std::vector<Vector3>& corners, Color color);
    /// Clockwise when seen from the front.
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Color color);

    void Append(const Sculpt& other, const Matrix4x4& placement);

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<int>& triangles() const { return m_triangles; }
    bool empty() const { return m_triangles.empty(); }
    Bounds bounds() const;

private:
    enum class Faces { Flat, Round };

    /// Spins an outline of (radius, height) points, listed from the bottom up, around the y axis. Round faces are for
    /// outlines on the unit circle.
    void Spin(std::span<const Vector2> outline, int sides, Faces faces, const Matrix4x4& placement, Color color);

    std::vector<Vertex> m_vertices;
    std::vector<int> m_triangles;
};

} // namespace orvex::pack
