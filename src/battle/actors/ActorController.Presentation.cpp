/*
 * Carries out what the player sees and hears of an actor: animation, effects, sounds, hit-stop and
 * size. Most calls pass to the actor object and do nothing while there is none. Three factors make
 * up the size, and ApplyScale multiplies them and derives the actor's and the agent's radii from
 * the result, so changes of scale have to go through it. Changes that take time run as routines,
 * one step per frame.
 */
#include "assets/ObjectPoolManager.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorObject.h"
#include "battle/actors/Cues.h"
#include "battle/actors/EffectParent.h"
#include "battle/actors/behaviour/SkillActions.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Time.h"
#include "state/character/Character.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/motion/Tweener.h"

namespace orvex {
namespace {

/// A shorter blend is a jump.
constexpr float ShortestBlend = 0.05f;
constexpr float StoppingDistance = 0.3f;
// Common enemies make way for everybody else.
constexpr int YieldingPriority = 50;
constexpr int InsistingPriority = 40;

/// The sideways offset of a struck model, at a fraction of the hit-stop.
float HitShake(float fraction)
{
    return Tweener::Sample(Tweener::Method::punch, -15, 15, fraction);
}

/// Holds a model still, and gives it back its speed and place however the hit-stop ends.
class HeldModel {
public:
    // The speed and place are read in the initialisers, before the body sets the speed to zero.
    // The animator must exist.
    explicit HeldModel(Handle<Animator> animator)
        : m_animator(animator), m_speed(animator->speed()), m_place(animator->node()->localPosition())
    {
        animator->speed(0);
    }

    // A copy would give the speed and place back when it died, while the first object was still
    // holding the model.
    HeldModel(const HeldModel&) = delete;
    HeldModel& operator=(const HeldModel&) = delete;

    // Runs when the routine finishes and also when its frame is destroyed early. The animator may
    // have gone by then, and there is nothing left to restore.
    ~HeldModel()
    {
        if (!m_animator)
            return;
        // Catches a speed set since the last Hold, which the next line would otherwise overwrite
        // with an old one.
        AdoptNewSpeed();
        m_animator->speed(m_speed);
        Shift(m_place.x, m_place.z);
    }

    explicit operator bool() const { return static_cast<bool>(m_animator); }

    void Hold(float offset)
    {
        AdoptNewSpeed();
        m_animator->speed(0);
        Shift(offset, offset);
    }

private:
    // While held, the speed is zero, so any other value was set from outside and becomes the one
    // to give back. If a model held at speed 1 is set to 2 meanwhile, it ends at 2. A zero set
    // from outside cannot be told from the hold itself.
    void AdoptNewSpeed()
    {
        if (m_animator->speed() != 0)
            m_speed = m_animator->speed();
    }

    /// The height is left to a drop, which may begin or end meanwhile.
    void Shift(float x, float z) { m_animator->node()->localPosition({x, m_animator->node()->localPosition().y, z}); }

