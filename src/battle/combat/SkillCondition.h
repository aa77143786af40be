#pragma once

#include "battle/actors/ActorTypes.h"
#include "tables/records/skills/SkillData.h"

#include <array>

namespace orvex {

/// The conditions on one skill's cast and on its effect rows, from the behaviour state named after the skill.
class SkillCondition final : public Object {
public:
    /// One condition, with the count and the delay that limit it for the life of the skill.
    class SkillAction final : public Object {
    public:
        static Ref<SkillAction> CreateAction(const Ref<const FSMAction>& fsmAction);
        explicit SkillAction(Ref<const FSMAction> fsmAction) : m_action(std::move(fsmAction)) {}

        bool CheckAction(Handle<ActorController> caster);
        /// Records a use.
        void DoAction();
        /// The result of the last check.
        bool isEnoughCondition() const { return m_bCheckResult; }
        /// A passive skill stays on for as long as a toggle holds.
        bool isToggleAction() const;

    private:
        Ref<const FSMAction> m_action;
        int m_iActionCount = 0;
        float m_fActionTime = 0;
        bool m_bCheckResult = false;
    };

    /// Nothing for a skill without conditions.
    static Ref<SkillCondition> CreateSkillCondition(const Ref<const SkillData>& skillData);

    bool isExistCastingCondition() const { return static_cast<bool>(m_actCasting); }
    bool isToggleCondition() const { return m_actCasting && m_actCasting->isToggleAction(); }
    bool CheckCast(Handle<ActorController> ctrlCaster)
    {
        return !m_actCasting || m_actCasting->CheckAction(ctrlCaster);
    }
    void RecordCast();

    // A row without a condition always passes.

    bool CheckEffect(Handle<ActorController> ctrlCaster, int iIndex, bool bRecordAction);
    /// Whether the row passed its last check.
    bool HasEffectPassed(int iIndex) const;
    /// The same, recording a use if it did.
    bool ActionEffect(int iIndex);

private:
    Ref<SkillAction> effectAction(int iIndex) const;

    Ref<SkillAction> m_actCasting;
    std::array<Ref<SkillAction>, SkillData::MAX_EFFECT_COUNT> m_arrActEffects;
};

} // namespace orvex
