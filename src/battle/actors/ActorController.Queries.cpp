/*
 * Answers which side an actor is on, whom it targets and how far away others are. The side follows
 * from the born type and is turned round by dazzle, and the party and enemy lists as well as
 * IsEnemy build on that. Gaps to other actors are kept in m_dicDistances, which SetActorDistance
 * fills and DelActorDistance empties. They are squared values reduced by the radii, so they must
 * not be compared with plain distances.
 */
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorPartController.h"
#include "battle/actors/behaviour/SkillActions.h"
#include "battle/combat/SkillObject.h"
#include "platform/navigation/NavAgent.h"
#include "state/character/Character.h"

namespace orvex {

// Goes by the born type alone; dazzle does not change it.
bool ActorController::isMonster() const
{
    using enum orvex::BORN_TYPE;
    return m_eBornType == ENEMY || m_eBornType == ENEMY_BOSS || m_eBornType == ENEMY_CAMP ||
           m_eBornType == ENEMY_DUMMY || m_eBornType == ENEMY_CLONE;
}

// Dazzle swaps the side: an undazzled hero gives false == false and so true, a dazzled hero false,
// a dazzled monster true and an undazzled monster false.
bool ActorController::isPlayerForce() const
{
    return isMonster() == IsBuffEffected(EFFECT_VALUE_REF::STATE_DAZZLE);
}

// The answer need not be mutual. A dazzled monster sees an undazzled one as its enemy, but the
// undazzled one does not see it so.
bool ActorController::IsEnemy(Handle<IActorController> otherActor) const
{
    // The other's own dazzle does not count: heroes go on fighting a dazzled monster.
    return otherActor && otherActor != this && isPlayerForce() == otherActor->isMonster();
}

bool ActorController::isBaseCamp() const
{
    return m_eBornType == BORN_TYPE::ENEMY_CAMP || m_eBornType == BORN_TYPE::PLAYER_CAMP;
}

bool ActorController::isClone() const
{
    return m_eBornType == BORN_TYPE::PLAYER_CLONE || m_eBornType == BORN_TYPE::ENEMY_CLONE;
}

// True only while the actor is in the rise state, not once it has risen.
bool ActorController::IsRised() const
{
    return IsCurrentState(FSM::STATE_NAME_RISE);
}

bool ActorController::IsDown() const
{
    return IsCurrentState(FSM::STATE_NAME_DROP);
}

// Seen from the side the actor is on now, so a dazzled monster gets the party members here and the
// enemies from GetEnemyList.
const ActorList& ActorController::GetPartyList() const
{
    return isPlayerForce() ? ActorManager::partyMembers() : ActorManager::enemies();
}

const ActorList& ActorController::GetEnemyList() const
{
    return isPlayerForce() ? ActorManager::enemies() : ActorManager::partyMembers();
}

// Measures plainly from centre to centre, without radii and without the stored gaps. Of two
// equally near enemies the first one stays, and null means that there is none.
Handle<IActorController> ActorController::GetClosedEnemy() const
{
    Handle<IActorController> closest;
    float least = UnreachableGap;
    for (const auto& other : ActorManager::actorsCopyEnumerator()) {
        // The copy may still hold an actor that has gone back to the pool in this frame.
        if (!IsEnemy(other) || !other->character())
            continue;
        if (const float distance = Vector3::Distance(position(), other->position()); distance < least) {
            least = distance;
            closest = other;
        }
    }
    return closest;
}

// Uses the stored gaps. The start at zero leaves out the actor itself, stored with 0, and everyone
// touching it.
Handle<IActorController> ActorController::GetFarPartyMember()
{
    Handle<IActorController> farthest;
    float greatest = 0;
    for (const auto& [other, gap] : m_dicDistances) {
        // The other actor is asked, so its own dazzle counts here, while this actor's does not.
        if (other && gap > greatest && !other->IsEnemy(this)) {
            greatest = gap;
            farthest = other;
        }
    }
    return farthest;
}

Handle<ActorController> ActorController::GetDummyController() const
{
    const auto attack = Cast<ActionAttack>(m_curAction);
    return attack ? attack->DummyController() : nullptr;
}

// Looks through the whole party, not at this actor. Without the flag any reserved skill is enough;
// with it, the member must also have the skill object and IsCoolDown() must be false for it.
bool ActorController::IsExistReserveSkill(bool bCooldownOnly) const
{
    return ActorManager::partyMembers().Exists([&](const Handle<ActorController>& member) {
        const auto reservation = Cast<ActionReserveSkill>(member->m_reserveAction);
        if (!reservation || !bCooldownOnly)
            return static_cast<bool>(reservation);
        const auto skill = member->GetSkillObject(reservation->reservedSkillID());
        return skill && !skill->IsCoolDown();
    });
}

// Reading has a side effect: a dead or sealed target is dropped through the setter first.
Handle<IActorController> ActorController::targetController()
{
    if (m_targetCtrl && (m_targetCtrl->IsDead() || m_targetCtrl->IsSealed()))
        targetController(nullptr);
    return m_targetCtrl;
}

Handle<IActorController> ActorController::TauntTargetCtrl() const
{
    // A taunting actor that has lost its character no longer counts, though the handle is still
    // kept.
    return m_tauntTargetCtrl && m_tauntTargetCtrl->character() ? m_tauntTargetCtrl : nullptr;
}

void ActorController::ForceTargetting(Handle<IActorController> targetCtrl, bool isTaunt)
{
    if (m_targetCtrl && !m_targetCtrl->character())
        return;
    m_targetCtrl = targetCtrl;
    // Read back through the getter, so a dead or sealed target is dropped before it is noted as
    // the taunter.
    if (isTaunt)
        m_tauntTargetCtrl = targetController();
}

void ActorController::ManualTargetting(Handle<IActorController> newTargetCtrl)
{
    targetController(newTargetCtrl);
    // The setter has the last word, so the choice counts as manual only if it really became the
    // target.
    if (m_targetCtrl == newTargetCtrl)
        m_targetCtrlManualSelected = newTargetCtrl;
}

bool ActorController::isManualTargetting()
{
    // The getter drops a dead target, which ends the manual choice as well.
    return m_targetCtrlManualSelected && m_targetCtrlManualSelected == targetController();
}

// fValue is in world units and may be negative. The agent's radius is in the actor's own units, so
// at a scale of 2 an increase of 0.5 adds 0.5 to the actor's radius but 0.25 to the agent's.
void ActorController::ExpandRadius(float fValue)
{
    if (fValue == 0)
        return;
    m_fActorRadius += fValue;
    m_fActorSqrRadius = m_fActorRadius * m_fActorRadius;
    if (m_navAgent) {
        const float scale = node()->localScale().x;
        m_navAgent->radius(m_navAgent->radius() + (scale > 0 ? fValue / scale : fValue));
    }
}

// Gives the squared centre distance less the squared sum of the radii, and 0 for actors that
// touch. With radii of 1 and centres 5 apart that is 25 - 4 = 21, not the squared gap of 9, so
// limits have to be chosen for this measure.
float ActorController::GetDistance(Handle<IActorController> otherCtrl) const
{
    if (!otherCtrl)
        return UnreachableGap;
    const float reach = m_fActorRadius + otherCtrl->actorRadius();
    return Math::Max(0.0f, (node()->position() - otherCtrl->position()).sqrMagnitude() - reach * reach);
}

void ActorController::SetActorDistance(Handle<ActorController> otherCtrl)
{
    if (!otherCtrl)
        return;
    if (otherCtrl == this) {
        SetActorDistance(otherCtrl, 0);
        return;
    }
    SetActorDistance(otherCtrl, GetDistance(otherCtrl));
    // Parts have their own places and radii, so each one gets its own entry.
    for (const auto& part : otherCtrl->subParts()) {
        if (part)
            SetActorDistance(part, GetDistance(part));
    }
}

void ActorController::SetActorDistance(Handle<IActorController> otherCtrl, float distance)
{
    m_dicDistances.Set(otherCtrl, distance);
}

void ActorController::DelActorDistance(Handle<ActorController> otherCtrl)
{
    if (!otherCtrl)
        return;
    m_dicDistances.Remove(otherCtrl);
    // The parts were entered along with their owner and have to leave with it, or their gaps would
    // stay behind.
    for (const auto& part : otherCtrl->subParts())
        m_dicDistances.Remove(part);
}

bool ActorController::IsInSqrDistance(Handle<IActorController> otherCtrl, float fSqrDistance) const
{
    return GetActorDistance(otherCtrl) <= fSqrDistance;
}

bool ActorController::IsInSight(float fSqrDistance) const
{
    // Both sides are squared. An actor without a character sees nothing.
    return m_character && fSqrDistance <= m_character->SqrSight();
}

bool ActorController::IsInSight(Handle<IActorController> otherCtrl) const
{
    // Unlimited sight is the largest float too, but does not reach a stranger.
    const float gap = GetActorDistance(otherCtrl);
    return gap < UnreachableGap && IsInSight(gap);
}

} // namespace orvex
