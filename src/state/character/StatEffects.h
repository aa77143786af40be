#pragma once

#include "tables/records/characters/CharacterStats.h"

namespace orvex {

class Character;
class SkillEffectData;

/// How an effect row changes stats. Orbs need it outside of battle, and `SkillEffectObject` within. Any of the
/// characters may be missing, and then reads as 0.
namespace StatEffects {

/// The amount of a stat buff. A percentage is one of the character layer, not of the buffed value.
float GetBuffStatValue(const SkillEffectData& data, const Character* charSelf, const Character* charTarget,
                       const Character* charCaster, float fEffectValue);
/// Adds that amount to the stat which the effect names, if it names one. No effect multiplies.
void GetStatsEffect(const SkillEffectData& data, CharacterStats& addedStats, CharacterStats& multiplyStats,
                    const Character* charSelf, const Character* charTarget, const Character* charCaster);

} // namespace StatEffects

} // namespace orvex
