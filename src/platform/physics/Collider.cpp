/*
 * Gives colliders their Bullet shapes and keeps these in step with their nodes. Setters only mark
 * the shape as outdated through `ShapeChanged`; the work happens in `Follow`, when somebody next
 * asks for the body or its bounds. `Follow` gets the shape from the subclass's `MakeShape`, which
 * has to build the scale into it.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/CollisionWorld.h"
#include "platform/render/Mesh.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

namespace {

/// Bullet rounds a box's edges by this much.
constexpr float BoxMargin = 0.001f;

/// A mesh shape together with the triangles that it points to.
struct OwnedMeshShape {
    // Declared before the shape, which points to it, so that it is destroyed after the shape.
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

} // namespace

REFLECT(Collider, Component)
{
    FIELDS(m_isTrigger, m_center);
}

REFLECT(BoxCollider, Collider)
{
    FIELDS(m_size);
}

REFLECT(SphereCollider, Collider)
{
    FIELDS(m_radius);
}

REFLECT(CapsuleCollider, Collider)
{
    FIELDS(m_radius, m_height);
}

REFLECT(MeshCollider, Collider)
{
    FIELDS(m_mesh);
}

Collider::Collider() : m_body(std::make_unique<Body>()) {}

Collider::~Collider() = default;

void Collider::center(Vector3 value)
{
    m_center = value;
    ShapeChanged();
}

Bounds Collider::bounds() const
{
    return Follow().bounds;
}

void Collider::ShapeChanged()
{
    // An empty scale makes `Follow` rebuild even if the node has not moved.
    m_body->scale.reset();
}

void Collider::OnEnable()
{
    CollisionWorld::instance().Add(*this);
}

void Collider::OnDisable()
{
    CollisionWorld::instance().Remove(*this);
}

const Collider::Body& Collider::Follow() const
{
    Body& body = *m_body;
    const Node& place = *node();
    if (body.scale && body.poseVersion == place.poseVersion())
        return body;
    body.poseVersion = place.poseVersion();

    // The size of each component: a mirrored axis of -2 counts as 2.
    const Vector3 scale = Vector3::Max(place.worldScale(), -place.worldScale());
    // Moving or turning alone keeps the shape, which spares a mesh from building its tree again.
    if (body.scale != scale) {
        body.scale = scale;
        body.shape = MakeShape(scale);
        // The object holds a plain pointer, and the old shape may be gone after the assignment
        // above, so the new one is set at once.
        body.object.setCollisionShape(body.shape.get());
    }

    const Quaternion turn = place.rotation();
    body.object.setWorldTransform(
        btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(place.TransformPoint(m_center))));
    btVector3 min;
    btVector3 max;
    body.shape->getAabb(body.object.getWorldTransform(), min, max);
    body.bounds = Bounds::MinMax(FromBullet(min), FromBullet(max));
    return body;
}

void BoxCollider::size(Vector3 value)
{
    m_size = value;
    ShapeChanged();
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) const
{
    // Bullet takes half sizes and subtracts the margin from them, so even a flat box must be at
    // least as thick as its margin.
    const Vector3 extents = Vector3::Max(Vector3::Scale(m_size, scale) / 2, Vector3::one * BoxMargin);
    const auto box = std::make_shared<btBoxShape>(ToBullet(extents));
    box->setMargin(BoxMargin);
    return box;
}

void SphereCollider::radius(float value)
{
    m_radius = value;
    ShapeChanged();
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale) const
{
    // A sphere cannot be stretched, so the largest axis decides: a radius of 0.5 at scale (1, 2,
    // 3) becomes 1.5.
    return std::make_shared<btSphereShape>(m_radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::radius(float value)
{
    m_radius = value;
    ShapeChanged();
}

void CapsuleCollider::height(float value)
{
    m_height = value;
    ShapeChanged();
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale) const
{
    const float radius = m_radius * Math::Max(scale.x, scale.z);
    // Bullet wants the distance between the centres of the caps: a height of 2 with a radius of
    // 0.5 gives 1. A capsule lower than its diameter becomes a sphere.
    return std::make_shared<btCapsuleShape>(radius, Math::Max(m_height * scale.y - 2 * radius, 0));
}

void MeshCollider::mesh(Ref<Mesh> value)
{
    m_mesh = std::move(value);
    ShapeChanged();
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale) const
{
    // An empty shape instead of null, because `Follow` uses the result unchecked.
    if (!m_mesh || m_mesh->triangles().Count() < 3)
        return std::make_shared<btEmptyShape>();

    const auto owner = std::make_shared<OwnedMeshShape>();
    const List<int>& indices = m_mesh->triangles();
    const auto corner = [&](int i) { return ToBullet(Vector3::Scale(m_mesh->vertices().Get(indices[i]), scale)); };
    for (int i = 0; i + 2 < indices.Count(); i += 3)
        owner->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    // The tree is built from the triangles right here, so they must all have been added. The
    // returned pointer aims at the shape but shares ownership of the whole, which keeps the
    // triangles alive as long as the shape is in use.
    return {owner, &owner->shape.emplace(&owner->triangles, true)};
}

} // namespace orvex
