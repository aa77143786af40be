#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/runtime/Vector.h"

// What a beat of a script does to the stage. Each command is started with its beat, updated every frame and released as
// the beat ends. Times are game time, and actors that are not there are skipped.

namespace orvex {

template <class>
class Type;

/// Names who is meant.
struct Actor {
    ENUM(TYPE, NONE = -1, PARTY_INDEX, ENEMY_INDEX, ENEMY_UID, ENEMY_ALL);

    static void Describe(Type<Actor>& type);

    /// An entry may be empty.
    List<Handle<ActorController>> GetActors() const;
    Handle<ActorController> first() const { return GetActors().Get(0); }

    TYPE m_eType = TYPE::PARTY_INDEX;
    int64_t m_lValue = 0;
};

/// An animation.
struct ActorPlay {
    static void Describe(Type<ActorPlay>& type);

    void PlayAction();
    void UpdateAction();
    void PlayAnimation() const;
    void ReleaseAction() const {}

    Actor m_actor;
    ACTOR_ACTION m_eAction{};
    /// Which attack.
    int m_iActionValue = 0;
    float m_fDelay = 0;

private:
    float m_fStartTime = 0;
};

/// A walk of the first actor, and then a turn.
struct ActorMove {
    static constexpr float ROTATION_TIME_PER_DEGREE = 1.0f / 1200;

    static void Describe(Type<ActorMove>& type);

    void PlayMove();
    void UpdateMove();
    /// The walk itself goes on.
    void ReleaseMove() const;

    Actor m_actor;
    /// From where the actor stands.
    Vector3 m_vOffset;
    float m_fSpeed = 0;
    /// In degrees; used up as the turn starts.
    float m_fRotate = 0;

private:
    void StartTurn(Vector3 facing);
    Vector3 AdvanceTurn();

    bool m_bStopped = false;
    /// The destination, and after the arrival the direction to face.
    Vector3 m_vTargetPos;
    Vector3 m_vRotStart;
    /// 0 while no turn runs.
    float m_fRotEndTime = 0;
};

struct ActorEffect {
    static void Describe(Type<ActorEffect>& type);

    void PlayEffect();
    void UpdateEffect();
    void PlayAction() const;
    /// Clears all the effects of the actors, not only this one.
    void ReleaseEffect() const;

    Actor m_actor;
    std::string m_szEffectName;
    float m_fDelay = 0;
    Vector3 m_vOffset;

private:
    float m_fStartTime = 0;
};

/// A shake, and a zoom onto an actor or a look at it.
struct CameraPlay {
    ENUM(TYPE, NONE, ZOOM, LOOK);

    static void Describe(Type<CameraPlay>& type);

    void PlayCamera();
    void ReleaseCamera();

    /// Duration, scale and count; zero for no shake.
    Vector3 m_vecCameraShaking;
    TYPE m_eType = TYPE::NONE;
    Actor m_actor;
    float m_fDistance = 0;
    float m_fDuration = 0;
    /// Of a look: horizontal and vertical.
    Vector2 m_vAngle;
    Vector3 m_vZoomOffset;
    bool m_bUseUnscaledTimeCamera = false;

private:
    bool m_bPlaying = false;
};

} // namespace orvex
