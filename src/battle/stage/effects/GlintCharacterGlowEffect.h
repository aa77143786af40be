/*
 * Keeps the values of the glow shader in two sets, the current one and the original one that
 * effects return to. The plain setters change only the current set; the methods that begin with
 * Set also write their channel to the materials. The diffuse colour is in neither set, as
 * GlintEffect keeps it.
 */
#pragma once

#include "battle/stage/effects/GlintEffect.h"

namespace orvex {

/// Colours a model with the shader "Character/Glow". It does not dim.
class GlintCharacterGlowEffect final : public GlintEffect {
public:
    // Passed as plain integers to AdjustMaterial. The base writes the diffuse colour under its own
    // DiffuseChannel, which has to agree with DIFFUSE here.
    ENUM(ADJUST_TYPE, NONE, DIFFUSE, SPECULAR, GLOW, RIM);

    // Both ReadValues and WriteValues use these names, which must match the shader's properties
    // exactly.
    static constexpr auto PROPERTY_NAME_DIFFUSE_COLOR = "_DiffuseColor";
    static constexpr auto PROPERTY_NAME_SPECULAR_COLOR = "_SpecularColor";
    static constexpr auto PROPERTY_NAME_GLOW_COLOR = "_GlowColor";
    static constexpr auto PROPERTY_NAME_GLOW_POWER = "_GlowPower";
    static constexpr auto PROPERTY_NAME_RIM_COLOR = "_RimColor";
    static constexpr auto PROPERTY_NAME_RIM_POWER = "_RimPower";
    static constexpr auto PROPERTY_NAME_RIM_MIN = "_RimMin";
    static constexpr auto PROPERTY_NAME_RIM_MAX = "_RimMax";

    static void Describe(Type<GlintCharacterGlowEffect>& type);

    GlintCharacterGlowEffect() : GlintEffect({0.45f, 0.45f, 0.45f}) {}

    // The current values
    Color SpecularColor() const { return m_current._specularColor; }
    void SpecularColor(Color value) { m_current._specularColor = value; }
    Color GlowColor() const { return m_current._glowColor; }
    void GlowColor(Color value) { m_current._glowColor = value; }
    float GlowPower() const { return m_current._glowPower; }
    void GlowPower(float value) { m_current._glowPower = value; }
    Color RimColor() const { return m_current._rimColor; }
    void RimColor(Color value) { m_current._rimColor = value; }
    float RimPower() const { return m_current._rimPower; }
    void RimPower(float value) { m_current._rimPower = value; }
    float RimMin() const { return m_current._rimMin; }
    void RimMin(float value) { m_current._rimMin = value; }
    float RimMax() const { return m_current._rimMax; }
    void RimMax(float value) { m_current._rimMax = value; }

    // These show at once.
    void SetSpecularColor(Color color);
    void SetGlowColor(Color color, float fPower);
    // Leaves the rim's minimum and maximum as they are.
    void SetRimColor(Color color, float fPower);
    void SetDimColor() override {}
    // Only the diffuse colour changes; specular, glow and rim keep their values.
    void SetGrayscale(Color newColor) override { SetDiffuseColor(newColor); }

private:
    // The defaults stand, and become the originals, when the first target renderer has no material
    // to read. Both sets are copied whole, so a new field is kept and restored by itself but must
    // be added to ReadValues and WriteValues.
    struct Values {
        Color _specularColor = Color::gray;
        Color _glowColor = Color::white;
        float _glowPower = 0;
        Color _rimColor = Color::gray;
        float _rimPower = 5;
        float _rimMin = 0;
        float _rimMax = 1;
    };

    void ReadValues(const Material& material) override;
    void WriteValues(Material& material, Channels channels) const override;
    void KeepOrigin() override { m_origin = m_current; }
    // Changes memory only; RestoreMaterial writes the values out afterwards.
    void RestoreOrigin() override { m_current = m_origin; }
    void MixSolid(Color color, float share) override;

    Values m_current;
    Values m_origin;
};

} // namespace orvex
