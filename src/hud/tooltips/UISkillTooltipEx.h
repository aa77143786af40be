#pragma once

#include "platform/runtime/Ref.h"

namespace orvex {

class Character;
class SkillData;
class SkillEffectData;

/// Words a skill for popups and tooltips.
class UISkillTooltipEx {
public:
    /// The tags that stand for a skill's effect values, and those for its plain values.
    static const List<std::string> SKILL_TOOLTIP_IDENTIFIER_EFFECT_VALUE;
    static const List<std::string> SKILL_TOOLTIP_IDENTIFIER_REPLACE;

    /// Its type, its cool-down and its description with the tags filled in. `bAuto` changes nothing.
    static std::string GetLocalizedSkillDesc(const Ref<const SkillData>& skillData, const Ref<Character>& charInfo,
                                             bool bAuto);
    /// An amount where the characters give one, and otherwise a percentage.
    static std::string GetSkillEffectValueDesc(const Ref<Character>& charInfo, const Ref<Character>& casterInfo,
                                               const Ref<const SkillEffectData>& effectData);
};

} // namespace orvex
