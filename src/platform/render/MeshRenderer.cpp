/*
 * Submits a mesh with its material to the draw list and gives the mesh's box in world space.
 * Without a mesh nothing is submitted.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(MeshRenderer, Renderer)
{
    FIELDS(m_mesh);
}

Bounds MeshRenderer::bounds() const
{
    const Bounds local = m_mesh ? m_mesh->bounds() : Bounds();
    const Matrix4x4& toWorld = node()->localToWorld();
    Bounds world(toWorld.MultiplyAffine(local.center), Vector3::zero);
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values keep rotated axes from cancelling out. Extents (2,1,1) turned 45 degrees
        // about z give about 2.12 in x and y.
        const Vector3 edge = toWorld.columns[axis].xyz() * local.extents[axis];
        world.extents += Vector3::Max(edge, -edge);
    }
    return world;
}

void MeshRenderer::Submit(DrawList& list) const
{
    if (m_mesh)
        list.AddMesh(*this, drawnMaterial(), *m_mesh);
}

} // namespace orvex
