#pragma once

#include "platform/scene/Component.h"
#include "ui/utilities/ResizeFollow.h"

namespace orvex {

class ActorController;
class CameraRail;
class IActorController;
class MeshRenderer;

/// Moves a camera along a rail, beside the party's leader. Where the party, or the foes that it fights, would stand
/// outside the window or under the HUD, the camera draws back, and moves across, as far as they need.
class CPEPlayerPathFollow final : public Component {
public:
    ENUM(OrientationModes, none, lookAtTarget, lookAtPathDirection);

    static void Describe(Type<CPEPlayerPathFollow>& type);

    /// Jumps to the leader.
    void InitFollowCamera();
    void SetPlayer(Handle<Node> transform)
    {
        player = transform;
        m_followed = nullptr;
    }
    Handle<Node> currentCamera() const { return cam; }

    OrientationModes _orientationMode = OrientationModes::lookAtTarget;
    Handle<Node> cam;
    Handle<CameraRail> path;
    /// How far the camera stays behind.
    float pathLag = 0;
    /// How far along the rail, ahead of the leader, the camera looks at; behind it when below 0. A look behind the
    /// leader raises the party on the screen, clear of what lies over the view's lower edge.
    float lookLead = 0;
    bool ignoreNormalise = false;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void Follow(Handle<ActorController> leader);
    void Orient();
    /// The point that the camera looks at before it moves across.
    Vector3 LookPoint() const;
    /// Where the camera stands to see the fight from `eye`, or from as far behind `eye` and as far across as keeps
    /// the fight in sight; the move across is kept for the camera's turn.
    Vector3 KeepTheFightInSight(Vector3 eye);

    Handle<Node> player;
    /// The hero whose node `player` is, while the rail follows the party's leader; the next leader takes its place
    /// once it has fallen.
    Handle<ActorController> m_followed;
    float lastPercent = 0;
    /// How far the camera has moved across from the rail's view to keep the fight in sight.
    Vector3 m_vShift;
    /// What each fighter that the view has kept in sight fills from its feet, as the view first saw it, and the way
    /// that it faced then.
    List<std::tuple<Handle<IActorController>, Bounds, Quaternion>> m_lstFighterBodies;
    /// The lists that framing the fight fills each frame, kept so that the frame allocates nothing once they have
    /// grown: the fighters, their corners, the meshes of one measured as it stands, and the HUD's pieces that the
    /// fight keeps clear of.
    List<Handle<IActorController>> m_lstFighters;
    List<Vector3> m_lstSightSpots;
    List<Handle<MeshRenderer>> m_lstBodyParts;
    List<Rect> m_lstRoomFloors, m_lstRoomCeilings;
    /// Whether the camera goes straight to its goal, as the window's shape has just changed.
    ResizeFollow m_resize;
};

} // namespace orvex
