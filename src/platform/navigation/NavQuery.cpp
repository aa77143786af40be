/*
 * Loads the bytes of a baked tile into Detour and finds the nearest walkable point on it. `Load`
 * compares the size with the header before Detour sees the data, then keeps a copy that the mesh
 * works in. `FindNearest` collects polygons by box and lets `NearestSearch` measure the true
 * distance to each.
 */
#include "platform/navigation/NavQuery.h"

#include <cstring>

namespace orvex {

namespace {

constexpr int SearchNodes = 4096;
/// Polygons are found by boxes that were rounded to the cells of the bake.
constexpr float BoxSlack = 0.5f;

/// Detour trusts the counts in a tile's header.
bool FitsItsHeader(ByteView data)
{
    dtMeshHeader header;
    if (data.size() < sizeof header)
        return false;
    std::memcpy(&header, data.data(), sizeof header);
    // Counts are widened as unsigned, so a count of -1 makes the sum huge instead of lowering it
    // to a size that might match.
    const auto bytes = [](int count, size_t each) { return uint64_t(uint32_t(count)) * each; };
    return data.size() ==
           sizeof header + bytes(header.vertCount, sizeof(Vector3)) + bytes(header.polyCount, sizeof(dtPoly)) +
               bytes(header.maxLinkCount, sizeof(dtLink)) + bytes(header.detailMeshCount, sizeof(dtPolyDetail)) +
               bytes(header.detailVertCount, sizeof(Vector3)) + bytes(header.detailTriCount, sizeof(uint32_t)) +
               bytes(header.bvNodeCount, sizeof(dtBVNode)) + bytes(header.offMeshConCount, sizeof(dtOffMeshConnection));
}

// Receives the polygons in batches and keeps the closest point across them. `distance` starts as
// the limit and shrinks with each hit, so `nearest` stays empty when nothing lies within reach.
struct NearestSearch final : dtPolyQuery {
    NearestSearch(const dtNavMeshQuery& query, Vector3 position, float maxDistance)
        : query(query), position(position), distance(maxDistance)
    {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override
    {
        for (int i = 0; i < count; ++i) {
            Vector3 point;
            query.closestPointOnPoly(polygons[i], Floats(position), Floats(point), nullptr);
            if (Vector3::Distance(point, position) <= distance) {
                distance = Vector3::Distance(point, position);
                nearest = {point, polygons[i]};
            }
        }
    }

    const dtNavMeshQuery& query;
    Vector3 position;
    float distance;
    std::optional<NavQuery::Point> nearest;
};

} // namespace

std::shared_ptr<NavQuery> NavQuery::Load(ByteView data)
{
    if (!FitsItsHeader(data))
        return nullptr;
    const auto loaded = std::make_shared<NavQuery>();
    loaded->m_data.assign(data.begin(), data.end());
    // With flags of 0 the mesh does not free the tile, which stays in `m_data`. The query points
    // at the mesh, so the mesh is set up first and neither may move afterwards.
    if (dtStatusFailed(loaded->m_mesh.init(loaded->m_data.data(), int(data.size()), 0)) ||
        dtStatusFailed(loaded->m_query.init(&loaded->m_mesh, SearchNodes)))
        return nullptr;

    // Detour's public `getTile` is the const one; the other overload is private.
    const dtMeshHeader& header = *std::as_const(loaded->m_mesh).getTile(0)->header;
    loaded->m_bounds = Bounds::MinMax(ToVector(header.bmin), ToVector(header.bmax));
    return loaded;
}

dtQueryFilter NavQuery::FilterFor(int areaMask)
{
    dtQueryFilter filter;
    // Keeps the low 16 bits, so a mask of -1 includes every flag.
    filter.setIncludeFlags(uint16_t(areaMask));
    return filter;
}

std::optional<NavQuery::Point> NavQuery::FindNearest(Vector3 position, float maxDistance, int areaMask) const
{
    // Negated so that a distance that is not a number also ends the search here.
    if (!(Vector3::Distance(m_bounds.ClosestPoint(position), position) <= maxDistance + BoxSlack))
        return std::nullopt;

    // Detour visits every tile that the box could touch, so the box is cut to the mesh.
    const Vector3 reach = Vector3::one * (maxDistance + BoxSlack);
    // Even an infinite distance gives a finite box this way: the mesh's own bounds.
    const Bounds box =
        Bounds::MinMax(Vector3::Max(position - reach, m_bounds.min()), Vector3::Min(position + reach, m_bounds.max()));
    const dtQueryFilter filter = FilterFor(areaMask);
    NearestSearch search(m_query, position, maxDistance);
    m_query.queryPolygons(Floats(box.center), Floats(box.extents), &filter, &search);
    return search.nearest;
}

} // namespace orvex
