/*
 * Turns the quads and polygons of a canvas into one vertex list and a few index ranges. Place sets
 * the transform, clip and tint that Corner applies; Begin closes the previous shape and picks the
 * texture and material; AddQuad and AddPolygon then clip corners that are already in canvas space
 * and gather their indices. FinishShape files those under the batch that FindBatch returns, and
 * Finish closes the last shape and strings the batches together. Vertices keep the order in which
 * they were added, so the drawing order lives in the batches alone.
 */
#include "platform/ui/CanvasPainter.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace orvex {
namespace {

/// Keeps the part of a convex polygon where `side * (position[axis] - edge)` is not negative.
void CutAt(std::vector<FlatVertex>& polygon, int axis, float edge, float side)
{
    const auto depthOf = [&](const FlatVertex& corner) { return side * (corner.position[axis] - edge); };
    if (std::ranges::all_of(polygon, [&](const FlatVertex& corner) { return depthOf(corner) >= 0; }))
        return;

    std::vector<FlatVertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const FlatVertex& from = polygon[i];
        const FlatVertex& to = polygon[(i + 1) % polygon.size()];
        if (depthOf(from) >= 0)
            kept.push_back(from);
        // The side crosses the edge, so a new corner is put on it. With edge 10 and side -1, going
        // from x = 4 to x = 12 gives depths 6 and -2, so t = 6 / 8 = 0.75 and the corner lands at
        // x = 10.
        if ((depthOf(from) >= 0) != (depthOf(to) >= 0)) {
            const float t = depthOf(from) / (depthOf(from) - depthOf(to));
            kept.push_back(
                {Vector3::Lerp(from.position, to.position, t), Vector2::Lerp(from.uv, to.uv, t), from.color});
        }
    }
    polygon = std::move(kept);
}

Rect BoundsOf(std::span<const FlatVertex> vertices)
{
    Vector2 min = vertices.front().position.xy();
    Vector2 max = min;
    for (const FlatVertex& vertex : vertices) {
        min = Vector2::Min(min, vertex.position.xy());
        max = Vector2::Max(max, vertex.position.xy());
    }
    return Rect::MinMax(min, max);
}

} // namespace

CanvasPainter::CanvasPainter(float pixelsPerUnit, Vector2 pixelOrigin)
    : m_pixelsPerUnit(pixelsPerUnit), m_pixelOrigin(pixelOrigin)
{}

float CanvasPainter::pixelsPerUnit() const
{
    // Measured along the node's up direction, so a node stretched only sideways keeps its value.
    return m_pixelsPerUnit * m_placement.toCanvas.MultiplyVector(Vector3::up).magnitude();
}

Vector2 CanvasPainter::SnapToPixel(Vector2 point) const
{
    const Matrix4x4& matrix = m_placement.toCanvas;
    const Vector2 pixel = (matrix.MultiplyAffine(point).xy() - m_pixelOrigin) * m_pixelsPerUnit;
    for (const int axis : {0, 1}) {
        // A node's unit along this axis is `scale` pixels: a pixel position of 7.3 at scale 2
        // rounds to 7 and moves the point by -0.15 units. An axis that is turned or squashed to
        // nothing is left alone, which also avoids dividing by zero.
        const float scale = matrix(axis, axis) * m_pixelsPerUnit;
        if (scale != 0 && Math::Abs(matrix(1 - axis, axis)) < VectorTolerance)
            point[axis] += (std::floor(pixel[axis] + 0.5f) - pixel[axis]) / scale;
    }
    return point;
}

FlatVertex CanvasPainter::Corner(Vector2 position, Vector2 uv, Color color) const
{
    return {m_placement.toCanvas.MultiplyAffine(position), uv, color * m_placement.tint};
}

void CanvasPainter::Begin(Ref<Texture> texture, Ref<Material> material)
{
    // Has to come before the members change, since FindBatch files the finished shape under the
    // current texture and material.
    FinishShape();
    m_texture = std::move(texture);
    m_material = std::move(material);
}

