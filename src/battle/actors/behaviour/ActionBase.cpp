/*
 * Turns the records of a shared profile into the running actions of one actor and decides which of
 * them may start. CreateActorState builds a state, whose constructor makes one ActionBase per
 * usable record through CreateActionBase. FindAction then asks them in profile order through
 * CheckAction, which tests but counts nothing; BeginAction does the counting and starts the delay
 * that the next CheckAction reads. Enter must run on entry to a state, or limits meant for one
 * stay carry over from the last.
 */
#include "battle/actors/behaviour/ActionBase.h"

#include "battle/actors/ActorObject.h"
#include "battle/actors/behaviour/EntranceActions.h"
#include "battle/actors/behaviour/MoveActions.h"
#include "battle/actors/behaviour/SkillActions.h"
#include "battle/actors/behaviour/WaitActions.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Time.h"
#include "state/character/Character.h"

namespace orvex {

using ActionBase = ActorController::ActionBase;
using ActorState = ActorController::ActorState;

// Both handles are checked here because the actions dereference m_action and m_ownerCtrl
// unchecked.
Ref<ActionBase> ActionBase::CreateActionBase(Handle<ActorController> ownerCtrl, const Ref<const FSMAction>& fsmAction)
{
    if (!ownerCtrl || !fsmAction)
        return nullptr;
    switch (fsmAction->ActionType()) {
    case ACTION::HOLD: return MakeRef<ActionHold>(ownerCtrl, fsmAction);
    case ACTION::LOBBY_MOVE: return MakeRef<ActionLobbyMove>(ownerCtrl, fsmAction);
    case ACTION::PAUSE: return MakeRef<ActionPause>(ownerCtrl, fsmAction);
    case ACTION::NONE: return MakeRef<ActionNone>(ownerCtrl, fsmAction);
    case ACTION::STATE: return MakeRef<ActionState>(ownerCtrl, fsmAction);
    case ACTION::WAIT: return MakeRef<ActionWait>(ownerCtrl, fsmAction);
    case ACTION::MOVE: return MakeRef<ActionMove>(ownerCtrl, fsmAction);
    case ACTION::CHASE: return MakeRef<ActionChase>(ownerCtrl, fsmAction);
    case ACTION::DIE: return MakeRef<ActionDie>(ownerCtrl, fsmAction);
    case ACTION::ATTACK: return MakeRef<ActionAttack>(ownerCtrl, fsmAction);
    case ACTION::HEAL: return MakeRef<ActionHeal>(ownerCtrl, fsmAction);
    case ACTION::STUN: return MakeRef<ActionStun>(ownerCtrl, fsmAction);
    case ACTION::RISE: return MakeRef<ActionRise>(ownerCtrl, fsmAction);
    case ACTION::DROP: return MakeRef<ActionDrop>(ownerCtrl, fsmAction);
    case ACTION::FORCE_WAIT: return MakeRef<ActionForceWait>(ownerCtrl, fsmAction);
    // A kind not listed above gives null, and the ActorState constructor leaves it out of its
    // list.
    default: return nullptr;
    }
}

ActionBase::ActionBase(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction)
    : m_ownerCtrl(ownerCtrl), m_action(std::move(fsmAction))
{}

bool ActionBase::CheckAction()
{
    // With a limit of 2 the counts 0 and 1 pass and 2 is refused. The limits come first, so a
    // blocked action runs no conditions, which could change the actor's target.
    const int limit = m_action->LimitCount();
    if ((limit > 0 && m_iActionCount >= limit) || m_fActionTime > Time::time())
        return false;
    return CheckBeforeCondition() && m_action->CheckAction(m_ownerCtrl) && CheckAfterCondition();
}

void ActionBase::BeginAction()
{
    ++m_iActionCount;
    // Begun at 10 with a limit time of 3, the action is refused until the clock reaches 13.
    m_fActionTime = Time::time() + m_action->LimitTime();
    BeginDerivedAction();
}

void ActionBase::ClearAction()
{
    m_iActionCount = 0;
    m_fActionTime = 0;
}

void ActionBase::UpdateSpeed(float fSpeedRate)
{
    if (actor().IsDead())
        return;
    const float speed = actor().characterSpeed();
    if (m_fCharSpeed != speed) {
        m_fCharSpeed = speed * fSpeedRate;
        actor().moveSpeed(m_fCharSpeed);
    }
}

void ActionBase::PlayIfIdle(ACTION eAction) const
{
    if (const auto model = actor().actorObject(); model && !model->isPlayAnimation())
        actor().PlayAnimation(eAction);
}

void ActionBase::Face(Handle<IActorController> target) const
{
    if (!actor().isNoRotation() && target && target != m_ownerCtrl && !target->IsDead())
        actor().LookAt(target->position());
}

bool ActionBase::HasTargetOnField() const
{
    const auto target = actor().targetController();
    // ActionRise can leave a living actor hidden at NO_WHERE, so being alive is not enough.
    return target && !target->IsDead() && !target->IsRised();
}

float ActionBase::NumberOr(float fallback) const
{
    return Text::TryParse<float>(m_action->ActionValue()).value_or(fallback);
}

Ref<ActorState> ActorState::CreateActorState(Handle<ActorController> ownerCtrl, const Ref<const FSMState>& fsmState)
{
    return ownerCtrl && fsmState ? MakeRef<ActorState>(ownerCtrl, *fsmState) : nullptr;
}

ActorState::ActorState(Handle<ActorController> ownerCtrl, const FSMState& fsmState) : m_name(fsmState.name())
{
    for (const auto& candidate : fsmState.listActions()) {
        if (auto action = ActionBase::CreateActionBase(ownerCtrl, candidate))
            m_lstActionBases.Add(std::move(action));
    }
}

Ref<ActionBase> ActorState::FindAction() const
{
    // List order is priority. Null when none may start; refused candidates may still have moved
    // the target.
    return m_lstActionBases.Find([](const auto& action) { return action->CheckAction(); });
}

void ActorState::Enter()
{
    // Actions without the per-state flag keep their count and delay from one stay to the next.
    for (const auto& action : m_lstActionBases) {
        if (action->isLimitPerState())
            action->ClearAction();
    }
}

} // namespace orvex
