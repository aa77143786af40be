/*
 * Works out how strong an effect is, from a fixed amount, damage handed in, a team's attack or a
 * live stat of one character. `GetEffectValue` picks the base by the row's value reference and
 * then applies the row's percentage, and `GetDamageAbsorb` reuses it for shields. Stat lookups
 * depend on the value references lying in runs with the same order as one table. Buff values and
 * stat changes are passed on to `StatEffects`.
 */
#include "battle/combat/SkillEffectObject.h"
#include "battle/actors/ActorController.h"
#include "state/character/Character.h"
#include "state/character/StatEffects.h"

namespace orvex {

namespace {

using REF = SkillEffectData::EFFECT_VALUE_REF;

/// The live values, in the order of each run of references. Attack speed, which follows them, gives no power.
constexpr std::array LiveValues{&Character::fAttackPhysic,   &Character::fAttackMagic, &Character::fDefencePhysic,
                                &Character::fDefenceMagic,   &Character::fCurHP,       &Character::fMaxHP,
                                &Character::fDodgeRate,      &Character::fHitRate,     &Character::fCriticalRate,
                                &Character::fCriticalDamage, &Character::fPenetrate,   &Character::fDmgReduce,
                                &Character::fSpeed};

/// 0 unless the reference lies in the run that begins with `first`.
float LiveValue(REF reference, REF first, const Ref<Character>& character)
{
    // An offset of 4 reads `fCurHP`. Offsets outside the table's 13 entries give 0, which keeps
    // the lookup within the array.
    const int offset = ToInt(reference) - ToInt(first);
    if (!character || offset < 0 || offset >= std::ssize(LiveValues))
        return 0;
    return (*character).*LiveValues[offset];
}

float TeamAttack(const ActorList& casters)
{
    float sum = 0;
    for (const auto& actor : casters) {
        // Empty places in the team add nothing, and an empty team gives 0.
        if (actor && actor->character())
            sum += actor->character()->fAttackPhysic;
    }
    return sum;
}

} // namespace

float SkillEffectObject::GetEffectValue(const SkillEffectData& data, const Ref<Character>& charSelf,
                                        const ActorList& lstCasterCtrl, const Ref<Character>& charTarget,
                                        const Ref<Character>& charCaster, float fEffectValue)
{
    const auto amount = static_cast<float>(data.m_dEffectValue1);
    const REF reference = data.m_eEffectValueRef;
    float base = 0;
    // The single references are matched first, or they would fall into one of the runs below. The
    // runs are tested from the highest down, because each test has only a lower bound: with the
    // target's run first, a caster reference would be caught there.
    if (reference == REF::NONE)
        base = amount;
    else if (reference == REF::SELF_DAMAGED_BEFORE || reference == REF::SELF_DAMAGED_AFTER)
        base = fEffectValue;
    else if (reference == REF::TEAM_ATTACK_PHYSIC)
        base = TeamAttack(lstCasterCtrl);
    else if (reference >= REF::CASTER_ATTACK_PHYSIC)
        base = LiveValue(reference, REF::CASTER_ATTACK_PHYSIC, charCaster);
    else if (reference >= REF::TARGET_ATTACK_PHYSIC)
        base = LiveValue(reference, REF::TARGET_ATTACK_PHYSIC, charTarget);
    else
        base = LiveValue(reference, REF::SELF_ATTACK_PHYSIC, charSelf);
    // An attack of 200 with an amount of 150 gives 200 * 1.5 = 300. In another unit a stat is
    // returned whole and the amount plays no part.
    return data.m_eEffectValueUnit == SkillEffectData::EFFECT_VALUE_UNIT::PERCENTAGE ? base * (amount * 0.01f) : base;
}

float SkillEffectObject::GetBuffStatValue(const SkillEffectData& data, const Ref<Character>& charSelf,
                                          const Ref<Character>& charTarget, const Ref<Character>& charCaster,
                                          float fEffectValue)
{
    // Only raw pointers are passed on, so the caller's references must keep the characters alive
    // during the call.
    return StatEffects::GetBuffStatValue(data, charSelf.get(), charTarget.get(), charCaster.get(), fEffectValue);
}

void SkillEffectObject::GetStatsEffect(const SkillEffectData& data, CharacterStats& addedStats,
                                       CharacterStats& multiplyStats, const Ref<Character>& charSelf,
                                       const Ref<Character>& charTarget, const Ref<Character>& charCaster)
{
    StatEffects::GetStatsEffect(data, addedStats, multiplyStats, charSelf.get(), charTarget.get(), charCaster.get());
}

float SkillEffectObject::GetDamageAbsorb(const SkillEffectData& data, const Ref<Character>& charCaster,
                                         const Ref<Character>& charTarget)
{
    if (data.m_eEffectType != SkillEffectData::EFFECT_TYPE::ABSORB)
        return 0;
    // The target is also passed as self, so a reference to self reads the one who bears the
    // shield: 20 percent of a maximum health of 1000 absorbs 200. With no team and no damage
    // given, references to those yield 0.
    return GetEffectValue(data, charTarget, {}, charTarget, charCaster, 0);
}

} // namespace orvex
