/*
 * Plays a pooled particle effect and hands it back to the pool manager once no particle is alive.
 * Enabling the node starts it, and the per-frame update watches for its end. In unscaled mode that
 * update also matches the speed of particles and animators to the time scale, or advances the
 * particles by hand while the scale is 0.
 */
#include "assets/ManagedParticle.h"

#include "assets/ObjectPoolManager.h"
#include "battle/stage/maps/MapBase.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"

namespace orvex {

REFLECT(ManagedParticle, ManagedObject)
{
    FIELDS(m_particleSystem, m_objSkillLight, m_bUnscaledTime);
}

void ManagedParticle::OnCreate()
{
    // The search is only a fallback for a reference that has not been set.
    if (!m_particleSystem)
        m_particleSystem = GetComponentInChildren<ParticleSystem>();
    animatorList = GetComponentsInChildren<Animator>();
    MapBase::OnShowMap.Add(this, &ManagedParticle::OnShowMap);
}

void ManagedParticle::OnEnable()
{
    if (m_particleSystem)
        m_particleSystem->Play();
    if (m_objSkillLight)
        m_objSkillLight->SetActive(true);
    m_fAppliedTimeScale = 1;
}

void ManagedParticle::OnDestroy()
{
    ManagedObject::OnDestroy();
    animatorList.Clear();
}

void ManagedParticle::OnShowMap(bool shown)
{
    if (m_objSkillLight)
        m_objSkillLight->SetActive(!shown);
}

void ManagedParticle::SetUnscaledTime(bool on)
{
    // Only the change from on to off restarts the effect; setting the same value again does
    // nothing.
    if (std::exchange(m_bUnscaledTime, on) != on && !on && m_particleSystem)
        m_particleSystem->Play();
}

void ManagedParticle::RestoreInstance(Handle<Node> trPool, Vector3 orgPosition, Quaternion orgRotation,
                                      Vector3 orgScale, int orgLayer)
{
    ManagedObject::RestoreInstance(trPool, orgPosition, orgRotation, orgScale, orgLayer);
    if (m_particleSystem) {
        m_particleSystem->Stop();
        // Remaining particles are removed, so that they do not show up when the instance is next
        // used.
        m_particleSystem->Clear();
    }
}

void ManagedParticle::OnUpdate()
{
    if (!m_particleSystem)
        return;
    // The end is checked before the mode, so effects in either mode are returned.
    if (m_bInPool && !m_particleSystem->IsAlive())
        return ObjectPoolManager::PushInstance(this);
    if (!m_bUnscaledTime)
        return;

    if (Time::timeScale() > 0)
        FollowTimeScale(Time::timeScale());
    else
        PlayWhilePaused();
}

void ManagedParticle::FollowTimeScale(float timeScale)
{
    // Speeds are written only when the scale changes, not on each frame.
    if (std::exchange(m_fAppliedTimeScale, timeScale) == timeScale)
        return;
    ApplySpeed(timeScale);
    if (!m_particleSystem->isPlaying())
        m_particleSystem->Play();
}

void ManagedParticle::PlayWhilePaused()
{
    // The stored 0 marks the pause as applied, so the speed is set once per pause. It comes from
    // the two base scales, as the current time scale of 0 would freeze the effect.
    if (std::exchange(m_fAppliedTimeScale, 0) != 0)
        ApplySpeed(EngineManager::playTimeScale.Value() * EngineManager::baseTimeScale.Value());
    m_particleSystem->Simulate(Time::unscaledDeltaTime(), true, false);
}

void ManagedParticle::ApplySpeed(float timeScale)
{
    // A scale of 2 at a play rate of 0.5 gives speed 1. A negative product is replaced by 1, while
    // 0 is kept.
    const float product = timeScale * m_fPlayRate;
    const float speed = product < 0 ? 1 : product;
    m_particleSystem->simulationSpeed(speed);
    for (const auto& animator : animatorList) {
        if (animator)
            animator->speed(speed);
    }
}

} // namespace orvex
