#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

#include <optional>

namespace orvex {

struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Rays meet the enabled colliders, triggers among them, where their nodes are at the moment. A collider in which a
/// ray starts is not hit.
namespace Physics {

/// The first hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::Infinity, uint32_t layerMask = Layers::All);
/// The first hit on each collider, nearest first.
List<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::Infinity, uint32_t layerMask = Layers::All);

} // namespace Physics

} // namespace orvex
