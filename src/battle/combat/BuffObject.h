#pragma once

#include "battle/actors/IActorController.h"
#include "tables/records/characters/CharacterStats.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

/// A buff or debuff on an actor. It decides when its effect row is applied and undone; `SkillEffectObject` does the
/// rest. A hero and its clones share the buffs that the hero had when they were made.
class BuffObject final : public Object {
public:
    /// Adding more than this to a buff refreshes it instead.
    static constexpr float MAX_BUFF_DURATION = 3600;

    /// Gives the target each buff of a pack that passes its chance, the target's immunities and its stacking rule. An
    /// orb's buff changes no stats, as its wearer's include them already.
    static void CreateBuff(int iBuffID, const Ref<const SkillData>& skillData, Handle<ActorController> casterCtrl,
                           Handle<IActorController> targetCtrl, bool bIsOrbBuff);
    BuffObject(Ref<const BuffData> buffData, Ref<const SkillData> skillData, Handle<ActorController> casterCtrl,
               Handle<IActorController> targetCtrl, bool bIsOrbBuff);
    /// The immunity that wards off a taunt or a state; none for any other row.
    static SkillEffectData::IMMUNE_BIT ImmunityAgainst(const SkillEffectData& effect);
    std::string ToString() const;

    const Ref<const BuffData>& data() const { return m_buffData; }
    bool isPassive() const { return m_skillData && m_skillData->m_eSkillType == SkillData::TYPE::PASSIVE; }
    bool isConditionalPassive() const { return isPassive() && m_skillData->isConditionalCast; }
    bool isPermanentPassive() const { return isPassive() && !m_skillData->isConditionalCast; }
    bool IsBuffedBySkillID(int iSkillID) const { return m_skillData && m_skillData->m_iSkillID == iSkillID; }
    bool IsOfSide(BuffSide side) const;
    bool IsEffected(SkillEffectData::EFFECT_TYPE eType) const;
    bool IsEffected(SkillEffectData::EFFECT_VALUE_REF eRef) const;
    /// Rolls the immunity's chance.
    bool IsImmune(SkillEffectData::IMMUNE_BIT eType) const;

    // Time

    bool isEndless() const { return m_fEndTime < 0; }
    /// The seconds left, and the share left.
    float duration() const;
    float durationRate() const;
    bool IsFinished(float now) const;
    void InitDuration();
    void AddDuration(float fTime);

    // A shield

    float maxDamageAbsorb() const { return m_fMaxDamageAbsorb; }
    float curDamageAbsorb() const { return m_fCurDamageAbsorb; }
    /// Gives what gets through.
    float AbsorbDamage(float fDamage);

    // Life

    void OnAddBuff(Handle<IActorController> targetCtrl);
    void OnDelBuff(Handle<IActorController> targetCtrl);
    /// True when it is finished.
    bool Update(Handle<ActorController> targetCtrl);
    void OnInvokeAction(Handle<ActorController> targetCtrl, BuffData::INVOKE_ACTION eAction);
    /// A reflected hit is not reflected again.
    void OnInvokeBeDamaged(Handle<ActorController> targetCtrl, Handle<ActorController> enemyCtrl, float fDamage);

    bool ApplyTickEffect(Handle<ActorController> targetCtrl);
    void ApplyStatEffect(Handle<ActorController> targetCtrl) const;
    void RestoreStatEffect(Handle<ActorController> targetCtrl) const;
    void ReleaseEffect(Handle<IActorController> targetCtrl) const;

private:
    using StatChange = void (Character::*)(const CharacterStats& statAdd, const CharacterStats& statMultiply);

    bool hasInvokeAction() const { return m_buffData->m_eInvokeAction != BuffData::INVOKE_ACTION::NONE; }
    void ChangeStats(Handle<ActorController> actor, StatChange change) const;

    Ref<const BuffData> m_buffData;
    /// Nothing for an orb's buff.
    Ref<const SkillData> m_skillData;
    Handle<ActorController> m_casterCtrl;
    Ref<Character> m_casterChar;
    /// Negative for never.
    float m_fEndTime = 0;
    /// The next tick.
    float m_fInvokeTime = 0;
    float m_fMaxDamageAbsorb = 0;
    float m_fCurDamageAbsorb = 0;
    /// One for each bearer.
    Dictionary<Handle<ActorController>, Handle<ManagedObject>> m_instBuffFx;
    CharacterStats m_statAdded;
    CharacterStats m_statMultiply;
};

} // namespace orvex
