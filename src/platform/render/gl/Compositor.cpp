/*
 * Draws cameras, overlay canvases and the movie into one screen target. For each camera a sorted
 * draw list is built and painted, either straight into its destination or into a workspace that is
 * then stretched over it; after-camera hooks and picture effects follow the painting. Canvases
 * must be collected before a list is built, because the lists read them and leave out the models
 * they show. The pass kept while hooks run tells a camera drawn on request where the current
 * picture is being made.
 */
#include "platform/render/gl/Compositor.h"

#include "platform/device/Screen.h"
#include "platform/render/Movie.h"
#include "platform/render/Quality.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <climits>

namespace orvex::gl {
namespace {

/// Above this scale the software renderer spends as much on stretching the picture as the smaller picture saves.
constexpr float LargestUsefulSoftwareScale = 0.7f;

bool ClearsColor(const Camera& camera)
{
    return camera.clearMode() == ClearMode::Sky || camera.clearMode() == ClearMode::Color;
}

bool Shows(const Camera& camera, const CanvasDraw& canvas)
{
    // A camera's own canvas is shown whatever its layer; a world canvas must pass the camera's
    // layer test. Overlay canvases match no camera and are left to DrawOverlays.
    if (canvas.placement == CanvasPlacement::Camera)
        return canvas.camera.get() == &camera;
    return canvas.placement == CanvasPlacement::World && camera.Sees(canvas.layer);
}

/// Text on a camera's own canvas must stay sharp, so such a camera draws at full size.
float ResolutionScaleFor(const Camera& camera, const DrawList& list)
{
    const bool hasOwnCanvas = std::ranges::any_of(list.items(), [](const DrawList::Item& item) {
        return item.canvas && item.canvas->placement == CanvasPlacement::Camera;
    });
    const float scale = Screen::resolutionScale();
    // At a scale of 0.8 the software renderer stays at full size, while at 0.5 it draws smaller; a
    // graphics chip does so at both. A list without opaque items stays at full size.
    const bool savesTime = list.hasOpaqueItems() && (!Context::isSoftware() || scale <= LargestUsefulSoftwareScale);
    return savesTime && !camera.targetTexture() && !hasOwnCanvas ? scale : 1;
}

/// The picture as large as fits the screen, over black.
CanvasGeometry Letterbox(const Sprite& picture)
{
    const Vector2 half = Screen::size() / 2;
    const Vector2 size = picture.rect().size();
    // These are half extents, as FillQuad is given the centre and half of each side. On a 1600 by
    // 900 screen a 400 by 300 picture gets the factor min(2, 1.5) = 1.5, thus 600 by 450, and
    // covers 1200 by 900 with bars of 200 at the sides.
    const Vector2 fitted = size * Math::Min(half.x / size.x, half.y / size.y);

    CanvasGeometry geometry{.vertices = std::vector<FlatVertex>(8), .indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}};
    const std::span corners(geometry.vertices);
    FillQuad(corners, half, {half.x, 0, 0}, {0, half.y, 0}, Color::black);
    FillQuad(corners.subspan(4), half, {fitted.x, 0, 0}, {0, fitted.y, 0}, Color::white, picture.uvRect());
    geometry.batches = {{.indexCount = 6}, {.texture = picture.texture(), .firstIndex = 6, .indexCount = 6}};
    return geometry;
}

} // namespace

Compositor& Compositor::instance()
{
    Context::Ensure();
    // Built after the context has started, and so destroyed before the exit handler that Context
    // registers marks the context as ended.
    static Compositor compositor;
    return compositor;
}

bool Compositor::ShouldMultisample(bool isStill)
{
    return Quality::current().antiAliasing && (isStill || !Context::isSoftware());
}

const Target& Compositor::DrawFrame(bool multisample)
{
    m_multisample = multisample;
    m_pass.reset();
    Statistics() = {};
    m_effects.BeginFrame();
    CollectCanvases();

    PrepareScreen().Bind();
    ClearColor(Color::black);
    ClearDepth();

    List<Handle<Camera>> cameras = Camera::All();
    // The key is false for cameras with a target texture, which puts them first, so that cameras
    // on the screen can show textures drawn in the same frame.
    cameras.SortBy([](const Handle<Camera>& camera) { return !camera->targetTexture(); });
    for (const auto& camera : cameras) {
        // A hook run after an earlier camera may have destroyed this one.
        if (camera)
            DrawCamera(*camera);
    }
    DrawOverlays();
    m_canvases.clear();
    DropUnusedWorkspaces();

    if (m_multisample)
        m_screenSamples.CopyTo(m_screen);
    return m_screen;
}