void CanvasPainter::AddQuad(Rect area, Rect uv, Color color)
{
    if (area.width <= 0 || area.height <= 0)
        return;
    const FlatVertex corners[] = {
        Corner(area.min(), uv.min(), color),
        Corner({area.xMin(), area.yMax()}, {uv.xMin(), uv.yMax()}, color),
        Corner(area.max(), uv.max(), color),
        Corner({area.xMax(), area.yMin()}, {uv.xMax(), uv.yMin()}, color),
    };
    AddPolygon(corners);
}

void CanvasPainter::AddPolygon(std::span<const FlatVertex> corners)
{
    m_polygon.assign(corners.begin(), corners.end());
    // One cut for each side of the clip; a polygon wholly outside ends up empty and is dropped
    // below.
    if (const auto& clip = m_placement.clip) {
        for (const int axis : {0, 1}) {
            CutAt(m_polygon, axis, clip->min()[axis], 1);
            CutAt(m_polygon, axis, clip->max()[axis], -1);
        }
    }
    if (m_polygon.size() < 3)
        return;

    const auto first = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), m_polygon.begin(), m_polygon.end());
    // A fan around the first corner, which relies on the polygon being convex: four corners give 0
    // 1 2 and 0 2 3.
    for (uint32_t i = 2; i < m_polygon.size(); ++i)
        m_shapeIndices.insert(m_shapeIndices.end(), {first, first + i - 1, first + i});
}

void CanvasPainter::AddModel(Handle<Renderer> model)
{
    // The shape so far is filed first, or it would end up over the model.
    FinishShape();
    if (m_batches.empty() || m_batches.back().draw.models.empty() || m_batches.back().draw.clip != m_placement.clip)
        m_batches.push_back({.draw = {.clip = m_placement.clip}});
    m_batches.back().draw.models.push_back(std::move(model));
}

CanvasPainter::Batch& CanvasPainter::FindBatch(Rect bounds)
{
    const auto overlaps = [&](const Rect& other) {
        return other.xMin() < bounds.xMax() && bounds.xMin() < other.xMax() && other.yMin() < bounds.yMax() &&
               bounds.yMin() < other.yMax();
    };
    auto next = m_batches.rbegin();
    for (; next != m_batches.rend(); ++next) {
        Batch& batch = *next;
        // Models record no covered area, so no shape may slip beneath them.
        if (!batch.draw.models.empty())
            break;
        // Tested before the overlap: indices are appended, so the shape still lands over what this
        // batch holds.
        if (batch.draw.texture == m_texture && batch.draw.material == m_material)
            return batch;
        if (std::any_of(batch.covered.rbegin(), batch.covered.rend(), overlaps))
            break;
    }
    // Right after the last batch that it has to cover rather than at the end, where a picture of its own (a card's
    // portrait) would keep the frame drawn over it out of the batch that holds the other cards' frames.
    return *m_batches.insert(next.base(), Batch{.draw = {.texture = m_texture, .material = m_material}});
}

void CanvasPainter::FinishShape()
{
    if (m_shapeIndices.empty())
        return;
    const Rect bounds = BoundsOf(std::span(m_vertices).subspan(m_shapeStart));
    Batch& batch = FindBatch(bounds);
    batch.covered.push_back(bounds);
    batch.indices.insert(batch.indices.end(), m_shapeIndices.begin(), m_shapeIndices.end());
    m_shapeIndices.clear();
    m_shapeStart = m_vertices.size();
}

void CanvasPainter::Finish(CanvasGeometry& geometry)
{
    FinishShape();
    geometry = {.vertices = std::move(m_vertices)};
    for (Batch& batch : m_batches) {
        // Batches of 6 and 12 indices get the ranges 0 to 5 and 6 to 17; a batch of models gets a
        // count of 0.
        batch.draw.firstIndex = static_cast<uint32_t>(geometry.indices.size());
        batch.draw.indexCount = static_cast<uint32_t>(batch.indices.size());
        geometry.indices.insert(geometry.indices.end(), batch.indices.begin(), batch.indices.end());
        geometry.batches.push_back(std::move(batch.draw));
    }
}

} // namespace orvex
