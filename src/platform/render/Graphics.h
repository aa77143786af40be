#pragma once

#include "platform/render/CanvasGeometry.h"
#include "platform/runtime/Event.h"

namespace orvex {

/// What the last drawn frame cost.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the scenes. While a `Window` is open that happens every frame. Otherwise nothing is drawn, and no graphics
/// device is needed, until a picture is asked for.
class Graphics {
public:
    /// Raised at the start of each drawn frame, after layout, for the UI to append its canvases.
    static Event<std::vector<CanvasDraw>&> onCollectCanvases;

    /// Draws every camera and canvas as they are now, and waits until the picture is finished.
    static void DrawFrame();
    /// Draws a frame and gives its picture, which is opaque.
    static Ref<Texture> CaptureScreen();
    /// Draws a frame into a PNG file, making its folder if need be.
    static void SaveScreenshot(const std::string& path);
    /// Draws a camera that has a target texture and gives the picture, transparent where nothing was drawn over a
    /// transparent background.
    static Ref<Texture> Capture(Camera& camera);
    /// What was last drawn into the texture.
    static Ref<Texture> ReadBack(const RenderTexture& texture);

    static DrawStatistics statistics();
};

} // namespace orvex
