#pragma once

#include "assets/ManagedObject.h"
#include "battle/actors/IActorController.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

/// Carries an effect row to whatever it reaches. The sign of the row's speed picks its kind: a bullet flies, a landmine
/// waits to be stepped on, and a time bomb ignores contact and explodes at the end of its life.
class ProjectileObject final : public ManagedObject {
public:
    ENUM(TYPE, BULLET, LANDMINE, TIMEBOMB);

    /// For a row that gives no duration.
    static constexpr float MAX_PROJECTILE_LIFE_TIME = 30;
    /// Seconds before the same actor can be hit again.
    static constexpr float PROJECTILE_HIT_INTERVAL = 0.3f;

    static void Describe(Type<ProjectileObject>& type);

    bool isTimeBomb() const { return m_eType == TYPE::TIMEBOMB; }
    bool isLandmine() const { return m_eType == TYPE::LANDMINE; }

    void InitProjectile(Handle<ActorController> shooterCtrl, Ref<const SkillEffectData> skillEffectData,
                        Ref<const SkillData> skillData);
    /// It starts at `startPos + moveDir`; a bomb lands that far ahead times its speed.
    void ShootProjectile(Vector3 startPos, Vector3 moveDir);
    void ProcessHit(Handle<Node> otherObject);
    /// Whether a bomb may hit the actor.
    bool CheckTarget(Handle<ActorController> actorCtrl) const;
    void ApplyEffect(Handle<IActorController> target, bool bCheckHit, const Ref<const SkillData::ThrowData>& throwData);
    void UpdatePosition();
    void UpdateLifeTime();

    void OnTriggerStay(Collider& other) override;
    void RestoreInstance(Handle<Node> trPool, Vector3 orgPosition, Quaternion orgRotation, Vector3 orgScale,
                         int orgLayer) override;

private:
    void OnUpdate() override { UpdatePosition(); }
    void OnFixedUpdate() override { UpdateLifeTime(); }
    void OnDestroy() override;

    bool IsOfTargetKind(Handle<IActorController> actor) const;
    void Hit(Handle<IActorController> target);
    List<Handle<IActorController>> FindBlastTargets() const;
    void Explode();
    void ReturnToPool();
    void Clear();

    float m_fSpeed = 0;
    /// The time at which it ends.
    float m_fLifeTime = 0;
    Handle<ActorController> m_shooterCtrl;
    Ref<const SkillEffectData> m_skillEffectData;
    int m_iHitCount = 0;
    Ref<const SkillData> m_skillData;
    TYPE m_eType = TYPE::BULLET;
    /// When each actor that it has hit may be hit again.
    Dictionary<Handle<IActorController>, float> m_dicHitIntervals;
};

/// Passes the contacts of a child trigger on to its projectile.
class ProjectileCollider final : public Component {
public:
    static void Describe(Type<ProjectileCollider>& type);

    void OnTriggerStay(Collider& other) override;

private:
    Handle<ProjectileObject> m_compProjectileObject;
};

} // namespace orvex
