#pragma once

// Private to this folder.

#include "platform/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <map>
#include <optional>
#include <utility>

namespace orvex {

inline btVector3 ToBullet(Vector3 v)
{
    return {v.x, v.y, v.z};
}

inline Vector3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

struct Collider::Body {
    btCollisionObject object;
    std::shared_ptr<btCollisionShape> shape;
    /// What the shape was made for; nothing when it must be made again.
    std::optional<Vector3> scale;
    uint32_t poseVersion = 0;
    Bounds bounds;
    /// Counts the colliders as they are enabled, which gives callbacks an order that does not depend on addresses.
    uint64_t serial = 0;
};

/// The enabled colliders. They number a few dozen and most move in every frame, so a pass over their boxes stands in
/// for a tree, and nothing is done while there is neither a ray nor a trigger.
class CollisionWorld {
public:
    static CollisionWorld& instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    List<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const;
    void RunTriggers();

private:
    using Contacts = std::map<std::pair<uint64_t, uint64_t>, std::pair<Handle<Collider>, Handle<Collider>>>;

    Contacts FindContacts();
    bool Overlap(const Collider& a, const Collider& b);
    static void Send(const Contacts::value_type& contact, void (Component::*hook)(Collider&));

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btCollisionWorld m_world{&m_dispatcher, &m_broadphase, &m_configuration};

    List<Handle<Collider>> m_colliders;
    uint64_t m_lastSerial = 0;
    /// By the serials of both colliders, the lower first.
    Contacts m_contacts;
};

} // namespace orvex
