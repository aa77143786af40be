/*
 * Switches the roots of lobby pieces on and off from the camera's direction and plane. An obstacle
 * defers to the one-sided piece that CheckOneSidedObj linked to it, then tests its own position
 * and collider. It reads that piece's current state, so one-sided pieces must be updated first in
 * each camera move.
 */
#include "lobby/scene/LobbyObjBase.h"

#include "lobby/scene/LobbyOneSidedObjManager.h"
#include "platform/physics/Collider.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

REFLECT(LobbyObjBase, CachedComponent)
{
    FIELDS(m_objRoot);
}

REFLECT(LobbyObstacleBase, LobbyObjBase)
{
    FIELDS(m_collider, m_linkedOneSidedObj, m_basePosition);
}

REFLECT(LobbyObstacleObj, LobbyObstacleBase) {}

REFLECT(LobbyOneSidedObj, LobbyObjBase) {}

bool LobbyObjBase::IsFrontOfCamera(Vector3 dirCamera, float cameraPlaneD) const
{
    return IsFrontOfCamera(node()->position(), dirCamera, cameraPlaneD);
}

bool LobbyObjBase::IsFrontOfCamera(Vector3 position, Vector3 dirCamera, float cameraPlaneD)
{
    return Vector3::Dot(position, dirCamera) >= cameraPlaneD;
}

void LobbyObstacleBase::OnCreate()
{
    node()->layer(Vorn5DataManager::LAYER_LOBBYCONTENT);
    if (!m_collider)
        m_collider = GetComponent<Collider>();
    // Taken once at creation, so later moves of the obstacle do not change the point that is
    // tested.
    m_basePosition = m_collider ? m_collider->bounds().center : node()->position();
}

void LobbyObstacleBase::CheckOneSidedObj(const Handle<LobbyOneSidedObjManager>& manager)
{
    m_linkedOneSidedObj = m_objRoot && manager ? manager->FindOneSidedObj(m_objRoot) : nullptr;
}

bool LobbyObstacleBase::CheckActive(Vector3 dirCamera, float cameraPlaneD, const List<Handle<Collider>>* lstHitCollider)
{
    const bool linkOk = !m_linkedOneSidedObj || m_linkedOneSidedObj->isRootObjActive();
    // An obstacle without a root has nothing to switch and counts as visible.
    if (!linkOk || !m_objRoot)
        return linkOk;
    bool visible = IsFrontOfCamera(m_basePosition, dirCamera, cameraPlaneD);
    if (visible && lstHitCollider && m_collider)
        visible = !lstHitCollider->Contains(m_collider);
    m_objRoot->SetActive(visible);
    return visible;
}

void LobbyOneSidedObj::OnChangedCameraTransform(Vector3 dirCameraPlane, float cameraPlaneD, Vector3 groundUp,
                                                float cullAngle)
{
    bool visible = false;
    if (IsFrontOfCamera(dirCameraPlane, cameraPlaneD)) {
        const Vector3 facing = Vector3::ProjectOnPlane(node()->forward(), groundUp);
        // With a limit of 75, a piece facing the way the camera looks (0 degrees) is hidden, and
        // one facing the camera (180) is shown.
        visible = Vector3::Angle(facing, dirCameraPlane) > cullAngle;
    }
    m_objRoot->SetActive(visible);
}

} // namespace orvex
