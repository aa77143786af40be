/*
 * Turns a skill effect row into an amount and adds it to the stat that the row names. One table of
 * member pointers serves both the effect types and the value references, which works only while
 * those enums list their stats in the table's order. `GetStatsEffect` picks the stat,
 * `GetBuffStatValue` works out the amount, and `ReferencedValue` finds what a percentage is taken
 * of.
 */
#include "state/character/StatEffects.h"

#include "state/character/Character.h"
#include "tables/records/skills/SkillEffectData.h"

#include <array>

namespace orvex {

namespace {

using Reference = SkillEffectData::EFFECT_VALUE_REF;
using Stat = float CharacterStats::*;

/// In the order of each run of value references and of effect types. The gap is the current health, in no layer.
constexpr std::array<Stat, 14> StatRun = {
    &CharacterStats::m_fAttackPhysic,
    &CharacterStats::m_fAttackMagic,
    &CharacterStats::m_fDefencePhysic,
    &CharacterStats::m_fDefenceMagic,
    nullptr,
    &CharacterStats::m_fHP,
    &CharacterStats::m_fDodgeRate,
    &CharacterStats::m_fHitRate,
    &CharacterStats::m_fCriticalRate,
    &CharacterStats::m_fCriticalDamage,
    &CharacterStats::m_fPenetrate,
    &CharacterStats::m_fDmgReduce,
    &CharacterStats::m_fSpeed,
    &CharacterStats::m_fAttackSpeed,
};

/// The entry for `value` in the run that starts at `first`; nothing outside of it.
template <class Enum>
const Stat* FindInRun(Enum value, Enum first)
{
    // A value before `first` wraps round to a huge unsigned offset, so the single comparison below
    // rejects both ends of the run.
    const size_t offset = size_t(value) - size_t(first);
    return offset < StatRun.size() ? &StatRun[offset] : nullptr;
}

float ReferencedValue(const SkillEffectData& data, const Character* self, const Character* target,
                      const Character* caster, float effectValue)
{
    const Reference reference = data.m_eEffectValueRef;
    if (reference == Reference::NONE)
        return float(data.m_dEffectValue1);
    // Damage belongs to no character's stats, so the caller has to pass it in.
    if (reference == Reference::SELF_DAMAGED_BEFORE || reference == Reference::SELF_DAMAGED_AFTER)
        return effectValue;

    const std::pair<Reference, const Character*> runs[] = {
        {Reference::SELF_ATTACK_PHYSIC, self},
        {Reference::TARGET_ATTACK_PHYSIC, target},
        {Reference::CASTER_ATTACK_PHYSIC, caster},
    };
    for (const auto& [first, character] : runs) {
        // A null table entry means current health, read from the character itself. When the
        // character is missing, no run matches and the result is 0.
        if (const Stat* stat = FindInRun(reference, first); stat && character)
            return *stat ? character->characterStat().**stat : character->fCurHP.Value();
    }
    return 0;
}

} // namespace

float StatEffects::GetBuffStatValue(const SkillEffectData& data, const Character* charSelf, const Character* charTarget,
                                    const Character* charCaster, float fEffectValue)
{
    const float value = float(data.m_dEffectValue1);
    if (data.m_eEffectValueUnit != SkillEffectData::EFFECT_VALUE_UNIT::PERCENTAGE)
        return value;
    // A value of 20 on a referenced attack of 500 gives 500 * 0.2 = 100, whereas a flat 20 has
    // already returned as 20.
    return ReferencedValue(data, charSelf, charTarget, charCaster, fEffectValue) * (value * 0.01f);
}

void StatEffects::GetStatsEffect(const SkillEffectData& data, CharacterStats& addedStats, CharacterStats&,
                                 const Character* charSelf, const Character* charTarget, const Character* charCaster)
{
    const Stat* stat = FindInRun(data.m_eEffectType, SkillEffectData::EFFECT_TYPE::SELF_ATTACK_PHYSIC);
    // The gap for current health is skipped, as there is no member to add to. The 0 stands for
    // damage taken, so a percentage of damage adds nothing here.
    if (stat && *stat)
        addedStats.** stat += GetBuffStatValue(data, charSelf, charTarget, charCaster, 0);
}

} // namespace orvex
