/*
 * Runs a pooled projectile from launch to its return to the pool. InitProjectile sets the kind,
 * speed and end time from the effect row, and ShootProjectile then places it, relying on those
 * values. Bullets and landmines hit through trigger contacts in ProcessHit, while time bombs
 * search for targets once, when their life ends. Both ways meet in Hit and ApplyEffect, which
 * leave the dodge check and the effect to SkillEffectObject. Clear drops the row and the shooter,
 * and their absence tells late calls that the projectile has ended.
 */
#include "battle/combat/ProjectileObject.h"

#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/actors/Cues.h"
#include "battle/combat/SkillEffectObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

namespace {

using TARGET = TargetCondition::TARGET;

/// How far a bomb is moved to land on the mesh.
constexpr float BombSnapDistance = 4;

bool IsOnField(const IActorController& actor)
{
    return !actor.IsDead() && !actor.IsRised() && !actor.IsSealed();
}

} // namespace

REFLECT(ProjectileObject, ManagedObject) {}

REFLECT(ProjectileCollider, Component)
{
    FIELDS(m_compProjectileObject);
}

void ProjectileObject::InitProjectile(Handle<ActorController> shooterCtrl, Ref<const SkillEffectData> skillEffectData,
                                      Ref<const SkillData> skillData)
{
    m_shooterCtrl = shooterCtrl;
    m_skillEffectData = std::move(skillEffectData);
    m_skillData = std::move(skillData);
    m_iHitCount = 0;

    const float speed = m_skillEffectData->projectileSpeed();
    // A row speed of 8 gives a bullet moving at 8, 0 a landmine, and -3 a time bomb that stands
    // still, because the negative value is clamped to 0 below.
    m_eType = speed > 0 ? TYPE::BULLET : speed < 0 ? TYPE::TIMEBOMB : TYPE::LANDMINE;
    m_fSpeed = Math::Max(speed, 0.0f);
    const float duration = m_skillEffectData->projectileDuration();
    // This is a moment, not a length: at time 12 a duration of 5 ends at 17, and a duration of 0
    // ends at 42.
    m_fLifeTime = Time::time() + (duration != 0 ? duration : MAX_PROJECTILE_LIFE_TIME);
}

void ProjectileObject::ShootProjectile(Vector3 startPos, Vector3 moveDir)
{
    if (const auto collider = GetComponent<Collider>())
        collider->enabled(!isTimeBomb());
    Vector3 position = startPos + moveDir;
    if (isTimeBomb()) {
        // The bomb's negative speed is used as a distance, so the sign is turned: a speed of -3
        // lands it three times moveDir ahead. If the mesh has no point within the snap distance,
        // the computed position stays.
        position = startPos + moveDir * -m_skillEffectData->projectileSpeed();
        position = NavMesh::SamplePosition(position, BombSnapDistance).value_or(position);
    }
    node()->position(position);
    node()->LookAt(position + moveDir);
}

void ProjectileObject::UpdatePosition()
{
    if (m_fSpeed > 0)
        node()->Translate(Vector3::forward * (m_fSpeed * Time::deltaTime()));
}

void ProjectileObject::UpdateLifeTime()
{
    if (Time::time() < m_fLifeTime)
        return;
    // Without its shooter a bomb ends silently, since the target search dereferences the shooter.
    if (isTimeBomb() && m_shooterCtrl)
        Explode();
    ReturnToPool();
}

void ProjectileObject::OnTriggerStay(Collider& other)
{
    ProcessHit(other.node());
}

void ProjectileCollider::OnTriggerStay(Collider& other)
{
    m_compProjectileObject->ProcessHit(other.node());
}

void ProjectileObject::ProcessHit(Handle<Node> otherObject)
{
    // Contacts of the step in which it ended still arrive.
    if (!m_skillEffectData || !m_shooterCtrl)
        return;
    // A wall ends the projectile at once, whatever hits it has left.
    if (otherObject->layer() == Vorn5DataManager::LAYER_WALL)
        return ReturnToPool();
    const Handle<IActorController> actor = ActorObject::GetController(otherObject);
    if (!actor || actor->IsDead() || actor->IsSealed())
        return;
    const float* blockedUntil = m_dicHitIntervals.Find(actor);
    // An actor in the table has passed the kind test at its first hit, so only its waiting time
    // counts now. After a hit at 10.0 it is blocked up to and including 10.3.
    if (blockedUntil ? Time::time() <= *blockedUntil : !IsOfTargetKind(actor))
        return;

    // For what hits by contact, the row's order is the number of hits.
    const int maxHits = ToInt(m_skillEffectData->m_targetCondition.m_eTargetOrder);
    // The number of hits is read before this call because the hit may end the projectile and clear
    // its row.
    Hit(actor);
    // With a limit of 3, the first two hits block their actor for the interval and the third
    // returns the projectile. A limit of 0 or 1 ends it at the first hit.
    if (++m_iHitCount < maxHits)
        m_dicHitIntervals.Set(actor, Time::time() + PROJECTILE_HIT_INTERVAL);
    else
        ReturnToPool();
}

