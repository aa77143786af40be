#pragma once

#include "battle/actors/behaviour/ActionBase.h"

namespace orvex {

/// Casts the skill in the slot that the value names or, without one, the skill that suits the actor's role.
class ActorController::ActionAttack : public ActionBase {
public:
    ActionAttack(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction);

    Handle<ActorController> DummyController() const { return m_dummyCtrl; }
    /// Removes the aiming point from the field, if there is one.
    void DisposeOfDummy();

    bool CheckBeforeCondition() override;
    bool CheckAfterCondition() override;
    void BeginDerivedAction() override;
    void UpdateAction() override;
    void EndDerivedAction() override;
    bool IsWaitAction() const override { return true; }
    bool IsFinishedAction() override;

protected:
    int m_iSeletedSkill = 0;
    bool m_bForceCast = false;
    Handle<ActorController> m_dummyCtrl;

private:
    /// The id of the skill in a slot if it can be cast now, else 0.
    int CastableIn(int index) const;
    int CastableOrNormalAttack(int index) const;
    int ChooseForRobot() const;
    bool MayUseManualSkills() const;
    void BreakOffSpecialSkill();

    /// Negative to choose by rule.
    int m_iSkillIndex;
};

/// Casts one given skill at the next chance. It is made for one use, and owns its dummy.
class ActorController::ActionReserveSkill final : public ActionAttack {
public:
    ActionReserveSkill(Handle<ActorController> ownerCtrl, int iSkillID, bool bForceCast,
                       Handle<ActorController> dummyCtrl);

    int reservedSkillID() const { return m_iSeletedSkill; }
    bool CheckBeforeCondition() override;
};

/// Heals a wounded ally in reach. The player's own heroes do so on auto play only.
class ActorController::ActionHeal final : public ActionBase {
public:
    using ActionBase::ActionBase;

    bool CheckBeforeCondition() override;
    bool CheckAfterCondition() override { return HasTargetOnField(); }
    void BeginDerivedAction() override;
    void UpdateAction() override { Face(actor().CastingSkillTarget()); }
    void EndDerivedAction() override { m_iSeletedSkill = 0; }
    bool IsWaitAction() const override { return true; }
    bool IsFinishedAction() override { return !actor().isSkillCasting(); }

private:
    int m_iSeletedSkill = 0;
};

/// Plays an attack's animation without casting anything.
class ActorController::ActionPlayAttack final : public ActionBase {
public:
    ActionPlayAttack(Handle<ActorController> ownerCtrl, int iSkillIndex);

    void BeginDerivedAction() override;
    bool IsWaitAction() const override { return true; }
    bool IsFinishedAction() override { return !actor().IsPlayAttackAnimation(m_iSkillIndex); }

private:
    int m_iSkillIndex;
};

} // namespace orvex
