#pragma once

#include "platform/runtime/Curve.h"
#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"
#include "ui/motion/Tweener.h"

namespace orvex {

/// Runs a factor between 0 and 1 while it is enabled, and hands the eased value to its subclass.
class UITweener : public Component {
public:
    using Method = Tweener::Method;
    using EventOnFinished = Callback<void(UITweener& tweener)>;
    ENUM(Style, Once, Loop, PingPong, OncePingPoing);
    ENUM(Direction, Forward, Reverse);

    static void Describe(Type<UITweener>& type);

    /// Restarts the node's `T` of group 0, or a new one, to run forward once. Its method, delay and callbacks stay.
    template <class T>
    static Handle<T> Begin(const Handle<Node>& go, float duration)
    {
        if (!go)
            return nullptr;
        Handle<T> tweener = go->GetComponents<T>().Find([](const Handle<T>& other) { return other->tweenGroup == 0; });
        if (!tweener)
            tweener = go->AddComponent<T>();
        tweener->Restart(duration);
        return tweener;
    }

    /// The factor's change in a second; negative on the way back.
    float amountPerDelta();
    Direction direction() { return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }
    float tweenFactor() const { return mFactor; }
    void tweenFactor(float value) { mFactor = Math::Clamp01(value); }

    /// For the next finish only.
    void AddOnFinished(const EventOnFinished& callback) { onFinished.Add(callback); }
    void RemoveOnFinished(const EventOnFinished& callback) { onFinished.Remove(callback); }

    void Sample(float factor, bool isFinished);
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    Method method = Method::clerp;
    Style style = Style::Once;
    /// Applied after the method.
    Curve animationCurve = Curve::Linear(0, 0, 1, 1);
    bool ignoreTimeScale = false;
    float delay = 0;
    float duration = 1;
    bool steeperCurves = false;
    int tweenGroup = 0;

protected:
    void OnDisable() override { mStarted = false; }
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    /// Jumps to the end of a tween without a duration.
    void FinishIfInstant();

private:
    static constexpr float InstantRate = 1000;

    void OnUpdate() final;
    void Restart(float seconds);
    void WrapFactor();
    void Finish();

    Event<UITweener&> onFinished;
    bool mStarted = false;
    float mStartTime = 0;
    float mDuration = 0;
    float mAmountPerDelta = InstantRate;
    float mFactor = 0;
};

} // namespace orvex
