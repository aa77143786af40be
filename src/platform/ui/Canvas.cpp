#include "platform/ui/Canvas.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Layers.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Control.h"
#include "platform/ui/GlyphTexture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutBox.h"
#include "platform/ui/Mask.h"

#include <array>
#include <tuple>

namespace orvex {
namespace {

List<Handle<Canvas>> s_enabled;

void CollectCanvases(std::vector<CanvasDraw>& draws)
{
    Canvas::UpdateAll();
    const List<Handle<Canvas>> canvases = Canvas::All();
    if (canvases.IsEmpty())
        return;

    GlyphTexture& glyphs = GlyphTexture::shared();
    const int generation = glyphs.atlas.generation();
    for (const auto& canvas : canvases)
        draws.push_back(canvas->Paint());
    // The atlas filled up on the way, and took the first labels' glyphs with it.
    if (glyphs.atlas.generation() != generation) {
        for (const auto& canvas : canvases)
            canvas->Paint();
    }
    glyphs.Upload();
}

const FrameStep layoutStep(Phase::Layout, "layout", &Canvas::UpdateAll);

/// The root canvases found last, by node: whatever places itself on the screen asks for its node's many times a frame,
/// as each fighter's bar does for each of its parts. An answer holds while the scene's hierarchy version stands, which
/// moves when a node joins or leaves a tree or a component comes or goes, all that can change it, but also when any
/// node is shown or hidden or any component turned on or off: a frame that shows or hides anything, as a countdown
/// or a bar of the HUD, asks each node afresh. A slot of a node that died, or of another node, asks again. Main thread
/// only, as the scene is.
struct FoundRoot {
    Handle<const Node> node;
    Handle<Canvas> root;
    uint32_t hierarchyVersion = 0;
};

constexpr size_t FoundRootSlots = 512;
std::array<FoundRoot, FoundRootSlots> s_foundRoots;

FoundRoot& SlotOf(const Node& node)
{
    const auto address = reinterpret_cast<uintptr_t>(&node);
    return s_foundRoots[(address >> 4 ^ address >> 13) % FoundRootSlots];
}

const FrameStep forgetRootsStep(Phase::Shutdown, "canvas roots", [] { s_foundRoots.fill({}); });

template <class Project>
Rect BoundsOfCorners(Rect rect, Project project)
{
    Vector2 min = project(rect.min());
    Vector2 max = min;
    for (const Vector2 corner : {rect.max(), Vector2(rect.xMin(), rect.yMax()), Vector2(rect.xMax(), rect.yMin())}) {
        const Vector2 projected = project(corner);
        min = Vector2::Min(min, projected);
        max = Vector2::Max(max, projected);
    }
    return Rect::MinMax(min, max);
}

/// Where a point of the node stands on the screen, seen through `camera`, or as it is without one.
Vector2 ToScreen(const Node& node, const Camera* camera, Vector2 point)
{
    const Vector3 world = node.TransformPoint(point);
    return (camera ? camera->WorldToScreenPoint(world) : world).xy();
}

/// Paints the tree of one canvas, parents before children and siblings in order.
struct TreePainter {
    void Visit(const Node& node, CanvasPainter::Placement placement)
    {
        placement.toCanvas = worldToCanvas * node.localToWorld();
        const Graphic* graphic = nullptr;
        const Mask* mask = nullptr;
        models.clear();
        for (int i = 0; i < node.componentCount(); ++i) {
            Component* component = &node.componentAt(i);
            if (const auto* inner = dynamic_cast<Canvas*>(component)) {
                if (inner != &canvas && (inner->overrideSorting() || !inner->enabled()))
                    return;
            } else if (!component->enabled()) {
                continue;
            } else if (const auto* drawn = dynamic_cast<Graphic*>(component)) {
                graphic = drawn;
            } else if (const auto* control = dynamic_cast<Control*>(component)) {
                placement.tint *= control->stateTint();
            } else if (const auto* group = dynamic_cast<GroupOpacity*>(component)) {
                placement.tint.a *= group->alpha();
            } else if (const auto* clipping = dynamic_cast<Mask*>(component)) {
                mask = clipping;
            } else if (node.layer() == Layers::UI) {
                // Every renderer of the node, a weapon's trail beside its blade: one left out was drawn by the camera
                // over the whole screen, past the mask of the figure's place.
                if (auto* model = dynamic_cast<Renderer*>(component))
                    models.push_back(model);
            }
        }
        if (placement.tint.a <= 0)
            return;

        painter.Place(placement);
        if (graphic && graphic->alpha() > 0 && !IsFarOutside(node, placement))
            graphic->Paint(painter);
        for (Renderer* model : models)
            painter.AddModel(model);
        if (mask) {
            const Rect area = AreaOf(mask->clipRect(), placement);
            placement.clip = placement.clip ? placement.clip->Intersection(area) : area;
        }
        for (int i = 0; i < node.childCount(); ++i) {
            if (node.childAt(i).activeSelf())
                Visit(node.childAt(i), placement);
        }
    }

