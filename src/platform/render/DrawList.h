#pragma once

#include "platform/render/CanvasGeometry.h"
#include "platform/render/Mesh.h"
#include "platform/render/Surface.h"
#include "platform/render/View.h"

#include <tuple>

namespace orvex {

/// Everything that one view shows, in the order in which it is drawn.
class DrawList {
public:
    /// The groups in drawing order. Decals lie on the ground, under every other blended thing; labels lie over
    /// everything.
    enum class Stage { Scenery, Characters, Decals, Blended, Labels };

    /// A mesh, a run of quads, or a canvas.
    struct Item {
        Stage stage = Stage::Blended;
        int order = 0;
        float distance = 0;
        size_t surface = 0;
        const Mesh* mesh = nullptr;
        Matrix4x4 toWorld;
        size_t firstCorner = 0;
        size_t cornerCount = 0;
        const CanvasDraw* canvas = nullptr;
    };

    /// With a replacement shader only meshes are kept.
    explicit DrawList(const View& view, const Shader* replacement = nullptr);

    const View& view() const { return m_view; }

    void AddMesh(const Renderer& renderer, const Material& material, const Mesh& mesh);
    /// Room for four corners a quad, in world space, to be filled before the next call. `texture` is used when the
    /// material has none.
    std::span<FlatVertex> AddQuads(const Renderer& renderer, const Material& material, const Texture* texture,
                                   size_t quadCount, Stage stage = Stage::Blended);
    void AddCanvas(const CanvasDraw& canvas);

    /// Opaque things by surface, so that they batch; blended ones by order and from far to near.
    void Sort();

    std::span<const Item> items() const { return m_items; }
    const Surface& SurfaceOf(const Item& item) const { return m_surfaces[item.surface]; }
    std::span<const FlatVertex> CornersOf(const Item& item) const;
    bool hasOpaqueItems() const;

private:
    Item& AddItem(const Renderer& renderer, const Surface& surface, Stage blendedStage, Vector3 center);

    View m_view;
    std::optional<Surface> m_replacement;
    std::vector<Item> m_items;
    std::vector<Surface> m_surfaces;
    std::vector<FlatVertex> m_corners;
};

/// Makes four corners the rectangle that reaches `halfX` and `halfY` to each side of its centre.
void FillQuad(std::span<FlatVertex> corners, Vector3 center, Vector3 halfX, Vector3 halfY, Color32 color,
              Rect uv = {0, 0, 1, 1});

/// Makes quads a ribbon. `rungAt(index, along)` gives the two vertices across it at each joint, `along` from 0 to 1.
template <class RungAt>
void FillRibbon(std::span<FlatVertex> corners, RungAt rungAt)
{
    const int count = static_cast<int>(corners.size() / 4);
    std::pair<FlatVertex, FlatVertex> rung = rungAt(0, 0.0f);
    for (int quad = 0; quad < count; ++quad) {
        std::tie(corners[quad * 4], corners[quad * 4 + 1]) = rung;
        rung = rungAt(quad + 1, float(quad + 1) / float(count));
        std::tie(corners[quad * 4 + 3], corners[quad * 4 + 2]) = rung;
    }
}

} // namespace orvex
