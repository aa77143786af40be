#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/runtime/Dictionary.h"
#include "platform/scene/Node.h"

namespace orvex {

/// Whatever can be targeted and hit: an actor, or one part of a multi-part boss. It is held as a `Handle`. Actors are
/// pooled, so a handle that outlives its fight may lead to an actor without a character, which counts as dead.
///
/// Distances are squared gaps: the squared distance of two roots less the squared sum of their radii, at least 0.
class IActorController {
public:
    using BORN_TYPE = orvex::BORN_TYPE;
    using NODE = ACTOR_NODE;
    using EFFECT_TYPE = SkillEffectData::EFFECT_TYPE;
    using EFFECT_VALUE_REF = SkillEffectData::EFFECT_VALUE_REF;
    using IMMUNE_BIT = SkillEffectData::IMMUNE_BIT;
    using INVOKE_ACTION = BuffData::INVOKE_ACTION;
    using Distances = Dictionary<Handle<IActorController>, float>;

    using EventOn = Event<>;
    using EventOnBool = Event<bool>;
    using EventOnFloat = Event<float>;
    using EventOnBuff = Event<const Ref<BuffObject>&>;
    using EventOnCastSkill = Event<const Ref<SkillObject>&>;
    /// The skill, and whether someone else cancelled it.
    using EventOnCancelSkill = Event<const Ref<SkillObject>&, bool>;
    /// The attacker, the damage, the element's bonus, whether it was critical, whether it hit a weak point, and what
    /// blocked it, if anything.
    using EventOnDamage = Event<const Ref<Character>&, float, float, bool, bool, const std::string&>;
    using EventOnImmuneDebuff = Event<IMMUNE_BIT>;

    virtual ~IActorController() = default;

    EventOn onClear;
    EventOn onDie;
    EventOn onDodge;
    EventOn onAbsorb;
    EventOnDamage onDamage;
    EventOnFloat onHeal;
    EventOnCastSkill onCastSkill;
    EventOnCancelSkill onCancelSkill;
    EventOnImmuneDebuff onImmuneDebuff;
    EventOnBool onWeakPoint;
    EventOnBool onShowHPGuageForce;

    // Identity

    /// The actor itself, or the boss that a part belongs to.
    virtual Handle<ActorController> mainController() = 0;
    virtual Handle<ActorObject> actorObject() const = 0;
    virtual Handle<Node> cachedTransform() const = 0;
    virtual Handle<Node> transformCenter() const = 0;
    virtual Ref<Character> character() const = 0;
    /// Reading it drops a target that has died or been sealed.
    virtual Handle<IActorController> targetController() = 0;
    Vector3 position() const { return cachedTransform()->position(); }

    // Side and condition

    virtual BORN_TYPE bornType() const = 0;
    virtual bool isMonster() const = 0;
    /// A dazzled actor fights for the other side.
    virtual bool isPlayerForce() const = 0;
    virtual bool IsEnemy(Handle<IActorController> otherActor) const = 0;
    virtual bool isBaseCamp() const = 0;
    virtual bool IsDead() const = 0;
    /// It has left the field.
    virtual bool IsRised() const = 0;
    virtual bool IsSealed() const = 0;
    virtual bool IsInvisible() const = 0;
    virtual bool isWeakPoint() const = 0;
    virtual bool isNoDamage() const = 0;
    virtual bool shakeCameraOnDamagedBySkill() const = 0;

    // Distances, as of the actor manager's last update

    virtual float actorRadius() const = 0;
    virtual const Distances& actorDistances() const = 0;
    float GetActorDistance(Handle<IActorController> otherCtrl) const;
    virtual bool IsInSight(float fSqrDistance) const = 0;
    virtual bool IsInSight(Handle<IActorController> otherCtrl) const = 0;

    // Behaviour

    virtual void Die() = 0;
    virtual void Stun() = 0;
    virtual void StartFSM() = 0;
    virtual bool IsCurrentState(std::string_view szStateName) const = 0;
    /// False when the actor has no such state.
    virtual bool SetState(std::string_view stateName) = 0;
    /// The direction's length scales the throw.
    virtual void BeThrown(Vector3 vDirection, float fDistance, float fDuration, bool bApplyWeight) = 0;

    // Skills

    virtual bool isSkillCasting() const = 0;
    virtual bool isNormalAttackCasting() const = 0;
    virtual bool isActiveSkillCasting() const = 0;
    virtual bool IsSkillCasting(int iSkillID) const = 0;
    virtual bool IsSkillCasting(CAST_TYPE eType) const = 0;
    virtual void StopSkillCasting(bool bCanceled) = 0;
    virtual void AddSkillCooltime(float fTime) = 0;

    // Effects

    /// A negative layer leaves the effect on its own.
    virtual Handle<ManagedObject> PlayEffect(std::string_view szEffectName, NODE ePosition, int iLayer,
                                             float playRate) = 0;
    virtual void RemoveEffect(Handle<ManagedObject> objEffect) = 0;
    virtual void ClearEffects() = 0;
    virtual void HitGlowEffect(bool bInstant, float fDuration, Color color, bool bUseUnscaledTime) = 0;
    virtual void HitStopMotion(float stopMotionTime) = 0;

    // Buffs

    virtual void AddBuff(const Ref<BuffObject>& newBuff) = 0;
    virtual void PurifyBuff() = 0;
    virtual void PurifyBuff(int iCount) = 0;
    virtual void PurifyBuff(BuffSide side) = 0;
    virtual void PurifyBuff(int iCount, BuffSide side) = 0;
    virtual void AddBuffDuration(float fTime) = 0;
    virtual void AddBuffDuration(float fTime, BuffSide side) = 0;
    virtual bool IsBuffEffected(EFFECT_TYPE eType) const = 0;
    virtual bool IsBuffEffected(EFFECT_VALUE_REF eType) const = 0;
    virtual bool IsAbnormalState() const = 0;
    virtual bool IsImmune(IMMUNE_BIT eType, bool bNotice) = 0;
    virtual int GetBuffCount(int iBuffIndex, int iBuffID) const = 0;
    virtual Ref<BuffObject> GetBuff(int iBuffIndex, int iBuffID) const = 0;
    virtual void OnBuffAction(INVOKE_ACTION eAction) = 0;
    virtual void OnBeDamagedAction(Handle<ActorController> enemyCtrl, float fDamage, bool bAction) = 0;
    virtual float AbsorbDamage(float fDamage) = 0;
};

inline float IActorController::GetActorDistance(Handle<IActorController> otherCtrl) const
{
    return otherCtrl ? actorDistances().Get(otherCtrl, UnreachableGap) : UnreachableGap;
}

} // namespace orvex
