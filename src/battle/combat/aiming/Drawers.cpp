/*
 * Builds the flat shapes that show a skill's range, as meshes or as outlines. A drawer is made as
 * a child node of the actor it belongs to, and shows nothing until Setting stores its sizes and
 * look and calls MakeMesh. From there the points go through ShowQuad or ShowFan to ShowMesh, which
 * finds the material by the look and fills the renderer. The look must therefore be stored before
 * any mesh or line is made, as Lift, ShowMesh and ShowLine all read it.
 */
#include "battle/combat/aiming/Drawers.h"

#include "assets/AssetManager.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace orvex {

namespace {

/// By `DrawType`. The enemy's materials have a suffix.
constexpr std::array ShapeNames{"Arrow", "Range", "Dash", "Square", "Arc", "Target", "Circle"};

// Angle 0 points to the side and a quarter turn points forward: with a radius of 2, half of pi
// gives (0, 2).
Vector2 OnCircle(float radians, float radius)
{
    return Vector2(std::cos(radians), std::sin(radians)) * radius;
}

} // namespace

std::string DrawerBase::GetMaterialName(DrawType eDrawType, EMaterialType eMaterialType)
{
    // A value outside the enum would index past the names, so it gets the plain range material,
    // whichever side was asked for.
    if (!IsEnumMember(eDrawType))
        return GetMaterialName(DrawType::RANGE, EMaterialType::TYPE1);
    // The names stand in the order of `DrawType`, so a new member needs its name at the same
    // place. DASH with TYPE2 gives "010_Bundles/UI/Materials/SkillIndicator_Dash_Enemy.mat".
    return std::string("010_Bundles/UI/Materials/SkillIndicator_") + ShapeNames[ToInt(eDrawType)] +
           (eMaterialType == EMaterialType::TYPE2 ? "_Enemy.mat" : ".mat");
}

void DrawerBase::ShowMesh(Handle<Node> on, int layer, List<Vector3> vertices, List<Vector2> uv, List<int> triangles)
{
    on->layer(layer);
    meshRenderer = on->GetOrAddComponent<MeshRenderer>();
    // The material has to be set before the keyword is asked for and the colour given, since both
    // go to the material that the renderer holds.
    meshRenderer->sharedMaterial(
        AssetManager::LoadAsset<Material>(GetMaterialName(look.eDrawType, look.eMaterialType)));
    // The colour multiplies, so a material that is to be anything but red must ask to be left alone.
    if (!meshRenderer->material()->IsKeywordEnabled("_KEEP_TINT"))
        meshRenderer->material()->color(look.color);

    mesh = MakeRef<Mesh>();
    mesh->vertices(std::move(vertices));
    mesh->uv(std::move(uv));
    mesh->triangles(std::move(triangles));
    meshRenderer->mesh(mesh);
}

void DrawerBase::ShowQuad(int layer, Rect area)
{
    // The corners run near left, far left, far right, near right, and the two triangles share the
    // diagonal from the first to the third. The texture's second axis thus runs forward.
    ShowMesh(node(), layer,
             {Lift(area.min()), Lift({area.xMin(), area.yMax()}), Lift(area.max()), Lift({area.xMax(), area.yMin()})},
             {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 2, 1, 0, 3, 2});
}

void DrawerBase::ShowFan(Handle<Node> on, int layer, List<Vector3> vertices, List<Vector2> uv)
{
    // The hub must be the last vertex. Four rim points put it at index 4 and give three triangles:
    // (4, 1, 0), (4, 2, 1) and (4, 3, 2). The last rim point isn't joined to the first, so a cone
    // stays open.
    const int hub = vertices.Count() - 1;
    List<int> triangles;
    for (int i = 0; i + 1 < hub; ++i)
        triangles.AddRange(std::array{hub, i + 1, i});
    ShowMesh(on, layer, std::move(vertices), std::move(uv), std::move(triangles));
}

void DrawerBase::ShowLine(List<Vector3> points)
{
    lineRenderer = node()->GetOrAddComponent<LineRenderer>();
    lineRenderer->material(MakeRef<Material>("Particles/Additive"));
    lineRenderer->SetWidth(look.thickness, look.thickness);
    lineRenderer->SetColors(look.color, look.color);
    // The points are relative to the node, so the outline moves and turns with it.
    lineRenderer->useWorldSpace(false);
    lineRenderer->positions(std::move(points));
}

void DrawerBase::OnDestroy()
{
    // Either renderer may be missing: Setting makes only a mesh, and the outline exists only after
    // MakeLine.
    if (lineRenderer)
        Destroy(lineRenderer->node());
    if (meshRenderer)
        Destroy(meshRenderer->node());
    mesh = nullptr;
}

Handle<DrawerCircle> DrawerCircle::Make(Handle<Node> parent)
{
    return Node::Create("DrawerCircleMesh", parent)->AddComponent<DrawerCircle>();
}

// Points on an axis belong to one quadrant each: (0, 1) and (-1, 0) are in 1, (1, 0) in 2 and (0,
// -1) in 3. The numbers start at 1, so a caller that indexes an array takes 1 off.
int DrawerCircle::GetGraphIndex(float x, float y)
{
    if (y >= 0)
        return x <= 0 ? 1 : 2;
    return x >= 0 ? 3 : 4;
}

