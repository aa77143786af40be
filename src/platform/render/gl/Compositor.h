#pragma once

#include "platform/render/gl/Painter.h"
#include "platform/render/gl/ScreenPasses.h"

#include <map>
#include <unordered_set>

namespace orvex::gl {

/// Puts a frame together from its cameras, their effects, the overlay canvases and the movie.
class Compositor {
public:
    /// Starts the context if need be.
    static Compositor& instance();
    /// Multisampling triples the software renderer's time, so there it is kept for still pictures.
    static bool ShouldMultisample(bool isStill);

    const Target& DrawFrame(bool multisample);
    /// Draws one camera, from within a frame's after-camera hooks or outside a frame.
    void DrawOnRequest(Camera& camera, const Shader* replacement, bool multisample);

    Handle<Camera> currentCamera() const { return m_pass ? m_pass->camera : Handle<Camera>(); }

private:
    /// Where a camera is drawing.
    struct Pass {
        Handle<Camera> camera;
        const Target* target = nullptr;
        Area area;
    };

    /// The buffers of a camera that cannot draw straight into its destination.
    struct Workspace {
        Target samples;
        Target picture;
        bool wasUsed = false;
    };

    void CollectCanvases();
    const Target& PrepareScreen();
    DrawList ListFor(const Camera& camera, const Shader* replacement) const;
    void DrawCamera(Camera& camera);
    void DrawIndirectly(const DrawList& list, const Pass& destination, float scale,
                        const PictureEffects::Selection& effects);
    void Paint(const DrawList& list, const Pass& pass);
    void RunAfterCameraHooks(const Pass& pass);
    Pass DestinationOf(Camera& camera);
    void DrawOverlays();
    void DropUnusedWorkspaces();

    Painter m_painter;
    PictureEffects m_effects;
    Target m_screen;
    Target m_screenSamples;
    /// By width and height. One that a whole frame leaves unused is dropped.
    std::map<std::pair<int, int>, Workspace> m_workspaces;
    bool m_multisample = false;
    std::optional<Pass> m_pass;

    std::vector<CanvasDraw> m_canvases;
    std::unordered_set<const Renderer*> m_canvasModels;
};

} // namespace orvex::gl
