#pragma once

#include "battle/stage/cameras/FollowCamera.h"

namespace orvex {

/// A mission's second camera, for the strategy mode. It never shakes, and must not be a main camera.
class CameraStrategy final : public FollowCamera {
public:
    static void Describe(Type<CameraStrategy>& type);

    void OnInitScene();

private:
    void OnCreate() override;
    void UpdateShaking() override { s_vShakingOffset = Vector3::zero; }
};

/// The camera of the guild raid.
class CameraRaid final : public FollowCamera {
public:
    static void Describe(Type<CameraRaid>& type);

    /// Jumps to the actor.
    void InitRaidCamera(Handle<ActorController> ctrlTarget) { RestartOn(ctrlTarget); }

private:
    void OnCreate() override;
    /// The leader's place as it stands, whatever a hero aims or casts.
    bool AimAtTheLeadersFight(Goal& goal) const override;
    /// The boss, which towers over the party.
    void ListCloseUpBackdrop(const Handle<ActorController>& hero) override;
};

/// Follows the party's leader, or stands at a fixed place.
class CameraCamp final : public FollowCamera {
public:
    static void Describe(Type<CameraCamp>& type);

    void SetFixLocation(Handle<Node> transLocation);
    void SetRotation(Quaternion quatRot) { node()->rotation(quatRot); }

private:
    void OnCreate() override;

    bool m_bFollowMode = true;
};

} // namespace orvex