void DrawerCircle::Setting(float thetaScale, float newRadius, Vector2 newOffset, const Look& newLook)
{
    theta_scale = thetaScale;
    radius = newRadius;
    offset = newOffset;
    look = newLook;
    // A step of 0.05 gives 125.66, cut to 125, and so 126 points. The step must not be zero. The
    // square from MakeMesh doesn't need the count; MakeMesh_Slow and MakeLine do.
    pointCount = Math::TruncateToInt(2 * Math::Pi / theta_scale) + 1;
    MakeMesh(look.layer);
}

void DrawerCircle::MakeMesh(int layer)
{
    // A radius of 3 with an offset of (0, 4) covers (-3, 1) to (3, 7).
    ShowQuad(layer, Rect::MinMax(offset - Vector2::one * radius, offset + Vector2::one * radius));
}

void DrawerCircle::MakeMesh_Slow()
{
    List<Vector3> vertices;
    List<Vector2> uv;
    for (int i = 0; i < pointCount; ++i) {
        const Vector2 rim = OnCircle(theta_scale * float(i), 1);
        const float along = Math::Clamp01(rim.y);
        const Vector2 byQuadrant[] = {{0, along}, {along, 1}, {1, 1 - along}, {1 - along, 0}};
        vertices.Add(Lift(rim * radius));
        uv.Add(byQuadrant[GetGraphIndex(rim.x, rim.y) - 1]);
    }
    vertices.Add(Lift(Vector2::zero));
    uv.Add({0.5f, 0.5f});
    ShowFan(Node::Create("DrawerCircleMesh", node()), look.layer, std::move(vertices), std::move(uv));
}

void DrawerCircle::MakeLine()
{
    List<Vector3> points;
    for (int i = 1; i <= pointCount; ++i)
        points.Add(Lift(OnCircle(theta_scale * float(i), radius)));
    ShowLine(std::move(points));
}

Handle<DrawerCone> DrawerCone::Make(Handle<Node> parent)
{
    return Node::Create("DrawerCone", parent)->AddComponent<DrawerCone>();
}

void DrawerCone::Setting(float thetaScale, float newRadius, float newAngle, const Look& newLook)
{
    theta_scale = thetaScale / std::sqrt(newRadius);
    radius = newRadius;
    angle = newAngle;
    look = newLook;
    // A sliver still has two edges.
    pointCount = Math::Max(Math::TruncateToInt(angle * Math::DegToRad / thetaScale) + 1, 2);
    MakeMesh(look.layer);
}

void DrawerCone::MakeMesh(int layer)
{
    constexpr float Forward = 90;
    List<Vector3> vertices;
    List<Vector2> uv;
    for (int i = 0; i < pointCount; ++i) {
        // Runs from 0 at one edge to 1 at the other. The least count of two, kept by Setting,
        // saves this from dividing by zero.
        const float share = float(i) / float(pointCount - 1);
        // Spreads the angle evenly to both sides of forward: 60 degrees run from 60 through 90 to
        // 120.
        vertices.Add(Lift(OnCircle((Forward + angle * (share - 0.5f)) * Math::DegToRad, radius)));
        // The rim follows the two far sides of the texture: shares of 0, 0.5 and 1 give (0, 1),
        // (1, 1) and (1, 0). The tip takes the corner at (0, 0).
        uv.Add(Vector2::Min(Vector2(share, 1 - share) * 2, Vector2::one));
    }
    vertices.Add(Vector3::zero);
    uv.Add(Vector2::zero);
    ShowFan(node(), layer, std::move(vertices), std::move(uv));
}

void DrawerCone::MakeLine()
{
    List<Vector3> points;
    for (int i = 0; i < pointCount; ++i)
        points.Add(Lift(OnCircle(angle / float(pointCount) * float(i) * Math::DegToRad, radius)));
    points.Add(Lift(Vector2::zero));
    points.Add(points.First());
    ShowLine(std::move(points));
}

Handle<DrawerSquare> DrawerSquare::Make(Handle<Node> parent)
{
    return Node::Create("DrawerSquare", parent)->AddComponent<DrawerSquare>();
}

void DrawerSquare::Setting(Rect newRect, const Look& newLook)
{
    rect = newRect;
    look = newLook;
    MakeMesh(look.layer);
}

void DrawerSquare::MakeMesh(int layer)
{
    ShowQuad(layer, rect);
    // Repeats the texture once per unit of length, so that a dash of 6 shows six marks and not one
    // stretched mark. It has to follow ShowQuad, which sets the renderer and its material.
    if (look.eDrawType == DrawType::DASH)
        meshRenderer->material()->textureScale({1, Math::Abs(rect.height)});
}

void DrawerSquare::MakeLine()
{
    // The first corner comes again at the end to close the outline.
    ShowLine({Lift(rect.min()), Lift({rect.xMax(), rect.yMin()}), Lift(rect.max()), Lift({rect.xMin(), rect.yMax()}),
              Lift(rect.min())});
}

} // namespace orvex
