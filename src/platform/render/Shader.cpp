/*
 * Defines the built-in shaders, the default values of their material properties, and the global
 * values that belong to no material. Shaders are made together from one table at the first lookup
 * by name. A shader object holds just its shading, blending and depth test, and its shading
 * decides which property defaults it answers for.
 */
#include "platform/render/Shader.h"

#include "platform/runtime/Reflect.h"

namespace orvex {
namespace {

struct BuiltInShader {
    const char* name;
    Shading shading;
    Blending blending;
    bool depthTest = true;
};

// The fourth value is the depth test, which "Unlit/OnTop" alone turns off. Names differ even where
// the rest is equal, as with "Particles/Alpha" and "UI/Default".
constexpr BuiltInShader BuiltInShaders[] = {
    {"Lit", Shading::Lit, Blending::Opaque},
    {"Lit/Transparent", Shading::Lit, Blending::Alpha},
    {"Unlit", Shading::Unlit, Blending::Opaque},
    {"Unlit/Transparent", Shading::Unlit, Blending::Alpha},
    {"Unlit/OnTop", Shading::Unlit, Blending::Alpha, false},
    {"Character/Glow", Shading::Glow, Blending::Opaque},
    {"Character/Hero", Shading::Hero, Blending::Opaque},
    {"Particles/Alpha", Shading::Unlit, Blending::Alpha},
    {"Particles/Additive", Shading::Unlit, Blending::Additive},
    {"UI/Default", Shading::Unlit, Blending::Alpha},
    {"UI/Additive", Shading::Unlit, Blending::Additive},
    {"UI/Panning", Shading::Panning, Blending::Alpha},
    {"Outline", Shading::Outline, Blending::Alpha},
};

template <class T>
struct Property {
    /// Nothing for a property of every shader.
    std::optional<Shading> shading;
    std::string_view name;
    T value;
};

// A property needs a row here to count as one that the shader reads; without it `DefaultFloat`
// gives nothing.
constexpr Property<float> FloatProperties[] = {
    {{}, "_Transparency", 1},
    {{}, "_GrayscaleRate", 0},
    {Shading::Glow, "_GlowPower", 0},
    {Shading::Glow, "_RimPower", 3},
    {Shading::Glow, "_RimMin", 0},
    {Shading::Glow, "_RimMax", 1},
    {Shading::Hero, "_Specular_intensity", 3},
    {Shading::Hero, "_Rim_intensity", 3},
    {Shading::Hero, "_Cube_intensity", 1},
    {Shading::Hero, "_SH_LIGHT_intensity", 1},
    {Shading::Panning, "_Angle", 0},
    {Shading::Panning, "_OffsetX", 0},
    {Shading::Panning, "_OffsetY", 0},
    {Shading::Panning, "_SpeedX", 0},
    {Shading::Panning, "_SpeedY", 0},
};

constexpr Color DefaultRim{0.22f, 0.25f, 0.3f};

constexpr Property<Color> ColorProperties[] = {
    {Shading::Lit, "_EmissionColor", Color::black}, {Shading::Glow, "_DiffuseColor", Color::gray},
    {Shading::Glow, "_SpecularColor", Color::gray}, {Shading::Glow, "_GlowColor", Color::white},
    {Shading::Glow, "_RimColor", DefaultRim},       {Shading::Hero, "_Diffuse_Color", Color::gray},
    {Shading::Hero, "_Rim_Color", DefaultRim},
};

template <class T>
std::optional<T> DefaultOf(std::span<const Property<T>> properties, Shading shading, std::string_view name)
{
    for (const Property<T>& property : properties) {
        // A row without a shading takes on the one asked for and so matches any: "_Transparency"
        // gives 1 for Unlit, while "_GlowPower" gives 0 for Glow and nothing for Lit.
        if (property.name == name && property.shading.value_or(shading) == shading)
            return property.value;
    }
    return std::nullopt;
}

Dictionary<std::string, Vector4>& Globals()
{
    // Built at the first call, so that other files can set globals even from their own static
    // initialisers.
    static Dictionary<std::string, Vector4> globals;
    return globals;
}

} // namespace

REFLECT(Shader, Asset)
{
    FIELDS(m_shading, m_blending, m_depthTest);
}

Shader::Shader(Shading shading, Blending blending, bool depthTest)
    : m_shading(shading), m_blending(blending), m_depthTest(depthTest)
{}

Ref<Shader> Shader::Find(std::string_view name)
{
    // The table is filled once and kept, so repeated lookups of a name share one shader object,
    // and a change to it shows wherever it is used.
    static const auto shaders = [] {
        Dictionary<std::string, Ref<Shader>> made;
        for (const BuiltInShader& entry : BuiltInShaders)
            made.Add(entry.name, MakeRef<Shader>(entry.shading, entry.blending, entry.depthTest))->name(entry.name);
        return made;
    }();
    return shaders.Get(name);
}

void Shader::SetGlobalFloat(const std::string& name, float value)
{
    // Floats and vectors share one set of names. Setting the float "_R" to 0.5 replaces a vector
    // "_R" by (0.5, 0, 0, 0), and reading a vector's name as a float gives its x.
    SetGlobalVector(name, {value, 0, 0, 0});
}

float Shader::GetGlobalFloat(const std::string& name)
{
    return GetGlobalVector(name).x;
}

void Shader::SetGlobalVector(const std::string& name, Vector4 value)
{
    Globals().Set(name, value);
}

Vector4 Shader::GetGlobalVector(const std::string& name)
{
    return Globals().Get(name);
}

std::optional<float> Shader::DefaultFloat(std::string_view property) const
{
    return DefaultOf<float>(FloatProperties, m_shading, property);
}

std::optional<Color> Shader::DefaultColor(std::string_view property) const
{
    return DefaultOf<Color>(ColorProperties, m_shading, property);
}

} // namespace orvex
