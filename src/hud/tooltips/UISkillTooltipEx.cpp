/*
 * Builds the text of a skill from its localized description by replacing tags with numbers.
 * GetLocalizedSkillDesc writes the header, then fills the effect tags through
 * GetSkillEffectValueDesc and the plain tags from the skill's own strings. An effect's unit and
 * reference decide whether its value appears as a plain number, a percentage or an amount computed
 * from a character.
 */
#include "hud/tooltips/UISkillTooltipEx.h"

#include "battle/combat/SkillEffectObject.h"
#include "foundation/ColorSetData.h"
#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "tables/records/skills/SkillData.h"
#include "tables/records/skills/SkillEffectData.h"

namespace orvex {

namespace {

constexpr int FirstSelfReference = 100;
constexpr int FirstTargetReference = 200;
constexpr int FirstCasterReference = 300;
constexpr int PlainValueCount = 20;

// Gives [v1] to [v20], so the tag at index 0 is [v1]. The closing bracket keeps [v1] from matching
// inside [v10].
List<std::string> PlainValueTags()
{
    List<std::string> tags;
    for (int i = 1; i <= PlainValueCount; ++i)
        tags.Add(Format("[v{0}]", i));
    return tags;
}

std::string Number(double value)
{
    // At most one decimal is kept and a trailing zero is dropped: 12.0 reads 12 and 12.34 reads
    // 12.3.
    return Format("{0:0.#}", value);
}

std::string TypeLine(SkillData::TYPE eType)
{
    switch (eType) {
    case SkillData::TYPE::ACTIVE: return StringData::GetLocalizedString("STRING_CODE_SKILL_TYPE_ACTIVE");
    case SkillData::TYPE::PASSIVE: return StringData::GetLocalizedString("STRING_CODE_SKILL_TYPE_PASSIVE");
    case SkillData::TYPE::SPECIAL: return StringData::GetLocalizedString("STRING_CODE_SKILL_TYPE_SPECIAL");
    default: return {};
    }
}

} // namespace

const List<std::string> UISkillTooltipEx::SKILL_TOOLTIP_IDENTIFIER_EFFECT_VALUE{"[EFFECT_VALUE_1]", "[EFFECT_VALUE_2]"};
const List<std::string> UISkillTooltipEx::SKILL_TOOLTIP_IDENTIFIER_REPLACE = PlainValueTags();

std::string UISkillTooltipEx::GetLocalizedSkillDesc(const Ref<const SkillData>& skillData,
                                                    const Ref<Character>& charInfo, bool /*bAuto*/)
{
    // The skill record is read unchecked, so callers must pass one. A type without a name still
    // leaves its empty line.
    std::string header = TypeLine(skillData->m_eSkillType) + "\n";
    if (skillData->m_fCoolTime > 0)
        header += StringData::FormatLocalizedString("STRING_CODE_SKILL_COOLTIME", skillData->m_fCoolTime) + "\n";

    // The colour is put around the text before the tags are replaced, so the inserted values take
    // on the description's colour.
    std::string body = ColorSetData::FormatStringWithColorTag("cSkillTooltipDesc",
                                                              StringData::GetLocalizedString(skillData->m_szDesc));
    const auto& effects = skillData->m_arrEffects;
    for (int i = 0; i < effects.Count() && i < SKILL_TOOLTIP_IDENTIFIER_EFFECT_VALUE.Count(); ++i) {
        const std::string& tag = SKILL_TOOLTIP_IDENTIFIER_EFFECT_VALUE[i];
        // No caster is passed, so an effect that refers to the caster appears as a percentage
        // here. A missing effect leaves its tag in the text.
        if (effects[i] && Text::Contains(body, tag))
            body = Text::Replace(body, tag, GetSkillEffectValueDesc(charInfo, nullptr, effects[i]));
    }
    for (int i = 0; i < SKILL_TOOLTIP_IDENTIFIER_REPLACE.Count(); ++i) {
        const std::string& tag = SKILL_TOOLTIP_IDENTIFIER_REPLACE[i];
        // A plain tag beyond the skill's list of strings is replaced by nothing, so it does not
        // show up in the text.
        if (Text::Contains(body, tag))
            body = Text::Replace(body, tag, i < skillData->m_arrStringVs.Count() ? skillData->m_arrStringVs[i] : "");
    }
    return header + "\n" + body;
}

std::string UISkillTooltipEx::GetSkillEffectValueDesc(const Ref<Character>& charInfo, const Ref<Character>& casterInfo,
                                                      const Ref<const SkillEffectData>& effectData)
{
    if (!effectData)
        return {};
    const double value = effectData->m_dEffectValue1;
    if (effectData->m_eEffectValueUnit != SkillEffectData::EFFECT_VALUE_UNIT::PERCENTAGE)
        return Number(value);
    const int reference = int(effectData->m_eEffectValueRef);
    const auto computed = [&] {
        return Number(double(SkillEffectObject::GetEffectValue(*effectData, charInfo, {}, nullptr, casterInfo, 0)));
    };
    // The tests run from the highest range down, because a reference of 300 would also pass the
    // two tests below. A value of 150 with reference 300 and no caster reads 150%.
    if (reference >= FirstCasterReference)
        return casterInfo ? computed() : Number(value) + "%";
    // No target is known while a text is written, so the share itself is shown and not an amount.
    if (reference >= FirstTargetReference)
        return Number(value) + "%";
    if (reference >= FirstSelfReference)
        return computed();
    return {};
}

} // namespace orvex
