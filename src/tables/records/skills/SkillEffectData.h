#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"
#include "tables/records/Vocabulary.h"
#include "tables/records/skills/TargetCondition.h"

#include <limits>
#include <string>

namespace orvex {

/// One effect of a skill, or the effect that a buff carries.
class SkillEffectData final : public Object {
public:
    static void Describe(Type<SkillEffectData>& type);

    ENUM(EFFECT_TYPE, NONE, DAMAGE, HEAL, BUFF, PURIFY_BUFF, STAT, TIME, TAUNT, STATE, SUMMON, POSITION, VAMPIRIC,
         CLONE, INVINCIBLE = 101, ABSORB, SELF_ATTACK_PHYSIC = 1100, SELF_ATTACK_MAGIC, SELF_DEFENCE_PHYSIC,
         SELF_DEFENCE_MAGIC, SELF_CURRENT_HP, SELF_MAX_HP, SELF_DODGE, SELF_HIT_RATE, SELF_CRITICAL_RATE,
         SELF_CRITICAL_DAMAGE, SELF_PENETRATE, SELF_DAMAGE_REDUCE, SELF_SPEED, SELF_ATTACK_SPEED, SELF_DAMAGED_BEFORE,
         SELF_DAMAGED_AFTER);
    /// Where the amount comes from, or a sub-kind of the effect type. The three runs of stats share one order.
    ENUM(EFFECT_VALUE_REF, NONE, CLONE_COUNT_1, CLONE_COUNT_2, CLONE_COUNT_3, CLONE_COUNT_4, CLONE_COUNT_5,
         CLONE_COUNT_6, SELF_ATTACK_PHYSIC = 100, SELF_ATTACK_MAGIC, SELF_DEFENCE_PHYSIC, SELF_DEFENCE_MAGIC,
         SELF_CURRENT_HP, SELF_MAX_HP, SELF_DODGE, SELF_HIT_RATE, SELF_CRITICAL_RATE, SELF_CRITICAL_DAMAGE,
         SELF_PENETRATE, SELF_DAMAGE_REDUCE, SELF_SPEED, SELF_ATTACK_SPEED, SELF_DAMAGED_BEFORE, SELF_DAMAGED_AFTER,
         TARGET_ATTACK_PHYSIC = 200, TARGET_ATTACK_MAGIC, TARGET_DEFENCE_PHYSIC, TARGET_DEFENCE_MAGIC,
         TARGET_CURRENT_HP, TARGET_MAX_HP, TARGET_DODGE, TARGET_HIT_RATE, TARGET_CRITICAL_RATE, TARGET_CRITICAL_DAMAGE,
         TARGET_PENETRATE, TARGET_DAMAGE_REDUCE, TARGET_SPEED, TARGET_ATTACK_SPEED, CASTER_ATTACK_PHYSIC = 300,
         CASTER_ATTACK_MAGIC, CASTER_DEFENCE_PHYSIC, CASTER_DEFENCE_MAGIC, CASTER_CURRENT_HP, CASTER_MAX_HP,
         CASTER_DODGE, CASTER_HIT_RATE, CASTER_CRITICAL_RATE, CASTER_CRITICAL_DAMAGE, CASTER_PENETRATE,
         CASTER_DAMAGE_REDUCE, CASTER_SPEED, CASTER_ATTACK_SPEED, PURIFY_BUFF = 400, PURIFY_DEBUFF, PURIFY_ALL,
         TIME_SKILL_COOL = 600, TIME_BUFF_REMAIN, STATE_STUN = 800, STATE_SILENCE, STATE_SLEEP, STATE_SEAL,
         STATE_DAZZLE, STATE_IMMUNE = 850, TEAM_ATTACK_PHYSIC = 1100);
    /// With `TIME_BUFF_REMAIN` the unit picks the buffs instead: 0 all, 1 buffs, 2 debuffs.
    ENUM(EFFECT_VALUE_UNIT, ABSOLUTE, PERCENTAGE);
    /// Bit numbers of an immunity mask.
    ENUM(IMMUNE_BIT, IMMUNE_NONE = -1, IMMUNE_SLOW, IMMUNE_TAUNT, IMMUNE_STUN, IMMUNE_SILENCE, IMMUNE_SLEEP,
         IMMUNE_SEAL, IMMUNE_DAZZLE, IMMUNE_PHYSIC, IMMUNE_MAGIC);

    /// Registers the assets of an effect, and of the buffs it applies, with the loading screen.
    static void Precaching(const Ref<const SkillEffectData>& effect, bool bIsRaidData);

    int targetCount() const { return m_iTargetCount < 0 ? std::numeric_limits<int>::max() : m_iTargetCount; }
    float circleSqrRange() const { return m_targetCondition.circleSqrRange(); }
    bool IsNonTargeting() const { return m_targetCondition.IsNonTargeting(); }
    float projectileSpeed() const { return m_targetCondition.projectileSpeed(); }
    float projectileDuration() const { return m_targetCondition.projectileDuration(); }
    float projectileBombRange() const { return m_targetCondition.projectileBombRange(); }

    TargetCondition m_targetCondition;
    /// Negative for no limit.
    int m_iTargetCount = 0;
    /// How often it may apply in one cast.
    int m_iEffectCount = 0;
    EFFECT_TYPE m_eEffectType{};
    EFFECT_VALUE_REF m_eEffectValueRef{};
    double m_dEffectValue1 = 0;
    double m_dEffectValue2 = 0;
    EFFECT_VALUE_UNIT m_eEffectValueUnit{};
    /// The hit event of the animation, from 0, at which it applies.
    int m_iEffectTiming = 0;
    bool m_bProjectile = false;
    std::string m_szBulletResource;
    std::string m_szLaunchFx;
    std::string m_szLaunchFx2;
    std::string m_szLaunchFxSound;
    std::string m_szLaunchFxVoice;
    std::string m_szHitFx;
    std::string m_szHitFxSound;
    ACTOR_NODE m_eHitFxNode{};
};

} // namespace orvex
