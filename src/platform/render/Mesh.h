#pragma once

#include "platform/render/GpuCopy.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Asset.h"

namespace orvex {

/// Triangles, clockwise when seen from the front. Normals, colours and texture coordinates are optional: a vertex
/// without them faces up, is white and lies at (0, 0). A triangle that names a missing vertex is not drawn.
class Mesh final : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    const List<Vector3>& vertices() const { return m_vertices; }
    void vertices(List<Vector3> value);
    const List<Vector3>& normals() const { return m_normals; }
    void normals(List<Vector3> value);
    const List<Color>& colors() const { return m_colors; }
    void colors(List<Color> value);
    const List<Vector2>& uv() const { return m_uv; }
    void uv(List<Vector2> value);
    /// Three vertex indices a triangle.
    const List<int>& triangles() const { return m_triangles; }
    void triangles(List<int> value);

    using Triangle = std::array<uint32_t, 3>;
    /// The triangles whose vertices all exist.
    std::vector<Triangle> ValidTriangles() const;
    /// The box around the vertices.
    Bounds bounds() const;
    /// Whether a triangle, from either side, lies across the segment from `from` to `to`, in the mesh's own space.
    bool Crosses(Vector3 from, Vector3 to) const;
    void Clear();
    /// Gives each vertex the mean direction of the triangles that use it.
    void RecalculateNormals();

    GpuCopy& gpuCopy() const { return m_gpuCopy; }

private:
    List<Vector3> m_vertices;
    List<Vector3> m_normals;
    List<Color> m_colors;
    List<Vector2> m_uv;
    List<int> m_triangles;
    mutable std::optional<Bounds> m_bounds;
    mutable GpuCopy m_gpuCopy;
};

} // namespace orvex