void Compositor::DrawOnRequest(Camera& camera, const Shader* replacement, bool multisample)
{
    // A pass is set only while after-camera hooks run. Such a nested call uses the canvases and
    // the multisampling already chosen, and must not clear them.
    const std::optional<Pass> outer = m_pass;
    if (!outer) {
        m_multisample = multisample;
        CollectCanvases();
    }

    if (!outer && !replacement) {
        DrawCamera(camera);
    } else {
        // A camera that adds to the current one's picture must find its depth, wherever that picture is being made.
        const bool joins = outer && outer->camera && outer->camera->targetTexture() == camera.targetTexture();
        const Pass pass = joins ? Pass{&camera, outer->target, outer->area} : DestinationOf(camera);
        // This path runs neither hooks nor effects, so a camera drawn from within a hook does not
        // set the hooks off again.
        Paint(ListFor(camera, replacement), pass);
    }

    if (!outer)
        m_canvases.clear();
}

void Compositor::CollectCanvases()
{
    m_canvases.clear();
    Graphics::onCollectCanvases.Raise(m_canvases);

    // Renderers shown inside a canvas are noted here so that ListFor does not draw them a second
    // time as part of the scene.
    m_canvasModels.clear();
    for (const CanvasDraw& canvas : m_canvases) {
        for (const CanvasBatch& batch : canvas.geometry->batches) {
            for (const auto& model : batch.models)
                m_canvasModels.insert(model.get());
        }
    }
}

const Target& Compositor::PrepareScreen()
{
    m_screen.Prepare({Screen::width(), Screen::height(), true});
    // The plain screen is prepared in both cases, since DrawFrame copies the samples into it at
    // the end.
    return m_multisample ? m_screenSamples.Prepare({Screen::width(), Screen::height(), true, true}) : m_screen;
}

Compositor::Pass Compositor::DestinationOf(Camera& camera)
{
    const Target& target = camera.targetTexture() ? Target::Of(*camera.targetTexture()) : PrepareScreen();
    return {&camera, &target, Area::Nearest(camera.pixelRect())};
}

DrawList Compositor::ListFor(const Camera& camera, const Shader* replacement) const
{
    DrawList list(View::Of(camera), replacement);
    for (const Renderer* renderer : Renderer::All()) {
        if (camera.Sees(renderer->node()->layer()) && !m_canvasModels.contains(renderer))
            renderer->Submit(list);
    }
    for (const CanvasDraw& canvas : m_canvases) {
        if (Shows(camera, canvas))
            list.AddCanvas(canvas);
    }
    list.Sort();
    return list;
}

void Compositor::DrawCamera(Camera& camera)
{
    const Pass destination = DestinationOf(camera);
    if (destination.area.width == 0 || destination.area.height == 0)
        return;

    const DrawList list = ListFor(camera, nullptr);
    const bool ownsPicture = ClearsColor(camera);
    // Effects change the whole picture, so they are kept from cameras that draw over an earlier
    // one and from those that draw into a texture.
    const bool takesEffects = ownsPicture && !camera.targetTexture();
    const auto effects = takesEffects ? PictureEffects::Selection::Of(camera) : PictureEffects::Selection();
    const float scale = ResolutionScaleFor(camera, list);

    // Effects need a picture that holds this camera's alone and can be read.
    const bool isReadable = !m_multisample && destination.area == destination.target->area();
    const bool lacksSamples = m_multisample && camera.targetTexture();
    // A camera that does not clear the colour must draw straight into its destination, because it
    // adds to what is there and a workspace does not hold that.
    if (ownsPicture && (scale < 1 || lacksSamples || (effects.any() && !isReadable))) {
        DrawIndirectly(list, destination, scale, effects);
        return;
    }
    Paint(list, destination);
    RunAfterCameraHooks(destination);
    // Hooks come first, so that what they draw gets the effects too. They may also destroy the
    // camera, hence the test of its handle.
    if (destination.camera)
        m_effects.Apply(effects, camera, *destination.target);
}

