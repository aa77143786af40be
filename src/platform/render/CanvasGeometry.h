#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Vertex.h"

#include <vector>

namespace orvex {

/// One draw call of a canvas.
struct CanvasBatch {
    /// White when empty. An Alpha texture is the coverage of the vertex colour.
    Ref<Texture> texture;
    /// "UI/Default" when empty. Grey scale, transparency, panning and additive blending come from here.
    Ref<Material> material;
    /// Nothing is drawn outside it. In the space of the vertices.
    std::optional<Rect> clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Models and particles that stand among the controls. They are drawn after this batch's triangles, over
    /// everything before and under everything after, within `clip`; no camera draws them by itself.
    std::vector<Handle<Renderer>> models;
};

/// The triangles of a canvas in drawing order. They are two-sided.
struct CanvasGeometry {
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<CanvasBatch> batches;
};

enum class CanvasPlacement {
    /// Over every camera's picture. World space is screen pixels.
    Overlay,
    /// By `CanvasDraw::camera` alone, sorted with blended things and hidden by nearer opaque ones.
    Camera,
    /// The same, by every camera that sees the layer.
    World,
};

/// A canvas as it is to be drawn in this frame; see `Graphics::onCollectCanvases`.
struct CanvasDraw {
    /// Must stay valid until the frame is drawn.
    const CanvasGeometry* geometry = nullptr;
    /// From the space of the vertices to the world; nothing when they are in world space already.
    std::optional<Matrix4x4> toWorld;
    CanvasPlacement placement = CanvasPlacement::Overlay;
    Handle<Camera> camera;
    int layer = 0;
    /// As `Renderer::sortingOrder`. Canvases of one order and distance are drawn as they were collected.
    int sortingOrder = 0;
    /// A canvas in the world that is drawn after everything else its camera shows and hidden by nothing nearer, as a
    /// label is. Such canvases are drawn from far to near among themselves.
    bool overScene = false;
};

} // namespace orvex
