#pragma once

#include "foundation/StringData.h"
#include "lobby/scene/UILobbyContentMenu.h"
#include "platform/runtime/Vector.h"

namespace orvex {

class AudioClip;
class Collider;
class LobbyObstacleBase;
class LobbyObstacleObj;
class LobbyOneSidedObjManager;
class UILobbyContentNameTag;

/// A content building of the 3D lobby, picked by a tap through the lobby camera. It carries a name tag, and hides
/// itself and the obstacles around it by the camera's rules.
class UILobbyContent3D final : public UILobbyContentMenu {
public:
    static void Describe(Type<UILobbyContent3D>& type);

    /// Gives the building its own copy of the tag template, when there is one.
    void InitContent(const Handle<UILobbyContentNameTag>& nameTagTemplate);
    void CheckOneSidedObj(const Handle<LobbyOneSidedObjManager>& manager);
    void OnChangedUserLevel(int iUserLevel) override;
    void OnClickMenu() override;
    void OnLanguage(LANGUAGE language);
    void OnChangedCameraTransform(Vector3 posCamera, Vector3 dirCamera, float cameraPlaneD, float fHideTagMinDist,
                                  const List<Handle<Collider>>* lstHitCollider);

    Handle<UILobbyContentNameTag> nameTag() const { return m_uiNameTag; }
    /// The building that a picked collider belongs to, if any.
    static Handle<UILobbyContent3D> FindByCollider(const Handle<Collider>& collider);

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<AudioClip> m_audioClip;
    Handle<Node> m_trNameTagAttach;
    bool m_bNameTagPosFix = false;
    Handle<LobbyObstacleBase> m_contentObj;
    List<Handle<LobbyObstacleObj>> m_lstObstacleObj;
    Handle<UILobbyContentNameTag> m_uiNameTag;
};

} // namespace orvex
