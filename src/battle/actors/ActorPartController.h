/*
 * Lets a single part stand wherever an IActorController is expected, so that targeting and hitting
 * need not tell parts from whole actors. What differs from part to part is answered from the
 * fields below; everything else goes through boss() to the one actor that the parts share.
 * ActorObject sets that link in InitActor and drops it in ClearActor, both through
 * SetMainController. Between the two every call can be used, but outside them most of the
 * forwarding calls have nothing to lead to, so a holder of an old handle asks IsDead first.
 */
#pragma once

#include "battle/actors/ActorController.h"
#include "foundation/CachedComponent.h"

namespace orvex {

class ICompMaterial;

/// One hittable part of a boss. It has its own place, radius, weak point, effects and events; life, behaviour, skills
/// and buffs are those of the boss.
class ActorPartController final : public CachedComponent, public IActorController {
public:
    static void Describe(Type<ActorPartController>& type);

    /// Losing the boss raises `onClear`.
    void SetMainController(Handle<ActorController> mainCtrl);

    // Its own

    Handle<ActorController> mainController() override { return m_mainController; }
    // position() is built on this node, so it gives the place of the part, not the root of the
    // boss.
    Handle<Node> cachedTransform() const override { return node(); }
    Handle<Node> transformCenter() const override { return node(); }
    bool isWeakPoint() const override { return m_bWeakPoint; }
    // Clip events arrive here through ActorObject::SetWeakPoint, which picks the part by the name
    // of its node.
    void isWeakPoint(bool value);
    bool isNoDamage() const override { return m_bNoDamage; }
    // Raises no event, unlike the weak point.
    void isNoDamage(bool value) { m_bNoDamage = value; }
    float actorRadius() const override { return m_fPartRadius; }
    /// Always empty: only whole actors measure.
    const Distances& actorDistances() const override { return m_dicDistances; }

    /// Always plays at rate 1.
    Handle<ManagedObject> PlayEffect(std::string_view szEffectName, NODE ePosition, int iLayer,
                                     float playRate) override;
    void RemoveEffect(Handle<ManagedObject> objEffect) override;
    // Covers the effects in the part's own m_compEffects. Those that PlayEffect passes on to the
    // boss are in the boss's keeping.
    void ClearEffects() override;
    void HitGlowEffect(bool bInstant, float fDuration, Color color, bool bUseUnscaledTime) override;
    // Does nothing, as a part holds no animator of its own to stop.
    void HitStopMotion(float) override {}

    // The boss's. A part that has outlived its boss may still be somebody's target: it is dead and has no character.

    Ref<Character> character() const override { return m_mainController ? boss().character() : nullptr; }
    // The test for the boss comes first, so a part without one reports dead and never reaches
    // boss().
    bool IsDead() const override { return !m_mainController || boss().IsDead(); }
    // Without a boss the answer is false: such a part is dead, not sealed.
    bool IsSealed() const override { return m_mainController && boss().IsSealed(); }
    // From here on the calls use boss() unchecked and need a boss. IsDead() returning false is
    // proof that there is one.
    Handle<ActorObject> actorObject() const override { return boss().actorObject(); }
    Handle<IActorController> targetController() override { return boss().targetController(); }
    BORN_TYPE bornType() const override { return boss().bornType(); }
    bool isMonster() const override { return boss().isMonster(); }
    bool isPlayerForce() const override { return boss().isPlayerForce(); }
    // Sides are judged for the boss, so all its parts give the same answer. The other actor is
    // passed on as it is and may itself be a part.
    bool IsEnemy(Handle<IActorController> otherActor) const override { return boss().IsEnemy(otherActor); }
    bool isBaseCamp() const override { return boss().isBaseCamp(); }
    bool IsRised() const override { return boss().IsRised(); }
    bool IsInvisible() const override { return boss().IsInvisible(); }
    bool shakeCameraOnDamagedBySkill() const override { return boss().shakeCameraOnDamagedBySkill(); }
    bool IsInSight(float fSqrDistance) const override { return boss().IsInSight(fSqrDistance); }
    bool IsInSight(Handle<IActorController> otherCtrl) const override { return boss().IsInSight(otherCtrl); }

