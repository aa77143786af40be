#pragma once

#include "platform/runtime/Color.h"
#include "platform/scene/Component.h"
#include "tables/records/characters/CharacterStats.h"

#include <array>

namespace orvex {

class Image;
class Label;

/// One line of a list of stats or growth results: a stat with its value and gain, a one-line notice, or a detail stat
/// in a number format of the caller's. Every operation skips a label that the template lacks.
class UIUpgradeDescItem final : public Component {
public:
    static void Describe(Type<UIUpgradeDescItem>& type);

    /// A stat that the growth screens list, under its text id.
    struct StatLine {
        const char* szTextKey;
        float CharacterStats::*stat;
    };

    /// The stats of the growth screens, in the order they are listed; magic attack and defence and attack speed are
    /// never shown there.
    static constexpr std::array<StatLine, 10> StatLines = {{
        {"STRING_CODE_STAT_PHYSIC_ATTACK", &CharacterStats::m_fAttackPhysic},
        {"STRING_CODE_STAT_PHYSIC_DEFENCE", &CharacterStats::m_fDefencePhysic},
        {"STRING_CODE_STAT_HITPOINT", &CharacterStats::m_fHP},
        {"STRING_CODE_STAT_HIT_RATE", &CharacterStats::m_fHitRate},
        {"STRING_CODE_STAT_CRITICAL_RATE", &CharacterStats::m_fCriticalRate},
        {"STRING_CODE_STAT_CRITICAL_DAMAGE", &CharacterStats::m_fCriticalDamage},
        {"STRING_CODE_STAT_DODGE", &CharacterStats::m_fDodgeRate},
        {"STRING_CODE_STAT_PENETRATE", &CharacterStats::m_fPenetrate},
        {"STRING_CODE_STAT_RESIST", &CharacterStats::m_fDmgReduce},
        {"STRING_CODE_STAT_MOVE_SPEED", &CharacterStats::m_fSpeed},
    }};

    /// A shown copy of the template line `row`, beside it; none without a template.
    static Handle<UIUpgradeDescItem> CopyOf(const Handle<Node>& row);
    /// A copy of `row` for each stat of `StatLines` that rose from `before` to `after`.
    static void ListRisenStats(const Handle<Node>& row, const CharacterStats& after, const CharacterStats& before);
    /// Removes the copies beside the template line `row`, and hides the template.
    static void ClearCopiesOf(const Handle<Node>& row);

    /// `szName` is a text id; the gain shows only when the value rose.
    void InitStatUpgrade(std::string_view szName, float fCurValue, float fPrevValue);
    /// The notice of a newly learned skill; `szName` is the skill's name text id.
    void InitSkill(std::string_view szName);
    /// The notice of a newly activated equipment slot.
    void InitEquipment();
    /// `szName` is shown as it stands; a gain of 0 shows nothing.
    void InitDetailStat(std::string_view szName, float fValue, float fAddedValue, std::string_view szFormat);
    void InitDetailStat(std::string_view szName, float fValue, std::string_view szAddName, float fAddValue,
                        std::string_view szFormat);
    void InitOrbEffectInfo(std::string_view szName, float fValue, float fCalculatedStatValue, std::string_view szDessc,
                           std::string_view szFormat);
    void SetDetailStatColor(Color colName, Color colValue);
    void SetBackgroundColor(Color colBG);
    /// Empties the labels and lets go of the background, so that a later colour changes nothing.
    void Clear();

private:
    void ShowNotice(std::string text);

    Handle<Label> m_txtName;
    Handle<Label> m_txtValue;
    Handle<Label> m_txtAddedValue;
    Handle<Label> m_txtDesc;
    Handle<Image> m_imgBackground;
};

} // namespace orvex
