#pragma once

#include "platform/render/Renderer.h"

#include <deque>

namespace orvex {

/// The fading sheet that a blade sweeps, between two points local to its node.
class WeaponTrail final : public Renderer {
public:
    static void Describe(Type<WeaponTrail>& type);

    void Activate();
    /// Removes the trail at once.
    void Deactivate();
    /// Fades the trail out over the time, then deactivates it.
    void StopSmoothly(float seconds);
    bool isEmitting() const { return m_isEmitting; }

    void SetBlade(Vector3 base, Vector3 tip);
    Color color() const { return m_color; }
    void color(Color value) { m_color = value; }

    void Submit(DrawList& list) const override;

    /// Has every trail follow its blade, once the frame's poses are final.
    static void AdvanceAll();

private:
    struct Sample {
        Vector3 base;
        Vector3 tip;
        float age = 0;
    };

    void OnDisable() override;
    void Advance(float seconds);
    Sample SampleAt(float position) const;
    std::string_view defaultShader() const override { return "Particles/Additive"; }

    Vector3 m_base;
    Vector3 m_tip{0, 1, 0};
    Color m_color{0.7f, 0.85f, 1, 0.8f};
    /// How many seconds of the sweep are seen.
    float m_lifetime = 0.18f;

    /// The newest first.
    std::deque<Sample> m_samples;
    bool m_isEmitting = false;
    float m_opacity = 1;
    float m_fadeRate = 0;
};

} // namespace orvex
