/*
 * Keeps actors standing, for a while or until something else takes over, and lets a behaviour
 * switch to another state. The timed actions work out an end time from the scene clock when they
 * begin, and `IsFinishedAction` merely compares it with the present, so nothing is counted down in
 * between.
 */
#include "battle/actors/behaviour/WaitActions.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Time.h"

namespace orvex {

void ActorController::ActionState::BeginDerivedAction()
{
    PlayOwnKind();
    // If the named state is not accepted, the behaviour is started again with `StartFSM`, so the
    // actor is not left without one.
    if (!actor().SetState(m_action->ActionValue()))
        actor().StartFSM();
}

void ActorController::ActionWait::BeginDerivedAction()
{
    actor().PlayAnimation(ACTION::WAIT);
    actor().StopMove();
}

void ActorController::ActionWait::UpdateAction()
{
    Face(actor().targetController());
    PlayIfIdle(ACTION::WAIT);
}

ActorController::ActionForceWait::ActionForceWait(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction)
    : ActionWait(ownerCtrl, std::move(fsmAction))
{
    // "2~5" waits between 2 and 5 seconds. Without a readable upper limit the lower one serves for
    // both, so "3" waits 3; an unreadable lower limit counts as 0.
    const auto limits = Text::Split(m_action->ActionValue(), '~');
    m_fWaitTimeMin = Text::TryParse<float>(limits.Get(0)).value_or(0);
    m_fWaitTimeMax = Text::TryParse<float>(limits.Get(1)).value_or(m_fWaitTimeMin);
}

void ActorController::ActionForceWait::BeginDerivedAction()
{
    ActionWait::BeginDerivedAction();
    // Drawn anew at each start, so repeated waits of one action differ in length.
    m_fWaitEndTime = Time::time() + Random::Range(m_fWaitTimeMin, m_fWaitTimeMax);
}

bool ActorController::ActionForceWait::IsFinishedAction()
{
    return m_fWaitEndTime < Time::time();
}

bool ActorController::ActionHold::CheckBeforeCondition()
{
    // Only the party leader holds, and only while the player is in control.
    return !BattleContext::IsAutoPlay() && m_ownerCtrl == ActorManager::partyLeader();
}

void ActorController::ActionHold::BeginDerivedAction()
{
    actor().PlayAnimation(ACTION::WAIT);
    actor().StopMove();
}

ActorController::ActionPause::ActionPause(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction)
    : ActionBase(ownerCtrl, std::move(fsmAction)), m_fPauseDuration(NumberOr(0))
{}

void ActorController::ActionPause::BeginDerivedAction()
{
    // A pause of 4 begun at 10 ends at 14. Zero, a negative number or anything from `EndlessPause`
    // upwards gives a pause without a planned end, and `EndlessPause` is then itself the end time,
    // not added to the present.
    const bool ends = m_fPauseDuration > 0 && m_fPauseDuration < EndlessPause;
    m_fPauseEndTime = ends ? Time::time() + m_fPauseDuration : EndlessPause;
    actor().StopMove();
    actor().StopSkillCasting(false);
    actor().PlayAnimation(ACTION::WAIT);
}

bool ActorController::ActionPause::IsFinishedAction()
{
    return m_fPauseEndTime <= Time::time();
}

void ActorController::ActionStun::BeginDerivedAction()
{
    actor().StopMove();
    // Unlike a pause, which passes false, a stun tells the call whether an active skill is being
    // cast.
    actor().StopSkillCasting(actor().isActiveSkillCasting());
    actor().PlayAnimation(ACTION::STUN);
}

} // namespace orvex
