/*
 * Holds the hero shader's property names and two sets of its values, current and origin, for the
 * effects that `GlintEffect` runs. The base class calls the private overrides to read, write, mix
 * and restore these values, and keeps the diffuse colour itself. Plain setters change only the
 * current set, while the `Set` methods also update the materials.
 */
#pragma once

#include "battle/stage/effects/GlintEffect.h"

namespace orvex {

/// Colours a model with the shader "Character/Hero".
class GlintOneHandHeroEffect final : public GlintEffect {
public:
    // `DIFFUSE` must keep the number 1, which `GlintEffect` uses for the diffuse colour in every
    // subclass; `NONE` holds the place before it.
    ENUM(ADJUST_TYPE, NONE, DIFFUSE, SPECULAR, RIM, CUBE, SHLIGHT);

    // These must match the shader's property names exactly, including their uneven capitals.
    static constexpr auto PROPERTY_NAME_DIFFUSE_COLOR = "_Diffuse_Color";
    static constexpr auto PROPERTY_NAME_SPECULAR_INTENSITY = "_Specular_intensity";
    static constexpr auto PROPERTY_NAME_RIM_COLOR = "_Rim_Color";
    static constexpr auto PROPERTY_NAME_RIM_INTENSITY = "_Rim_intensity";
    static constexpr auto PROPERTY_NAME_CUBE_INTENSITY = "_Cube_intensity";
    static constexpr auto PROPERTY_NAME_SH_LIGHT_INTENSITY = "_SH_LIGHT_intensity";
    // The rim intensity at the moment of a hit, from which the fade climbs back to the origin.
    static constexpr float HIT_GLOW_RIM_INTENSITY_VALUE = -10;

    static void Describe(Type<GlintOneHandHeroEffect>& type);

    // Gray stands only until `ReadValues` takes the material's colour.
    GlintOneHandHeroEffect() : GlintEffect(Color::gray) {}

    // The current values
    float SpecularIntensity() const { return m_current._specularIntensity; }
    void SpecularIntensity(float value) { m_current._specularIntensity = value; }
    Color RimColor() const { return m_current._rimColor; }
    void RimColor(Color value) { m_current._rimColor = value; }
    float RimIntensity() const { return m_current._rimIntensity; }
    void RimIntensity(float value) { m_current._rimIntensity = value; }
    float CubeIntensity() const { return m_current._cubeIntensity; }
    void CubeIntensity(float value) { m_current._cubeIntensity = value; }
    float SHLightIntensity() const { return m_current._SHLightIntensity; }
    void SHLightIntensity(float value) { m_current._SHLightIntensity = value; }

    // These show at once.
    void SetSpecularIntensity(float intensity);
    void SetRimColor(Color color, float intensity);
    void SetCubeIntensity(float intensity);
    void SetSHLightIntensity(float intensity);
    void SetDimColor() override;
    void SetGrayscale(Color newColor) override;

private:
    // Keeping and restoring the origin copies this struct whole, so a field added here is covered
    // by both, but still needs its lines in `ReadValues` and `WriteValues`.
    struct Values {
        float _specularIntensity = 3;
        Color _rimColor = Color32(90, 90, 90);
        float _rimIntensity = 5;
        float _cubeIntensity = 1;
        float _SHLightIntensity = 1;
    };

    void ReadValues(const Material& material) override;
    void WriteValues(Material& material, Channels channels) const override;
    void KeepOrigin() override { m_origin = m_current; }
    void RestoreOrigin() override { m_current = m_origin; }
    void MixSolid(Color color, float share) override;
    void ShowHitFlash() override;
    void FadeHit(Color color, float fraction) override;

    Values m_current;
    Values m_origin;
};

} // namespace orvex
