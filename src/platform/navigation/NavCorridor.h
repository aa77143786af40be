#pragma once

// Private to this folder.

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavQuery.h"
#include "platform/navigation/NavSurface.h"

#include <recastnavigation/DetourPathCorridor.h>

namespace orvex {

/// An agent's place on a mesh, and the polygons that lead from there to its destination.
class NavCorridor {
public:
    NavCorridor();

    bool isOnMesh() const { return bool(m_mesh); }
    bool hasPath() const { return m_hasPath; }
    Vector3 position() const { return ToVector(m_corridor.getPos()); }
    Vector3 destination() const { return ToVector(m_corridor.getTarget()); }
    float remainingDistance() const { return m_remainingDistance; }
    /// Where the path next turns or ends.
    Vector3 nextCorner() const { return m_nextCorner; }

    void Enter(const NavPoint& point, int areaMask);
    void Leave();
    PathStatus FindPath(Vector3 target);
    void ClearPath();
    /// Goes as far towards a position as the mesh allows.
    void SlideTo(Vector3 position);

private:
    dtNavMeshQuery& detour() const { return m_mesh->query()->detour(); }
    void MeasurePath();

    Ref<NavMesh> m_mesh;
    dtQueryFilter m_filter;
    dtPathCorridor m_corridor;
    bool m_hasPath = false;
    float m_remainingDistance = 0;
    Vector3 m_nextCorner;
};

} // namespace orvex
