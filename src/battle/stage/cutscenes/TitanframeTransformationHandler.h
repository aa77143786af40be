#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Camera;
class CameraShake;
class EffectParent;
class ManagedObject;

/// The root of a 3D step of a transformation. Its clip calls it for sounds, effects and shakes, and to finish.
class TitanframeTransformationHandler final : public Component {
public:
    struct ParticleData {
        static void Describe(Type<ParticleData>& type);

        std::string pathName;
        /// Without one the effect plays at the root.
        Handle<Node> dummyTransform;
    };

    static void Describe(Type<TitanframeTransformationHandler>& type);

    bool IsPlaying() const { return m_isPlaying; }

    void PlaySound(int index);
    void PlayParticle(int index);
    void PlayShake(int index);
    /// Switches the blur off, whatever the value.
    void PlayMotionBlur(float value);
    void CloseUpStart();
    void CutsceneFinish(float fDelay) { StartRoutine(CoFinish(fDelay)); }
    void OnClickSkip() { SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// Whether the view camera, standing where it is, draws every mesh of the robot inside the window.
    bool SeesTheRobotWhole() const;
    Routine CoCloseUp();
    Routine CoFinish(float delay);

    Handle<Component> canvasCameraFinder;
    // The camera stands at the first and looks at the second.
    Handle<Node> viewCameraTransform;
    Handle<Node> targetCameraTransform;
    Handle<Camera> viewCamera;
    List<Handle<CameraShake>> m_compCamShake;
    List<std::string> audioClipPathnames;
    List<ParticleData> particleDatas;
    Handle<Node> m_objHideAtCloseUp;
    Handle<Node> m_objShowAtCloseUp;
    Handle<Node> m_objFadeOutBg;
    Handle<Node> m_objSkipButton;
    /// The robot on the stage, which the view keeps whole in the window.
    Handle<Node> m_tranRobot;

    Vector3 _vHideAtCloseUpOriginPos;
    Handle<EffectParent> effectParent;
    List<Handle<ManagedObject>> managedParticleList;
    bool m_isPlaying = false;
};

} // namespace orvex
