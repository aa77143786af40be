/*
 * Finds what rays hit and which colliders overlap triggers, by passes over one list of the enabled
 * colliders. Add and Remove keep that list and set the serial by which contacts know a collider.
 * Raycast brings a body to its node's pose just before testing it, so it needs no physics step
 * first. RunTriggers compares the overlaps of this step with those kept from the last one and
 * sends the hooks.
 */
#include "platform/physics/CollisionWorld.h"

#include "platform/scene/Engine.h"

namespace orvex {

namespace {

/// A ray is tested from this far before a collider's box to this far behind it.
constexpr float RayMargin = 0.1f;

const FrameStep step(Phase::Physics, "triggers", [] { CollisionWorld::instance().RunTriggers(); });

struct OverlapTest final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        // Bullet also reports points where the shapes are close but still apart, with a distance
        // above 0. One touching point is enough.
        overlaps |= point.getDistance() <= 0;
        return 0;
    }

    bool overlaps = false;
};

} // namespace

CollisionWorld& CollisionWorld::instance()
{
    static CollisionWorld world;
    return world;
}

void CollisionWorld::Add(Collider& collider)
{
    // Serials start at 1 and are not reused, so a collider that is enabled again makes new
    // contacts.
    collider.m_body->serial = ++m_lastSerial;
    m_colliders.Add(&collider);
}

void CollisionWorld::Remove(Collider& collider)
{
    // 0 matches no contact key, so Send stops calling hooks for this collider at once.
    collider.m_body->serial = 0;
    m_colliders.Remove(&collider);
}

List<RaycastHit> CollisionWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const
{
    List<RaycastHit> hits;
    for (const Handle<Collider>& collider : m_colliders) {
        if (!(Layers::Mask(collider->node()->layer()) & layerMask))
            continue;
        const Collider::Body& body = collider->Follow();
        const Bounds box(body.bounds.center, body.bounds.size() + Vector3::one * RayMargin);
        const std::optional<float> entry = box.Raycast(ray);
        if (!entry || *entry >= maxDistance)
            continue;

        // Bullet's rays lose precision with their length.
        const float exit = Math::Min(*entry + box.size().magnitude(), maxDistance);
        // Only the stretch inside the box is tested, at most its diagonal: with entry 40, a
        // diagonal of 2 and no nearer maximum it runs from 40 to 42, and a hit fraction of 0.25
        // means distance 40.5.
        const btVector3 from = ToBullet(ray.GetPoint(*entry));
        const btVector3 to = ToBullet(ray.GetPoint(exit));
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), &collider->m_body->object,
                                        body.shape.get(), body.object.getWorldTransform(), result);
        const float distance = Math::Lerp(*entry, exit, result.m_closestHitFraction);
        // The fraction stays 1 on a miss, so the distance alone proves nothing. Hits at or behind
        // the ray's start are dropped.
        if (result.hasHit() && distance > 0)
            hits.Add({collider, ray.GetPoint(distance), FromBullet(result.m_hitNormalWorld), distance});
    }
    hits.SortBy([](const RaycastHit& hit) { return hit.distance; });
    return hits;
}

void CollisionWorld::RunTriggers()
{
    // The new contacts are found before the old ones are replaced. Hooks that enable or disable
    // colliders change m_colliders, not the two maps walked below.
    const Contacts former = std::exchange(m_contacts, FindContacts());
    for (const auto& contact : former) {
        if (!m_contacts.contains(contact.first))
            Send(contact, &Component::OnTriggerExit);
    }
    for (const auto& contact : m_contacts) {
        if (!former.contains(contact.first))
            Send(contact, &Component::OnTriggerEnter);
        Send(contact, &Component::OnTriggerStay);
    }
}

CollisionWorld::Contacts CollisionWorld::FindContacts()
{
    Contacts contacts;
    if (!m_colliders.Exists([](const Handle<Collider>& collider) { return collider->isTrigger(); }))
        return contacts;

    // Overlap reads boxes and poses as they stand, so every body must be up to date before the
    // first pair.
    for (const Handle<Collider>& collider : m_colliders)
        collider->Follow();
    const std::span<const Handle<Collider>> all = m_colliders.span();
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = 0; all[i]->isTrigger() && j < all.size(); ++j) {
            // Two triggers meet twice in these loops and are tested once. With triggers at 0 and 2
            // and a plain collider at 1, index 0 tests 1 and 2, then index 2 tests only 1.
            const bool isDone = j <= i && all[j]->isTrigger();
            if (isDone || all[i]->node() == all[j]->node() || !Overlap(*all[i], *all[j]))
                continue;
            // Ordering by index gives a pair the same key whichever of the two is the trigger.
            const Handle<Collider>& first = all[Math::Min(i, j)];
            const Handle<Collider>& second = all[Math::Max(i, j)];
            contacts[{first->m_body->serial, second->m_body->serial}] = {first, second};
        }
    }
    return contacts;
}

bool CollisionWorld::Overlap(const Collider& a, const Collider& b)
{
    // The cheap box test spares most distant pairs the exact one.
    if (!a.m_body->bounds.Intersects(b.m_body->bounds))
        return false;
    OverlapTest test;
    m_world.contactPairTest(&a.m_body->object, &b.m_body->object, test);
    return test.overlaps;
}

void CollisionWorld::Send(const Contacts::value_type& contact, void (Component::*hook)(Collider&))
{
    const auto [first, second] = contact.second;
    // A hook may disable either collider, or hand it out of a pool again as something else.
    const auto lasts = [&serials = contact.first, &pair = contact.second] {
        return pair.first && pair.second &&
               std::pair(pair.first->m_body->serial, pair.second->m_body->serial) == serials;
    };
    for (const auto& [own, other] : {std::pair(first, second), std::pair(second, first)}) {
        // Both conditions are read again before each call, because a hook may end the contact or
        // change the node's components.
        for (int i = 0; lasts() && i < own->node()->componentCount(); ++i) {
            Component& receiver = own->node()->componentAt(i);
            Guard(&receiver, [&, &collider = *other] { (receiver.*hook)(collider); });
        }
    }
}

List<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask)
{
    return CollisionWorld::instance().Raycast(ray, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask)
{
    // Costs as much as RaycastAll, whose sorting puts the nearest hit first.
    const List<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    return hits.IsEmpty() ? std::nullopt : std::optional(hits.First());
}

} // namespace orvex
