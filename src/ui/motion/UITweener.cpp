/*
 * Drives a tween from frame to frame. OnUpdate waits out the delay, advances the factor by a
 * signed rate, lets WrapFactor fold it back for repeating styles, and then either samples it or
 * finishes. Sample eases the factor and passes it to the subclass. The sign of the rate is the
 * direction, so turning round means negating it.
 */
#include "ui/motion/UITweener.h"

#include "platform/scene/Time.h"

namespace orvex {

REFLECT(UITweener, Component)
{
    FIELDS(method, style, animationCurve, ignoreTimeScale, delay, duration, steeperCurves, tweenGroup);
}

namespace {

float Fraction(float value)
{
    return value - std::floor(value);
}

} // namespace

float UITweener::amountPerDelta()
{
    if (mDuration != duration) {
        mDuration = duration;
        // Only the size is renewed, and the sign is kept: a reversed tween given a duration of 2
        // gets -0.5.
        mAmountPerDelta = (duration > 0 ? 1 / duration : InstantRate) * Math::Sign(mAmountPerDelta);
    }
    return mAmountPerDelta;
}

void UITweener::Restart(float seconds)
{
    mStarted = false;
    duration = seconds;
    mFactor = 0;
    // The duration has to be set before this, as the rate is worked out from it.
    mAmountPerDelta = Math::Abs(amountPerDelta());
    style = Style::Once;
    animationCurve = Curve::Linear(0, 0, 1, 1);
    enabled(true);
}

void UITweener::OnUpdate()
{
    const float now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    // The delay counts from the first update after enabling, not from the call that enabled it.
    if (!std::exchange(mStarted, true))
        mStartTime = now + delay;
    if (now < mStartTime)
        return;

    mFactor += amountPerDelta() * (ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
    WrapFactor();
    if (style == Style::Once && (duration == 0 || mFactor < 0 || mFactor > 1))
        Finish();
    else
        Sample(mFactor, false);
}

void UITweener::WrapFactor()
{
    if (style == Style::Once)
        return;

    if (mFactor > 1 && style == Style::Loop) {
        // 1.25 goes on at 0.25.
        mFactor = Fraction(mFactor);
    } else if (mFactor > 1) {
        // 1.25 turns back at 0.75, so the part beyond the end is not lost.
        mFactor = 1 - Fraction(mFactor);
        mAmountPerDelta = -mAmountPerDelta;
    } else if (mFactor < 0 && style == Style::PingPong) {
        mFactor = Fraction(-mFactor);
        mAmountPerDelta = -mAmountPerDelta;
    } else if (mFactor < 0 && style == Style::OncePingPoing) {
        // Back at the start, it becomes a single run, which OnUpdate then finishes in this same
        // frame.
        style = Style::Once;
    }
}

void UITweener::Finish()
{
    mFactor = Math::Clamp01(mFactor);
    Sample(mFactor, true);
    if (duration == 0 || mFactor == (direction() == Direction::Forward ? 1 : 0))
        enabled(false);
    // The list is emptied first, so callbacks added during the call wait for the next finish. As
    // disabling comes earlier, a callback can restart the tween.
    std::exchange(onFinished, {}).Raise(*this);
}

// The subclass has to set its ends first. Callbacks are not raised here.
void UITweener::FinishIfInstant()
{
    if (duration > 0)
        return;
    Sample(1, true);
    enabled(false);
}

void UITweener::Sample(float factor, bool isFinished)
{
    // With ends 0 and 1, clerp is plainly linear. A value of 1.1 on the default curve becomes 1 +
    // 0.1.
    float value = Tweener::Sample(method, 0, 1, factor, steeperCurves);
    // A curve holds its ends, so what a method overshoots by is added on.
    if (!animationCurve.keys.IsEmpty())
        value = animationCurve.Evaluate(Math::Clamp01(value)) + (value - Math::Clamp01(value));
    OnUpdate(value, isFinished);
}

} // namespace orvex
