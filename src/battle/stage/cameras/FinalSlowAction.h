#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class ActorController;

/// A moment of slow motion with a close-up of one actor.
class FinalSlowAction final : public Component {
public:
    using EventOn = Callback<>;

    static void Describe(Type<FinalSlowAction>& type);

    void StartAction(Handle<ActorController> ctrlTarget, EventOn onActionFinished = nullptr);
    void StartSlow(EventOn onActionFinished = nullptr);
    void AddCameraZoom(Handle<ActorController> ctrlTarget);
    /// Does all that ends a moment, even when none runs.
    void StopAction();
    void UpdateSlow();

private:
    void OnUpdate() override { UpdateSlow(); }

    float m_fFinalSlowSpeed = 0.3f;
    /// In game time.
    float m_fFinalSlowDuration = 2;
    float m_fFinalSlowZoomDistance = 5;
    float m_fFinalSlowZoomDuration = 0.5f;
    /// The camera faces the actor, rather than only closing in.
    bool m_bLookTarget = false;
    /// Horizontal and vertical.
    Vector2 m_vecLookAngle;
    float m_vecLookHeight = 0;
    bool m_bSkipCameraRestore = false;
    bool m_bHideIngameHUD = false;

    /// 0 while none runs.
    float m_fFinalSlowEndTime = 0;
    EventOn m_onActionFinished;
};

} // namespace orvex