    static Rect AreaOf(Rect local, const CanvasPainter::Placement& placement)
    {
        return BoundsOfCorners(local, [&](Vector2 at) { return placement.toCanvas.MultiplyAffine(at).xy(); });
    }

    /// Spares the rows of a long list. The margin is for outlines and text that overflows.
    static bool IsFarOutside(const Node& node, const CanvasPainter::Placement& placement)
    {
        constexpr Vector2 Margin{32, 32};
        return placement.clip && !AreaOf(node.rect(), placement)
                                      .Overlaps({placement.clip->min() - Margin, placement.clip->size() + Margin * 2});
    }

    const Canvas& canvas;
    Matrix4x4 worldToCanvas;
    CanvasPainter painter;
    /// The renderers of the node being visited.
    std::vector<Renderer*> models;
};

} // namespace

REFLECT(Canvas, Component)
{
    FIELDS(m_mode, m_camera, m_planeDistance, m_sortingOrder, m_overrideSorting, m_overScene);
}

void Canvas::OnEnable()
{
    if (!Graphics::onCollectCanvases.Contains(&CollectCanvases))
        Graphics::onCollectCanvases.Add(&CollectCanvases);
    s_enabled.Add(this);
    node()->AddRect();
    FitToScreen();
    if (!isRoot() && node()->size() == Vector2::zero && Layout::Places(*node()))
        node()->SetAnchors(Vector2::zero, Vector2::one);
}

void Canvas::OnDisable()
{
    s_enabled.Remove(this);
    m_geometry = {};
}

void Canvas::OnParentChanged()
{
    // A copy of a template is a root until it is given its parent. From then on it fills that parent.
    if (m_isFitted && !isRoot()) {
        m_isFitted = false;
        node()->localScale(Vector3::one);
        node()->localRotation({});
        node()->localPosition({});
        node()->SetAnchors(Vector2::zero, Vector2::one);
        node()->SetOffsets({}, {});
    }
}

List<Handle<Canvas>> Canvas::All()
{
    List<Handle<Canvas>> canvases = s_enabled.FindAll(
        [](const Handle<Canvas>& canvas) { return canvas->standsAlone() && RootOf(*canvas->node())->enabled(); });
    canvases.SortBy([](const Handle<Canvas>& canvas) {
        const Handle<Camera> camera = canvas->viewCamera();
        const float distance = camera ? Vector3::Distance(camera->node()->position(), canvas->node()->position()) : 0;
        return std::tuple(camera ? camera->depth() : Math::Infinity, canvas->m_sortingOrder, -distance);
    });
    return canvases;
}

Handle<Canvas> Canvas::RootOf(const Node& node)
{
    const uint32_t version = Node::hierarchyVersion();
    const auto foundFor = [version](const Node& above) -> const FoundRoot* {
        const FoundRoot& found = SlotOf(above);
        return found.hierarchyVersion == version && found.node.get() == &above ? &found : nullptr;
    };
    // Up to the first node whose root is known, which the bars' parts share; each that it passes is then known too.
    // It knows each class of component that it passes for a canvas or not after its first.
    Canvas* root = nullptr;
    // Where the outermost canvas that the walk met stands: the nodes passed above it have none of their own.
    const Node* rootsNode = nullptr;
    const Node* known = nullptr;
    for (const Node* above = &node; above && !known; above = above->parent().get()) {
        if (const FoundRoot* found = foundFor(*above)) {
            known = above;
            if (found->root) {
                root = found->root.get();
                rootsNode = nullptr;
            }
            continue;
        }
        for (int i = 0; i < above->componentCount(); ++i) {
            if (Canvas* canvas = CastComponent<Canvas>(above->componentAt(i))) {
                root = canvas;
                rootsNode = above;
                break;
            }
        }
    }
    bool isAboveRoot = false;
    for (const Node* passed = &node; passed != known; passed = passed->parent().get()) {
        SlotOf(*passed) = {passed, isAboveRoot ? nullptr : root, version};
        isAboveRoot = isAboveRoot || passed == rootsNode;
    }
    return root;
}

bool Canvas::isRoot() const
{
    return RootOf(*node()) == this;
}

void Canvas::mode(CanvasMode value)
{
    m_mode = value;
    FitToScreen();
}

void Canvas::camera(Handle<Camera> value)
{
    m_camera = value;
    FitToScreen();
}

void Canvas::planeDistance(float value)
{
    m_planeDistance = value;
    FitToScreen();
}

Handle<Camera> Canvas::viewCamera() const
{
    return RootOf(*node())->cameraAsRoot();
}

Handle<Camera> Canvas::cameraAsRoot() const
{
    if (m_mode == CanvasMode::Overlay)
        return nullptr;
    return m_camera || m_mode == CanvasMode::Camera ? m_camera : Camera::main();
}

Handle<Camera> Canvas::ViewCameraOf(const Node& node)
{
    const Handle<Canvas> root = RootOf(node);
    return root ? root->cameraAsRoot() : nullptr;
}

bool Canvas::fillsItsView() const
{
    const Canvas& root = *RootOf(*node());
    return root.m_mode != CanvasMode::World || root.m_isFitted;
}

Rect Canvas::pixelRect() const
{
    const Handle<Camera> camera = viewCamera();
    return camera ? camera->pixelRect() : Rect({}, Screen::size());
}

float Canvas::scaleFactor() const
{
    const Canvas& root = *RootOf(*node());
    if (root.m_mode == CanvasMode::World) {
        // In steps, so that text is not drawn anew whenever the camera moves.
        const float pixels = Vector2::Distance(LocalToScreen(*root.node(), {}), LocalToScreen(*root.node(), {0, 1}));
        return pixels > 0 ? Math::Min(std::ceil(pixels * 4 - 0.01f) / 4, 4.0f) : 1;
    }
    return root.ScreenScale(Vector2::Max(pixelRect().size(), Vector2::one));
}

float Canvas::ScreenScale(Vector2 pixels) const
{
    const Handle<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(pixels) : CanvasScaler::ScaleToExpand(pixels, CanvasScaler::DesignSize);
}

void Canvas::FitToScreen()
{
    if (!activeInHierarchy() || !isRoot())
        return;
    const Vector2 pixels = Vector2::Max(pixelRect().size(), Vector2::one);
    // A window that changes size would otherwise cut off, or leave bare, a screen drawn in the world for a while.
    if (m_mode == CanvasMode::World && (!m_isFitted || !m_cameraPixels || pixels == *m_cameraPixels))
        return;

    const Vector2 size = pixels / ScreenScale(pixels);
    float worldHeight = pixels.y;
    Vector3 position = pixels / 2;
    Quaternion rotation;
    if (const Handle<Camera> camera = viewCamera()) {
        const float halfAngle = camera->fieldOfView() / 2 * Math::DegToRad;
        worldHeight = 2 * (camera->orthographic() ? camera->orthographicSize() : m_planeDistance * std::tan(halfAngle));
        position = camera->node()->position() + camera->node()->forward() * m_planeDistance;
        rotation = camera->node()->rotation();
    }

    Node& root = *node();
    const float inherited = root.parent() ? root.parent()->worldScale().y : 1;
    root.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root.pivot({0.5f, 0.5f});
    root.sizeDelta(size);
    root.localScale(Vector3::one * (worldHeight / size.y / (inherited != 0 ? inherited : 1)));
    root.rotation(rotation);
    root.position(position);
    m_isFitted = true;
    m_cameraPixels = viewCamera() ? std::optional(pixels) : std::nullopt;
}

void Canvas::Update()
{
    FitToScreen();
    const bool changed = m_laidOutVersion != node()->layoutVersion();
    if (changed) {
        // Noted first: what a hook changes during the pass is laid out by the next one.
        m_laidOutVersion = node()->layoutVersion();
        LayoutBox::Run(*node());
    }
    LayoutRoot::UpdateOn(*this, changed);
}

void Canvas::UpdateAll()
{
    for (const auto& canvas : List<Handle<Canvas>>(s_enabled)) {
        if (canvas && canvas->isRoot())
            canvas->Update();
    }
}

CanvasDraw Canvas::Paint()
{
    const Canvas& root = *RootOf(*node());
    const Matrix4x4 toWorld = root.node()->localToWorld();
    TreePainter tree{*this, toWorld.inverse(), CanvasPainter(scaleFactor(), root.node()->rect().min())};
    CanvasPainter::Placement placement;
    for (const auto& group : node()->GetComponentsInParent<GroupOpacity>()) {
        if (group->enabled() && group->node() != node())
            placement.tint.a *= group->alpha();
    }
    tree.Visit(*node(), placement);
    tree.painter.Finish(m_geometry);

    CanvasDraw draw{.geometry = &m_geometry,
                    .toWorld = toWorld,
                    // Its root's layer, as the cameras cull by it: a list of its own, made under a popup whose
                    // nodes kept the default layer, was left out by the camera of a lobby drawn in the world.
                    .layer = root.node()->layer(),
                    .sortingOrder = m_sortingOrder,
                    .overScene = root.m_overScene};
    if (root.m_mode == CanvasMode::World) {
        draw.placement = CanvasPlacement::World;
    } else if (const Handle<Camera> camera = viewCamera()) {
        draw.placement = CanvasPlacement::Camera;
        draw.camera = camera;
    }
    return draw;
}

Vector2 Canvas::LocalToScreen(const Node& node, Vector2 point)
{
    return ToScreen(node, ViewCameraOf(node).get(), point);
}

std::optional<Vector2> Canvas::ScreenToLocal(const Node& node, Vector2 screenPoint)
{
    const Matrix4x4& toWorld = node.localToWorld();
    const Vector3 right = toWorld.MultiplyVector(Vector3::right);
    const Vector3 up = toWorld.MultiplyVector(Vector3::up);
    const Handle<Camera> camera = ViewCameraOf(node);
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray(screenPoint, Vector3::forward);

    // Solves origin + t * direction = position + x * right + y * up, which needs no scale in depth.
    const Vector3 across = Vector3::Cross(ray.direction, up);
    const float determinant = Vector3::Dot(right, across);
    if (determinant == 0)
        return std::nullopt;
    const Vector3 offset = ray.origin - toWorld.position();
    const Vector3 along = Vector3::Cross(offset, right);
    if (camera && Vector3::Dot(up, along) / determinant < 0)
        return std::nullopt;
    return Vector2(Vector3::Dot(offset, across), Vector3::Dot(ray.direction, along)) / determinant;
}

Rect Canvas::ScreenRectOf(const Node& node)
{
    // The camera is looked up once for the four corners.
    const Handle<Camera> camera = ViewCameraOf(node);
    return BoundsOfCorners(node.rect(), [&](Vector2 corner) { return ToScreen(node, camera.get(), corner); });
}

bool Canvas::Contains(const Node& node, Vector2 screenPoint)
{
    const auto point = ScreenToLocal(node, screenPoint);
    return point && node.rect().Contains(*point);
}

REFLECT(CanvasScaler, Component)
{
    FIELDS(m_scaleMode, m_referenceSize, m_match);
}

float CanvasScaler::ScaleToFit(Vector2 pixels, Vector2 reference)
{
    return Math::Min(pixels.x / reference.x, pixels.y / reference.y);
}

float CanvasScaler::ScaleToExpand(Vector2 pixels, Vector2 reference)
{
    return Math::Max(ScaleToFit(pixels, reference), Math::Min(ReadableScale, pixels.y / reference.y));
}

bool CanvasScaler::IsAtDesignHeight(Vector2 size)
{
    // A canvas measured from the screen's pixels over the scale may come out a fraction of a unit over the design.
    constexpr float RoundingSlack = 1;
    return size.y <= DesignSize.y + RoundingSlack;
}

float CanvasScaler::ScaleFor(Vector2 pixels) const
{
    if (m_scaleMode == ScaleMode::ConstantPixels)
        return 1;
    if (m_scaleMode == ScaleMode::Expand)
        return ScaleToExpand(pixels, m_referenceSize);
    return std::pow(pixels.x / m_referenceSize.x, 1 - m_match) * std::pow(pixels.y / m_referenceSize.y, m_match);
}

} // namespace orvex
