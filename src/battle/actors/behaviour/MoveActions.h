#pragma once

#include "battle/actors/behaviour/ActionBase.h"

namespace orvex {

/// Walks to where the player has pointed.
class ActorController::ActionNone final : public ActionBase {
public:
    /// How much sooner than the leader the others stop.
    static constexpr float PARTY_STOPPING_DISTANCE = 1;

    using ActionBase::ActionBase;

    bool CheckBeforeCondition() override { return hasNewTarget(); }
    void BeginDerivedAction() override;
    void UpdateAction() override;
    void EndDerivedAction() override;
    bool IsWaitAction() const override { return true; }
    bool IsFinishedAction() override;

private:
    bool hasNewTarget() const { return actor().isManualMoving() && actor().manualMoveTarget() != m_posLastTarget; }

    Vector3 m_posLastTarget;
};

/// Walks to the actor's move target or, with a radius for its value, wanders around the spawn point.
class ActorController::ActionMove : public ActionBase {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    /// The pace of all actors, as a multiple of their own speed.
    static void SetMoveSpeed(float fSpeed);

    ActionMove(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction);

    bool CheckBeforeCondition() override;
    void BeginDerivedAction() override;
    void UpdateAction() override;
    void EndDerivedAction() override;
    bool IsWaitAction() const override { return false; }
    virtual Vector3 posOrigin() const { return actor().posSpawnLocation; }
    void UpdateMoveSpeed();

protected:
    void DrawMoveTarget(int tryCount);

    float m_fRandomDistance;

private:
    static inline float MOVE_SPEED = 1.5f;
    static inline float MOVE_ANI_SPEED = 1.2f;
};

/// One stroll to a random point, given up when the way stays blocked.
class ActorController::ActionLobbyMove final : public ActionMove {
public:
    static constexpr float BLOCK_STOP_TIME = 3;

    ActionLobbyMove(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction);

    bool isBlocked() const;
    void BeginDerivedAction() override;
    void UpdateAction() override;
    void EndDerivedAction() override;
    bool IsWaitAction() const override { return true; }
    bool IsFinishedAction() override;

private:
    /// 0 while the way is free.
    float m_fMoveBlockStopTime = 0;
};

/// Runs after the target. With a speed for its value it is a dash, which first aims just short of the target.
class ActorController::ActionChase final : public ActionBase {
public:
    ActionChase(Handle<ActorController> ownerCtrl, Ref<const FSMAction> fsmAction);

    bool CheckAfterCondition() override { return HasTargetOnField(); }
    void BeginDerivedAction() override;
    void UpdateAction() override;
    bool IsWaitAction() const override { return false; }
    void UpdateSpeed(float fSpeedRate) override;

private:
    static constexpr float fInterval = 0.5f;

    float fSpeed;
    float fTimeSetDestination = 0;
    Vector3 vLastTargetPos;
};

} // namespace orvex
