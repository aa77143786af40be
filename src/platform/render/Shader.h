#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Asset.h"

namespace orvex {

/// How a surface gets its colour, and the material properties that it reads beside the main colour and texture, the
/// keywords "_USE_GRAY_SCALE" and "_USE_STIPPLE" and the floats "_GrayscaleRate" and "_Transparency":
/// - Lit: sun, ambient light and fog; "_EmissionColor".
/// - Glow: Lit with "_DiffuseColor", "_SpecularColor", "_GlowColor", "_GlowPower", "_RimColor", "_RimPower", "_RimMin"
///   and "_RimMax".
/// - Hero: Lit with "_Diffuse_Color", "_Specular_intensity", "_Rim_Color", "_Rim_intensity", "_Cube_intensity" and
///   "_SH_LIGHT_intensity".
/// - Panning: Unlit, its texture turned by "_Angle" and moved by "_OffsetX", "_OffsetY", "_SpeedX" and "_SpeedY".
/// - Outline: a rim around the shape, from the global floats "_Outline", "_R", "_G", "_B" and "_A".
ENUM(Shading, Unlit, Lit, Glow, Hero, Panning, Outline);
/// Opaque surfaces write depth and are drawn first. The others are two-sided unless lit, and drawn far to near.
ENUM(Blending, Opaque, Alpha, Additive);

/// A named way to draw. The built-in ones are "Lit", "Lit/Transparent", "Unlit", "Unlit/Transparent", "Unlit/OnTop",
/// "Character/Glow", "Character/Hero", "Particles/Alpha", "Particles/Additive", "UI/Default", "UI/Additive",
/// "UI/Panning" and "Outline".
class Shader final : public Asset {
public:
    static void Describe(Type<Shader>& type);

    Shader() = default;
    Shader(Shading shading, Blending blending, bool depthTest = true);

    /// A built-in shader, or nothing.
    static Ref<Shader> Find(std::string_view name);

    static void SetGlobalFloat(const std::string& name, float value);
    static float GetGlobalFloat(const std::string& name);
    static void SetGlobalVector(const std::string& name, Vector4 value);
    static Vector4 GetGlobalVector(const std::string& name);

    Shading shading() const { return m_shading; }
    Blending blending() const { return m_blending; }
    bool depthTest() const { return m_depthTest; }

    /// What a material that does not set the property has; nothing for a property that this shader does not read.
    std::optional<float> DefaultFloat(std::string_view property) const;
    std::optional<Color> DefaultColor(std::string_view property) const;

private:
    Shading m_shading = Shading::Unlit;
    Blending m_blending = Blending::Opaque;
    bool m_depthTest = true;
};

} // namespace orvex
