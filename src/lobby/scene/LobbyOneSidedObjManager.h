#pragma once

#include "lobby/scene/LobbyObjBase.h"

namespace orvex {

class ActorController;

/// Runs every one-sided object of the 3D lobby on each move of the lobby camera: by itself, or, where the lobby has a
/// content manager, when that manager passes the move on, so that each move runs the pass once.
class LobbyOneSidedObjManager final : public Component {
public:
    static void Describe(Type<LobbyOneSidedObjManager>& type);

    Handle<LobbyOneSidedObj> FindOneSidedObj(const Handle<Node>& obj) const;
    void OnChangedCameraTransform(Vector3 dirCamera, float cameraPlaneD, Vector3 groundUp);
    /// The lobby camera's notification.
    void OnChangedCameraTransform(Vector3& posCamera, Vector3& dirCamera, float cameraPlaneD, Vector3& groundUp,
                                  Handle<ActorController> focused, const List<Handle<Collider>>& hits);

    const List<Handle<LobbyOneSidedObj>>& oneSidedObjs() const { return m_lstOneSideObj; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    float m_cullAngle = 75;
    List<Handle<LobbyOneSidedObj>> m_lstOneSideObj;
    bool m_isExistContent3DMgr = false;
};

} // namespace orvex
