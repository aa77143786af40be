/*
 * Picks skills and casts them, for attacks, reservations and heals, and can also play an attack's
 * animation alone. `CheckBeforeCondition` leaves a skill id in `m_iSeletedSkill`, where 0 means
 * none; `BeginDerivedAction` casts that id, and `IsFinishedAction` waits until the actor is no
 * longer casting. The choice must therefore come before the cast, except for a reservation, which
 * receives its id when it is made. An attack may also hold a dummy actor as its aiming point,
 * which it removes when it is over.
 */
#include "battle/actors/behaviour/SkillActions.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "platform/runtime/Text.h"
#include "state/character/Character.h"
#include "tables/records/robots/TitanframeData.h"

namespace orvex {

// A value that is no number becomes -1, which means choosing by rule; 0 is a real slot.
ActorController::ActionAttack::ActionAttack(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction)
    : ActionBase(ownerCtrl, std::move(fsmAction)),
      m_iSkillIndex(Text::TryParse<int>(m_action->ActionValue()).value_or(-1))
{}

bool ActorController::ActionAttack::CheckBeforeCondition()
{
    // A named slot has no fallback: if its skill cannot be cast now, the action is refused, even
    // when a normal attack would be possible.
    if (m_iSkillIndex >= 0) {
        m_iSeletedSkill = CastableIn(m_iSkillIndex);
        return m_iSeletedSkill != 0;
    }

    switch (actor().bornType()) {
    case BORN_TYPE::TITANFRAME: m_iSeletedSkill = ChooseForRobot(); break;
    case BORN_TYPE::ENEMY:
    case BORN_TYPE::ENEMY_BOSS:
    case BORN_TYPE::ENEMY_CAMP: m_iSeletedSkill = actor().GetCastableSkillID(true); break;
    // Mended: an enemy's double chose any castable skill, the doubling one included, so doubles made doubles of
    // themselves without end; it keeps to the doubles' own skill as the player's do.
    case BORN_TYPE::ENEMY_CLONE:
    case BORN_TYPE::PLAYER_CLONE: m_iSeletedSkill = CastableOrNormalAttack(KestrelData::SKILL_INDEX_CLONE_SKILL); break;
    default: m_iSeletedSkill = actor().GetCastableSkillID(MayUseManualSkills());
    }
    return m_iSeletedSkill != 0;
}

int ActorController::ActionAttack::CastableIn(int index) const
{
    const int id = actor().SkillIndexToID(index);
    return actor().GetCastableSkill(id) ? id : 0;
}

int ActorController::ActionAttack::CastableOrNormalAttack(int index) const
{
    const int id = CastableIn(index);
    return id != 0 ? id : CastableIn(KestrelData::SKILL_INDEX_NORMAL_ATTACK);
}

// The robot's manual skill is considered only in hell mode on auto play, with the normal attack
// behind it. In other cases, or when the record is no `TitanframeData`, the record's own normal
// attack is the only candidate.
int ActorController::ActionAttack::ChooseForRobot() const
{
    const auto& record = actor().character()->characterData();
    const auto robot = Cast<const TitanframeData>(record);
    if (!robot || !BattleContext::IsHellMode() || !BattleContext::IsAutoPlay())
        return CastableIn(record->normalAttackIndex());
    return CastableOrNormalAttack(robot->manualSkillIndex());
}

bool ActorController::ActionAttack::MayUseManualSkills() const
{
    // They share a cool-down with the robot's summon and with what the player has asked for.
    if (!BattleContext::IsAutoPlay())
        return false;
    const auto robot = BattleContext::ReservedRobot();
    // A robot that could be summoned now comes first, and so does a skill already reserved; either
    // one withholds manual skills from the rule.
    return !(robot && robot->isSummonable()) && !actor().IsExistReserveSkill(true);
}

bool ActorController::ActionAttack::CheckAfterCondition()
{
    // A forced cast skips the tests of both the target and the actor's own state.
    if (m_bForceCast)
        return true;
    ActorController& self = actor();
    // The field test comes first because the second test reads through the target.
    if (!HasTargetOnField() || self.targetController()->IsInvisible())
        return false;

    const auto skill = self.GetSkillObject(m_iSeletedSkill);
    if (!skill || !self.IsAbnormalState())
        return true;
    // In an abnormal state only a normal attack may go ahead, and not even that under stun, sleep
    // or a seal.
    return skill->type() == CAST_TYPE::NORMAL_ATTACK && !self.IsBuffEffected(EFFECT_VALUE_REF::STATE_STUN) &&
           !self.IsBuffEffected(EFFECT_VALUE_REF::STATE_SLEEP) && !self.IsSealed();
}

void ActorController::ActionAttack::BeginDerivedAction()
{
    PlayOwnKind();
    // A refused cast leaves the actor's movement and facing untouched. The target to face is asked
    // for only after the cast has been accepted.
    if (actor().CastSkill(m_iSeletedSkill)) {
        actor().StopMove();
        Face(actor().CastingSkillTarget());
    }
}

void ActorController::ActionAttack::UpdateAction()
{
    // A normal attack gives way to a skill that has been asked for.
    ActorController& self = actor();
    const auto reserved = Cast<ActionReserveSkill>(self.m_reserveAction);
    // The reservation must pass its own checks first, so a normal attack is not thrown away for a
    // skill that could not follow it.
    if (reserved && self.isNormalAttackCasting() && reserved->CheckAction() && !self.IsAbnormalState())
        self.StopSkillCasting(false);
}

void ActorController::ActionAttack::EndDerivedAction()
{
    // Clears the choice, so that a later run cannot reuse an old id. It also wipes the id of a
    // reservation, which is why one serves only once.
    m_iSeletedSkill = 0;
    if (actor().isSpecialSkillCasting())
        BreakOffSpecialSkill();
    DisposeOfDummy();
}

void ActorController::ActionAttack::BreakOffSpecialSkill()
{
    // This reference keeps the skill alive after the actor's own is cleared below, so that
    // `EndSkill` can still run on it.
    const Ref<SkillObject> skill = actor().m_castingSkill;
    if (!skill->UpdateCasting())
        return;
    actor().m_castingSkill = nullptr;
    skill->EndSkill(true);
    actor().ClearEffects();
    BattleContext::ShowHud(true);
    BattleContext::ShowFloatingCanvas(true);
}

bool ActorController::ActionAttack::IsFinishedAction()
{
    // Reporting the end also removes the dummy. `EndDerivedAction` asks for the same again, to
    // cover an action cut short before this point.
    if (actor().isSkillCasting())
        return false;
    DisposeOfDummy();
    return true;
}

void ActorController::ActionAttack::DisposeOfDummy()
{
    // Taking the handle out first makes a second call do nothing.
    const auto dummy = std::exchange(m_dummyCtrl, nullptr);
    // The scene may have cleared it already, and its controller may be somebody else by now.
    if (!dummy || dummy->bornType() != BORN_TYPE::ENEMY_DUMMY)
        return;
    // The aiming point of the next reservation stays the target.
    const auto next = Cast<ActionAttack>(actor().m_reserveAction);
    // The target survives only if the next reservation has a dummy and that dummy is the current
    // target. Otherwise it is cleared before the dummy is destroyed, so the actor does not go on
    // aiming at it.
    if (!next || !next->DummyController() || next->DummyController() != actor().m_targetCtrl)
        actor().targetController(nullptr);
    ActorManager::DestroyActor(dummy);
}

ActorController::ActionReserveSkill::ActionReserveSkill(Handle<ActorController> ownerCtrl, int iSkillID,
                                                        bool bForceCast, Handle<ActorController> dummyCtrl)
    : ActionAttack(ownerCtrl, MakeRef<FSMAction>(ACTION::ATTACK))
{
    // Fills in what `ActionAttack` would otherwise choose in `CheckBeforeCondition`; the override
    // below only tests this id and never replaces it.
    m_iSeletedSkill = iSkillID;
    m_bForceCast = bForceCast;
    m_dummyCtrl = dummyCtrl;
}

bool ActorController::ActionReserveSkill::CheckBeforeCondition()
{
    if (m_bForceCast)
        return true;
    const auto skill = actor().GetCastableSkill(m_iSeletedSkill);
    Handle<IActorController> patient;
    // The reservation is held back while `IsChasingForHeal` is true. The patient it may report is
    // not used here.
    return skill && !actor().IsChasingForHeal(skill, patient);
}

bool ActorController::ActionHeal::CheckBeforeCondition()
{
    // Monsters and friends pass whatever the play mode; the others need auto play.
    if (!actor().isMonster() && !BattleContext::IsAutoPlay() && actor().bornType() != BORN_TYPE::FRIEND)
        return false;
    const auto skill = actor().GetCastableHealSkill(false);
    if (skill)
        m_iSeletedSkill = skill->skillID();
    return static_cast<bool>(skill);
}

void ActorController::ActionHeal::BeginDerivedAction()
{
    PlayOwnKind();
    // The actor is not turned here, since `UpdateAction` faces the skill's target throughout the
    // cast. If the cast is refused, `IsFinishedAction` can end the action at once.
    if (actor().CastSkill(m_iSeletedSkill))
        actor().StopMove();
}

ActorController::ActionPlayAttack::ActionPlayAttack(Handle<ActorController> ownerCtrl, int iSkillIndex)
    : ActionBase(ownerCtrl, MakeRef<FSMAction>(ACTION::NONE)), m_iSkillIndex(iSkillIndex)
{}

void ActorController::ActionPlayAttack::BeginDerivedAction()
{
    actor().StopMove();
    // Any cast under way is stopped before the animation starts. From then on the action lasts as
    // long as the animation of `m_iSkillIndex` plays.
    actor().StopSkillCasting(false);
    actor().PlayAnimation(ACTION::ATTACK);
    actor().PlayAttackAnimation(m_iSkillIndex);
}

} // namespace orvex
