/*
 * Carries a skill from the request to the end of its cast. The reserve methods put an
 * ActionReserveSkill in m_reserveAction, CastSkill moves the skill into m_castingSkill, and
 * StopSkillCasting clears it again. While m_castingSkill is set no other cast can start, and the
 * casting queries, the animation speed and the skill effects all go by it. UpdateSummon uses the
 * same path to let a summoned actor cast a last skill before it leaves.
 */
#include "battle/BattleContext.h"
#include "battle/actors/ActorObject.h"
#include "battle/actors/EffectParent.h"
#include "battle/actors/behaviour/SkillActions.h"
#include "battle/combat/DamageMeter.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "state/character/Character.h"
#include "tables/records/skills/CastingAction.h"

namespace orvex {

namespace {

// The skill of this slot is not looked up with SkillIndexToID; its ID is passed in or comes from
// GetSpecialSkillID.
constexpr int SpecialSlot = KestrelData::SKILL_INDEX_SPECIAL_SKILL;

} // namespace

Ref<SkillObject> ActorController::GetReservableSkill(int iSkillID, bool bCheckCooltime) const
{
    const auto skill = GetSkillObject(iSkillID);
    if (!skill || skill->isPassive() || (bCheckCooltime && skill->IsCoolDown()))
        return nullptr;
    // A normal attack stays available in an abnormal state; other skills need an actor free of
    // taunt and of the listed states.
    return skill->type() == CAST_TYPE::NORMAL_ATTACK || !IsAbnormalState() ? skill : nullptr;
}

bool ActorController::IsSkillReservable(int iSkillID, bool bCheckCooltime) const
{
    return static_cast<bool>(GetReservableSkill(iSkillID, bCheckCooltime));
}

int ActorController::GetReservedSkill() const
{
    // The reserved action may be of another kind or missing, and both give 0, so 0 means that no
    // skill is reserved.
    const auto reservation = Cast<ActionReserveSkill>(m_reserveAction);
    return reservation ? reservation->reservedSkillID() : 0;
}

Ref<SkillObject> ActorController::GetReservedSkillObject() const
{
    return GetSkillObject(GetReservedSkill());
}

void ActorController::ReserveCast(int iSkillID, bool bForceCast, Handle<ActorController> dummy)
{
    const auto action = MakeRef<ActionReserveSkill>(this, iSkillID, bForceCast, dummy);
    // A running normal attack is broken off only if the new action passes its check. Otherwise the
    // attack goes on, and the skill is still reserved.
    if (isNormalAttackCasting() && action->CheckAction())
        StopSkillCasting(false);
    ReserveAction(action);
}

bool ActorController::ReserveSkill(int iSkillID, bool bForceCast)
{
    // Cooldown is ignored, so a skill may be queued before it is ready. A skill that is already
    // reserved gives false, which ToggleSkillReserveIndex relies on to tell a second press.
    if (GetReservedSkill() == iSkillID || !IsSkillReservable(iSkillID, false))
        return false;
    ReserveCast(iSkillID, bForceCast, nullptr);
    return true;
}

bool ActorController::ReserveSkillIndex(int iSkillIndex, bool bForceCast)
{
    return ReserveSkill(SkillIndexToID(iSkillIndex), bForceCast);
}

void ActorController::ToggleSkillReserveIndex(int iSkillIndex, bool bForceCast, Handle<ActorController> dummy)
{
    // Unforced, a second press takes the reservation back. If ReserveSkill refused for another
    // reason, the IDs differ and CancelReservedSkill leaves the other reservation alone.
    if (!bForceCast) {
        if (const int id = SkillIndexToID(iSkillIndex); !ReserveSkill(id, false))
            CancelReservedSkill(id);
        return;
    }
    // Forced, the dummy becomes the target and the checks of ReserveSkill are passed over. A null
    // dummy clears the target unless a taunt holds it.
    targetController(dummy);
    ReserveCast(iSkillIndex == SpecialSlot ? GetSpecialSkillID() : SkillIndexToID(iSkillIndex), true, dummy);
    // The current action is ended to make way for the reserved one. The local reference keeps it
    // alive should m_curAction be replaced meanwhile.
    if (const Ref<ActionBase> running = m_curAction)
        running->EndAction();
}

void ActorController::CancelReservedSkill(int iSkillID)
{
    // Without the test for a positive ID, 0 would equal the "nothing reserved" result and wipe out
    // a reserved action of another kind.
    if (iSkillID > 0 && GetReservedSkill() == iSkillID)
        ReserveAction(nullptr);
}

void ActorController::ReserveTitanframeSkillIndex(int iSkillIndex)
{
    // Checked with cooldown and before the target changes, so a refused request leaves the target
    // as it was.
    if (!IsSkillReservable(SkillIndexToID(iSkillIndex), true))
        return;
    targetController(GetSummonSkillTarget());
    ReserveSkillIndex(iSkillIndex, false);
}

void ActorController::StartSkillCastIndex(int iSkillIndex, int iSkillID)
{
    const int id = iSkillIndex == SpecialSlot ? iSkillID : SkillIndexToID(iSkillIndex);
    if (!IsPossibleStartSkillCast() || isSpecialSkillCasting() || !IsSkillReservable(id, true))
        return;
    const auto aim = SkillCastManager::Instance();
    // A second call during aiming cancels the aim instead of starting another.
    if (aim->IsStartCast())
        aim->CancelCast();
    else
        aim->BeginCast(this, iSkillIndex, iSkillID);
}

void ActorController::EndSkillCastIndex()
{
    SkillCastManager::Instance()->EndCast();
}

bool ActorController::CastSkill(int iSkillID)
{
    const Ref<SkillObject> skill = GetSkillObject(iSkillID);
    if (m_castingSkill || !skill)
        return false;
    // Only the actor that the skill names as its caster gathers the partners. A partner casting
    // under another's lead skips this, so the call does not go round in circles.
    const bool leadsTeam = skill->type() == CAST_TYPE::SPECIAL_SKILL && skill->caster() == this;
    // Every partner is checked before anything is recorded or reserved, so a refusal leaves nobody reserved.
    if (leadsTeam && skill->casterList().Exists([](auto partner) { return !partner || partner->IsDead(); }))
        return false;

    // Set before the partners and the skill are called, so that whatever they trigger already sees
    // this actor as casting. ApplyAttackSpeed below also returns at once without it.
    m_castingSkill = skill;
    if (leadsTeam) {
        for (const auto& partner : skill->casterList()) {
            if (!partner->IsSkillCasting(iSkillID))
                partner->ToggleSkillReserveIndex(SpecialSlot, true, nullptr);
        }
    }
    skill->CastSkill();
    ApplyAttackSpeed();
    onCastSkill.Raise(skill);

    // Partners skip this block, so a team skill is recorded once, for its leader.
    if (skill->caster() == this) {
        OnBuffAction(INVOKE_ACTION::DO_ATTACK);
        DamageMeter::RecordSkill(m_character, skill->skillData());
        PlaySkillIndicator(0, m_castingSkill, false, false);
    }
    return true;
}

void ActorController::StopSkillCasting(bool bCanceled)
{
    if (m_actorObject)
        m_actorObject->SetAniSpeed(1);
    // The local reference keeps the skill alive through the event and EndSkillCast. Listeners of
    // onCancelSkill still find the actor casting, as the field is cleared last.
    if (const Ref<SkillObject> skill = m_castingSkill) {
        onCancelSkill.Raise(skill, bCanceled);
        skill->EndSkillCast();
        m_castingSkill = nullptr;
    }
}

bool ActorController::isSkillCasting() const
{
    return static_cast<bool>(m_castingSkill);
}

bool ActorController::isNormalAttackCasting() const
{
    return m_castingSkill && m_castingSkill->type() == CAST_TYPE::NORMAL_ATTACK;
}

bool ActorController::isActiveSkillCasting() const
{
    return m_castingSkill && m_castingSkill->type() != CAST_TYPE::NORMAL_ATTACK;
}

bool ActorController::isSpecialSkillCasting() const
{
    return m_castingSkill && m_castingSkill->type() == CAST_TYPE::SPECIAL_SKILL;
}

bool ActorController::IsSkillCasting(int iSkillID) const
{
    return m_castingSkill && m_castingSkill->skillID() == iSkillID;
}

bool ActorController::IsSkillCasting(CAST_TYPE eType) const
{
    // Stricter than the overload by ID: the skill must also have begun to play.
    return m_castingSkill && m_castingSkill->type() == eType && m_castingSkill->isSkillPlayed();
}

Handle<IActorController> ActorController::CastingSkillTarget() const
{
    return m_castingSkill ? m_castingSkill->castingTarget() : nullptr;
}

void ActorController::ApplyAttackSpeed()
{
    if (!m_castingSkill || !m_character)
        return;
    // The attack speed changes the skill itself only for a normal attack. Its animation and those
    // of other skills follow the attack speed too, while a special skill runs at 1.
    if (isNormalAttackCasting())
        m_castingSkill->ApplyAttackSpeed(m_character->fAttackSpeed);
    if (isSpecialSkillCasting())
        ResetAttackAnimationSpeed();
    else
        RestoreAttackAnimationSpeed();
}

void ActorController::ResetAttackAnimationSpeed()
{
    if (m_character && m_actorObject)
        m_actorObject->SetAniSpeed(1);
}

void ActorController::RestoreAttackAnimationSpeed()
{
    if (m_character && m_actorObject)
        m_actorObject->SetAniSpeed(m_character->fAttackSpeed);
}

void ActorController::PlayCastingAction(int iSkillIndex)
{
    if (!m_character)
        return;
    const auto windUp = m_character->characterData()->GetCastingAction(iSkillIndex);
    // A record with a negative animation number shows the waiting pose, yet its effect is still
    // played below.
    if (windUp && windUp->m_iAnimationNo >= 0)
        PlayAttackAnimation(windUp->m_iAnimationNo);
    else
        PlayAnimation(ACTION::WAIT);
    if (windUp)
        PlayEffect(windUp->m_szEffectPath, NODE::NONE, -1, 1);
}

void ActorController::PlayAttackAnimation(int iIndex)
{
    if (m_actorObject)
        m_actorObject->PlayAttack(iIndex);
}

Handle<ManagedObject> ActorController::PlayEffect(std::string_view szEffectName, NODE ePosition, int iLayer,
                                                  float playRate)
{
    return m_compEffects ? m_compEffects->PlayEffect(szEffectName, GetNode(ePosition), iLayer, playRate) : nullptr;
}

void ActorController::PlaySkillEffect(std::string_view effectName)
{
    if (!m_castingSkill)
        return;
    m_castingSkill->SetPlayRate(m_character->fAttackSpeed);
    m_castingSkill->PlaySkillEffect(effectName);
}

void ActorController::UpdateSummon()
{
    if (!m_character || !m_character->isSummoned() || m_character->remainSummonDuration() > 0 ||
        IsCurrentState(FSM::STATE_NAME_DROP) || BattleContext::IsBeforeAdventureStart())
        return;
    // Asked again on each call until the last skill is being cast. While it stays reserved,
    // ReserveSkill turns the repeats down.
    if (m_iSummonFinishSkill > 0 && !IsSkillCasting(m_iSummonFinishSkill)) {
        targetController(GetSummonSkillTarget());
        ReserveSkill(m_iSummonFinishSkill, true);
        return;
    }
    // Zero notes that the last skill has begun, so later calls pass the block above. The summon
    // then stays until that cast is over.
    m_iSummonFinishSkill = 0;
    if (isActiveSkillCasting())
        return;
    m_character->FinishSummon();
    Rise();
}

} // namespace orvex
