#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"
#include "tables/records/Vocabulary.h"
#include "tables/records/skills/SkillEffectData.h"

#include <string>

namespace orvex {

/// The definition of a buff or debuff. Definitions are stored in the rows of `BuffPack`.
class BuffData final : public Object {
public:
    static void Describe(Type<BuffData>& type);

    ENUM(TYPE, BUFF, DEBUFF);
    /// What happens when the target already holds a buff of the same kind.
    ENUM(OVERLAP, STACK_BUFF, INIT_DURATION, NONE);
    ENUM(OPERATOR, ADD, ASSIGN);
    /// The event at which the effect applies. `NONE`: at the start and on each tick.
    ENUM(INVOKE_ACTION, NONE, DO_ATTACK, BE_ATTACKED, BE_DAMAGED, DEFENCE, DODGE, BE_BUFFED, END_ATTACK, ATTACK_TIMING);

    static void Precaching(const Ref<const BuffData>& buffData);

    /// Rolls the chance that the buff takes hold.
    bool IsTakenBuff() const;
    bool IsEffected(SkillEffectData::EFFECT_TYPE eType) const { return m_buffEffect->m_eEffectType == eType; }
    bool IsEffected(SkillEffectData::EFFECT_VALUE_REF eRef) const { return m_buffEffect->m_eEffectValueRef == eRef; }
    /// Whether the buff grants that immunity. With `bCalcProbability`, an immunity that has a chance is rolled.
    bool IsImmnune(SkillEffectData::IMMUNE_BIT eType, bool bCalcProbability) const;

    /// Two buffs are of the same kind when index and id are both equal.
    int m_iBuffIndex = 0;
    int m_iBuffID = 0;
    std::string m_szIcon;
    std::string m_szBuffFx;
    std::string m_szBuffFxSound;
    ACTOR_NODE m_eFxPos{};
    std::string m_szName;
    std::string m_szDesc;
    /// Seconds. 0 applies once; below 0 lasts until it is removed.
    float m_fDuration = 0;
    /// Seconds between repeats of the effect; 0 for none.
    float m_fInvokeTick = 0;
    INVOKE_ACTION m_eInvokeAction{};
    /// From 0 to 1.
    float m_fBuffProb = 0;
    TYPE m_eType{};
    float m_fBuffCombatPower = 0;
    Ref<SkillEffectData> m_buffEffect;
    OPERATOR m_eOperator{};
    OVERLAP m_eOverlap{};
    /// A stacking buff is added while the target holds at most this many.
    int m_iOverlapCount = 0;
    bool m_bAvailablePurify = false;
    bool m_bAvailableBoss = false;
    ACTOR_NODE m_eBuffFxNode{};
};

} // namespace orvex
