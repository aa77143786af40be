#pragma once

#include "assets/ManagedObject.h"

namespace orvex {

class Animator;
class ParticleSystem;

/// A pooled effect that returns itself when it has finished playing.
class ManagedParticle : public ManagedObject {
public:
    static void Describe(Type<ManagedParticle>& type);

    void SetPlayRate(float rate) { m_fPlayRate = rate; }
    /// In this mode the effect follows the game's speed by itself, and plays on while the game is paused.
    void SetUnscaledTime(bool on);
    void PlaybackSpeed(float value) { playbackSpeed = value; }

    void RestoreInstance(Handle<Node> trPool, Vector3 orgPosition, Quaternion orgRotation, Vector3 orgScale,
                         int orgLayer) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void OnShowMap(bool shown);
    void FollowTimeScale(float timeScale);
    void PlayWhilePaused();
    void ApplySpeed(float timeScale);

    Handle<ParticleSystem> m_particleSystem;
    /// Lights the effect while the map is hidden. Optional.
    Handle<Node> m_objSkillLight;
    List<Handle<Animator>> animatorList;
    bool m_bUnscaledTime = false;
    /// 0 once the pause has been applied.
    float m_fAppliedTimeScale = 1;
    float playbackSpeed = 1;
    float m_fPlayRate = 1;
};

} // namespace orvex
