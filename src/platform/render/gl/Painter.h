#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/Geometry.h"

namespace orvex::gl {

struct PaintOptions {
    /// Fills what the opaque things leave free with the sky.
    bool sky = false;
    /// Shows hidden characters in this colour.
    std::optional<Color> seeThrough;
};

/// Turns draw lists into draw calls.
class Painter {
public:
    /// Draws a sorted list into the bound target, whose viewport is `area`.
    void Paint(const DrawList& list, Area area, const PaintOptions& options = {});

private:
    using Items = std::span<const DrawList::Item>;

    void PaintItems(const DrawList& list, Items items);
    void PaintSilhouettes(const DrawList& list, Items characters, Color color);
    void PaintCanvas(const CanvasDraw& canvas, const View& view);
    void PaintModels(const CanvasDraw& canvas, const CanvasBatch& batch, const View& view);
    void Flush(const Surface& surface, const View& view);
    void Clip(const std::optional<Rect>& clip, const Matrix4x4& toClip) const;

    Area m_area;
    Batch m_batch;
    Buffers m_canvasBuffers;
};

} // namespace orvex::gl
