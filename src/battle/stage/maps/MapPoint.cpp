/*
 * Gives each point a scene node of its own, placed under a shared root when no parent is given.
 */
#include "battle/stage/maps/MapPoint.h"

#include "platform/runtime/Reflect.h"
#include "platform/scene/SceneManager.h"

namespace orvex {

REFLECT(MapPoint)
{
    FIELDS(m_eType, m_transform, m_bJumpToNext);
}

MapPoint::MapPoint(PointType eType, Vector3 posPoint, Quaternion rot, Handle<Node> root)
    : m_eType(eType), m_transform(Node::Create(EnumName(eType), root ? root : GetRoot()))
{
    m_transform->localPosition(posPoint);
    m_transform->localRotation(rot);
}

MapPoint MapPoint::CreateMapPoint(PointType eType, Vector3 posPoint, Quaternion rot, Handle<Node> root)
{
    return {eType, posPoint, rot, root};
}

// Looks before it creates, so that later points join the same root.
Handle<Node> MapPoint::GetRoot()
{
    const Handle<Node> root = SceneManager::FindNode(ROOT_MAP_POINT_NAME);
    return root ? root : Node::Create(ROOT_MAP_POINT_NAME);
}

void MapPoint::Delete()
{
    // The handle is emptied as the node goes, so localPosition then gives zero.
    DestroyImmediate(std::exchange(m_transform, nullptr));
}

} // namespace orvex
