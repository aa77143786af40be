#pragma once

#include "platform/render/CanvasGeometry.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"

namespace orvex {

class Camera;

/// Overlay is drawn over everything, and its world positions are screen pixels. Camera fills its camera's view at
/// `planeDistance`, and acts as Overlay while it has no camera. World stays where its node is; one that Camera has
/// fitted to its camera is fitted again, as Camera would, only when the size of that camera's picture changes.
ENUM(CanvasMode, Overlay, Camera, World);

/// The root of a tree of controls. A canvas inside another one only groups, unless it overrides the sorting, and
/// fills its parent unless it has a size.
class Canvas final : public Component {
public:
    static void Describe(Type<Canvas>& type);

    /// The enabled canvases that are drawn on their own, from back to front.
    static List<Handle<Canvas>> All();
    /// The outermost canvas on the node or above it.
    static Handle<Canvas> RootOf(const Node& node);
    /// Settles every size and position now, rather than at the end of the frame.
    static void UpdateAll();

    /// Between a node's own space and screen pixels, through whatever canvas the node is on.
    static Vector2 LocalToScreen(const Node& node, Vector2 point);
    static std::optional<Vector2> ScreenToLocal(const Node& node, Vector2 screenPoint);
    /// The upright box on the screen around the node's rectangle.
    static Rect ScreenRectOf(const Node& node);
    static bool Contains(const Node& node, Vector2 screenPoint);

    CanvasMode mode() const { return m_mode; }
    void mode(CanvasMode value);
    const Handle<Camera>& camera() const { return m_camera; }
    void camera(Handle<Camera> value);
    float planeDistance() const { return m_planeDistance; }
    void planeDistance(float value);
    /// A higher order is in front.
    int sortingOrder() const { return m_sortingOrder; }
    void sortingOrder(int value) { m_sortingOrder = value; }
    bool overrideSorting() const { return m_overrideSorting; }
    void overrideSorting(bool value) { m_overrideSorting = value; }
    /// A root seen through a camera is drawn over everything that camera shows, as a label, rather than hidden by
    /// what stands nearer.
    bool overScene() const { return m_overScene; }
    void overScene(bool value) { m_overScene = value; }

    bool isRoot() const;
    /// Whether it is drawn and hit by itself rather than with the canvas around it.
    bool standsAlone() const { return m_overrideSorting || isRoot(); }
    /// Whether its root fills the screen or its camera's picture, as an overlay or a camera's canvas does and a world's
    /// does once a camera's has fitted it, rather than standing where its node is in the world.
    bool fillsItsView() const;
    /// The camera that it is seen through; none for an overlay.
    Handle<Camera> viewCamera() const;
    /// The part of the screen that it covers.
    Rect pixelRect() const;
    /// Screen pixels for each unit.
    float scaleFactor() const;

    /// Settles the sizes and positions of a root canvas, if anything has changed.
    void Update();
    /// Builds its triangles as they are now. They last until the next call.
    CanvasDraw Paint();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void FitToScreen();
    /// The camera that a root canvas is seen through; none for an overlay.
    Handle<Camera> cameraAsRoot() const;
    /// The camera that the root canvas above the node is seen through; none for an overlay or without a canvas.
    static Handle<Camera> ViewCameraOf(const Node& node);
    /// Screen pixels for each unit of a root that fills its camera's picture or the screen.
    float ScreenScale(Vector2 pixels) const;

    CanvasMode m_mode = CanvasMode::Overlay;
    Handle<Camera> m_camera;
    float m_planeDistance = 100;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    bool m_overScene = false;

    CanvasGeometry m_geometry;
    std::optional<uint32_t> m_laidOutVersion;
    bool m_isFitted = false;
    /// The size of the camera's picture that it was last fitted to; nothing when it was fitted to the screen.
    std::optional<Vector2> m_cameraPixels;
};

/// Expand shows at least the reference size on a screen of any shape, unless that would shrink it below the readable
/// scale: a narrow screen then gets a narrower canvas, as tall as the reference at least. Match follows the width (0),
/// the height (1) or something between.
ENUM(ScaleMode, Expand, Match, ConstantPixels);

/// How a canvas is scaled to the screen. A canvas without one expands from 1280 x 720.
class CanvasScaler final : public Component {
public:
    static constexpr Vector2 DesignSize{1280, 720};
    /// The least scale at which the smallest texts of the design, 12 units high, still read: 9 pixels.
    static constexpr float ReadableScale = 0.75f;

    static void Describe(Type<CanvasScaler>& type);
    /// The largest scale at which `reference` fits into `pixels`.
    static float ScaleToFit(Vector2 pixels, Vector2 reference);
    /// What Expand gives.
    static float ScaleToExpand(Vector2 pixels, Vector2 reference);
    /// Whether a canvas of `size` units stands no taller than the design, as Expand makes the canvas of a screen of the
    /// design's shape or wider, give or take the unit that the scale's rounding leaves.
    static bool IsAtDesignHeight(Vector2 size);

    ScaleMode scaleMode() const { return m_scaleMode; }
    void scaleMode(ScaleMode value) { m_scaleMode = value; }
    Vector2 referenceSize() const { return m_referenceSize; }
    void referenceSize(Vector2 value) { m_referenceSize = value; }
    float match() const { return m_match; }
    void match(float value) { m_match = value; }

    float ScaleFor(Vector2 pixels) const;

private:
    ScaleMode m_scaleMode = ScaleMode::Expand;
    Vector2 m_referenceSize = DesignSize;
    float m_match = 0;
};

} // namespace orvex
