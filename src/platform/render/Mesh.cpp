/*
 * Stores the vertex data and triangle indices of a mesh and derives bounds, normals and segment
 * tests from them. Setters replace a whole list and mark the GPU copy stale; new vertices also
 * drop the cached bounds. Indices are not checked when set, so each method that follows them skips
 * triangles with missing vertices.
 */
#include "platform/render/Mesh.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(Mesh, Asset)
{
    FIELDS(m_vertices, m_normals, m_colors, m_uv, m_triangles);
}

void Mesh::vertices(List<Vector3> value)
{
    m_vertices = std::move(value);
    m_bounds.reset();
    m_gpuCopy.Invalidate();
}

void Mesh::normals(List<Vector3> value)
{
    m_normals = std::move(value);
    m_gpuCopy.Invalidate();
}

void Mesh::colors(List<Color> value)
{
    m_colors = std::move(value);
    m_gpuCopy.Invalidate();
}

void Mesh::uv(List<Vector2> value)
{
    m_uv = std::move(value);
    m_gpuCopy.Invalidate();
}

void Mesh::triangles(List<int> value)
{
    m_triangles = std::move(value);
    m_gpuCopy.Invalidate();
}

std::vector<Mesh::Triangle> Mesh::ValidTriangles() const
{
    std::vector<Triangle> valid;
    // One or two indices left over at the end are ignored.
    for (int i = 0; i + 2 < m_triangles.Count(); i += 3) {
        const Triangle triangle{uint32_t(m_triangles[i]), uint32_t(m_triangles[i + 1]), uint32_t(m_triangles[i + 2])};
        // The cast to unsigned turns -1 into 4294967295, so this one comparison rejects negative
        // indices as well.
        if (std::ranges::max(triangle) < m_vertices.size())
            valid.push_back(triangle);
    }
    return valid;
}

Bounds Mesh::bounds() const
{
    if (!m_bounds) {
        // Starting at the first vertex keeps the origin out of the box: vertices at x 5 and 7 give
        // 5 to 7, not 0 to 7.
        m_bounds = Bounds(m_vertices.Get(0), Vector3::zero);
        for (const Vector3& vertex : m_vertices)
            m_bounds->Encapsulate(vertex);
    }
    return *m_bounds;
}

bool Mesh::Crosses(Vector3 from, Vector3 to) const
{
    constexpr float Parallel = 1e-8f;
    const Vector3 along = to - from;
    const Bounds box = bounds();
    // The box around the segment rules out most distant meshes before any triangle is tested.
    if (m_vertices.IsEmpty() || !Bounds::MinMax(Vector3::Min(from, to), Vector3::Max(from, to)).Intersects(box))
        return false;
    for (int i = 0; i + 2 < m_triangles.Count(); i += 3) {
        const int a = m_triangles[i], b = m_triangles[i + 1], c = m_triangles[i + 2];
        if (std::max({a, b, c}) >= m_vertices.Count() || std::min({a, b, c}) < 0)
            continue;
        // Where the segment meets the triangle's plane, in the triangle's own coordinates.
        const Vector3 edge1 = m_vertices[b] - m_vertices[a];
        const Vector3 edge2 = m_vertices[c] - m_vertices[a];
        const Vector3 across = Vector3::Cross(along, edge2);
        const float determinant = Vector3::Dot(edge1, across);
        // The segment runs along the plane, or the triangle has hardly any area. The sign is
        // ignored, so both sides count.
        if (std::abs(determinant) < Parallel)
            continue;
        const Vector3 offset = from - m_vertices[a];
        const float u = Vector3::Dot(offset, across) / determinant;
        if (u < 0 || u > 1)
            continue;
        const Vector3 turned = Vector3::Cross(offset, edge1);
        const float v = Vector3::Dot(along, turned) / determinant;
        if (v < 0 || u + v > 1)
            continue;
        // How far along the segment the plane is met. For the triangle (0,0,0), (1,0,0), (0,1,0)
        // and a segment from (0.25,0.25,1) to (0.25,0.25,-1), u and v are 0.25 and this is 0.5.
        const float share = Vector3::Dot(edge2, turned) / determinant;
        if (share >= 0 && share <= 1)
            return true;
    }
    return false;
}

void Mesh::Clear()
{
    vertices({});
    normals({});
    colors({});
    uv({});
    triangles({});
}

void Mesh::RecalculateNormals()
{
    auto sums = List<Vector3>::Filled(m_vertices.Count());
    for (const auto& [a, b, c] : ValidTriangles()) {
        // Left at its full length, twice the triangle's area, so larger triangles weigh more in
        // the sum.
        const Vector3 normal = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        for (const uint32_t corner : {a, b, c})
            sums[corner] += normal;
    }
    // `normalized` would take the normal of a very small triangle for zero.
    normals(sums.Map([](Vector3 sum) { return sum.sqrMagnitude() > 0 ? sum / sum.magnitude() : Vector3::up; }));
}

} // namespace orvex
