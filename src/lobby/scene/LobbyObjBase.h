#pragma once

#include "foundation/CachedComponent.h"
#include "platform/runtime/Vector.h"

namespace orvex {

class Collider;
class LobbyOneSidedObjManager;
class LobbyOneSidedObj;

/// A piece of the 3D lobby that hides its root to keep the camera's view clear. A point lies in front of the camera
/// when its dot product with the camera's direction is at least the camera plane's constant.
class LobbyObjBase : public CachedComponent {
public:
    static void Describe(Type<LobbyObjBase>& type);

    bool isRootObjActive() const { return m_objRoot->activeSelf(); }
    bool IsSameRootObj(const Handle<Node>& obj) const { return m_objRoot == obj; }
    bool IsFrontOfCamera(Vector3 dirCamera, float cameraPlaneD) const;
    static bool IsFrontOfCamera(Vector3 position, Vector3 dirCamera, float cameraPlaneD);

    Handle<Node> m_objRoot;
};

/// Hidden behind the camera's plane, or while it stands between the camera and what the camera looks at. It stays
/// hidden while the one-sided object that shares its root is hidden.
class LobbyObstacleBase : public LobbyObjBase {
public:
    static void Describe(Type<LobbyObstacleBase>& type);

    void CheckOneSidedObj(const Handle<LobbyOneSidedObjManager>& manager);
    /// Applies the obstacle's visibility and gives it; with a hidden linked piece, gives false and changes nothing.
    bool CheckActive(Vector3 dirCamera, float cameraPlaneD, const List<Handle<Collider>>* lstHitCollider);

    Vector3 basePosition() const { return m_basePosition; }

protected:
    void OnCreate() override;

    Handle<Collider> m_collider;
    Handle<LobbyOneSidedObj> m_linkedOneSidedObj;
    Vector3 m_basePosition;
};

/// An obstacle on its own, or one that belongs to a content building.
class LobbyObstacleObj final : public LobbyObstacleBase {
public:
    static void Describe(Type<LobbyObstacleObj>& type);

    void OnChangedCameraTransform(Vector3 dirCamera, float cameraPlaneD, const List<Handle<Collider>>* lstHitCollider)
    {
        CheckActive(dirCamera, cameraPlaneD, lstHitCollider);
    }
};

/// Seen from the front only, such as a wall's outer face: shown while it is in front of the camera and faces it.
class LobbyOneSidedObj final : public LobbyObjBase {
public:
    static void Describe(Type<LobbyOneSidedObj>& type);

    void OnChangedCameraTransform(Vector3 dirCameraPlane, float cameraPlaneD, Vector3 groundUp, float cullAngle);
};

} // namespace orvex
