#pragma once

#include "platform/runtime/Vector.h"
#include "platform/scene/Component.h"

namespace orvex {

class ActorController;
class LobbyOneSidedObjManager;
class UILobbyContent3D;
class UILobbyContentNameTag;

/// Gathers the content buildings of the 3D lobby, gives each its name tag, passes account levels on to them, and
/// passes each move of the lobby camera first to the one-sided objects and then to the buildings.
class UILobbyContent3DManager final : public Component {
public:
    static void Describe(Type<UILobbyContent3DManager>& type);

    void OnChangedUserLevel(int level);
    void OnChangedCameraTransform(Vector3& posCamera, Vector3& dirCamera, float cameraPlaneD, Vector3& groundUp,
                                  Handle<ActorController> focused, const List<Handle<Collider>>& hits);

    const List<Handle<UILobbyContent3D>>& contents() const { return m_lstContent3D; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Handle<UILobbyContentNameTag> m_nameTagTemplate;
    float m_fHideTagMinDist = 6;
    Handle<LobbyOneSidedObjManager> m_mgrOneSidedObjs;
    List<Handle<UILobbyContent3D>> m_lstContent3D;
};

} // namespace orvex
