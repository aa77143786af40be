/*
 * Decides whether a skill may be cast and which of its effect rows may act, using one optional
 * SkillAction for each. A check stores its result in the action, and HasEffectPassed and
 * ActionEffect later read that result without evaluating again. Uses are counted separately
 * through DoAction, so a check alone does not spend a limited condition.
 */
#include "battle/combat/SkillCondition.h"

#include "battle/actors/behaviour/FSM.h"
#include "platform/scene/Time.h"

namespace orvex {

namespace {

// The keys of a skill's conditions: the cast, then one for each effect row.
constexpr int CastKey = 0;
// Effect row 0 is found under key 1, row 1 under key 2.
constexpr int FirstEffectKey = 1;

} // namespace

Ref<SkillCondition::SkillAction> SkillCondition::SkillAction::CreateAction(const Ref<const FSMAction>& fsmAction)
{
    return fsmAction ? MakeRef<SkillAction>(fsmAction) : nullptr;
}

bool SkillCondition::SkillAction::CheckAction(Handle<ActorController> caster)
{
    // A limit of 2 lets counts 0 and 1 through and refuses at 2; a limit of 0 or less means no
    // limit.
    const bool isUsedUp = m_action->LimitCount() > 0 && m_iActionCount >= m_action->LimitCount();
    m_bCheckResult = !isUsedUp && m_fActionTime <= Time::time() && m_action->CheckAction(caster);
    return m_bCheckResult;
}

void SkillCondition::SkillAction::DoAction()
{
    ++m_iActionCount;
    // The delay starts at the use, not at the check: used at 5 with a limit time of 10, it is
    // refused until 15.
    m_fActionTime = Time::time() + m_action->LimitTime();
}

bool SkillCondition::SkillAction::isToggleAction() const
{
    return m_action->isLimitPerState();
}

Ref<SkillCondition> SkillCondition::CreateSkillCondition(const Ref<const SkillData>& skillData)
{
    if (!skillData || skillData->dicConditions().IsEmpty())
        return nullptr;
    const auto& actions = skillData->dicConditions();
    const auto condition = MakeRef<SkillCondition>();
    condition->m_actCasting = SkillAction::CreateAction(actions.Get(CastKey));
    for (int row = 0; row < SkillData::MAX_EFFECT_COUNT; ++row)
        condition->m_arrActEffects[row] = SkillAction::CreateAction(actions.Get(FirstEffectKey + row));
    return condition;
}

void SkillCondition::RecordCast()
{
    if (m_actCasting)
        m_actCasting->DoAction();
}

bool SkillCondition::CheckEffect(Handle<ActorController> ctrlCaster, int iIndex, bool bRecordAction)
{
    // Refreshes the stored result first, since both calls below only read it.
    if (const auto action = effectAction(iIndex))
        action->CheckAction(ctrlCaster);
    return bRecordAction ? ActionEffect(iIndex) : HasEffectPassed(iIndex);
}

bool SkillCondition::HasEffectPassed(int iIndex) const
{
    const auto action = effectAction(iIndex);
    return !action || action->isEnoughCondition();
}

bool SkillCondition::ActionEffect(int iIndex)
{
    if (!HasEffectPassed(iIndex))
        return false;
    if (const auto action = effectAction(iIndex))
        action->DoAction();
    return true;
}

Ref<SkillCondition::SkillAction> SkillCondition::effectAction(int iIndex) const
{
    // An index outside the rows yields nothing, which callers treat as a row without a condition,
    // so it passes.
    return iIndex >= 0 && iIndex < SkillData::MAX_EFFECT_COUNT ? m_arrActEffects[iIndex] : nullptr;
}

} // namespace orvex