    // Ends the whole boss, as a part has no life of its own to lose.
    void Die() override { boss().Die(); }
    void Stun() override { boss().Stun(); }
    void StartFSM() override { boss().StartFSM(); }
    bool IsCurrentState(std::string_view szStateName) const override { return boss().IsCurrentState(szStateName); }
    // Changes the behaviour of the whole boss, whichever part is asked.
    bool SetState(std::string_view stateName) override { return boss().SetState(stateName); }
    void BeThrown(Vector3 vDirection, float fDistance, float fDuration, bool bApplyWeight) override;

    bool isSkillCasting() const override { return boss().isSkillCasting(); }
    bool isNormalAttackCasting() const override { return boss().isNormalAttackCasting(); }
    bool isActiveSkillCasting() const override { return boss().isActiveSkillCasting(); }
    bool IsSkillCasting(int iSkillID) const override { return boss().IsSkillCasting(iSkillID); }
    bool IsSkillCasting(CAST_TYPE eType) const override { return boss().IsSkillCasting(eType); }
    // Stops what the boss is casting, even if only this part was hit.
    void StopSkillCasting(bool bCanceled) override { boss().StopSkillCasting(bCanceled); }
    void AddSkillCooltime(float fTime) override { boss().AddSkillCooltime(fTime); }

    // Buffs gather on the boss, so one given through this part is also found by GetBuff and
    // GetBuffCount on its other parts.
    void AddBuff(const Ref<BuffObject>& newBuff) override { boss().AddBuff(newBuff); }
    void PurifyBuff() override { boss().PurifyBuff(); }
    void PurifyBuff(int iCount) override { boss().PurifyBuff(iCount); }
    void PurifyBuff(BuffSide side) override { boss().PurifyBuff(side); }
    void PurifyBuff(int iCount, BuffSide side) override { boss().PurifyBuff(iCount, side); }
    void AddBuffDuration(float fTime) override { boss().AddBuffDuration(fTime); }
    void AddBuffDuration(float fTime, BuffSide side) override { boss().AddBuffDuration(fTime, side); }
    bool IsBuffEffected(EFFECT_TYPE eType) const override { return boss().IsBuffEffected(eType); }
    bool IsBuffEffected(EFFECT_VALUE_REF eType) const override { return boss().IsBuffEffected(eType); }
    bool IsAbnormalState() const override { return boss().IsAbnormalState(); }
    bool IsImmune(IMMUNE_BIT eType, bool bNotice) override { return boss().IsImmune(eType, bNotice); }
    int GetBuffCount(int iBuffIndex, int iBuffID) const override { return boss().GetBuffCount(iBuffIndex, iBuffID); }
    Ref<BuffObject> GetBuff(int iBuffIndex, int iBuffID) const override { return boss().GetBuff(iBuffIndex, iBuffID); }
    void OnBuffAction(INVOKE_ACTION eAction) override { boss().OnBuffAction(eAction); }
    void OnBeDamagedAction(Handle<ActorController> enemyCtrl, float fDamage, bool bAction) override;
    float AbsorbDamage(float fDamage) override { return boss().AbsorbDamage(fDamage); }

private:
    void OnCreate() override;
    // Only valid while m_mainController is set. It is const but hands out a boss that can be
    // changed, which lets const and non-const calls share it.
    ActorController& boss() const { return *m_mainController; }

    float m_fPartRadius = 0;
    // Filled through the reflected FIELDS. A part must have one, as the effect methods use it
    // without a check.
    Handle<EffectParent> m_compEffects;

    // Null until InitActor and again after ClearActor.
    Handle<ActorController> m_mainController;
    // Found on the part's node in OnCreate. It may be null, and then HitGlowEffect does nothing.
    Handle<ICompMaterial> m_compMaterial;
    // Nothing here fills it, so GetActorDistance asked of a part gives UnreachableGap for any
    // actor.
    Distances m_dicDistances;
    bool m_bWeakPoint = false;
    bool m_bNoDamage = false;
};

} // namespace orvex
