/*
 * Records where the two ends of a blade were in recent frames and draws the sheet between them as
 * a ribbon. Activate enters a trail in a shared list, through which the effects step has
 * AdvanceAll age the samples, take a new one and apply the fade. Submit turns the samples into
 * quads, and Deactivate takes the trail off the list and empties them.
 */
#include "platform/render/WeaponTrail.h"

#include "platform/render/DrawList.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace orvex {
namespace {

/// A swing crosses a wide angle in one frame, so the sheet is curved through its samples.
constexpr int QuadsPerSample = 4;
constexpr size_t MaxSamples = 64;

List<Handle<WeaponTrail>> s_emitting;
const FrameStep step(Phase::Effects, "weapon trails", &WeaponTrail::AdvanceAll);

/// The Catmull-Rom spline between `b` and `c`.
Vector3 Spline(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t)
{
    // At t = 0 this gives `b` and at t = 1 `c`, so neighbouring spans meet; `a` and `d` only bend
    // the curve.
    return b + (c - a + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

} // namespace

REFLECT(WeaponTrail, Renderer)
{
    FIELDS(m_base, m_tip, m_color, m_lifetime);
}

void WeaponTrail::Activate()
{
    if (!isActiveAndEnabled())
        return;
    if (!std::exchange(m_isEmitting, true))
        s_emitting.Add(this);
    // A trail that was fading out returns to full strength and keeps its samples.
    m_opacity = 1;
    m_fadeRate = 0;
}

void WeaponTrail::Deactivate()
{
    if (std::exchange(m_isEmitting, false))
        s_emitting.Remove(this);
    m_samples.clear();
}

void WeaponTrail::StopSmoothly(float seconds)
{
    if (seconds > 0)
        m_fadeRate = 1 / seconds;
    else
        Deactivate();
}

void WeaponTrail::SetBlade(Vector3 base, Vector3 tip)
{
    m_base = base;
    m_tip = tip;
}

void WeaponTrail::OnDisable()
{
    Renderer::OnDisable();
    Deactivate();
}

void WeaponTrail::AdvanceAll()
{
    // Advance can end in Deactivate, which removes the trail from s_emitting, so the loop walks a
    // copy.
    for (const auto& trail : List(s_emitting))
        trail->Advance(Time::deltaTime());
}

void WeaponTrail::Advance(float seconds)
{
    m_opacity -= m_fadeRate * seconds;
    if (m_opacity <= 0) {
        Deactivate();
        return;
    }

    // While time stands still the newest sample follows the blade.
    if (seconds == 0 && !m_samples.empty())
        m_samples.pop_front();
    for (Sample& sample : m_samples)
        sample.age += seconds;
    m_samples.push_front({node()->TransformPoint(m_base), node()->TransformPoint(m_tip)});
    // With a lifetime of 0.18 and ages 0, 0.1, 0.2 and 0.3, the last goes, since 0.2 is already
    // past the lifetime. The 0.2 stays, so the sheet fades to nothing along its last span.
    while (m_samples.size() > MaxSamples || (m_samples.size() > 2 && m_samples.end()[-2].age >= m_lifetime))
        m_samples.pop_back();
}

WeaponTrail::Sample WeaponTrail::SampleAt(float position) const
{
    // Position 1.25 lies a quarter of the way from sample 1 to sample 2, bent by samples 0 and 3.
    // Beyond either end the end sample is repeated.
    const int index = Math::FloorToInt(position);
    const float t = position - float(index);
    const auto at = [&](int offset) { return m_samples[Math::Clamp(index + offset, 0, int(m_samples.size()) - 1)]; };
    return {
        .base = Spline(at(-1).base, at(0).base, at(1).base, at(2).base, t),
        .tip = Spline(at(-1).tip, at(0).tip, at(1).tip, at(2).tip, t),
        .age = Math::Lerp(at(0).age, at(1).age, t),
    };
}

void WeaponTrail::Submit(DrawList& list) const
{
    if (m_samples.size() < 2)
        return;
    const size_t quadCount = (m_samples.size() - 1) * QuadsPerSample;
    FillRibbon(list.AddQuads(*this, drawnMaterial(), nullptr, quadCount), [&](int index, float along) {
        const Sample sample = SampleAt(float(index) / QuadsPerSample);
        const float alpha = m_color.a * m_opacity * (1 - Math::InverseLerp(0, m_lifetime, sample.age));
        return std::pair<FlatVertex, FlatVertex>{
            {sample.base, {along, 0}, m_color.WithAlpha(0)},
            {sample.tip, {along, 1}, m_color.WithAlpha(alpha)},
        };
    });
}

} // namespace orvex
