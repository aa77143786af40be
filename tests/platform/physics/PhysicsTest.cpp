/*
 * Checks ray casts and trigger messages against simple colliders. Place() creates a node with one
 * collider, and Contacts writes down the messages its node receives, in order. Rays are answered
 * at once from where the nodes are, while trigger messages come only when the world is stepped.
 */
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

template <class T>
Handle<T> Place(Vector3 position, std::string name = {})
{
    const Handle<Node> node = Node::Create(std::move(name));
    node->position(position);
    return node->AddComponent<T>();
}

// Keeps the messages as one string, so that a test compares their order and number together. With
// hidesOnContact set, it switches its own node off in the middle of a message.
struct Contacts final : Component {
    void OnTriggerEnter(Collider& other) override { log += " enter:" + other.node()->name(); }
    void OnTriggerExit(Collider& other) override { log += " exit:" + other.node()->name(); }
    void OnTriggerStay(Collider& other) override
    {
        log += " stay:" + other.node()->name();
        if (hidesOnContact)
            SetActive(false);
    }

    std::string log;
    bool hidesOnContact = false;
};

TEST(Physics, RaysHitEveryShapeWhereItsNodeNowIs)
{
    World world;
    const Ref<Mesh> roof = MakeRef<Mesh>();
    roof->vertices({{-1, 0.25f, -1}, {0, 0.25f, 1}, {1, 0.25f, -1}});
    roof->triangles({0, 1, 2});
    const Handle<MeshCollider> mesh = Place<MeshCollider>({});
    mesh->mesh(roof);

    // The numbers are the heights of the tops at a scale of 2: the roof's 0.25 becomes 0.5, and
    // the box's half side becomes 1.
    const std::pair<Handle<Collider>, float> tops[] = {
        {Place<BoxCollider>({}), 1}, {Place<SphereCollider>({}), 1}, {Place<CapsuleCollider>({}), 2}, {mesh, 0.5f}};
    for (const auto& [collider, top] : tops) {
        const Ray ray({50, 500, 0}, Vector3::down);
        EXPECT_FALSE(Physics::Raycast(ray));
        // No step follows the move, so the ray has to take the position and scale from the node as
        // they are now.
        collider->node()->position({50, 0, 0});
        collider->node()->localScale({2, 2, 2});

        const std::optional<RaycastHit> hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, collider);
        EXPECT_NEAR(hit->point.y, top, 0.02f);
        EXPECT_NEAR(collider->bounds().max().y, top, 0.02f);
        // All shapes end up in the same place, so one left enabled would be hit by the next
        // round's first ray.
        collider->enabled(false);
    }
}

TEST(Physics, RaysTakeTheNearestWithinTheirLayersAndLength)
{
    World world;
    Place<SphereCollider>({});
    const Handle<Collider> far = Place<BoxCollider>({0, 0, 9});
    const Handle<Collider> near = Place<BoxCollider>({0, 0, 4});
    far->node()->layer(3);

    const Ray ray({}, Vector3::forward);
    EXPECT_EQ(Physics::Raycast(ray).value().collider, near) << "it starts inside the sphere";
    EXPECT_EQ(Physics::Raycast(ray, 100, Layers::Mask(3)).value().collider, far);
    // The near box begins at 4 - 0.5 = 3.5, just beyond this ray.
    EXPECT_FALSE(Physics::Raycast(ray, 3.4f));
    // The two boxes are counted, but not the sphere around the ray's origin.
    EXPECT_EQ(Physics::RaycastAll(ray).Count(), 2);
}

TEST(Physics, BothSidesHearOfATriggerThatItsNodeMoves)
{
    World world;
    const Handle<Contacts> target = Place<CapsuleCollider>({}, "target")->node()->AddComponent<Contacts>();
    Place<BoxCollider>({-0.9f, 0, -0.9f}, "wall");
    // The centres are 1.27 apart, too far for two radii of 0.5, though only 0.9 along each axis,
    // where the bounds overlap. At (0.5, 0.5) the distance is 0.71 and they touch.
    const Handle<Collider> trigger = Place<SphereCollider>({0.9f, 0, 0.9f}, "bullet");
    trigger->isTrigger(true);
    const Handle<Contacts> bullet = trigger->node()->AddComponent<Contacts>();

    world.Step(0.021f);
    EXPECT_EQ(bullet->log, "") << "only their boxes overlap";
    trigger->node()->position({0.5f, 0, 0.5f});
    world.Step(0.04f);
    trigger->node()->position({5, 0, 0});
    world.Step(0.04f);
    // One frame of 0.04 brings two stays, because physics takes more than one step in it. The wall
    // is missing, since the bullet never touches it.
    EXPECT_EQ(bullet->log, " enter:target stay:target stay:target exit:target");
    EXPECT_EQ(target->log, " enter:bullet stay:bullet stay:bullet exit:bullet");
}

TEST(Physics, ABulletThatHidesItselfHitsOnlyOnce)
{
    World world;
    Place<BoxCollider>({}, "first");
    Place<BoxCollider>({}, "second");
    const Handle<Collider> trigger = Place<BoxCollider>({});
    trigger->isTrigger(true);
    const Handle<Contacts> bullet = trigger->node()->AddComponent<Contacts>();
    bullet->hidesOnContact = true;

    world.RunSeconds(0.1f);
    // The bullet overlaps both boxes, but hiding during the first stay ends its messages at once:
    // no enter for the second box, and no exit.
    EXPECT_EQ(bullet->log, " enter:first stay:first");
}

} // namespace
} // namespace orvex
