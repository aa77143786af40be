#pragma once

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"

#include <optional>

namespace orvex {

struct NavPoint {
    Ref<NavMesh> mesh;
    Vector3 position;
    uint32_t polygon = 0;
};

/// Puts a navigation mesh into the world while it is enabled. The mesh lies where it was baked, wherever the node is.
class NavSurface final : public Component {
public:
    static void Describe(Type<NavSurface>& type);

    /// The nearest point of any enabled surface.
    static std::optional<NavPoint> FindNearest(Vector3 position, float maxDistance, int areaMask);
    /// Changes whenever a mesh comes or goes.
    static uint32_t version();

    const Ref<NavMesh>& mesh() const { return m_mesh; }
    void mesh(Ref<NavMesh> value);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<NavMesh> m_mesh;
};

} // namespace orvex
