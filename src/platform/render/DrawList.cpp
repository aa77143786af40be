/*
 * Collects what one view shows as items and puts them in drawing order. Meshes, quads and canvases
 * are added first, then `Sort` runs, and then the items are read. Quads share one corner array and
 * surfaces one table without duplicates; items refer to both by index, so neither breaks them by
 * growing. Meshes and canvases are held by pointer and have to outlive the list.
 */
#include "platform/render/DrawList.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <tuple>

namespace orvex {

DrawList::DrawList(const View& view, const Shader* replacement) : m_view(view)
{
    if (replacement)
        m_replacement = Surface::Replacing(*replacement);
}

// A replacement surface, when there is one, stands in for the material's own.
void DrawList::AddMesh(const Renderer& renderer, const Material& material, const Mesh& mesh)
{
    const std::optional<Surface>& surface = m_replacement ? m_replacement : Surface::Of(material);
    const Matrix4x4 toWorld = renderer.node()->localToWorld();
    const Bounds bounds = mesh.bounds();
    if (!surface || !m_view.MaySee(bounds, toWorld))
        return;

    Item& item = AddItem(renderer, *surface, Stage::Blended, toWorld.MultiplyAffine(bounds.center));
    item.mesh = &mesh;
    item.toWorld = toWorld;
}

// The corners are reserved even when no item is added, so a caller can fill the result without a
// check. The span points into `m_corners`, which the next call may move.
std::span<FlatVertex> DrawList::AddQuads(const Renderer& renderer, const Material& material, const Texture* texture,
                                         size_t quadCount, Stage stage)
{
    const size_t first = m_corners.size();
    m_corners.resize(first + quadCount * 4);

    if (std::optional<Surface> surface = Surface::Of(material); surface && !m_replacement) {
        if (!surface->texture)
            surface->texture = texture;
        Item& item = AddItem(renderer, *surface, stage, renderer.node()->position());
        item.firstCorner = first;
        item.cornerCount = quadCount * 4;
    }
    return std::span(m_corners).subspan(first);
}

void DrawList::AddCanvas(const CanvasDraw& canvas)
{
    const auto& vertices = canvas.geometry->vertices;
    if (m_replacement || canvas.geometry->batches.empty())
        return;

    Item item{.order = canvas.sortingOrder, .canvas = &canvas};
    if (canvas.overScene && canvas.placement != CanvasPlacement::Overlay)
        item.stage = Stage::Labels;
    // Overlay canvases keep distance 0, which sorts them after farther things of the same stage
    // and order.
    if (canvas.placement != CanvasPlacement::Overlay && canvas.toWorld)
        item.distance = m_view.DistanceTo(canvas.toWorld->position());
    else if (canvas.placement != CanvasPlacement::Overlay && !vertices.empty())
        item.distance = m_view.DistanceTo(vertices.front().position);
    m_items.push_back(item);
}

DrawList::Item& DrawList::AddItem(const Renderer& renderer, const Surface& surface, Stage blendedStage, Vector3 center)
{
    auto known = std::ranges::find(m_surfaces, surface);
    if (known == m_surfaces.end())
        known = m_surfaces.insert(known, surface);

    Item item{.stage = blendedStage, .surface = static_cast<size_t>(known - m_surfaces.begin())};
    // Opaque items keep order and distance at 0, which leaves the surface to decide in `Sort`.
    if (surface.isOpaque()) {
        item.stage = surface.isCharacter() ? Stage::Characters : Stage::Scenery;
    } else {
        const float distance = m_view.DistanceTo(center);
        item.order = renderer.sortingOrder();
        // A NaN among the keys would break the ordering that the sort relies on.
        item.distance = std::isnan(distance) ? 0 : distance;
    }
    return m_items.emplace_back(item);
}

void DrawList::Sort()
{
    // The negated distance puts far before near: 20 becomes -20 and sorts before -5. Blended ties
    // ignore the surface and, as the sort is stable, stay in the order of adding.
    std::ranges::stable_sort(m_items, {}, [](const Item& item) {
        return std::tuple(item.stage, item.order, -item.distance, item.stage == Stage::Blended ? 0 : item.surface);
    });
}

std::span<const FlatVertex> DrawList::CornersOf(const Item& item) const
{
    return std::span(m_corners).subspan(item.firstCorner, item.cornerCount);
}

// Relies on both opaque stages standing before `Decals` in the enum.
bool DrawList::hasOpaqueItems() const
{
    return std::ranges::any_of(m_items, [](const Item& item) { return item.stage < Stage::Decals; });
}

void FillQuad(std::span<FlatVertex> corners, Vector3 center, Vector3 halfX, Vector3 halfY, Color32 color, Rect uv)
{
    corners[0] = {center - halfX - halfY, uv.min(), color};
    corners[1] = {center - halfX + halfY, {uv.xMin(), uv.yMax()}, color};
    corners[2] = {center + halfX + halfY, uv.max(), color};
    corners[3] = {center + halfX - halfY, {uv.xMax(), uv.yMin()}, color};
}

} // namespace orvex
