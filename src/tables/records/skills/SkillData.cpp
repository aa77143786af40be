/*
 * Finds a skill at a given level, registers its assets, loads its cast conditions and tests
 * whether it can be upgraded. Skills are reached through their group, which holds one record for
 * each level. Cast conditions come from a separate state machine asset and are read on first use,
 * then kept in the record. There are two upgrade tests: one answers silently, the other also tells
 * the player which price is missing.
 */
#include "tables/records/skills/SkillData.h"

#include "assets/AssetManager.h"
#include "battle/actors/behaviour/FSM.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "tables/records/RecordContext.h"
#include "tables/records/Vocabulary.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/skills/SkillGroupData.h"

namespace orvex {

REFLECT(SkillData::ThrowData)
{
    FIELDS(m_iTiming, m_fDistance, m_fDuration);
}

REFLECT(SkillData)
{
    // `m_dicConditions` and `isConditionalCast` are left out, since `dicConditions` derives them
    // from another asset.
    FIELDS(m_iSkillID, m_szIcon, m_lstAnimationIndexes, m_szSkillFx, m_szSkillFxSound, m_szSkillFxVoice, m_szName,
           m_szDesc, m_szDescShort, m_iSkillLevel, m_iSkillLevelUpNeedKestrelLevel, m_iSkillLevelUpUseGold,
           m_arrSkillLevelUpItemID, m_arrSkillLevelUpCount, m_iHiddenGrade, m_eSkillType, m_fStartCoolTime, m_fWarnTime,
           m_fCoolTime, m_fDistance, m_eEffectDisplay, m_fSkillCombatPower, m_bUnconditionalHit, m_throwCaster,
           m_dicThrowTargets, m_arrStringVs, m_lstSpecialSkillNeedKestrelID, m_arrEffects);
}

namespace {

// Pairs the two arrays by slot. A slot counts only when both its id and its count are above 0: ids
// 7, 0 with counts 2, 5 give just 2 of item 7.
List<ItemData::CraftMaterial> LevelUpMaterials(const SkillData& skill)
{
    List<ItemData::CraftMaterial> materials;
    for (int slot = 0; slot < SkillData::MAX_ITEM_COUNT; ++slot) {
        const int id = skill.m_arrSkillLevelUpItemID.Get(slot);
        const int count = skill.m_arrSkillLevelUpCount.Get(slot);
        if (id > 0 && count > 0)
            materials.Add({id, count});
    }
    return materials;
}

/// A negative holding is not tested.
bool FallsShort(int holding, int needed)
{
    return holding >= 0 && holding < needed;
}

} // namespace

Ref<const SkillData> SkillData::GetTableData(int tid, int iLevel)
{
    const auto group = SkillGroupData::GetTableData(tid);
    if (!group)
        return nullptr;
    // Levels are matched by their stored number and not by their position in the group, so gaps
    // and null entries do no harm. A level without a record gives null.
    for (const auto& level : group->Skills()) {
        if (level && level->m_iSkillLevel == iLevel)
            return level;
    }
    return nullptr;
}

void SkillData::Precaching(const Ref<const SkillData>& skillData, bool bIsRaidData)
{
    if (!skillData)
        return;
    RecordContext::Precache(skillData->m_szSkillFx);
    RecordContext::Preload(skillData->m_szSkillFxSound);
    RecordContext::Preload(skillData->m_szSkillFxVoice);
    for (const auto& effect : skillData->m_arrEffects)
        SkillEffectData::Precaching(effect, bIsRaidData);
}

int SkillData::randomAniIndex() const
{
    const int count = m_lstAnimationIndexes.Count();
    // The count is checked first so that an empty list is never indexed; -1 stands for no
    // animation.
    return count > 0 ? m_lstAnimationIndexes[Random::Range(0, count)] : -1;
}

Ref<const SkillData::ThrowData> SkillData::GetThrowTarget(int iTiming) const
{
    return m_dicThrowTargets.Get(iTiming);
}

const Dictionary<int, Ref<FSMAction>>& SkillData::dicConditions() const
{
    if (m_dicConditions)
        return *m_dicConditions;
    // The map is created before anything is loaded, so an absent asset or state leaves an empty
    // map that is kept, and later calls do not load again.
    auto& conditions = m_dicConditions.emplace();
    const auto profile = AssetManager::LoadAsset<FSM>(SKILL_CONDITION_RES_PATH);
    // The states are named by skill id: skill 1203 uses the state "1203".
    if (const auto state = profile ? profile->dictStates().Get(std::to_string(m_iSkillID)) : nullptr) {
        for (const auto& action : state->listActions()) {
            // An action whose value is not a whole number has no key and is left out.
            if (const auto key = Text::TryParse<int>(action->ActionValue()))
                conditions.Set(*key, action);
        }
    }
    // Key 0 marks the skill as conditional. The flag is set while the map is built, so
    // `dicConditions` has to be called before the flag is read.
    isConditionalCast = conditions.ContainsKey(0);
    return conditions;
}

bool SkillData::IsSkillUpgradable(int iKestrelLevel, int iGold) const
{
    if (FallsShort(iKestrelLevel, m_iSkillLevelUpNeedKestrelLevel) || FallsShort(iGold, m_iSkillLevelUpUseGold))
        return false;
    // The counter is local, so what it claims for this test does not carry over to the next skill
    // that is tested.
    ItemData::ItemCounter counter;
    return counter.ClaimMaterials(LevelUpMaterials(*this));
}

bool SkillData::IsSkillUpgradableNow(int iKestrelLevel, int iGold) const
{
    // A hero level that is too low fails without a notice; only missing gold or items open one.
    if (FallsShort(iKestrelLevel, m_iSkillLevelUpNeedKestrelLevel))
        return false;
    if (FallsShort(iGold, m_iSkillLevelUpUseGold)) {
        RecordContext::OpenNotEnoughPrice(PRICE_TYPE::GOLD);
        return false;
    }
    // Stops at the first material that is short, so at most one notice opens. An item without a
    // held amount counts as 0.
    for (const auto& material : LevelUpMaterials(*this)) {
        if (RecordContext::HeldItemAmount(material.m_iID).value_or(0) < material.m_iCount) {
            RecordContext::OpenNotEnoughPrice(PRICE_TYPE::ITEM);
            return false;
        }
    }
    return true;
}

} // namespace orvex
