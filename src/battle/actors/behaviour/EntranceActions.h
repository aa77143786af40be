#pragma once

#include "battle/actors/behaviour/ActionBase.h"

namespace orvex {

/// Drops onto the field. For a summoned robot this is its whole entrance.
class ActorController::ActionDrop final : public ActionBase {
public:
    static constexpr float CAMERA_SHAKING_DELAY = 0.4f;
    static constexpr float HELL_MISSION_DISTANCE = 5;

    using ActionBase::ActionBase;

    void BeginDerivedAction() override;
    void UpdateAction() override;
    void EndDerivedAction() override;
    bool IsWaitAction() const override { return true; }
    bool IsFinishedAction() override { return !actor().IsPlayAnimation(ACTION::DROP); }

private:
    void BeginRobotEntrance();
    void EndRobotEntrance();
    void TouchDown();
    void EndFlyAway();

    /// 0 for no shake.
    float m_fCameraShakingTime = 0;
    bool m_bFlyAway = false;
    bool m_bCameraAnimation = false;
};

/// Leaves the field: a hero to wait out of sight, a spent clone or robot for good.
class ActorController::ActionRise final : public ActionBase {
public:
    static constexpr Vector3 NO_WHERE{-100000, -100000, -100000};
    static constexpr float RISE_END_TIME = 1.2f;

    using ActionBase::ActionBase;

    void BeginDerivedAction() override;
    void UpdateAction() override;
    void EndDerivedAction() override;
    bool IsWaitAction() const override { return true; }
    bool IsFinishedAction() override;

private:
    float m_fRiseEndTime = 0;
    /// Seconds since the start; -1 once the jump has been heard.
    float m_fRiseTime = 0;
};

/// Plays the death to its end, then removes the actor.
class ActorController::ActionDie final : public ActionBase {
public:
    /// For an actor without an animator.
    static constexpr float DURATION_DEAD = 2;

    using ActionBase::ActionBase;

    void BeginDerivedAction() override;
    void UpdateAction() override;
    void EndDerivedAction() override;
    bool IsWaitAction() const override { return true; }
    bool IsFinishedAction() override;

private:
    /// 0 until the length of the animation is known.
    float m_fTimeToDestroy = 0;
    Handle<Animator> m_animator;
};

} // namespace orvex
