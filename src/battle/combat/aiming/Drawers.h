#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace orvex {

class LineRenderer;
class Mesh;
class MeshRenderer;

/// A shape that shows a skill's range, flat on the ground of its parent: x is to the side, and y forward.
class DrawerBase : public Component {
public:
    ENUM(DrawType, ARROW, RANGE, DASH, SQUARE, ARC, TARGET, CIRCLE);
    /// The player's side, and the enemy's.
    ENUM(EMaterialType, TYPE1, TYPE2, MAX);

    /// What all shapes have in common.
    struct Look {
        DrawType eDrawType = DrawType::RANGE;
        EMaterialType eMaterialType = EMaterialType::TYPE1;
        int layer = 0;
        /// Above the parent.
        float height = 0.1f;
        /// Of the outline that `MakeLine` draws.
        float thickness = 0.1f;
        Color color{1, 0, 0, 1};
    };

    static std::string GetMaterialName(DrawType eDrawType, EMaterialType eMaterialType);

protected:
    Vector3 Lift(Vector2 point) const { return {point.x, look.height, point.y}; }
    void ShowMesh(Handle<Node> on, int layer, List<Vector3> vertices, List<Vector2> uv, List<int> triangles);
    void ShowQuad(int layer, Rect area);
    /// Joins the rim's points to the last vertex.
    void ShowFan(Handle<Node> on, int layer, List<Vector3> vertices, List<Vector2> uv);
    void ShowLine(List<Vector3> points);

    Look look;
    Handle<LineRenderer> lineRenderer;
    Handle<MeshRenderer> meshRenderer;
    Ref<Mesh> mesh;

private:
    void OnDestroy() override;
};

class DrawerCircle final : public DrawerBase {
public:
    static constexpr float DefaultStep = 0.05f;

    static Handle<DrawerCircle> Make(Handle<Node> parent);
    /// The quadrant of a point, clockwise from 1 at the front left.
    static int GetGraphIndex(float x, float y);

    /// `thetaScale` is the step between the rim's points, in radians.
    void Setting(float thetaScale, float newRadius, Vector2 newOffset, const Look& newLook);
    /// A square; the circle is in its texture.
    void MakeMesh(int layer);
    /// A real disc.
    void MakeMesh_Slow();
    void MakeLine();

private:
    float theta_scale = 0.1f;
    float radius = 1;
    Vector2 offset;
    int pointCount = 0;
};

class DrawerCone final : public DrawerBase {
public:
    static constexpr float DefaultStep = 0.1f;

    static Handle<DrawerCone> Make(Handle<Node> parent);

    /// It opens by `newAngle` degrees around the forward axis.
    void Setting(float thetaScale, float newRadius, float newAngle, const Look& newLook);
    void MakeMesh(int layer);
    void MakeLine();

private:
    float theta_scale = 0.1f;
    float radius = 1;
    float angle = 45;
    int pointCount = 0;
};

class DrawerSquare final : public DrawerBase {
public:
    static Handle<DrawerSquare> Make(Handle<Node> parent);

    void Setting(Rect newRect, const Look& newLook);
    void MakeMesh(int layer);
    void MakeLine();

private:
    Rect rect;
};

} // namespace orvex
