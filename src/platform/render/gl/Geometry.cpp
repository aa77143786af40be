/*
 * Turns meshes and loose quads into vertex and index buffers and issues the draw calls, which it
 * counts. Large meshes keep buffers of their own in PreparedMesh, while Batch gathers small shapes
 * in world space and uploads them together. Attribute state is global here, so Buffers::Bind sets
 * up the full layout each time, and indexed drawing relies on the buffers bound last.
 */
#include "platform/render/gl/Geometry.h"

#include "platform/render/gl/SurfaceProgram.h"

#include <map>

namespace orvex::gl {
namespace {

/// Vertices within a thousandth of a unit count as one place.
constexpr float WeldGrid = 1000;

void Point(Attribute attribute, GLint size, GLenum type, size_t stride, size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // Bytes are normalized, so a colour channel of 255 reaches the shader as 1. The offset counts
    // from the start of the bound array buffer.
    glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

std::array<int, 3> PlaceOf(const MeshVertex& vertex)
{
    // Places are grid cells and not distances: 0.4996 and 0.5004 both round to 500, but 0.5006
    // rounds to 501.
    const Vector3 cell = vertex.position * WeldGrid;
    return {Math::RoundToInt(cell.x), Math::RoundToInt(cell.y), Math::RoundToInt(cell.z)};
}

} // namespace

void Buffers::Upload(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices, GLenum usage)
{
    m_hasNormals = true;
    Upload(std::as_bytes(vertices), indices, usage);
}

void Buffers::Upload(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices, GLenum usage)
{
    m_hasNormals = false;
    Upload(std::as_bytes(vertices), indices, usage);
}

void Buffers::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage)
{
    // Binding comes first because glBufferData fills whatever is bound. It also needs
    // m_hasNormals, which the callers set beforehand, to choose the stride.
    Bind();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Buffers::Bind() const
{
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.id());

    const size_t stride = m_hasNormals ? sizeof(MeshVertex) : sizeof(FlatVertex);
    // MeshVertex begins with its FlatVertex base, so these offsets serve both layouts.
    Point(PositionAttribute, 3, GL_FLOAT, stride, offsetof(FlatVertex, position));
    Point(UvAttribute, 2, GL_FLOAT, stride, offsetof(FlatVertex, uv));
    Point(ColorAttribute, 4, GL_UNSIGNED_BYTE, stride, offsetof(FlatVertex, color));
    if (m_hasNormals)
        Point(NormalAttribute, 3, GL_FLOAT, stride, offsetof(MeshVertex, normal));
    else
        glDisableVertexAttribArray(NormalAttribute);
}

PreparedMesh& PreparedMesh::Of(const Mesh& mesh)
{
    return mesh.gpuCopy().Get<PreparedMesh>([&](PreparedMesh& prepared) { prepared.Read(mesh); });
}

void PreparedMesh::Read(const Mesh& mesh)
{
    *this = {};
    for (int i = 0; i < mesh.vertices().Count(); ++i) {
        MeshVertex& vertex = m_vertices.emplace_back();
        vertex.position = mesh.vertices()[i];
        // A vertex beyond the end of a shorter array keeps the default, which for a normal is up.
        if (i < mesh.normals().Count())
            vertex.normal = mesh.normals()[i];
        if (i < mesh.uv().Count())
            vertex.uv = mesh.uv()[i];
        if (i < mesh.colors().Count())
            vertex.color = mesh.colors()[i];
    }
    for (const Mesh::Triangle& triangle : mesh.ValidTriangles())
        m_indices.insert(m_indices.end(), triangle.begin(), triangle.end());
}

std::span<const MeshVertex> PreparedMesh::weldedVertices()
{
    if (m_welded.empty()) {
        std::map<std::array<int, 3>, Vector3> sums;
        for (const MeshVertex& vertex : m_vertices)
            sums[PlaceOf(vertex)] += vertex.normal;
        m_welded = m_vertices;
        for (MeshVertex& vertex : m_welded) {
            // At a cube's corner the normals along x, y and z all become (1, 1, 1), which is not
            // unit length. Where opposite normals cancel out, each vertex keeps its own.
            if (const Vector3 sum = sums[PlaceOf(vertex)]; sum != Vector3::zero)
                vertex.normal = sum;
        }
    }
    return m_welded;
}

const Buffers& PreparedMesh::buffers()
{
    if (!m_buffers)
        m_buffers.emplace().Upload(vertices(), m_indices, GL_STATIC_DRAW);
    return *m_buffers;
}

void Batch::AddMesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices, const Matrix4x4& toWorld)
{
    const size_t firstVertex = m_vertices.size();
    // Normals need a matrix of their own, or uneven scaling would tilt them off the surface.
    const Matrix4x4 normalToWorld = NormalMatrix(toWorld);
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (MeshVertex& vertex : std::span(m_vertices).subspan(firstVertex)) {
        vertex.position = toWorld.MultiplyAffine(vertex.position);
        vertex.normal = normalToWorld.MultiplyVector(vertex.normal);
    }

    const size_t firstIndex = m_indices.size();
    m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    const auto added = std::span(m_indices).subspan(firstIndex);
    // Indices count from the mesh's own first vertex. With 100 vertices already gathered, index 2
    // becomes 102.
    for (uint32_t& index : added)
        index += static_cast<uint32_t>(firstVertex);
    // Mirroring turns front faces into back faces. Reversing the whole run, 0 1 2 3 4 5 into 5 4 3
    // 2 1 0, turns the winding of each triangle back.
    if (Mirrors(toWorld))
        std::ranges::reverse(added);
}

void Batch::AddQuads(std::span<const FlatVertex> corners)
{
    for (size_t quad = 0; quad < corners.size(); quad += 4) {
        // The indices go in before the corners, while the vertex count is still the number of this
        // quad's first corner. The corners must come in fours.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(static_cast<uint32_t>(m_vertices.size()) + corner);
        for (const FlatVertex& corner : corners.subspan(quad, 4))
            m_vertices.push_back({corner});
    }
}

void Batch::Draw()
{
    m_buffers.Upload(std::span<const MeshVertex>(m_vertices), m_indices, GL_STREAM_DRAW);
    DrawTriangles(0, m_indices.size());
    // The shapes are on the device by now; clearing keeps the memory for the next batch.
    m_vertices.clear();
    m_indices.clear();
}

void DrawTriangles(size_t firstIndex, size_t indexCount)
{
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    Statistics().drawCalls += 1;
    Statistics().triangles += static_cast<int>(indexCount / 3);
}

void DrawCover()
{
    // Arrays left enabled by an earlier Bind would still be fetched, from buffers that have
    // nothing to do with this draw. Culling is switched off too and stays off for whoever draws
    // next.
    for (const Attribute attribute : {PositionAttribute, UvAttribute, ColorAttribute, NormalAttribute})
        glDisableVertexAttribArray(attribute);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    Statistics().drawCalls += 1;
    Statistics().triangles += 2;
}

DrawStatistics& Statistics()
{
    // Shared by all drawing; the compositor sets it to zero when a frame begins.
    static DrawStatistics statistics;
    return statistics;
}

} // namespace orvex::gl
