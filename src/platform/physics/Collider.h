#pragma once

#include "platform/scene/Component.h"

#include <memory>

class btCollisionShape;

namespace orvex {

class Mesh;

/// A shape that rays hit and triggers notice. It follows its node, is on its node's layer, and pushes nothing.
///
/// In each fixed step a trigger finds the colliders that overlap it. The components on both nodes then get
/// `OnTriggerEnter` (the first time), `OnTriggerStay` (every time) or `OnTriggerExit`. No exit is sent for a collider
/// that was disabled.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    bool isTrigger() const { return m_isTrigger; }
    void isTrigger(bool value) { m_isTrigger = value; }
    /// Local to the node.
    Vector3 center() const { return m_center; }
    void center(Vector3 value);

    /// The box around it in the world.
    Bounds bounds() const;

protected:
    void ShapeChanged();

private:
    friend class CollisionWorld;
    struct Body;

    /// The shape at a scale that is nowhere negative, around the centre.
    virtual std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { ShapeChanged(); }

    /// Brings the body to the node's pose.
    const Body& Follow() const;

    bool m_isTrigger = false;
    Vector3 m_center;
    std::unique_ptr<Body> m_body;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vector3 size() const { return m_size; }
    void size(Vector3 value);

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    Vector3 m_size{1, 1, 1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float radius() const { return m_radius; }
    void radius(float value);

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    float m_radius = 0.5f;
};

/// Stands along the node's y axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float radius() const { return m_radius; }
    void radius(float value);
    /// With both caps.
    float height() const { return m_height; }
    void height(float value);

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    float m_radius = 0.5f;
    float m_height = 2;
};

/// The triangles of a mesh, without an inside.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    const Ref<Mesh>& mesh() const { return m_mesh; }
    void mesh(Ref<Mesh> value);

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    Ref<Mesh> m_mesh;
};

} // namespace orvex
