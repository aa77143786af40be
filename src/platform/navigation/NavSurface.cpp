/*
 * Keeps the list of enabled surfaces and searches all their meshes for the nearest point.
 * Enabling, disabling and changing a mesh each raise a shared version, by which a caller can tell
 * that an earlier result may be stale.
 */
#include "platform/navigation/NavSurface.h"

#include "platform/navigation/NavQuery.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

namespace {

List<Handle<NavSurface>> enabledSurfaces;
uint32_t surfacesVersion = 0;

} // namespace

REFLECT(NavSurface, Component)
{
    FIELDS(m_mesh);
}

std::optional<NavPoint> NavSurface::FindNearest(Vector3 position, float maxDistance, int areaMask)
{
    std::optional<NavPoint> nearest;
    for (const Handle<NavSurface>& surface : enabledSurfaces) {
        // Surfaces without a mesh, or with damaged data, are passed over.
        const NavQuery* query = surface->m_mesh ? surface->m_mesh->query() : nullptr;
        if (const auto point = query ? query->FindNearest(position, maxDistance, areaMask) : std::nullopt) {
            nearest = NavPoint{surface->m_mesh, point->position, point->polygon};
            // Narrows the search for the remaining surfaces: after a hit at 2 units, a limit of 5
            // becomes 2.
            maxDistance = Vector3::Distance(position, point->position);
        }
    }
    return nearest;
}

uint32_t NavSurface::version()
{
    return surfacesVersion;
}

void NavSurface::mesh(Ref<NavMesh> value)
{
    m_mesh = std::move(value);
    ++surfacesVersion;
}

void NavSurface::OnEnable()
{
    enabledSurfaces.Add(this);
    ++surfacesVersion;
}

void NavSurface::OnDisable()
{
    enabledSurfaces.Remove(this);
    ++surfacesVersion;
}

} // namespace orvex
