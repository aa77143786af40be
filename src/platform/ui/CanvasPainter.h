#pragma once

#include "platform/render/CanvasGeometry.h"
#include "platform/runtime/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace orvex {

/// Collects what the graphics of one canvas draw, clips it, and packs it into few draw calls: a shape joins an earlier
/// batch of the same texture and material whenever nothing drawn in between overlaps it, and otherwise starts a batch
/// right after the last one that it overlaps. Shapes that do not overlap may thus be drawn in another order.
class CanvasPainter {
public:
    /// Where the next shapes go, and how they are seen.
    struct Placement {
        Matrix4x4 toCanvas;
        std::optional<Rect> clip; ///< In canvas space.
        Color tint = Color::white;
    };

    /// `pixelsPerUnit` is the size on the screen of one unit of the canvas, and `pixelOrigin` a point of the canvas
    /// that lies on a pixel's corner.
    CanvasPainter(float pixelsPerUnit, Vector2 pixelOrigin);

    void Place(const Placement& placement) { m_placement = placement; }
    /// Starts a shape. Its parts are drawn in the order they are added.
    void Begin(Ref<Texture> texture, Ref<Material> material);
    void AddQuad(Rect area, Rect uv, Color color);
    /// A convex polygon.
    void AddPolygon(std::span<const FlatVertex> corners);
    /// Draws a model over everything so far and under everything that follows.
    void AddModel(Handle<Renderer> model);
    void Finish(CanvasGeometry& geometry);

    FlatVertex Corner(Vector2 position, Vector2 uv, Color color) const;
    /// The size on the screen of one unit of the placed node.
    float pixelsPerUnit() const;
    /// The nearest point on a pixel's corner, unless the placed node is turned.
    Vector2 SnapToPixel(Vector2 point) const;

private:
    struct Batch {
        CanvasBatch draw;
        std::vector<uint32_t> indices;
        std::vector<Rect> covered;
    };

    void FinishShape();
    Batch& FindBatch(Rect bounds);

    float m_pixelsPerUnit;
    Vector2 m_pixelOrigin;
    Placement m_placement;
    std::vector<FlatVertex> m_vertices;
    std::vector<Batch> m_batches;

    Ref<Texture> m_texture;
    Ref<Material> m_material;
    size_t m_shapeStart = 0;
    std::vector<uint32_t> m_shapeIndices;
    std::vector<FlatVertex> m_polygon;
};

} // namespace orvex
