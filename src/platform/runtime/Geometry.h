#pragma once

#include "platform/runtime/Vector.h"

#include <optional>

namespace orvex {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static const Rect zero;
    static void Describe(Type<Rect>& type);

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const { return position() + size() / 2; }

    /// The far edges lie outside.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    /// What the two share; without area when they are apart.
    Rect Intersection(const Rect& other) const;
    /// The least rect that holds both.
    Rect Union(const Rect& other) const;
    /// The same rect, `room.x` larger on its left and right and `room.y` on its top and foot.
    constexpr Rect WithRoomAround(Vector2 room) const
    {
        return {x - room.x, y - room.y, width + 2 * room.x, height + 2 * room.y};
    }
    /// The same rect, `room` larger on every side.
    constexpr Rect WithRoomAround(float room) const { return WithRoomAround(Vector2(room, room)); }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect Rect::zero{};

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    /// Normalises the direction.
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    /// Half the size.
    Vector3 extents;

    static void Describe(Type<Bounds>& type);

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size / 2) {}
    static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 size() const { return extents * 2; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// How far along the ray it enters the box; 0 from inside.
    std::optional<float> Raycast(const Ray& ray) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal;
    float distance = 0;

    Plane() = default;
    Plane(Vector3 normal, Vector3 point) : normal(normal.normalized()), distance(-Vector3::Dot(this->normal, point)) {}

    /// Positive on the side that the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    /// How far along the ray it meets the plane; nothing when it runs parallel or away.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace orvex
