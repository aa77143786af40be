#pragma once

#include "battle/actors/behaviour/ActionBase.h"

namespace orvex {

/// Switches to the state that its value names or, failing that, to the start state.
class ActorController::ActionState final : public ActionBase {
public:
    using ActionBase::ActionBase;

    void BeginDerivedAction() override;
    bool IsWaitAction() const override { return true; }
    bool IsFinishedAction() override { return true; }
};

/// Stands and faces the target until there is something better to do.
class ActorController::ActionWait : public ActionBase {
public:
    using ActionBase::ActionBase;

    void BeginDerivedAction() override;
    void UpdateAction() override;
    bool IsWaitAction() const override { return false; }
};

/// Waits for the seconds of its value: "2", or at random "1.5~3".
class ActorController::ActionForceWait final : public ActionWait {
public:
    ActionForceWait(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction);

    bool CheckBeforeCondition() override { return m_fWaitTimeMax > 0; }
    void BeginDerivedAction() override;
    bool IsWaitAction() const override { return true; }
    bool IsFinishedAction() override;

private:
    float m_fWaitTimeMin = 0;
    float m_fWaitTimeMax = 0;
    float m_fWaitEndTime = 0;
};

/// Keeps the leader where the player has put it.
class ActorController::ActionHold final : public ActionBase {
public:
    using ActionBase::ActionBase;

    bool CheckBeforeCondition() override;
    bool CheckAfterCondition() override { return CheckBeforeCondition(); }
    void BeginDerivedAction() override;
    void UpdateAction() override { PlayIfIdle(ACTION::WAIT); }
    bool IsWaitAction() const override { return false; }
};

/// Stops moving and casting for the seconds of its value; without any, for good.
class ActorController::ActionPause final : public ActionBase {
public:
    ActionPause(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction);

    float pauseDuration() const { return m_fPauseDuration; }
    void pauseDuration(float value) { m_fPauseDuration = value; }

    void BeginDerivedAction() override;
    void UpdateAction() override { PlayIfIdle(ACTION::WAIT); }
    bool IsWaitAction() const override { return true; }
    bool IsFinishedAction() override;

private:
    float m_fPauseDuration;
    float m_fPauseEndTime = 0;
};

/// Lasts until the state is switched from outside.
class ActorController::ActionStun final : public ActionBase {
public:
    using ActionBase::ActionBase;

    void BeginDerivedAction() override;
    bool IsWaitAction() const override { return true; }
};

} // namespace orvex
