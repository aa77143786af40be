/*
 * Maps the blends and flashes of `GlintEffect` onto the hero shader's diffuse, specular, rim, cube
 * and ambient properties. `ReadValues` fills the current values from a material and `WriteValues`
 * puts the selected ones back. `MixSolid` and `FadeHit` only compute current values, while the
 * `Set` methods store a value and apply its channel at once through `AdjustMaterial`. The origin
 * values are only read here, so the model's own look remains available to return to.
 */
#include "battle/stage/effects/GlintOneHandHeroEffect.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(GlintOneHandHeroEffect, GlintEffect) {}

void GlintOneHandHeroEffect::ReadValues(const Material& material)
{
    _diffuseColor = material.GetColor(PROPERTY_NAME_DIFFUSE_COLOR);
    SpecularIntensity(material.GetFloat(PROPERTY_NAME_SPECULAR_INTENSITY));
    RimColor(material.GetColor(PROPERTY_NAME_RIM_COLOR));
    RimIntensity(material.GetFloat(PROPERTY_NAME_RIM_INTENSITY));
    // The cube property is optional. Without it the current value stays as it was, and
    // `WriteValues` skips it as well.
    if (material.HasProperty(PROPERTY_NAME_CUBE_INTENSITY))
        CubeIntensity(material.GetFloat(PROPERTY_NAME_CUBE_INTENSITY));
    SHLightIntensity(material.GetFloat(PROPERTY_NAME_SH_LIGHT_INTENSITY));
}

void GlintOneHandHeroEffect::WriteValues(Material& material, Channels channels) const
{
    if (Selects(channels, ADJUST_TYPE::DIFFUSE))
        material.SetColor(PROPERTY_NAME_DIFFUSE_COLOR, _diffuseColor);
    if (Selects(channels, ADJUST_TYPE::SPECULAR))
        material.SetFloat(PROPERTY_NAME_SPECULAR_INTENSITY, SpecularIntensity());
    // One channel covers both rim properties, so colour and intensity change together.
    if (Selects(channels, ADJUST_TYPE::RIM)) {
        material.SetColor(PROPERTY_NAME_RIM_COLOR, RimColor());
        material.SetFloat(PROPERTY_NAME_RIM_INTENSITY, RimIntensity());
    }
    if (Selects(channels, ADJUST_TYPE::CUBE) && material.HasProperty(PROPERTY_NAME_CUBE_INTENSITY))
        material.SetFloat(PROPERTY_NAME_CUBE_INTENSITY, CubeIntensity());
    if (Selects(channels, ADJUST_TYPE::SHLIGHT))
        material.SetFloat(PROPERTY_NAME_SH_LIGHT_INTENSITY, SHLightIntensity());
}

// Mixing from the origin, not from the current values, keeps repeated calls from drifting. With an
// origin specular of 3 and rim intensity of 5, a share of 0.5 gives 1.5 and 2.5. Cube and ambient
// light are left alone.
void GlintOneHandHeroEffect::MixSolid(Color color, float share)
{
    _diffuseColor = Color::Lerp(_originDiffuseColor, color, share);
    SpecularIntensity(Math::Lerp(m_origin._specularIntensity, 0, share));
    RimColor(Color::Lerp(m_origin._rimColor, Color::black, share));
    RimIntensity(Math::Lerp(m_origin._rimIntensity, 0, share));
}

void GlintOneHandHeroEffect::ShowHitFlash()
{
    SetSolidColor(Color::white);
    // This is the rim from which `FadeHit` starts at fraction 0, so the fade begins without a
    // jump.
    SetRimColor(Color::white, HIT_GLOW_RIM_INTENSITY_VALUE);
}

void GlintOneHandHeroEffect::FadeHit(Color /*color*/, float fraction)
{
    // From where the last frame left it, so the colour returns sooner than the rim.
    _diffuseColor = Color::Lerp(_diffuseColor, _originDiffuseColor, fraction);
    SpecularIntensity(Math::Lerp(0, m_origin._specularIntensity, fraction));
    RimColor(Color::Lerp(Color::white, m_origin._rimColor, fraction));
    RimIntensity(Math::Lerp(HIT_GLOW_RIM_INTENSITY_VALUE, m_origin._rimIntensity, fraction));
}

// Cube and ambient light keep their values.
void GlintOneHandHeroEffect::SetDimColor()
{
    SetDiffuseColor({0.2f, 0.2f, 0.2f});
    SetSpecularIntensity(1);
    SetRimColor(Color::black, 5);
}

// Specular and rim keep their values, so a model that was dimmed before keeps its dim rim.
void GlintOneHandHeroEffect::SetGrayscale(Color newColor)
{
    SetDiffuseColor(newColor);
    SetCubeIntensity(0);
    SetSHLightIntensity(0.5f);
}

void GlintOneHandHeroEffect::SetSpecularIntensity(float intensity)
{
    SpecularIntensity(intensity);
    // Naming the channel leaves the other properties unwritten; an empty list would write them
    // all.
    AdjustMaterial({ToInt(ADJUST_TYPE::SPECULAR)});
}

void GlintOneHandHeroEffect::SetRimColor(Color color, float intensity)
{
    RimColor(color);
    RimIntensity(intensity);
    AdjustMaterial({ToInt(ADJUST_TYPE::RIM)});
}

void GlintOneHandHeroEffect::SetCubeIntensity(float intensity)
{
    CubeIntensity(intensity);
    AdjustMaterial({ToInt(ADJUST_TYPE::CUBE)});
}

void GlintOneHandHeroEffect::SetSHLightIntensity(float intensity)
{
    SHLightIntensity(intensity);
    AdjustMaterial({ToInt(ADJUST_TYPE::SHLIGHT)});
}

} // namespace orvex
