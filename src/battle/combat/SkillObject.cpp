/*
 * Builds skills from their table rows and answers simple questions about their aim. CreateSkill
 * settles level and cast type, looks up the row and makes an object only if there is one. The
 * constructor derives what stays fixed, such as the squared reach and the condition, and InitSkill
 * then sets the counters and the opening cool-down. The questions about self, single target and
 * party read the first effect row alone.
 */
#include "battle/combat/SkillObject.h"

#include "battle/actors/ActorController.h"
#include "foundation/Debug.h"
#include "state/character/Character.h"

namespace orvex {

namespace {

using TARGET = TargetCondition::TARGET;

CAST_TYPE CastTypeOf(int slot, const ICharacterData& record)
{
    if (slot == record.normalAttackIndex())
        return CAST_TYPE::NORMAL_ATTACK;
    const bool isManual = slot == record.manualSkillIndex() || slot == record.manualSkillIndex2();
    return isManual ? CAST_TYPE::MANUAL_SKILL : CAST_TYPE::AUTO_SKILL;
}

} // namespace

Ref<SkillObject> SkillObject::CreateSkill(int iSkillIndex, int iSkillID, Handle<ActorController> casterCtrl)
{
    // These values stay for a caster without a character and for a negative index.
    int level = 1;
    CAST_TYPE castType = CAST_TYPE::AUTO_SKILL;
    // Tested before the missing caster, because the special skill may be made without one. Its
    // level stays 1.
    if (iSkillIndex == KestrelData::SKILL_INDEX_SPECIAL_SKILL) {
        castType = CAST_TYPE::SPECIAL_SKILL;
    } else if (!casterCtrl) {
        return nullptr;
    } else if (const Ref<Character> character = casterCtrl->character(); character && iSkillIndex >= 0) {
        if (const auto trained = character->GetSkillData(iSkillIndex, false))
            level = trained->m_iSkillLevel;
        castType = CastTypeOf(iSkillIndex, *character->characterData());
    }

    const auto row = SkillData::GetTableData(iSkillID, level);
    if (!row)
        return nullptr;
    const auto skill = MakeRef<SkillObject>(iSkillIndex, row, castType, casterCtrl);
    // Starts the opening wait; the constructor alone would leave the skill ready at once.
    skill->InitSkill();
    return skill;
}

SkillObject::SkillObject(int iSkillIndex, Ref<const SkillData> skillData, CAST_TYPE eCastType,
                         Handle<ActorController> casterCtrl)
    : m_iSkillIndex(iSkillIndex), m_skillData(std::move(skillData)), m_eSkillType(eCastType), m_casterCtrl(casterCtrl)
{
    // The parameter has been moved into the member, so the body has to read m_skillData.
    Debug::Assert(bool(m_skillData), "new SkillObject('null') is failed. SkillData is null.");
    const float reach = m_skillData->m_fDistance;
    // A distance of 0 or less means no limit; a distance of 5 becomes 25.
    castSqrRange = reach > 0 ? reach * reach : std::numeric_limits<float>::max();
    m_skillCondition = SkillCondition::CreateSkillCondition(m_skillData);
    // HitTiming relies on this to hand the first row's targets to the second without a new search.
    m_bSameEffectTarget = mainEffect() && SkillEffectObject::IsSameTarget(*mainEffect(), effectAt(1));
}

void SkillObject::InitSkill()
{
    m_arrHitCount = {};
    ResetSkillCoolDown(true);
}

bool SkillObject::IsOneSelfSkill() const
{
    const auto effect = mainEffect();
    return effect && effect->m_targetCondition.m_eTargetObject == TARGET::SELF;
}

bool SkillObject::IsOneTargetSkill() const
{
    const auto effect = mainEffect();
    return effect && effect->m_targetCondition.m_eRangeShape == TargetCondition::RANGE_SHAPE::NONE &&
           effect->m_iTargetCount == 1 && !effect->m_bProjectile;
}

bool SkillObject::IsPartySkill() const
{
    const auto effect = mainEffect();
    if (!effect)
        return false;
    const TARGET side = effect->m_targetCondition.m_eTargetObject;
    return side == TARGET::ALL || side == TARGET::PARTY || side == TARGET::PARTY_SELF;
}

bool SkillObject::IsEffectDisplayed(int iIndex) const
{
    using enum SkillData::DISPLAY;
    const auto display = m_skillData->m_eEffectDisplay;
    // A row that the table lacks is not displayed, even with ALL.
    return effectAt(iIndex) &&
           (display == ALL || (display == FIRST && iIndex == 0) || (display == SECOND && iIndex == 1));
}

void SkillObject::SetCasterCtrl(Handle<ActorController> actorCtrl)
{
    if (m_iSkillIndex == KestrelData::SKILL_INDEX_SPECIAL_SKILL)
        m_casterCtrl = actorCtrl;
}

void SkillObject::AddListCasterCtrl(Handle<ActorController> actorCtrl)
{
    // A second entry for one actor would make EndSpecialSkill use up two places for it.
    if (!m_lstCasterCtrl.Contains(actorCtrl))
        m_lstCasterCtrl.Add(actorCtrl);
}

} // namespace orvex