void Compositor::DrawIndirectly(const DrawList& list, const Pass& destination, float scale,
                                const PictureEffects::Selection& effects)
{
    // A 1280 by 720 area at scale 0.7 becomes 896 by 504. The lower bound of 1 keeps a tiny area
    // from rounding to an empty picture.
    const int width = Math::Max(Math::RoundToInt(float(destination.area.width) * scale), 1);
    const int height = Math::Max(Math::RoundToInt(float(destination.area.height) * scale), 1);
    // Cameras of equal size share a workspace, one after the other. A camera drawn from a hook
    // never comes through here, so it cannot take over the workspace in use.
    Workspace& workspace = m_workspaces[{width, height}];
    workspace.wasUsed = true;
    const Target& picture = workspace.picture.Prepare({width, height, true});
    const Target& drawnInto = m_multisample ? workspace.samples.Prepare({width, height, true, true}) : picture;

    const Pass pass{destination.camera, &drawnInto, drawnInto.area()};
    Paint(list, pass);
    RunAfterCameraHooks(pass);
    // Effects read the picture and not the samples. Depth is copied just for depth of field.
    if (m_multisample)
        drawnInto.CopyTo(picture, GL_COLOR_BUFFER_BIT | (effects.depthOfField ? GL_DEPTH_BUFFER_BIT : 0));
    if (pass.camera)
        m_effects.Apply(effects, *pass.camera, picture);

    destination.target->Bind(destination.area);
    DrawStretched(picture);
}

void Compositor::Paint(const DrawList& list, const Pass& pass)
{
    const Camera& camera = *pass.camera;
    // Without a current environment, a sky camera falls back on clearing to its background colour
    // below.
    PaintOptions options{.sky = camera.clearMode() == ClearMode::Sky && Environment::current()};
    if (const auto seeThrough = camera.node()->GetComponent<SeeThrough>(); seeThrough && seeThrough->enabled())
        options.seeThrough = seeThrough->color;

    pass.target->Bind(pass.area);
    if (ClearsColor(camera) && !options.sky)
        ClearColor(camera.targetTexture() ? camera.backgroundColor() : camera.backgroundColor().WithAlpha(1));
    if (camera.clearMode() != ClearMode::Nothing)
        ClearDepth();
    m_painter.Paint(list, pass.area, options);
}

void Compositor::RunAfterCameraHooks(const Pass& pass)
{
    // Lets currentCamera and DrawOnRequest find this pass during the hooks. Component and camera
    // are tested anew on each turn, since an earlier hook may have destroyed either.
    m_pass = pass;
    for (const auto& component : SceneManager::FindComponents<Component>()) {
        if (component && component->isActiveAndEnabled() && pass.camera)
            Guard({component.get(), "OnAfterCamera"}, [&] { component->OnAfterCamera(*pass.camera); });
    }
    m_pass.reset();
}

void Compositor::DropUnusedWorkspaces()
{
    // A workspace used in this frame survives with its mark taken off; if the next frame does not
    // mark it again, it is erased then.
    std::erase_if(m_workspaces, [](const auto& entry) { return !entry.second.wasUsed; });
    for (auto& [size, workspace] : m_workspaces)
        workspace.wasUsed = false;
}

void Compositor::DrawOverlays()
{
    DrawList list(View::Overlay(Screen::size()));
    for (const CanvasDraw& canvas : m_canvases) {
        if (canvas.placement == CanvasPlacement::Overlay)
            list.AddCanvas(canvas);
    }

    const Ref<Sprite> movieFrame = Movie::currentFrame();
    // The canvas holds a mere pointer to this geometry, which must therefore live until the list
    // is painted. Without a movie it has no batches.
    const CanvasGeometry letterbox = movieFrame ? Letterbox(*movieFrame) : CanvasGeometry();
    const CanvasDraw movie{.geometry = &letterbox, .sortingOrder = INT_MAX};
    list.AddCanvas(movie);
    list.Sort();

    const Target& screen = PrepareScreen();
    screen.Bind();
    m_painter.Paint(list, screen.area());
}

} // namespace orvex::gl
