/*
 * Chooses which skill an actor uses and whom it goes for. ChooseSkill passes each candidate
 * through GetCastableSkill, while IsTargettingForSkill and the two heal methods look for a target
 * to act on or to chase. The targetController setter guards m_targetCtrl and may refuse a change,
 * so the target after a call need not be the one asked for.
 */
#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/HiddenSkill.h"
#include "battle/combat/SkillObject.h"
#include "state/character/Character.h"

namespace orvex {

namespace {

using TARGET = TargetCondition::TARGET;

bool IsReady(const Ref<SkillObject>& skill)
{
    return skill && !skill->IsCoolDown() && !skill->isPassive() && !skill->skillData()->m_arrEffects.IsEmpty();
}

bool CanJoinSpecialSkill(const ActorController& actor)
{
    return !actor.IsAbnormalState() && !actor.IsDead() && actor.IsPossibleStartSkillCast() &&
           !actor.isActiveSkillCasting();
}

/// The wounded allies, in party order, of the first row of a skill that is meant for the weakest and has any.
ActorList PatientsOf(const ActorController& healer, const Ref<SkillObject>& skill)
{
    if (!IsReady(skill) || !skill->IsEnoughCondition())
        return {};
    // The first row that yields a patient decides; later rows are reached only if the earlier ones
    // have none.
    for (const auto& effect : skill->skillData()->m_arrEffects) {
        if (!effect || effect->m_targetCondition.m_eTargetOrder != TargetCondition::TARGET_ORDER::LOW_HP)
            continue;
        const TARGET side = effect->m_targetCondition.m_eTargetObject;
        if (side != TARGET::PARTY && side != TARGET::PARTY_SELF)
            continue;
        const ActorList patients = healer.GetPartyList().FindAll([&](Handle<ActorController> member) {
            // PARTY leaves out the healer itself, whereas PARTY_SELF lets it be its own patient.
            return member && (side == TARGET::PARTY_SELF || member != &healer) && member->character() &&
                   !member->IsDead() && !member->IsSealed() &&
                   member->character()->fCurHP < member->character()->fMaxHP;
        });
        if (!patients.IsEmpty())
            return patients;
    }
    return {};
}

Handle<IActorController> WeakestOf(const ActorList& patients)
{
    // The list must not be empty, as the result is dereferenced; the callers test this first.
    // Health is compared in points, not as a share: 200 of 250 comes before 300 of 3000. Among
    // equals the first in party order wins.
    return *std::ranges::min_element(patients.span(), {},
                                     [](auto actor) { return actor->character()->fCurHP.Value(); });
}

/// A taunt lets an actor go after nobody but its present target.
bool MayTurnTo(ActorController& actor, Handle<IActorController> other)
{
    return !actor.IsBuffEffected(SkillEffectData::EFFECT_TYPE::TAUNT) || actor.targetController() == other;
}

} // namespace

Ref<SkillObject> ActorController::GetCastableSkill(int iSkillID)
{
    const auto skill = GetSkillObject(iSkillID);
    if (!skill || skill->isPassive())
        return nullptr;
    // Must come before CheckTarget, so that the target is checked for this actor. The caster stays
    // set even if the skill is then refused, and so also after IsSkillCastable.
    skill->SetCasterCtrl(this);
    return IsSkillReservable(iSkillID, true) && skill->CheckTarget() ? skill : nullptr;
}

bool ActorController::IsSkillCastable(int iSkillID)
{
    return static_cast<bool>(GetCastableSkill(iSkillID));
}

int ActorController::GetCastableSkillID(bool bIncludeManual)
{
    const auto skill = GetCastableSkill(bIncludeManual);
    return skill ? skill->skillID() : 0;
}

Ref<SkillObject> ActorController::ChooseSkill(bool bIncludeManual)
{
    if (m_castingSkill || !m_character)
        return nullptr;
    if (int id = 0; m_hiddenSkill && m_hiddenSkill->TryGetUsableHiddenSkill(id)) {
        if (const auto hidden = GetCastableSkill(id))
            return hidden;
    }

    const ICharacterData& record = *m_character->characterData();
    const List<int>& ids = m_character->listSkills();
    // Slots are tried from the last to the first, so a castable skill in a higher slot goes before
    // a lower one.
    for (int slot = ids.Count() - 1; slot >= 0; --slot) {
        const bool isManual = slot == record.manualSkillIndex() || slot == record.manualSkillIndex2();
        // Manual slots count only on request, and the clone slot only for a clone.
        if ((isManual && !bIncludeManual) || (slot == KestrelData::SKILL_INDEX_CLONE_SKILL && !isClone()))
            continue;
        if (const auto skill = GetCastableSkill(ids[slot]))
            return skill;
    }

    // The special skill is the last resort. One partner who cannot join holds it up; null entries
    // are passed over here.
    const auto special = bIncludeManual ? GetCastableSkill(GetSpecialSkillID()) : nullptr;
    if (!special || special->casterList().IsEmpty())
        return nullptr;
    const bool isHeldUp =
        special->casterList().Exists([](auto actor) { return actor && !CanJoinSpecialSkill(*actor); });
    return isHeldUp ? nullptr : special;
}

bool ActorController::IsPossibleStartSkillCast() const
{
    return !ActorManager::IsPartySkillCasting() && BattleContext::AllowsSkillCast() && !IsRised() && !IsDown();
}

bool ActorController::CheckSkillChasingRange(Handle<Node> /*transCaster*/, Handle<Node> /*transTarget*/,
                                             float fSqrDistance, float /*scale*/) const
{
    // Sight decides, not the reach of a skill, so a target may be chosen from farther away than
    // the skill can hit.
    return IsInSight(fSqrDistance);
}

bool ActorController::IsTargettingForSkill(const Ref<SkillObject>& checkSkill, Handle<IActorController>& targetCtrl)
{
    // Cleared first so that no old target remains. Callers must still go by the return value,
    // since the last line can return false with a target filled in.
    targetCtrl = nullptr;
    if (!IsReady(checkSkill))
        return false;
    // The taunter goes before any choice of its own. If there is none to go after, the next test
    // returns false, because a taunt counts as a state there.
    if (const auto taunter = TauntTargetCtrl(); IsBuffEffected(EFFECT_TYPE::TAUNT) && taunter && taunter->character()) {
        targetCtrl = taunter;
        return true;
    }
    if (!IsTargetableAbnormalState())
        return false;
    targetCtrl =
        checkSkill->FindTarget([this](auto... arguments) { return CheckSkillChasingRange(arguments...); }, true);
    return targetCtrl && MayTurnTo(*this, targetCtrl);
}

Ref<SkillObject> ActorController::GetCastableHealSkill(bool bForChasing)
{
    if (IsAbnormalState())
        return nullptr;
    // The first skill with a patient settles the result, as every path after that returns.
    for (const auto& entry : m_dicSkill) {
        const Ref<SkillObject>& skill = entry.value;
        const ActorList patients = PatientsOf(*this, skill);
        if (patients.IsEmpty())
            continue;
        const auto isInReach = [&](auto patient) { return GetActorDistance(patient) <= skill->skillSqrRange(); };
        // When not chasing, the first patient in reach will do, even if another is weaker.
        if (const auto near = patients.Find(isInReach); near && !bForChasing) {
            targetController(near);
            return skill;
        }
        const auto weakest = WeakestOf(patients);
        targetController(weakest);
        // Out of reach, the weakest becomes the target, but the skill is returned only for a
        // chase. A chase is pointless for a patient already in reach, so that gives null too.
        return bForChasing && !isInReach(weakest) && MayTurnTo(*this, weakest) ? skill : nullptr;
    }
    return nullptr;
}

bool ActorController::IsChasingForHeal(const Ref<SkillObject>& healSkill, Handle<IActorController>& targetCtrl)
{
    // The patient is handed back here without touching the actor's own target, unlike in
    // GetCastableHealSkill.
    targetCtrl = nullptr;
    const ActorList patients = PatientsOf(*this, healSkill);
    if (patients.IsEmpty() || IsAbnormalState())
        return false;
    const auto weakest = WeakestOf(patients);
    if (GetActorDistance(weakest) <= healSkill->skillSqrRange() || !MayTurnTo(*this, weakest))
        return false;
    targetCtrl = weakest;
    return true;
}

Handle<IActorController> ActorController::GetSummonSkillTarget()
{
    Handle<IActorController> nearest;
    float least = Math::Infinity;
    for (const auto& [other, gap] : m_dicDistances) {
        // Entries whose main controller is this actor are its own and are skipped along with those
        // that are no enemies.
        if (!other || other->mainController() == this || !IsEnemy(other))
            continue;
        // A boss is taken at once, however far away. Without one the nearest enemy wins, and with
        // no enemy the result is null.
        if (other->bornType() == BORN_TYPE::ENEMY_BOSS)
            return other;
        if (gap < least) {
            least = gap;
            nearest = other;
        }
    }
    return nearest;
}

void ActorController::targetController(Handle<IActorController> value)
{
    // Null passes this test, so a target can be cleared.
    if (value && value->IsSealed())
        return;
    // Under a taunt the present target stays for as long as it is alive and not sealed; even null
    // is refused then.
    if (IsBuffEffected(EFFECT_TYPE::TAUNT) && m_targetCtrl && !m_targetCtrl->IsDead() && !m_targetCtrl->IsSealed())
        return;
    m_targetCtrl = value;
}

} // namespace orvex
