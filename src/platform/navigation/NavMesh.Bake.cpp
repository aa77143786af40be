/*
 * Turns loose floor triangles and round obstacles into the bytes of a single Detour tile. `Bake`
 * runs the Recast stages in order: cells that can be stood on, polygons traced around them, a
 * finer height detail, and at last the packed tile, which `NavQuery::Load` reads back. Each stage
 * works on the result of the one before, and the detail needs both cells and polygons, so `Bake`
 * holds them all until the tile is written. Lengths are partly in cells and partly in world units,
 * so check the unit before changing a number.
 */
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavQuery.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <numeric>
#include <vector>

namespace orvex {

namespace {

constexpr float CellHeight = 0.1f;
/// In cells of height.
constexpr int Headroom = 18;
// Also in cells of height: 4 cells of 0.1 let an agent climb 0.4 units.
constexpr int StepHeight = 4;
constexpr float SteepestSlope = 45;
constexpr float ObstacleHeight = 4;
/// In cells.
constexpr int SmallestIsland = 8 * 8;
// Smaller regions are merged into a neighbour where possible. With cells of 0.2, 400 cells cover
// 16 square units.
constexpr int SmallestRegion = 20 * 20;
// In cells, so 8 units with cells of 0.2.
constexpr int LongestEdge = 40;
constexpr float EdgeError = 1.1f;
constexpr float DetailSpacing = 8;
// A query finds a polygon only if its mask shares a bit with this flag: a mask of -1 or 1 does, a
// mask of 2 does not.
constexpr uint16_t kGroundFlag = 1;

// The deleter is passed in with the pointer, because each Recast type has its own function to free
// it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded)
{
    if (!succeeded)
        Fail("the navigation mesh cannot be baked");
}

/// The cells on which an agent can stand.
Owned<rcCompactHeightfield> FindWalkableCells(rcContext& context, const NavSource& source)
{
    const float* vertices = Floats(source.corners.First());
    const int vertexCount = source.corners.Count();
    Vector3 min;
    Vector3 max;
    rcCalcBounds(vertices, vertexCount, Floats(min), Floats(max));
    // Recast lifts a floor to the top of its cell. The lowest one gets a cell that ends just above it.
    min -= Vector3(source.cellSize, CellHeight * 0.99f, source.cellSize);
    // The sides get a cell of margin, and the top leaves an agent's headroom above the highest
    // floor.
    max += Vector3(source.cellSize, CellHeight * Headroom, source.cellSize);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(Floats(min), Floats(max), source.cellSize, &width, &depth);

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *solid, width, depth, Floats(min), Floats(max), source.cellSize, CellHeight));
    // Corners are not shared between triangles, so the indices just count up. A count that is no
    // multiple of three loses its last corners: 7 make two triangles.
    std::vector<int> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<uint8_t> areas(vertexCount / 3);
    // Areas start at zero, which is unwalkable, and only triangles below the slope limit are
    // marked. Steep ones are still rasterized and so stand as solid walls.
    rcMarkWalkableTriangles(&context, SteepestSlope, vertices, vertexCount, indices.data(), int(areas.size()),
                            areas.data());
    Check(rcRasterizeTriangles(&context, vertices, areas.data(), int(areas.size()), *solid, StepHeight));
    // Has to come before the compact cells are built, as those take over only the spans that are
    // still walkable.
    rcFilterWalkableLowHeightSpans(&context, Headroom, *solid);

    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, Headroom, StepHeight, *solid, *cells));
    for (const NavSource::Obstacle& obstacle : source.obstacles) {
        // The cylinder starts one unit below the obstacle's foot and ends three above it, so it
        // still meets a floor that lies slightly lower.
        const Vector3 foot = obstacle.position + Vector3::down;
        rcMarkCylinderArea(&context, Floats(foot), obstacle.radius, ObstacleHeight, RC_NULL_AREA, *cells);
    }
    // Comes after the obstacles so that the clearance is kept from them as well as from edges. A
    // clearance of 0.4 with cells of 0.2 takes away 2 cells.
    Check(rcErodeWalkableArea(&context, Math::RoundToInt(source.clearance / source.cellSize), *cells));
    return cells;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& cells)
{
    // The regions grow along this distance field, so it has to exist first.
    Check(rcBuildDistanceField(&context, cells));
    Check(rcBuildRegions(&context, cells, 0, SmallestIsland, SmallestRegion));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, cells, EdgeError, LongestEdge, *contours));
    if (contours->nconts == 0)
        Fail("there is no room to walk on");

    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // Recast leaves the flags at zero, and Detour's filter passes no polygon without a flag.
    std::fill_n(polygons->flags, polygons->npolys, kGroundFlag);
    return polygons;
}

Bytes WriteTile(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail, float clearance)
{
    // Zeroed, so the tile has no off-mesh connections and sits at the grid's origin.
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = detail.meshes;
    tile.detailVerts = detail.verts;
    tile.detailVertsCount = detail.nverts;
    tile.detailTris = detail.tris;
    tile.detailTriCount = detail.ntris;
    tile.walkableHeight = Headroom * CellHeight;
    tile.walkableRadius = clearance;
    tile.walkableClimb = StepHeight * CellHeight;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = polygons.cs;
    tile.ch = polygons.ch;
    tile.buildBvTree = true;

    uint8_t* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&tile, &data, &size));
    // Detour allocated the tile, so `dtFree` must release it once the bytes are copied.
    const Owned<void> owner(data, dtFree);
    return Bytes(data, data + size);
}

} // namespace

Ref<NavMesh> NavMesh::Bake(const NavSource& source)
{
    if (source.corners.Count() < 3)
        Fail("there is no room to walk on");

    rcContext context(false);
    const Owned<rcCompactHeightfield> cells = FindWalkableCells(context, source);
    const Owned<rcPolyMesh> polygons = TracePolygons(context, *cells);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Check(rcBuildPolyMeshDetail(&context, *polygons, *cells, DetailSpacing * source.cellSize, CellHeight, *detail));
    // Recast raises the detail by one more cell, which would leave everyone hovering.
    for (int i = 0; i < detail->nverts; ++i)
        detail->verts[i * 3 + 1] -= CellHeight;

    const Ref<NavMesh> mesh = MakeRef<NavMesh>();
    mesh->m_data = WriteTile(*polygons, *detail, source.clearance);
    return mesh;
}

} // namespace orvex
