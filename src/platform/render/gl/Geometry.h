#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/Objects.h"

namespace orvex::gl {

struct MeshVertex : FlatVertex {
    Vector3 normal = Vector3::up;
};

/// Vertices and indices on the device.
class Buffers {
public:
    /// Both leave the buffers bound.
    void Upload(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices, GLenum usage);
    void Upload(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices, GLenum usage);
    void Bind() const;

private:
    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);

    BufferName m_vertices;
    BufferName m_indices;
    bool m_hasNormals = false;
};

/// A mesh in the form in which it is drawn.
class PreparedMesh {
public:
    static PreparedMesh& Of(const Mesh& mesh);

    std::span<const MeshVertex> vertices() const { return m_vertices; }
    /// With one normal for all vertices at a place, so that a shell pushed out along them has no cracks.
    std::span<const MeshVertex> weldedVertices();
    std::span<const uint32_t> indices() const { return m_indices; }
    /// For a mesh that is too large to be worth merging with others.
    const Buffers& buffers();

private:
    void Read(const Mesh& mesh);

    std::vector<MeshVertex> m_vertices;
    std::vector<MeshVertex> m_welded;
    std::vector<uint32_t> m_indices;
    std::optional<Buffers> m_buffers;
};

/// Gathers many small shapes, moved into world space, for one draw call.
class Batch {
public:
    void AddMesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices, const Matrix4x4& toWorld);
    void AddQuads(std::span<const FlatVertex> corners);
    bool isEmpty() const { return m_indices.empty(); }
    /// Draws with the current program, and empties the batch.
    void Draw();

private:
    std::vector<MeshVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    Buffers m_buffers;
};

/// Draws from the bound buffers.
void DrawTriangles(size_t firstIndex, size_t indexCount);
/// Covers the viewport, for a vertex shader that takes no attributes.
void DrawCover();
/// What those two have drawn.
DrawStatistics& Statistics();

} // namespace orvex::gl
