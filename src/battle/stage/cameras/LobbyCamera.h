#pragma once

#include "battle/stage/cameras/FreeCamera.h"
#include "platform/runtime/Event.h"

namespace orvex {

class ActorController;
class Character;
class Collider;
class MotionBlur;

/// The camera of the 3D lobby. A tap on a structure opens its menu, and the view flies in and out as the player
/// switches between the two lobbies.
class LobbyCamera final : public FreeCamera {
public:
    /// Takes the camera's position, direction and plane distance, the ground's up, the focused actor and what was hit.
    using EventOnCameraTransform =
        Event<Vector3&, Vector3&, float, Vector3&, Handle<ActorController>, const List<Handle<Collider>>&>;
    using EventOnClickKestrel = Event<Ref<Character>>;

    /// The first is raised after each move of the camera; the camera itself never raises the second.
    static inline EventOnCameraTransform s_onCameraTransform;
    static inline EventOnClickKestrel s_onClickLobbyKestrel;

    static void Describe(Type<LobbyCamera>& type);

    void OnFocused();
    void OnUnfocused();
    /// Starts the flight into the 3D lobby, or out of it.
    void SetEnter3DLobbyMode(bool isEnterLobby);
    /// A flight is under way.
    bool IsEnterLobby3D() const { return m_bModeEnterLobby; }

private:
    void OnCreate() override;
    void updateInput() override;
    void applyCameraTransform(Vector3 pos, Vector3 dir) override;
    bool checkInputWhenUnpressed(bool bJustReleased, bool bOneTouchReleased) override;
    bool isEnableCheckCameraCtrlInput() const override { return !m_objFocusedActorCtrl; }
    void setTouchPressed(bool bPressed, int cntTouch) override;
    bool isOneTouchReleased() const override { return !m_bMovedAfterPressStart; }
    void setOneTouchMovedAfterPressStart() override { m_bMovedAfterPressStart = true; }
    void checkOneTouchMovedAfterPressStart(const Touch& t) override;
    bool checkPickStructure(bool bJustReleased, bool bOneTouchReleased);
    void UpdateEnterLobbyMode();

    /// The pixels that a tap may move.
    float m_fOneTouchNonMoveThreshold = 10;
    bool m_bMovedAfterPressStart = false;
    float m_acuumTouchMoveAfterPressStart = 0;
    Handle<ActorController> m_objFocusedActorCtrl;

    // The entrance: a node, or else a position and a direction.
    Handle<Node> m_modeEnterLobbyTransform;
    Vector3 m_modeEnterLobbyPos;
    Vector3 m_modeEnterLobbyDir;
    float m_fModeEnterLobbyTimeMax = 0.7f;
    float m_fModeEnterLobbyFOV = 60;
    Handle<MotionBlur> cameraMotionBlur;

    // The flight, from 0 to 1
    bool m_bModeEnterLobby = false;
    bool m_bIsEnterLobbyIn = true;
    float m_fTransferTimeAccum = 0;
    Vector3 m_posTransfer0, m_dirTransfer0;
    Vector3 m_posTransfer1, m_dirTransfer1;
    float m_camFov0 = 0, m_camFov1 = 0;
    float m_initFov = 30;
};

} // namespace orvex
