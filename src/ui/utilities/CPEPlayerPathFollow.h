#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class CameraRail;

/// Moves a camera along a rail, beside the party's leader.
class CPEPlayerPathFollow final : public Component {
public:
    ENUM(OrientationModes, none, lookAtTarget, lookAtPathDirection);

    static void Describe(Type<CPEPlayerPathFollow>& type);

    /// Jumps to the leader.
    void InitFollowCamera();
    void SetPlayer(Handle<Node> transform) { player = transform; }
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
    void OnLateUpdate() override;
    void Orient();

    Handle<Node> player;
    float lastPercent = 0;
};

} // namespace orvex
