/*
 * Declares the fields of the camera effects and works out the shaking of cameras. Shake notes a
 * start time and enters the component in a shared list, offset derives the swing from the time
 * since then, and OffsetOf adds up the list for one camera.
 */
#include "platform/render/CameraEffects.h"

#include "platform/render/Camera.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"

namespace orvex {
namespace {

List<Handle<CameraShake>> s_startedShakes;

} // namespace

REFLECT(Bloom, Component)
{
    FIELDS(threshold, intensity, blurSize, blurIterations, blurType);
}

REFLECT(MotionBlur, Component)
{
    FIELDS(amount);
}

REFLECT(DepthOfField, Component)
{
    FIELDS(focus, focusDistance, focusRange);
}

REFLECT(SeeThrough, Component)
{
    FIELDS(color);
}

REFLECT(CameraShake, Component)
{
    FIELDS(duration, strength, frequency);
}

void CameraShake::Shake()
{
    if (!isActiveAndEnabled())
        return;
    // A start time means the shake is listed already; adding it again would count it twice. It
    // stays listed after it has run out, until it is disabled.
    if (!m_startTime)
        s_startedShakes.Add(this);
    m_startTime = Time::unscaledTime();
}

void CameraShake::OnDisable()
{
    m_startTime.reset();
    s_startedShakes.Remove(this);
}

Vector3 CameraShake::offset() const
{
    // A shake that was not started counts as run out. A duration of 0 also returns here, before
    // the division below.
    const float elapsed = m_startTime ? Time::unscaledTime() - *m_startTime : duration;
    if (elapsed >= duration)
        return Vector3::zero;

    // Each axis swings at a pace of its own, so that the path never looks like a line or a circle.
    const float phase = elapsed * frequency * 2 * Math::Pi;
    const Vector3 swing{std::sin(phase * 0.77f), std::sin(phase), std::sin(phase * 0.59f)};
    // Fades evenly to nothing: 0.1 s into 0.4 s, three quarters of the strength is left.
    return Vector3::Scale(swing, strength) * (1 - elapsed / duration);
}

Vector3 CameraShake::OffsetOf(const Camera& camera)
{
    Vector3 sum;
    for (const auto& shake : s_startedShakes) {
        const Handle<Camera> own = shake->GetComponent<Camera>();
        if ((own ? own : Camera::main()) == &camera)
            sum += shake->offset();
    }
    return sum;
}

} // namespace orvex
