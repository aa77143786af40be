/*
 * Tracks one point on a mesh and the chain of polygons from there to a destination, using Detour's
 * path corridor. Enter has to come first, since it supplies the mesh and the filter for searching
 * and sliding. While there is a path, it is measured again after each search or slide, so that the
 * next corner and the remaining distance fit the current position.
 */
#include "platform/navigation/NavCorridor.h"

#include <array>

namespace orvex {

namespace {

constexpr int MaxPolygons = 512;
constexpr int MaxCorners = 64;
/// A destination is first looked for this near the target, which is much cheaper than everywhere.
constexpr float NearTarget = 1;
/// Detour slides over a few polygons at a time, so a long move is made in pieces.
constexpr float LongestSlide = 1;
constexpr int MaxSlides = 256;
constexpr float ShortcutRange = 30;

} // namespace

NavCorridor::NavCorridor()
{
    m_corridor.init(MaxPolygons);
}

void NavCorridor::Enter(const NavPoint& point, int areaMask)
{
    m_mesh = point.mesh;
    m_filter = NavQuery::FilterFor(areaMask);
    m_corridor.reset(point.polygon, Floats(point.position));
    ClearPath();
}

void NavCorridor::Leave()
{
    ClearPath();
    m_mesh = nullptr;
}

PathStatus NavCorridor::FindPath(Vector3 target)
{
    ClearPath();
    auto end = m_mesh->query()->FindNearest(target, NearTarget, m_filter.getIncludeFlags());
    if (!end)
        end = m_mesh->query()->FindNearest(target, Math::Infinity, m_filter.getIncludeFlags());
    if (!end)
        return PathStatus::Invalid;

    // One less than the corridor's capacity, as setCorridor asserts that the path is shorter than
    // that.
    std::array<dtPolyRef, MaxPolygons - 1> polygons;
    int count = 0;
    detour().findPath(m_corridor.getFirstPoly(), end->polygon, m_corridor.getPos(), Floats(end->position), &m_filter,
                      polygons.data(), &count, int(polygons.size()));
    if (count == 0)
        return PathStatus::Invalid;

    // A search that cannot reach the target ends at the polygon it got nearest to, and one that
    // fills the array is cut off; either way the last polygon differs.
    const bool isComplete = polygons[count - 1] == end->polygon;
    Vector3 reachable = end->position;
    if (!isComplete)
        detour().closestPointOnPoly(polygons[count - 1], Floats(end->position), Floats(reachable), nullptr);
    m_corridor.setCorridor(Floats(reachable), polygons.data(), count);
    // The search runs from edge to edge, and may wind where the way is free.
    m_corridor.optimizePathVisibility(
        Floats(reachable), Math::Min(Vector3::Distance(position(), reachable), ShortcutRange), &detour(), &m_filter);
    m_hasPath = true;
    MeasurePath();
    return isComplete ? PathStatus::Complete : PathStatus::Partial;
}

void NavCorridor::ClearPath()
{
    m_hasPath = false;
    // A distance of 0 counts as arrived, so Crowd does not walk the agent towards the next corner,
    // which keeps its old value here.
    m_remainingDistance = 0;
    if (isOnMesh())
        m_corridor.reset(m_corridor.getFirstPoly(), Floats(position()));
}

void NavCorridor::SlideTo(Vector3 target)
{
    const Vector3 offset = (target - position()).WithY(0);
    // A move of 2.5 takes 3 pieces of about 0.83, and no move still takes one. Beyond 256 the
    // pieces grow longer than LongestSlide.
    const int slides = Math::Clamp(Math::CeilToInt(offset.magnitude() / LongestSlide), 1, MaxSlides);
    for (int i = 0; i < slides; ++i)
        m_corridor.movePosition(Floats(position() + offset / float(slides)), &detour(), &m_filter);
    if (m_hasPath)
        MeasurePath();
    else
        ClearPath();
}

void NavCorridor::MeasurePath()
{
    float corners[MaxCorners * 3];
    uint8_t flags[MaxCorners];
    dtPolyRef polygons[MaxCorners];
    const int count = m_corridor.findCorners(corners, flags, polygons, MaxCorners, &detour(), &m_filter);

    m_nextCorner = count > 0 ? ToVector(corners) : destination();
    m_remainingDistance = 0;
    Vector3 last = position();
    for (int i = 0; i < count; ++i) {
        m_remainingDistance += Vector3::Distance(last, ToVector(corners + i * 3));
        last = ToVector(corners + i * 3);
    }
    // Adds 0 when the last corner is the destination. If the corners did not all fit, the rest
    // counts as a straight line.
    m_remainingDistance += Vector3::Distance(last, destination());
}

} // namespace orvex
