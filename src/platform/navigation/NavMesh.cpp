/*
 * Keeps a baked mesh as plain bytes and loads them into Detour at the first query.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavQuery.h"
#include "platform/navigation/NavSurface.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(NavMesh, Asset)
{
    FIELDS(m_data);
}

void NavSource::AddFloor(Vector3 a, Vector3 b, Vector3 c, Vector3 d)
{
    // Split along the diagonal from a to c; both halves keep the quad's winding.
    corners.AddRange(List{a, b, c, a, c, d});
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance, int areaMask)
{
    const std::optional<NavPoint> nearest = NavSurface::FindNearest(position, maxDistance, areaMask);
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

NavQuery* NavMesh::query() const
{
    // Only a successful load is kept; damaged data is tried again at each call.
    if (!m_query)
        m_query = NavQuery::Load(m_data);
    return m_query.get();
}

} // namespace orvex
