/*
 * Walks a sorted draw list stage by stage and turns it into as few draw calls as the order allows.
 * PaintItems gathers neighbouring items that share a surface into one batch, and Flush draws it as
 * soon as the surface changes. Canvases are drawn from their own buffers, and models inside a
 * canvas form a small draw list that goes back through PaintItems. Paint must run first, since it
 * stores the area that clipping works from. UseSurface sets the whole pipeline state for each
 * draw, so special cases override it afterwards.
 */
#include "platform/render/gl/Painter.h"

#include "platform/render/gl/ScreenPasses.h"
#include "platform/render/gl/SurfaceProgram.h"

#include <algorithm>

namespace orvex::gl {
namespace {

using Item = DrawList::Item;
using Stage = DrawList::Stage;

/// Above this, moving a mesh's vertices every frame costs more than a draw call of its own.
constexpr size_t LargestMergedMesh = 1500;

void Switch(GLenum capability, bool isOn)
{
    if (isOn)
        glEnable(capability);
    else
        glDisable(capability);
}

void UseSurface(const Surface& surface, const View& view, const Matrix4x4& toWorld)
{
    // An outline is a swollen copy of the mesh with its front faces culled, so only the rim behind
    // the real shape shows. Surfaces that are neither lit nor outlines are drawn from both sides.
    const bool isOutline = surface.shading == Shading::Outline;
    Switch(GL_CULL_FACE, surface.isLit() || isOutline);
    glCullFace(isOutline ? GL_FRONT : GL_BACK);
    // A mirroring transform, such as a scale of (-1, 1, 1), reverses the winding of every
    // triangle, and culling would then remove the wrong side.
    glFrontFace(Mirrors(toWorld) ? GL_CCW : GL_CW);

    Switch(GL_DEPTH_TEST, surface.depthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(surface.isOpaque());

    // The shaders put out premultiplied colour, so the source factor is GL_ONE. Additive surfaces
    // leave the alpha of the target as it was.
    Switch(GL_BLEND, !surface.isOpaque());
    if (surface.blending == Blending::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    UseSurfaceProgram(surface, view, toWorld);
}

std::span<const Item> ItemsIn(const DrawList& list, Stage stage)
{
    // A binary search, which is why the list must be sorted by stage. A stage without items gives
    // an empty span.
    const auto range = std::ranges::equal_range(list.items(), stage, {}, &Item::stage);
    return {range.begin(), range.end()};
}

std::optional<Surface> SurfaceOf(const CanvasDraw& canvas, const CanvasBatch& batch)
{
    std::optional<Surface> surface = batch.material ? Surface::Of(*batch.material) : Surface();
    if (!surface)
        return std::nullopt;

    // Canvas batches are never lit, and an opaque material is blended so that the alpha of its
    // vertices and texture counts.
    if (surface->shading != Shading::Panning)
        surface->shading = Shading::Unlit;
    if (surface->isOpaque())
        surface->blending = Blending::Alpha;
    // White stands for no texture, so the material keeps its own. The pointer is borrowed from the
    // batch and must not outlive it.
    if (batch.texture && batch.texture != Texture::White())
        surface->texture = batch.texture.get();
    if (canvas.placement == CanvasPlacement::Overlay || canvas.overScene)
        surface->depthTest = false;
    return surface;
}

} // namespace

void Painter::Paint(const DrawList& list, Area area, const PaintOptions& options)
{
    // Silhouettes come while the depth buffer holds scenery alone. The sky follows the opaque
    // stages, where it can skip covered pixels, and precedes the blended ones, which write no
    // depth and would be painted over.
    m_area = area;
    PaintItems(list, ItemsIn(list, Stage::Scenery));
    if (options.seeThrough)
        PaintSilhouettes(list, ItemsIn(list, Stage::Characters), *options.seeThrough);
    PaintItems(list, ItemsIn(list, Stage::Characters));
    if (options.sky)
        DrawSky(list.view());
    PaintItems(list, ItemsIn(list, Stage::Decals));
    PaintItems(list, ItemsIn(list, Stage::Blended));
    PaintItems(list, ItemsIn(list, Stage::Labels));
}

void Painter::PaintItems(const DrawList& list, Items items)
{
    const Surface* batched = nullptr;
    for (const Item& item : items) {
        // Surfaces are compared by address. A canvas has none, so it forces out the pending batch
        // and keeps its place in the order.
        const Surface* surface = item.canvas ? nullptr : &list.SurfaceOf(item);
        if (batched && batched != surface)
            Flush(*batched, list.view());
        batched = surface;

        if (item.canvas) {
            PaintCanvas(*item.canvas, list.view());
        } else if (!item.mesh) {
            m_batch.AddQuads(list.CornersOf(item));
        } else if (PreparedMesh& mesh = PreparedMesh::Of(*item.mesh); surface->shading == Shading::Outline) {
            // The shader moves each vertex along its normal, so a corner with several normals
            // would tear open.
            m_batch.AddMesh(mesh.weldedVertices(), mesh.indices(), item.toWorld);
        } else if (mesh.vertices().size() <= LargestMergedMesh || !surface->isOpaque()) {
            // Opaque meshes of up to 1500 vertices are merged. Blended ones are merged at any
            // size, because a draw call of their own would overtake items still waiting in the
            // batch, while for opaque ones the depth test settles the order.
            m_batch.AddMesh(mesh.vertices(), mesh.indices(), item.toWorld);
        } else {
            UseSurface(*surface, list.view(), item.toWorld);
            mesh.buffers().Bind();
            DrawTriangles(0, mesh.indices().size());
        }
    }
    if (batched)
        Flush(*batched, list.view());
}

void Painter::Flush(const Surface& surface, const View& view)
{
    if (m_batch.isEmpty())
        return;
    // The batch was given each item's transform when it was filled, so no further one applies.
    UseSurface(surface, view, Matrix4x4::identity);
    m_batch.Draw();
}

void Painter::PaintSilhouettes(const DrawList& list, Items characters, Color color)
{
    for (const Item& item : characters) {
        if (item.mesh && list.SurfaceOf(item).coverage == 1) {
            const PreparedMesh& mesh = PreparedMesh::Of(*item.mesh);
            m_batch.AddMesh(mesh.vertices(), mesh.indices(), item.toWorld);
        }
    }
    if (m_batch.isEmpty())
        return;

    // The depth buffer holds only scenery so far, so a character never counts as hidden by itself or another.
    UseSurface({.tint = color}, list.view(), Matrix4x4::identity);
    // These lines must follow UseSurface, which sets the same state. GL_GREATER passes only behind
    // scenery, and writing those depths would let the characters themselves show through the walls
    // later.
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    m_batch.Draw();
}

void Painter::PaintCanvas(const CanvasDraw& canvas, const View& view)
{
    const CanvasGeometry& geometry = *canvas.geometry;
    const Matrix4x4 toWorld = canvas.toWorld.value_or(Matrix4x4::identity);
    m_canvasBuffers.Upload(std::span(geometry.vertices), geometry.indices, GL_STREAM_DRAW);

    for (const CanvasBatch& batch : geometry.batches) {
        Clip(batch.clip, view.toClip * toWorld);
        if (const auto surface = SurfaceOf(canvas, batch); surface && batch.indexCount > 0) {
            UseSurface(*surface, view, toWorld);
            DrawTriangles(batch.firstIndex, batch.indexCount);
        }
        if (!batch.models.empty()) {
            PaintModels(canvas, batch, view);
            // Painting the models binds other buffers, and the next batch needs the canvas indices
            // again.
            m_canvasBuffers.Bind();
        }
    }
    // Reopens the scissor to the whole area for whatever is drawn next.
    Clip(std::nullopt, view.toClip);
}

void Painter::PaintModels(const CanvasDraw& canvas, const CanvasBatch& batch, const View& view)
{
    DrawList models(view.InStudioLight());
    for (const auto& model : batch.models) {
        if (model && model->isActiveAndEnabled())
            model->Submit(models);
    }
    models.Sort();

    // The models take their place from the order of the controls, so they share depth with nothing else.
    const bool isOverlay = canvas.placement == CanvasPlacement::Overlay;
    // Blended models in the scene keep testing against its depth. Overlay models always start
    // afresh, since the scene must not hide them.
    if (isOverlay || models.hasOpaqueItems())
        ClearDepth();
    PaintItems(models, models.items());
    // The models' depth would otherwise hide scene items drawn later. Overlay surfaces do not test
    // depth, so there it can stay.
    if (!isOverlay && models.hasOpaqueItems())
        ClearDepth();
}

void Painter::Clip(const std::optional<Rect>& clip, const Matrix4x4& toClip) const
{
    Area area = m_area;
    if (clip) {
        const Rect viewport = m_area.rect();
        // Clip space runs from -1 to 1. With an area that starts at 100 and is 800 wide, x = -0.5
        // is a share of 0.25 and lands on pixel 300.
        const auto toPixels = [&](Vector2 corner) {
            const Vector2 share = (toClip.MultiplyPoint(corner).xy() + Vector2::one) / 2;
            return viewport.position() + Vector2::Scale(share, viewport.size());
        };
        const Vector2 from = toPixels(clip->min());
        const Vector2 to = toPixels(clip->max());
        // The transform may flip an axis, so the corners are sorted before they make a rect.
        area = Area::Nearest(Rect::MinMax(Vector2::Min(from, to), Vector2::Max(from, to)).Intersection(viewport));
    }
    glScissor(area.x, area.y, area.width, area.height);
}

} // namespace orvex::gl
