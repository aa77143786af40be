#pragma once

#include "battle/actors/ActorController.h"
#include "battle/actors/behaviour/FSM.h"

namespace orvex {

/// One actor's way of carrying out an action of its profile, with the count and the delay that limit it.
///
/// A waiting action holds the actor until it is finished or the state is switched from outside. Any other runs until
/// the state finds a different one.
class ActorController::ActionBase : public Object {
public:
    /// Nothing for a kind that has no action.
    static Ref<ActionBase> CreateActionBase(Handle<ActorController> ownerCtrl, const Ref<const FSMAction>& fsmAction);

    ActionBase(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction);

    /// Whether it may start: its limits, its own first check, the profile's conditions, then its second check.
    bool CheckAction();
    void BeginAction();
    /// Lifts the limits.
    void ClearAction();
    bool isLimitPerState() const { return m_action && m_action->isLimitPerState(); }

    virtual bool CheckBeforeCondition() { return true; }
    virtual bool CheckAfterCondition() { return true; }
    virtual void BeginDerivedAction() = 0;
    virtual void UpdateAction() {}
    virtual void EndDerivedAction() {}
    virtual bool IsWaitAction() const = 0;
    /// Asked of waiting actions only.
    virtual bool IsFinishedAction() { return false; }
    virtual void EndAction() { EndDerivedAction(); }
    /// Keeps the agent at this multiple of the character's speed.
    virtual void UpdateSpeed(float fSpeedRate);

protected:
    ActorController& actor() const { return *m_ownerCtrl; }
    void PlayOwnKind() const { actor().PlayAnimation(m_action->ActionType()); }
    /// Asks for an animation again once the model has left the one last requested.
    void PlayIfIdle(ACTION eAction) const;
    /// Turns to a living target, unless the actor never turns.
    void Face(Handle<IActorController> target) const;
    bool HasTargetOnField() const;
    /// The profile's value text as a number.
    float NumberOr(float fallback) const;

    Handle<ActorController> m_ownerCtrl;
    Ref<const FSMAction> m_action;
    /// The speed last applied; 0 forces the next refresh.
    float m_fCharSpeed = 0;

private:
    int m_iActionCount = 0;
    /// It may not start again before this time.
    float m_fActionTime = 0;
};

/// One actor's copy of a state of its profile.
class ActorController::ActorState final : public Object {
public:
    static Ref<ActorState> CreateActorState(Handle<ActorController> ownerCtrl, const Ref<const FSMState>& fsmState);
    ActorState(Handle<ActorController> ownerCtrl, const FSMState& fsmState);

    const std::string& name() const { return m_name; }
    void name(std::string value) { m_name = std::move(value); }

    /// The first action that may start.
    Ref<ActionBase> FindAction() const;
    /// Lifts the limits that hold for one stay in the state.
    void Enter();
    void Exit() {}

private:
    std::string m_name;
    List<Ref<ActionBase>> m_lstActionBases;
};

} // namespace orvex
