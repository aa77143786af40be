#pragma once

// Private to this folder.

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Math.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <optional>

namespace orvex {

inline const float* Floats(const Vector3& v)
{
    return &v.x;
}

inline float* Floats(Vector3& v)
{
    return &v.x;
}

inline Vector3 ToVector(const float* v)
{
    return {v[0], v[1], v[2]};
}

/// A navigation mesh, loaded into Detour.
class NavQuery {
public:
    struct Point {
        Vector3 position;
        dtPolyRef polygon = 0;
    };

    /// Nothing for damaged data.
    static std::shared_ptr<NavQuery> Load(ByteView data);
    static dtQueryFilter FilterFor(int areaMask);

    std::optional<Point> FindNearest(Vector3 position, float maxDistance, int areaMask) const;

    dtNavMeshQuery& detour() { return m_query; }

private:
    /// Detour writes its links into the data.
    Bytes m_data;
    dtNavMesh m_mesh;
    dtNavMeshQuery m_query;
    Bounds m_bounds;
};

} // namespace orvex
