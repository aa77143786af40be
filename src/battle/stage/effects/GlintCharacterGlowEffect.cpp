/*
 * Supplies GlintEffect with what is particular to this shader: which properties to read and write,
 * and how a solid colour is mixed. The base decides when; values are first changed in memory and
 * then reach the materials through AdjustMaterial, which calls WriteValues.
 */
#include "battle/stage/effects/GlintCharacterGlowEffect.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(GlintCharacterGlowEffect, GlintEffect) {}

void GlintCharacterGlowEffect::ReadValues(const Material& material)
{
    // The diffuse colour belongs to the base, which keeps its original apart from KeepOrigin.
    _diffuseColor = material.GetColor(PROPERTY_NAME_DIFFUSE_COLOR);
    SpecularColor(material.GetColor(PROPERTY_NAME_SPECULAR_COLOR));
    GlowColor(material.GetColor(PROPERTY_NAME_GLOW_COLOR));
    GlowPower(material.GetFloat(PROPERTY_NAME_GLOW_POWER));
    RimColor(material.GetColor(PROPERTY_NAME_RIM_COLOR));
    RimPower(material.GetFloat(PROPERTY_NAME_RIM_POWER));
    RimMin(material.GetFloat(PROPERTY_NAME_RIM_MIN));
    RimMax(material.GetFloat(PROPERTY_NAME_RIM_MAX));
}

void GlintCharacterGlowEffect::WriteValues(Material& material, Channels channels) const
{
    if (Selects(channels, ADJUST_TYPE::DIFFUSE))
        material.SetColor(PROPERTY_NAME_DIFFUSE_COLOR, _diffuseColor);
    if (Selects(channels, ADJUST_TYPE::SPECULAR))
        material.SetColor(PROPERTY_NAME_SPECULAR_COLOR, SpecularColor());
    // A group is written whole, so changing one of its values sends the others along as they
    // stand.
    if (Selects(channels, ADJUST_TYPE::GLOW)) {
        material.SetColor(PROPERTY_NAME_GLOW_COLOR, GlowColor());
        material.SetFloat(PROPERTY_NAME_GLOW_POWER, GlowPower());
    }
    if (Selects(channels, ADJUST_TYPE::RIM)) {
        material.SetColor(PROPERTY_NAME_RIM_COLOR, RimColor());
        material.SetFloat(PROPERTY_NAME_RIM_POWER, RimPower());
        material.SetFloat(PROPERTY_NAME_RIM_MIN, RimMin());
        material.SetFloat(PROPERTY_NAME_RIM_MAX, RimMax());
    }
}

// Mixes from the originals, not the current values, so calling it each frame with a growing share
// doesn't compound. A rim channel of 0.4 at share 0.25 becomes 0.3. The glow takes the full colour
// at once and only its power follows the share, so share 0 leaves power 0 rather than the original
// power.
void GlintCharacterGlowEffect::MixSolid(Color color, float share)
{
    _diffuseColor = Color::Lerp(_originDiffuseColor, color, share);
    SpecularColor(Color::Lerp(m_origin._specularColor, Color::black, share));
    GlowColor(color);
    GlowPower(share);
    RimColor(Color::Lerp(m_origin._rimColor, Color::black, share));
}

void GlintCharacterGlowEffect::SetSpecularColor(Color color)
{
    SpecularColor(color);
    AdjustMaterial({ToInt(ADJUST_TYPE::SPECULAR)});
}

void GlintCharacterGlowEffect::SetGlowColor(Color color, float fPower)
{
    GlowColor(color);
    GlowPower(fPower);
    AdjustMaterial({ToInt(ADJUST_TYPE::GLOW)});
}

void GlintCharacterGlowEffect::SetRimColor(Color color, float fPower)
{
    RimColor(color);
    RimPower(fPower);
    AdjustMaterial({ToInt(ADJUST_TYPE::RIM)});
}

} // namespace orvex
