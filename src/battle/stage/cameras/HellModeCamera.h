#pragma once

#include "platform/animation/CameraRail.h"

namespace orvex {

class ActorController;

/// Frames the duel of robot and boss that ends a hell mission. One rail draws the camera back as the two part, and
/// slides sideways between the ends of the other.
class HellModeCamera final : public Component {
public:
    static void Describe(Type<HellModeCamera>& type);

    static Handle<HellModeCamera> CurrentCamera() { return s_currentCamera; }

    Handle<CameraRail> VerticalCameraPath() const { return m_VerticalCameraPath; }
    void SetCameraTarget(Handle<ActorController> titanframePos, Handle<ActorController> mobPos);
    void SetClear();

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Draws the camera back from where its rail carries it, and moves it across, as far as keeps the whole of both
    /// fighters, and the robot's bar, between the HUD's top pieces and its cards and inside the window.
    void KeepTheFightersInSight(Vector3 middle);

    static inline Handle<HellModeCamera> s_currentCamera;

    Handle<CameraRail> m_VerticalCameraPath;
    Handle<CameraRail> m_HorrizenCameraPath;
    /// The camera starts to draw back when the two are this far apart, and stops at twice that.
    int m_iyRatio = 10;
    Handle<ActorController> m_objTitanframe;
    Handle<ActorController> m_objMop;
};

} // namespace orvex
