#pragma once

#include "platform/runtime/Scalar.h"
#include "platform/scene/Time.h"

namespace orvex {

/// Counts the frames of a timed effect:
///
///     for (EffectTimer timer(seconds); timer.Tick();) {
///         Show(timer.fraction());
///         co_await NextFrame();
///     }
class EffectTimer {
public:
    explicit EffectTimer(float length, bool isUnscaled = false) : m_length(length), m_isUnscaled(isUnscaled) {}

    /// Adds this frame's time. False once the length had been reached, and so at once for no length.
    bool Tick()
    {
        if (m_elapsed >= m_length)
            return false;
        m_elapsed += m_isUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        return true;
    }

    /// Exactly 1 after the last tick.
    float fraction() const { return Math::Clamp01(m_elapsed / m_length); }

private:
    float m_length;
    bool m_isUnscaled;
    float m_elapsed = 0;
};

} // namespace orvex
