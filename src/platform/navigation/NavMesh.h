#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Asset.h"

#include <memory>
#include <optional>

namespace orvex {

class NavQuery;

/// What a navigation mesh is baked from, in world space.
struct NavSource {
    struct Obstacle {
        /// The middle of its foot.
        Vector3 position;
        float radius = 0;
    };

    /// Adds a quad whose corners run clockwise when seen from above.
    void AddFloor(Vector3 a, Vector3 b, Vector3 c, Vector3 d);

    /// Three for each triangle, clockwise from above. Those that are too steep are walls.
    List<Vector3> corners;
    List<Obstacle> obstacles;
    /// How far the mesh keeps from edges and obstacles.
    float clearance = 0.4f;
    float cellSize = 0.2f;
};

/// Where agents can walk.
class NavMesh final : public Asset {
public:
    /// Ground is of area 0, so a mask takes it when its lowest bit is set.
    static constexpr int AllAreas = -1;

    static void Describe(Type<NavMesh>& type);

    /// Raises an error when nothing can be walked on. Safe on any thread.
    static Ref<NavMesh> Bake(const NavSource& source);

    /// The nearest point on the meshes of all enabled surfaces, however large the distance.
    static std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance, int areaMask = AllAreas);

    /// Null when the data is damaged.
    NavQuery* query() const;

private:
    Bytes m_data;
    mutable std::shared_ptr<NavQuery> m_query;
};

} // namespace orvex
