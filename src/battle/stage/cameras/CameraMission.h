#pragma once

#include "battle/stage/StageContext.h"
#include "battle/stage/cameras/FollowCamera.h"

namespace orvex {

/// The camera of missions and of the arena. It draws back while the party travels and while the robot is out.
class CameraMission final : public FollowCamera {
public:
    /// The start view of hell mode never ends by itself.
    static constexpr float HELL_START_DURATION = std::numeric_limits<float>::max();

    static void Describe(Type<CameraMission>& type);

    void OnInitScene();
    void OnPlayStatus(PLAY_STATUS eStatus) { SetCameraMode(eStatus); }
    void SetCameraMode(PLAY_STATUS eStatus);
    /// The start views, from close behind the followed actor.
    void InitCameraAngle();
    void InitHellModeCameraAngle();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Listen();
    void StopListening();
    void RestoreView();
    /// With `keepsTheParty` the view draws back as far as the party needs, as the first map's does; the hell stage's,
    /// close behind the robot, does not.
    void ShowStartView(float distance, float duration, bool isImmediate, bool keepsTheParty);
    /// Settles the camera's status once a play status has been the latest at two checks in a row.
    Routine coCheckCameraStatusDelay();
    void Settle(PLAY_STATUS status);

    float m_fStartCamWaiting = 2;
    float m_fStartCamRestore = 2;
    float m_fStartCamDownAngle = 0;
    float m_fSceneZoomDistance = 4;
    float m_fMovingCameraDistance = 12;
    float m_fMovingCameraDuration = 2;
    float m_fMovingCameraAngle = 20;
    float m_fTitanframeCameraDistance = 12;
    float m_fTitanframeCameraDuration = 2;
    float m_fTitanframeCameraAngle = 20;
    float m_fTitanframeSkillZoomDistance = 9;
    float m_fCameraStatusDelayTime = 0.2f;
    float HELL_START_ANGLE = 15;
    float HELL_START_DISTANCE = 0.6f;

    Vector3 m_vRotMoving;
    Vector3 m_vRotTitanframe;
    float m_fOriginalSkillZoomDistance = 0;
    /// Received and not yet settled.
    List<PLAY_STATUS> m_lstPlayStatus;
    RoutineHandle coTutoCameraStatus;
};

} // namespace orvex
