/*
 * Answers containment, overlap and ray queries for rects, boxes and planes, and builds their
 * unions and intersections. Rects treat their far edges as outside, while boxes count their whole
 * surface as inside.
 */
#include "platform/runtime/Geometry.h"

#include <algorithm>

namespace orvex {

bool Rect::Contains(Vector2 point) const
{
    return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const
{
    return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vector2 low = Vector2::Max(min(), other.min());
    // Raising the far corner to `low` keeps the size from going negative: spans 0..1 and 3..4 give
    // low 3 and a width of 0.
    return MinMax(low, Vector2::Max(low, Vector2::Min(max(), other.max())));
}

Rect Rect::Union(const Rect& other) const
{
    return MinMax(Vector2::Min(min(), other.min()), Vector2::Max(max(), other.max()));
}

bool Bounds::Contains(Vector3 point) const
{
    const Vector3 offset = point - center;
    return Math::Abs(offset.x) <= extents.x && Math::Abs(offset.y) <= extents.y && Math::Abs(offset.z) <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const
{
    // Growing this box by the other's size reduces the test to one point. With extents 1 and 2,
    // centres up to 3 apart on an axis still meet.
    return Bounds(center, size() + other.size()).Contains(other.center);
}

Vector3 Bounds::ClosestPoint(Vector3 point) const
{
    return Vector3::Min(Vector3::Max(point, min()), max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const
{
    // Starting at 0 gives 0 from inside, and rejects a box behind the ray, whose `leave` is
    // negative.
    float enter = 0;
    float leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toLow = min()[axis] - ray.origin[axis];
        const float toHigh = max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed != 0) {
            enter = std::max(enter, std::min(toLow / speed, toHigh / speed));
            leave = std::min(leave, std::max(toLow / speed, toHigh / speed));
        } else if (toLow > 0 || toHigh < 0) {
            // A ray parallel to this pair of faces can only hit if it starts between them.
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

void Bounds::Encapsulate(Vector3 point)
{
    *this = MinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = MinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    const float approach = -Vector3::Dot(ray.direction, normal);
    if (approach == 0)
        return std::nullopt;
    // Both signs flip behind the plane, so it can be hit from either side.
    const float along = GetDistanceToPoint(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

} // namespace orvex
