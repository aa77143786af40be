/*
 * Reduces a material, or a shader that replaces all materials, to one flat set of numbers for
 * drawing. A material's common values are read first, then those of its shading, and last the
 * greyness and fading that apply to every shading. The result is kept in the material's GPU copy,
 * while a replacement surface is built afresh from the shader and the global floats.
 */
#include "platform/render/Surface.h"

namespace orvex {
namespace {

/// A character's diffuse colour is neutral at mid grey, so that it can brighten as well as dim.
constexpr float DiffuseGain = 2;
constexpr float GlowSpecularGain = 0.25f;
constexpr float HeroSpecularGain = 0.02f;
/// The rim intensity at which a hero is lit all over by the rim's colour.
constexpr float HeroFullFlash = -10;
constexpr float OutlineMinWidth = 0.004f;
constexpr float OutlineWidthGain = 0.2f;

Vector3 Rgb(Color color)
{
    return color.ToVector().xyz();
}

Color Scaled(Color color, float gain)
{
    // The gain must not touch opacity, so alpha is set to 1 and the tint keeps its own alpha when
    // multiplied by this.
    return (color * gain).WithAlpha(1);
}

void ReadGlow(const Material& material, Surface& surface)
{
    const float glow = Math::Clamp01(material.GetFloat("_GlowPower"));
    // Diffuse light gives way to the glow: at 0.25 the gain is 2 * 0.75 = 1.5 and a quarter of the
    // glow colour is emitted; at 1 only the glow's colour is left of the two.
    surface.tint *= Scaled(material.GetColor("_DiffuseColor"), DiffuseGain * (1 - glow));
    surface.emission = Rgb(material.GetColor("_GlowColor")) * glow;
    surface.specular = Rgb(material.GetColor("_SpecularColor")) * GlowSpecularGain;
    surface.rimColor = Rgb(material.GetColor("_RimColor"));
    surface.rimShape = {material.GetFloat("_RimPower"), material.GetFloat("_RimMin"), material.GetFloat("_RimMax")};
}

void ReadHero(const Material& material, Surface& surface)
{
    const float rim = material.GetFloat("_Rim_intensity");
    // With the default values this is 3 * (1 + 1) = 6, which the gain of 0.02 turns into a
    // specular of 0.12.
    const float shine = material.GetFloat("_Specular_intensity") * (1 + material.GetFloat("_Cube_intensity"));
    surface.tint *= Scaled(material.GetColor("_Diffuse_Color"), DiffuseGain);
    surface.ambient = material.GetFloat("_SH_LIGHT_intensity");
    surface.specular = Vector3::one * (shine * HeroSpecularGain);
    surface.rimColor = Rgb(material.GetColor("_Rim_Color"));
    // Here x carries the rim's intensity, where Glow stores its power; y and z keep their
    // defaults.
    surface.rimShape.x = rim;
    // Only a negative intensity flashes: -5 gives half the rim's colour, -10 or less all of it,
    // and the usual 3 is clamped to 0.
    surface.emission = surface.rimColor * Math::Clamp01(rim / HeroFullFlash);
}

void ReadPanning(const Material& material, Surface& surface)
{
    surface.uvAngle = material.GetFloat("_Angle");
    surface.uvTransform.z += material.GetFloat("_OffsetX") + material.GetFloat("_SpeedX");
    surface.uvTransform.w += material.GetFloat("_OffsetY") + material.GetFloat("_SpeedY");
}

void ReadFading(const Material& material, Surface& surface)
{
    const bool isGray = material.IsKeywordEnabled("_USE_GRAY_SCALE");
    // The keyword wins over the rate and makes the surface wholly grey.
    surface.grayness = isGray ? 1 : Math::Clamp01(material.GetFloat("_GrayscaleRate"));

    const float shown = Math::Clamp01(material.GetFloat("_Transparency"));
    // Blended surfaces fade through alpha. Opaque ones have no use for it and drop pixels instead,
    // but only with the stipple keyword; otherwise the transparency is ignored.
    if (!surface.isOpaque())
        surface.tint.a *= shown;
    else if (material.IsKeywordEnabled("_USE_STIPPLE"))
        surface.coverage = shown;
}

std::optional<Surface> Read(const Material& material)
{
    const Ref<Shader> shader = material.shader();
    if (!shader)
        return std::nullopt;

    const Vector2 scale = material.textureScale();
    const Vector2 offset = material.textureOffset();
    Surface surface{
        .shading = shader->shading(),
        .blending = shader->blending(),
        .depthTest = shader->depthTest(),
        .texture = material.mainTexture().get(),
        .tint = material.color(),
        .uvTransform = {scale.x, scale.y, offset.x, offset.y},
    };
    if (surface.shading == Shading::Lit)
        surface.emission = Rgb(material.GetColor("_EmissionColor"));
    else if (surface.shading == Shading::Glow)
        ReadGlow(material, surface);
    else if (surface.shading == Shading::Hero)
        ReadHero(material, surface);
    else if (surface.shading == Shading::Panning)
        ReadPanning(material, surface);
    ReadFading(material, surface);
    return surface;
}

} // namespace

const std::optional<Surface>& Surface::Of(const Material& material)
{
    // The optional itself is stored, so having no shader is a result like any other.
    return material.gpuCopy().Get<std::optional<Surface>>([&](auto& surface) { surface = Read(material); });
}

Surface Surface::Replacing(const Shader& shader)
{
    Surface surface{.shading = shader.shading(), .blending = shader.blending(), .depthTest = shader.depthTest()};
    if (surface.shading == Shading::Outline) {
        const auto global = Shader::GetGlobalFloat;
        surface.tint = {global("_R"), global("_G"), global("_B"), global("_A")};
        // A global "_Outline" of 0 still gives a width of 0.004, and 0.1 gives 0.024.
        surface.outlineWidth = OutlineMinWidth + global("_Outline") * OutlineWidthGain;
    }
    return surface;
}

} // namespace orvex
