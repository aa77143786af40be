/*
 * Runs an actor's state machine: states come from a named profile and a shared one, and the
 * current state supplies actions. UpdateFSM updates the running action, then tries a reserved
 * action, then a reserved state, and at last asks the state for its next action. Other code
 * reserves states and actions, and they start when the machine is ready for them. Ending an action
 * can remove the actor's character or change its state, so the code tests the character again
 * after each such end.
 */
#include "battle/actors/ActorObject.h"
#include "battle/actors/behaviour/SkillActions.h"
#include "battle/actors/behaviour/WaitActions.h"
#include "platform/scene/Time.h"

namespace orvex {

void ActorController::AwakeFSM(std::string_view szFsmName)
{
    // The caller's view may point into m_szFsmName, which DestroyFSM clears, so the name is copied
    // first.
    std::string name(szFsmName);
    DestroyFSM();
    m_szFsmName = std::move(name);

    if (const auto profile = FSM::LoadFSM(m_szFsmName)) {
        AddStatesOf(profile);
        m_startState = m_dicState.Get(profile->startStateName());
    }
    // AddStatesOf skips names already present, so the actor's own profile must come before the
    // shared one for its states to win.
    if (const auto shared = FSM::LoadGlobalFSM())
        AddStatesOf(shared);
    m_manualState = m_dicState.Get(FSM::STATE_NAME_MANUAL);
}

void ActorController::AddStatesOf(const Ref<const FSM>& profile)
{
    for (const auto& [name, state] : profile->dictStates()) {
        if (!m_dicState.ContainsKey(name))
            m_dicState.Add(name, ActorState::CreateActorState(this, state));
    }
}

// Drops the current action and state without EndAction or Exit. The aiming points of a reserved
// and a running attack are therefore disposed of by hand before the references go.
void ActorController::DestroyFSM()
{
    ReserveAction(nullptr);
    if (const auto attack = Cast<ActionAttack>(m_curAction))
        attack->DisposeOfDummy();
    m_dicState.Clear();
    m_szFsmName.clear();
    m_curState = m_startState = m_manualState = m_reserveState = nullptr;
    m_curAction = nullptr;
}

void ActorController::ResetFSM(std::string_view szFsmName)
{
    AwakeFSM(szFsmName);
    StartFSM();
}

void ActorController::StartFSM()
{
    SetState(m_startState);
}

// Changes the profile without interrupting the actor. What is under way is taken out first, so
// that DestroyFSM finds nothing to dispose of, and is put back afterwards. The old state stays
// current until the next SetState, even though it is not in the new dictionary.
void ActorController::NextFSM(std::string_view szFsmName)
{
    if (szFsmName == m_szFsmName)
        return;
    const auto take = [](auto& member) { return std::exchange(member, nullptr); };
    auto underWay = std::tuple(take(m_curState), take(m_curAction), take(m_reserveState), take(m_reserveAction));
    AwakeFSM(szFsmName);
    std::tie(m_curState, m_curAction, m_reserveState, m_reserveAction) = std::move(underWay);
}

void ActorController::UpdateFSM()
{
    if (isPausedFSM()) {
        if (m_actorObject && !m_actorObject->isPlayAnimation())
            PlayAnimation(ACTION::WAIT);
        return;
    }

    // This reference keeps the action alive while it updates, since the update may replace
    // m_curAction.
    if (const Ref<ActionBase> running = m_curAction) {
        running->UpdateAction();
        // Only a wait action that is still current holds the machine up until it has finished. Any
        // other action can be replaced further down in the same update.
        if (running == m_curAction && running->IsWaitAction()) {
            if (!running->IsFinishedAction())
                return;
            EndCurrentAction();
        }
    }

    if (EnterReservedAction())
        return;
    EnterReservedState();
    if (const Ref<ActorState> state = m_curState) {
        // An action the state names again goes on running and is not started anew.
        if (const auto next = state->FindAction(); next && next != m_curAction)
            RunAction(next);
    }
}

void ActorController::EndCurrentAction()
{
    // An action's end may destroy the actor or switch its state, and must not be ended again by that.
    if (const Ref<ActionBase> action = std::exchange(m_curAction, nullptr))
        action->EndAction();
}

void ActorController::RunAction(Ref<ActionBase> action)
{
    EndCurrentAction();
    if (!m_character)
        return;
    // Set before BeginAction, so that an action started from within finds this one as current and
    // ends it.
    m_curAction = action;
    action->BeginAction();
}

void ActorController::SetState(const Ref<ActorState>& newState)
{
    // The argument may refer to a member that ending the action clears, so a copy holds the state.
    // Naming the current state again leaves and re-enters it.
    const Ref<ActorState> state = newState;
    if (!state)
        return;
    EndCurrentAction();
    // Ending a death or a clone's rise has sent the actor back to its pool.
    if (!m_character)
        return;
    OnExitState(m_curState);
    m_curState = state;
    OnEnterState(state);
}

// The result tells whether the name is known, not whether the state was entered.
bool ActorController::SetState(std::string_view stateName)
{
    const Ref<ActorState> state = stateName.empty() ? nullptr : m_dicState.Get(stateName);
    SetState(state);
    return static_cast<bool>(state);
}

bool ActorController::IsCurrentState(std::string_view szStateName) const
{
    return m_curState && m_curState->name() == szStateName;
}

void ActorController::OnEnterState(const Ref<ActorState>& state)
{
    if (state)
        state->Enter();
}

void ActorController::OnExitState(const Ref<ActorState>& state)
{
    if (state)
        state->Exit();
}

void ActorController::ReserveState(const Ref<ActorState>& reserveState)
{
    // Reserving the current state does nothing, and an earlier reservation stays.
    if (reserveState != m_curState)
        m_reserveState = reserveState;
}

void ActorController::EnterReservedState()
{
    // During stun, rise and drop the reservation waits. The slot is emptied before the state is
    // entered, so entering can make a new reservation.
    if (m_reserveState && !IsCurrentState(FSM::STATE_NAME_STUN) && !IsRised() && !IsDown())
        SetState(std::exchange(m_reserveState, nullptr));
}

void ActorController::ReserveAction(const Ref<ActionBase>& reserveAction)
{
    const auto dropped = Cast<ActionAttack>(std::exchange(m_reserveAction, reserveAction));
    if (!dropped)
        return;
    // An aiming point would stay on the field for ever, unless the new reservation takes it over.
    const auto successor = Cast<ActionAttack>(m_reserveAction);
    if (!successor || successor->DummyController() != dropped->DummyController())
        dropped->DisposeOfDummy();
}

bool ActorController::EnterReservedAction()
{
    const Ref<ActionBase> reserved = m_reserveAction;
    // An action that fails its check stays reserved and is tried again at the next update.
    if (!reserved || !reserved->CheckAction() || (m_curAction && m_curAction->IsWaitAction()))
        return false;
    // Cleared directly, because ReserveAction(nullptr) would dispose of the aiming point that the
    // attack is about to use.
    m_reserveAction = nullptr;
    RunAction(reserved);
    return true;
}

void ActorController::InterruptWith(std::string_view stateName)
{
    ReserveAction(nullptr);
    // Before the first state has been entered, a reserved state is kept.
    if (m_curState)
        m_reserveState = nullptr;
    SetState(stateName);
}

void ActorController::PauseFSM(float fDuration, bool bOverwrite)
{
    const float end = Time::time() + fDuration;
    // Without bOverwrite a pause can only grow. At time 10, with a pause until 12, one second more
    // would end at 11 and is ignored; bOverwrite shortens the pause to 11.
    if (bOverwrite || end > m_fPauseEndTime)
        m_fPauseEndTime = end;
}

bool ActorController::isPausedFSM() const
{
    return m_fPauseEndTime > Time::time();
}

void ActorController::Pause(float fDuration)
{
    if (IsDead() || fDuration <= 0)
        return;
    // A pause already running ends here, before its duration is changed.
    EndCurrentAction();
    if (!m_actionPause)
        return;
    m_actionPause->pauseDuration(fDuration);
    RunAction(m_actionPause);
}

void ActorController::Resume()
{
    if (!IsDead() && m_curAction == m_actionPause)
        EndCurrentAction();
}

// True only for an endless pause; one with a time limit gives false.
bool ActorController::isPaused() const
{
    return m_actionPause && m_curAction == m_actionPause && m_actionPause->pauseDuration() == EndlessPause;
}

} // namespace orvex
