/*
 * Carries out the stage commands of a beat: animations, walks that end in a turn, effects and the
 * camera. The commands look their actors up again through Actor whenever they need them, so one
 * that vanishes midway is skipped. Delayed commands store a start time when played and fire once
 * from their update, while a walk passes through walking, arriving and turning. The camera command
 * takes hold of the shared FollowCamera and gives it back on release.
 */
#include "battle/stage/scenario/Commands.h"

#include "assets/ManagedParticle.h"
#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "battle/stage/scenario/ScenarioStep.h"
#include "modes/pve/AdventureScene.h"
#include "platform/runtime/Quaternion.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "tables/records/stages/IMapData.h"

namespace orvex {

REFLECT(Actor)
{
    FIELDS(m_eType, m_lValue);
}

REFLECT(ActorPlay)
{
    FIELDS(m_actor, m_eAction, m_iActionValue, m_fDelay);
}

REFLECT(ActorMove)
{
    FIELDS(m_actor, m_vOffset, m_fSpeed, m_fRotate);
}

REFLECT(ActorEffect)
{
    FIELDS(m_actor, m_szEffectName, m_fDelay, m_vOffset);
}

REFLECT(CameraPlay)
{
    FIELDS(m_vecCameraShaking, m_eType, m_actor, m_fDistance, m_fDuration, m_vAngle, m_vZoomOffset,
           m_bUseUnscaledTimeCamera);
}

namespace {

/// A start time that never comes: the command has fired.
constexpr float Fired = std::numeric_limits<float>::max();

/// The tutorial battle's camera always glides.
constexpr int TutorialMapId = 600010000;

// Answers true once per play, because the start time is then overwritten with Fired. Played at 10
// s with a delay of 0.5, a command fires on the first update at or after 10.5 s. A start time
// still at its initial 0 counts as due, so play has to come before update.
bool IsDue(float& startTime)
{
    if (startTime > Time::time())
        return false;
    startTime = Fired;
    return true;
}

/// In a story beat of a mission that moves nobody, the camera cuts.
bool CutsInsteadOfGliding()
{
    if (!AdventureScene::currentAdventureScene() || AdventureScene::playMode() != PLAY_MODE::MISSION)
        return false;
    const auto& map = AdventureScene::currentMapData();
    if (!map || map->TID == TutorialMapId)
        return false;
    const auto beat = ScenarioStep::currentDialog();
    return beat && beat->m_arActorMoves.IsEmpty();
}

} // namespace

// ---- Actor ----

List<Handle<ActorController>> Actor::GetActors() const
{
    // The index types use only the low 32 bits, read as a signed number, so 4294967298 (2^32 + 2)
    // gives index 2. ENEMY_UID takes all 64 bits.
    const auto low32 = static_cast<int>(static_cast<int32_t>(m_lValue & 0xFFFFFFFF));
    switch (m_eType) {
    case TYPE::PARTY_INDEX: return {ActorManager::GetPartyMemberIndex(low32)};
    case TYPE::ENEMY_INDEX: return {ActorManager::GetEnemyMemberIndex(low32)};
    case TYPE::ENEMY_UID: return {ActorManager::GetEnemy(m_lValue)};
    case TYPE::ENEMY_ALL: return ActorManager::GetEnemyAll();
    // One empty handle, not an empty list, so callers have to test each entry.
    default: return {Handle<ActorController>()};
    }
}

// ---- ActorPlay ----

void ActorPlay::PlayAction()
{
    m_fStartTime = Time::time() + m_fDelay;
}

void ActorPlay::UpdateAction()
{
    if (IsDue(m_fStartTime))
        PlayAnimation();
}

void ActorPlay::PlayAnimation() const
{
    for (const auto& actor : m_actor.GetActors()) {
        if (!actor)
            continue;
        actor->PlayAnimation(m_eAction);
        if (m_eAction == ACTOR_ACTION::ATTACK)
            actor->PlayAttackAnimation(m_iActionValue);
    }
}

// ---- ActorMove ----

void ActorMove::PlayMove()
{
    const auto actor = m_actor.first();
    if (!actor)
        return;
    m_bStopped = false;
    m_vTargetPos = actor->position() + m_vOffset;
    // Paired with the PauseFSM(-1, true) that UpdateMove issues on arrival, or ReleaseMove if the
    // beat ends during the walk.
    actor->PauseFSM(ActorController::EndlessPause, false);
    actor->PlayAnimation(ACTOR_ACTION::MOVE);
    actor->MoveTo(m_vTargetPos, m_fSpeed);
    m_fRotEndTime = 0;
}

void ActorMove::UpdateMove()
{
    const auto actor = m_actor.first();
    if (!actor)
        return;
    if (!m_bStopped) {
        if (actor->IsCloseEnough(m_vTargetPos)) {
            m_bStopped = true;
            actor->PauseFSM(-1, true);
            actor->PlayAnimation(ACTOR_ACTION::WAIT);
        }
        // Returns on the frame of arrival too, so a turn starts one update later.
        return;
    }
    // A value other than 0 is a turn still to be made. StartTurn sets it to 0, which sends the
    // following updates on to AdvanceTurn.
    if (m_fRotate != 0) {
        StartTurn(actor->cachedTransform()->forward());
        return;
    }
    if (m_fRotEndTime > 0)
        actor->cachedTransform()->forward(AdvanceTurn());
}

void ActorMove::StartTurn(Vector3 facing)
{
    m_vRotStart = facing;
    // The target changes its meaning here from a place to a direction. The arrival test no longer
    // reads it, as m_bStopped is already set.
    m_vTargetPos = Quaternion::AngleAxis(m_fRotate, Vector3::up) * m_vRotStart;
    // The absolute value lets turns to either side take time: 90 and -90 degrees both end 90 /
    // 1200 = 0.075 s from now.
    m_fRotEndTime = Time::time() + std::abs(m_fRotate * ROTATION_TIME_PER_DEGREE);
    m_fRotate = 0;
}

Vector3 ActorMove::AdvanceTurn()
{
    // The fraction counts the seconds that are left, not a share of the turn.
    float fraction = 1 - (m_fRotEndTime - Time::time());
    if (fraction > 1) {
        fraction = 1;
        // Marks the turn as over, so UpdateMove leaves the facing alone after this last step.
        m_fRotEndTime = 0;
    }
    return Vector3::Slerp(m_vRotStart, m_vTargetPos, std::clamp(fraction, 0.0f, 1.0f));
}

void ActorMove::ReleaseMove() const
{
    const auto actor = m_actor.first();
    if (actor && !m_bStopped)
        actor->PauseFSM(-1, true);
}

// ---- ActorEffect ----

void ActorEffect::PlayEffect()
{
    m_fStartTime = Time::time() + m_fDelay;
}

void ActorEffect::UpdateEffect()
{
    if (IsDue(m_fStartTime))
        PlayAction();
}

void ActorEffect::PlayAction() const
{
    for (const auto& actor : m_actor.GetActors()) {
        if (!actor)
            continue;
        const auto effect = Cast<ManagedParticle>(actor->PlayEffect(m_szEffectName, ACTOR_NODE::NONE, -1, 1.0f));
        // The offset is added to the place the effect already has, and is skipped if the effect is
        // no ManagedParticle.
        if (effect)
            effect->node()->position(effect->node()->position() + m_vOffset);
    }
}

void ActorEffect::ReleaseEffect() const
{
    for (const auto& actor : m_actor.GetActors()) {
        if (actor)
            actor->ClearEffects();
    }
}

// ---- CameraPlay ----

void CameraPlay::PlayCamera()
{
    // Stands before the returns below because a shake needs neither a type nor a target.
    if (m_vecCameraShaking != Vector3::zero)
        FollowCamera::ShakeCamera(m_vecCameraShaking.x, m_vecCameraShaking.y, static_cast<int>(m_vecCameraShaking.z));

    if (m_eType == TYPE::NONE) {
        m_bPlaying = false;
        FollowCamera::unscaledTime(false);
        return;
    }
    const auto target = m_actor.first();
    const auto camera = FollowCamera::currentCamera();
    if (!target || !camera)
        return;

    // Set only once both target and camera are there, so that ReleaseCamera has something to undo.
    m_bPlaying = true;
    if (CutsInsteadOfGliding())
        m_fDuration = 0;
    if (m_eType == TYPE::LOOK) {
        camera->SetLookTarget(target, m_fDistance, m_fDuration, m_fDuration, 0, false, m_vAngle.y, m_vAngle.x, false);
    } else if (m_eType == TYPE::ZOOM) {
        camera->SetZoomTarget(target, m_fDistance, m_fDuration, m_fDuration, 0);
        camera->SetZoomOffset(m_vZoomOffset);
    }
    camera->freezeAction(true);
    FollowCamera::unscaledTime(m_bUseUnscaledTimeCamera);
}

void CameraPlay::ReleaseCamera()
{
    if (!m_bPlaying)
        return;
    // Cleared before the camera is looked up, so a second release does nothing even if the camera
    // was gone at the first.
    m_bPlaying = false;
    const auto camera = FollowCamera::currentCamera();
    if (!camera)
        return;
    if (m_eType == TYPE::LOOK)
        camera->UnsetLookTarget();
    else if (m_eType == TYPE::ZOOM)
        camera->UnsetZoomTarget();
    camera->freezeAction(false);
    FollowCamera::unscaledTime(false);
}

} // namespace orvex