    Handle<Animator> m_animator;
    float m_speed;
    Vector3 m_place;
};

} // namespace

void ActorController::PlayAnimation(ACTION eAction)
{
    // NONE and STATE are shown as waiting.
    if (m_actorObject)
        m_actorObject->PlayAction(eAction == ACTION::NONE || eAction == ACTION::STATE ? ACTION::WAIT : eAction);
}

bool ActorController::IsPlayAnimation(ACTION eAction) const
{
    return m_actorObject && m_actorObject->IsPlayAction(eAction);
}

bool ActorController::IsPlayAttackAnimation(int iIndex) const
{
    return m_actorObject && m_actorObject->IsPlayAttack(iIndex);
}

void ActorController::ForcePlayAttackAnimation(int iSkillIndex)
{
    // Going through RunAction ends the current action first, so the attack becomes the actor's
    // action and not just an animation.
    if (m_actorObject)
        RunAction(MakeRef<ActionPlayAttack>(this, iSkillIndex));
}

void ActorController::ShowModel(bool bShow)
{
    if (m_reqModel)
        m_reqModel->setActive(bShow);
    if (m_actorObject)
        m_actorObject->SetActive(bShow);
}

void ActorController::SetAnimatorUpdateMode(AnimatorClock mode)
{
    if (m_actorObject)
        m_actorObject->SetUpdateMode(mode);
}

void ActorController::SetUnscaledTime(bool bUnscaledTime)
{
    // Stores the new mode and compares the old one in one step, so the animator and the effects
    // are touched only on a real change.
    if (std::exchange(m_bUnscaledTime, bUnscaledTime) == bUnscaledTime)
        return;
    SetAnimatorUpdateMode(bUnscaledTime ? AnimatorClock::Unscaled : AnimatorClock::Scaled);
    m_compEffects->isUnscaledTime(bUnscaledTime);
}

void ActorController::EventDropLanding()
{
    // Only a titanframe that is not jumping on to the next place gets the full entrance; every
    // other landing just shakes.
    if (m_eBornType != BORN_TYPE::TITANFRAME || BattleContext::IsJumpingToNext()) {
        BattleContext::ShakeForLanding();
        return;
    }

    BattleContext::StopMotionBlur();
    if (const auto robot = m_character ? Cast<const TitanframeData>(m_character->characterData()) : nullptr) {
        PlayEffect(robot->m_szLandingSymbolFxPath, NODE::BOTTOM, -1, 1);
        PlayEffect(robot->m_szLandingFxPath, NODE::BOTTOM, -1, 1);
        Cues::PlaySound(robot->m_szLandingSoundPath);
        BattleContext::ShowRobotName(m_character->name());
    }
    // Blur and game speed are reset even if no titanframe record was found, as only the effects,
    // sound and name depend on it.
    BattleContext::SetGameSpeed(1);
}

void ActorController::EventFootStep()
{
    // The exchange comes first, so the flag swallows exactly one step and is cleared even when the
    // actor has no character.
    if (!std::exchange(skipFirstFootStepSound, false) && m_character)
        Cues::PlaySound(m_character->characterData()->m_szMoveSoundPath);
}

void ActorController::ActiveTrail()
{
    if (m_actorObject)
        m_actorObject->ActiveTrail();
}

void ActorController::DeactiveTrail(const List<Handle<WeaponTrail>>& /*weaponTrails*/)
{
    if (m_actorObject)
        m_actorObject->DeactiveTrail();
}

void ActorController::RemoveEffect(Handle<ManagedObject> objEffect)
{
    m_compEffects->RemoveEffect(objEffect);
}

void ActorController::ShowEffects()
{
    m_compEffects->ShowEffects();
}

void ActorController::HideEffects()
{
    m_compEffects->HideEffects();
}

void ActorController::ClearEffects()
{
    m_compEffects->ClearEffects();
}

void ActorController::HitGlowEffect(bool bInstant, float fDuration, Color color, bool bUseUnscaledTime)
{
    if (m_actorObject)
        m_actorObject->HitGlowEffect(bInstant, fDuration, color, bUseUnscaledTime);
}

// A hit during a running hit-stop neither restarts nor lengthens it. The animator is tested here
// because the routine uses it at once.
void ActorController::HitStopMotion(float stopMotionTime)
{
    if (m_actorObject && m_actorObject->OwnAnimator() && !hitStopMotionRoutine.isRunning())
        hitStopMotionRoutine = StartRoutine(RunHitStopMotion(stopMotionTime));
}

Routine ActorController::RunHitStopMotion(float stopMotionTime)
{
    HeldModel model(m_actorObject->OwnAnimator());
    // By the frames' unscaled clock: the real time, read in the middle of a frame, held a model that was hit after a
    // stall inside the frame for as long again as the stall, and let the machine's speed decide the frame it moved on.
    const float start = Time::unscaledTime();
    // The animator is tested anew after each frame, as it may vanish between them. A time of zero
    // or less skips the loop, so the division below never sees zero. At 0.05 s into a stop of 0.2
    // s the fraction is 0.25.
    while (model && Time::unscaledTime() < start + stopMotionTime) {
        model.Hold(HitShake(Math::Clamp01((Time::unscaledTime() - start) / stopMotionTime)));
        co_await NextFrame();
    }
}

void ActorController::SetFloatingUIHighlight(int layerNum, bool enable)
{
    BattleContext::HighlightFloatingBar(this, layerNum, enable);
}

// Computes both radii afresh, so an amount added by ExpandRadius is lost here.
void ActorController::ApplyScale()
{
    const float recordScale = m_character ? m_character->characterData()->m_fModelScale : 1;
    const float scale = recordScale * m_fModelScale * m_fModelSettingScale;
    node()->localScale({scale, scale, scale});

    // The agent's radius is in the actor's own units.
    float agentRadius = scale > 0 ? DEFAULT_RADIUS / scale : DEFAULT_RADIUS;
    m_fActorRadius = DEFAULT_RADIUS;
    m_fActorSqrRadius = DEFAULT_SQR_RADIUS;
    if (m_actorObject && m_actorObject->radius() > 0) {
        // This radius stays in the actor's own units, and only the actor's radius is scaled. With
        // a scale of 2 and an object radius of 0.6, above DEFAULT_RADIUS, the agent gets 0.6 and
        // the actor 1.2.
        agentRadius = Math::Max(m_actorObject->radius(), DEFAULT_RADIUS);
        m_fActorRadius = scale * agentRadius;
        m_fActorSqrRadius = m_fActorRadius * m_fActorRadius;
    }

    if (!m_navAgent)
        return;
    // Bosses and enemy clones are not in this list and insist like the player's side.
    const bool yields = m_eBornType == BORN_TYPE::ENEMY || m_eBornType == BORN_TYPE::ENEMY_CAMP ||
                        m_eBornType == BORN_TYPE::ENEMY_DUMMY;
    m_navAgent->radius(agentRadius);
    m_navAgent->avoidancePriority(yields ? YieldingPriority : InsistingPriority);
    m_navAgent->stoppingDistance(StoppingDistance);
}

// The boss is announced when the growth starts, not when it is complete.
void ActorController::GrowthScale(float scale, float time)
{
    if (time <= 0)
        SetModelBaseScale(scale);
    else
        StartRoutine(CoChangeScale(scale, time));
    BattleContext::AnnounceBoss(this);
}

Routine ActorController::CoChangeScale(float scale, float time)
{
    // Read once, because each step below overwrites m_fModelSettingScale and a fresh read would
    // compound the growth.
    const float from = m_fModelSettingScale;
    for (float elapsed = 0; elapsed < time;) {
        SetModelBaseScale(from + (scale - from) * elapsed / time);
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
}

void ActorController::SetModelBaseScale(float fScale)
{
    m_fOriginalModelScale = std::exchange(m_fModelSettingScale, fScale);
    m_bIsModelScaleChanged = true;
    ApplyScale();
}

// Puts back the stored factor only; the node and the radii follow at the next ApplyScale.
void ActorController::ResetModelBaseScale()
{
    m_fModelSettingScale = m_fOriginalModelScale;
    m_bIsModelScaleChanged = false;
}

void ActorController::modelScale(float value)
{
    if (std::exchange(m_fModelScale, value) != value)
        ApplyScale();
}

void ActorController::BlendScale(float fScale, float fDuration, bool bUnscaledTime)
{
    // Two blends at once would overwrite each other's scale in every frame.
    m_coScale.Stop();
    m_coScale = StartRoutine(CoBlendScale(fScale, fDuration, bUnscaledTime));
}

Routine ActorController::CoBlendScale(float fScale, float fDuration, bool bUnscaledTime)
{
    const auto now = bUnscaledTime ? Time::unscaledTime : Time::time;
    const float start = now();
    // The duration does not change, so this test decides once whether to blend at all; the loop is
    // left by the break.
    while (fDuration >= ShortestBlend) {
        co_await NextFrame();
        const float progress = Math::Clamp01((now() - start) / fDuration);
        if (progress >= 1)
            break;
        // Blends from the present scale, not from the first one, so it runs ahead of a straight
        // line. From 1 to 2, a frame at progress 0.5 gives 1.5 and the next at 0.75 gives 1.875.
        // The line after the loop sets the exact target.
        modelScale(Math::Lerp(m_fModelScale, fScale, progress));
    }
    modelScale(fScale);
}

} // namespace orvex
