#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"
#include "tables/records/skills/SkillEffectData.h"

#include <optional>
#include <string>

namespace orvex {

class FSMAction;

/// One level of a skill. The levels are stored in the rows of `SkillGroupData`.
class SkillData final : public Object {
public:
    static void Describe(Type<SkillData>& type);

    ENUM(TYPE, ACTIVE, PASSIVE, NORMAL, SPECIAL);
    /// Which effects' areas the aiming indicator shows.
    ENUM(DISPLAY, NONE, FIRST, SECOND, ALL);

    static constexpr int MAX_EFFECT_COUNT = 2;
    static constexpr int MAX_ITEM_COUNT = 3;
    static constexpr auto SKILL_CONDITION_RES_PATH = "200_PlayData/Character/FSM/skill.asset";

    /// A dash of the caster or a push of its targets.
    class ThrowData final : public Object {
    public:
        static void Describe(Type<ThrowData>& type);

        int m_iTiming = 0;
        float m_fDistance = 0;
        float m_fDuration = 0;
    };

    static Ref<const SkillData> GetTableData(int tid, int iLevel);
    /// Registers the assets of a skill with the loading screen.
    static void Precaching(const Ref<const SkillData>& skillData, bool bIsRaidData);

    int TID() const { return m_iSkillID; }
    const List<Ref<SkillEffectData>>& m_effects() const { return m_arrEffects; }
    /// One of the cast's animations, or -1 when it has none.
    int randomAniIndex() const;
    /// The push of the targets at a hit event, if any.
    Ref<const ThrowData> GetThrowTarget(int iTiming) const;

    /// The cast conditions by number, read from the skill's behaviour state on first use.
    const Dictionary<int, Ref<FSMAction>>& dicConditions() const;

    /// Whether the player could raise the skill, crafting what is missing. A negative argument skips its check.
    bool IsSkillUpgradable(int iKestrelLevel, int iGold) const;
    /// Whether the player can raise it from what is held. A shortage of gold or items is pointed out.
    bool IsSkillUpgradableNow(int iKestrelLevel, int iGold) const;

    int m_iSkillID = 0;
    std::string m_szIcon;
    List<int> m_lstAnimationIndexes;
    std::string m_szSkillFx;
    std::string m_szSkillFxSound;
    std::string m_szSkillFxVoice;
    std::string m_szName;
    std::string m_szDesc;
    std::string m_szDescShort;
    int m_iSkillLevel = 0;
    /// What it takes to raise the skill from this level. An item slot with an id or count below 1 is empty.
    int m_iSkillLevelUpNeedKestrelLevel = 0;
    int m_iSkillLevelUpUseGold = 0;
    Array<int> m_arrSkillLevelUpItemID = {0, 0, 0};
    Array<int> m_arrSkillLevelUpCount = {0, 0, 0};
    /// The evolution from which a hidden skill is active.
    int m_iHiddenGrade = 0;
    TYPE m_eSkillType{};
    float m_fStartCoolTime = 0;
    /// Seconds of wind-up before the skill fires.
    float m_fWarnTime = 0;
    float m_fCoolTime = 0;
    float m_fDistance = 0;
    DISPLAY m_eEffectDisplay{};
    float m_fSkillCombatPower = 0;
    bool m_bUnconditionalHit = false;
    Ref<ThrowData> m_throwCaster;
    /// By hit event.
    Dictionary<int, Ref<ThrowData>> m_dicThrowTargets;
    /// The texts for "[v1]" to "[v20]" in the description.
    Array<std::string> m_arrStringVs;
    List<int> m_lstSpecialSkillNeedKestrelID;
    /// An element may be empty.
    Array<Ref<SkillEffectData>> m_arrEffects;

    /// Condition 0 exists. Known once `dicConditions` has been read.
    mutable bool isConditionalCast = false;

private:
    mutable std::optional<Dictionary<int, Ref<FSMAction>>> m_dicConditions;
};

} // namespace orvex