bool ProjectileObject::IsOfTargetKind(Handle<IActorController> actor) const
{
    const bool isEnemy = m_shooterCtrl->IsEnemy(actor);
    // The comparison goes through mainController, so an actor whose main controller is the shooter
    // counts as the shooter.
    const bool isShooter = actor->mainController() == m_shooterCtrl;
    switch (m_skillEffectData->m_targetCondition.m_eTargetObject) {
    case TARGET::ALL: return true;
    case TARGET::SELF: return isShooter;
    case TARGET::PARTY_SELF: return !isEnemy;
    case TARGET::PARTY: return !isEnemy && !isShooter;
    case TARGET::ENEMY_WITH_TARGET:
    case TARGET::ENEMY:
    case TARGET::ENEMY_BOSS: return isEnemy;
    default: return false;
    }
}

bool ProjectileObject::CheckTarget(Handle<ActorController> actorCtrl) const
{
    const TARGET side = m_skillEffectData->m_targetCondition.m_eTargetObject;
    // SELF and BUFF_CASTER skip the kind test, so with them it is enough to be on the field.
    return actorCtrl && IsOnField(*actorCtrl) &&
           (side == TARGET::SELF || side == TARGET::BUFF_CASTER || IsOfTargetKind(actorCtrl));
}

TargetList ProjectileObject::FindBlastTargets() const
{
    const TargetCondition& condition = m_skillEffectData->m_targetCondition;
    // The shooter is taken wherever it stands; the blast range does not apply to it.
    if (condition.m_eTargetObject == TARGET::SELF)
        return IsOnField(*m_shooterCtrl) ? TargetList{m_shooterCtrl} : TargetList{};

    const float blast = condition.projectileBombRange();
    SkillEffectObject::Candidates caught;
    for (const auto& actor : ActorManager::actors()) {
        if (!CheckTarget(actor))
            continue;
        // Squared lengths save the root: with a blast of 3, an actor 2 along x and 2 along z away
        // gives 8, which is within 9.
        if (const float sqrDistance = (actor->position() - node()->position()).sqrMagnitude();
            sqrDistance <= blast * blast)
            caught.Add({actor, sqrDistance});
    }
    // Sorting has to come before the cut, so that the row's order decides who is kept when more
    // are caught than the row allows.
    caught = SkillEffectObject::SortOrder(condition.m_eTargetOrder, std::move(caught));
    caught.Resize(Math::Min(caught.Count(), m_skillEffectData->targetCount()));
    return caught.Map([](const auto& pair) { return pair.key; });
}

void ProjectileObject::Explode()
{
    // The row and the place are copied first, because a hit can clear this projectile while the
    // loop runs and the effects after it still need both.
    const auto effect = m_skillEffectData;
    const Vector3 place = node()->position();
    for (const auto& target : FindBlastTargets())
        Hit(target);
    Cues::PlayAt(effect->m_szLaunchFx, place);
    Cues::PlaySound(effect->m_szLaunchFxSound);
}

void ProjectileObject::Hit(Handle<IActorController> target)
{
    // Without a skill the dodge check is made and nobody is thrown. A skill marked as an
    // unconditional hit skips the check.
    if (m_skillData)
        ApplyEffect(target, !m_skillData->m_bUnconditionalHit, m_skillData->GetThrowTarget(0));
    else
        ApplyEffect(target, true, nullptr);
}

void ProjectileObject::ApplyEffect(Handle<IActorController> target, bool bCheckHit,
                                   const Ref<const SkillData::ThrowData>& throwData)
{
    // A hit may end the battle, and with it this projectile.
    const auto effect = m_skillEffectData;
    if (!effect || !m_shooterCtrl)
        return;
    // Read before the strike, as the strike may send this projectile away. The push follows the
    // flight, not the line from shooter to target.
    const Vector3 direction = node()->forward();
    const EffectSource source{m_shooterCtrl, {}, m_shooterCtrl, m_shooterCtrl->character(), m_skillData};
    if (SkillEffectObject::Strike(effect, source, target, bCheckHit) && throwData) {
        const Knockback push = Knockback::From(throwData);
        target->BeThrown(direction, push.fThrowDistance, push.fThrowDuration, true);
    }
}

void ProjectileObject::ReturnToPool()
{
    // Several paths can end the same projectile, such as a hit inside another call, so only an
    // active one is pushed.
    if (isActivated)
        ObjectPoolManager::PushInstance(this);
}

void ProjectileObject::RestoreInstance(Handle<Node> trPool, Vector3 orgPosition, Quaternion orgRotation,
                                       Vector3 orgScale, int orgLayer)
{
    // Clearing comes before the base class takes over, so no row, shooter or hit table is carried
    // into the next use.
    Clear();
    ManagedObject::RestoreInstance(trPool, orgPosition, orgRotation, orgScale, orgLayer);
}

void ProjectileObject::OnDestroy()
{
    Clear();
    ManagedObject::OnDestroy();
}

void ProjectileObject::Clear()
{
    m_fSpeed = 0;
    m_fLifeTime = 0;
    m_shooterCtrl = nullptr;
    m_skillEffectData = nullptr;
    m_iHitCount = 0;
    m_skillData = nullptr;
    m_eType = TYPE::BULLET;
    m_dicHitIntervals.Clear();
}

} // namespace orvex
