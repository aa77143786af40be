/*
 * Holds a shader and the values for its properties, and answers lookups from the material's own
 * values first. Floats and colours then fall back to the shader's defaults, and last to zero or
 * clear. The main colour and texture live in their own members but are also reached by property
 * name. Changing the shader, a colour, a texture, a float or a keyword marks the GPU copy stale,
 * so that it is refreshed when next asked for.
 */
#include "platform/render/Material.h"

#include "platform/runtime/Reflect.h"

namespace orvex {
namespace {

constexpr std::string_view MainColorName = "_Color";
constexpr std::string_view MainTextureName = "_MainTex";

} // namespace

REFLECT(Material, Asset)
{
    FIELDS(m_shader, m_color, m_texture, m_textureScale, m_textureOffset);
    FIELDS(m_floats, m_colors, m_vectors, m_textures, m_keywords, m_assignedShader);
}

Material::Material(std::string shaderName) : m_shader(std::move(shaderName)) {}

Material::Material(const Ref<Shader>& shader)
{
    this->shader(shader);
}

// The copy starts without a GPU object, because `GpuCopy` does not copy its own.
Ref<Material> Material::Clone() const
{
    return MakeRef<Material>(*this);
}

void Material::CopyPropertiesFrom(const Material& other)
{
    // The assignment below overwrites the name and the shader too, so both are saved before it and
    // put back after it.
    const std::string ownName = name();
    const Ref<Shader> ownShader = shader();
    *this = other;
    name(ownName);
    shader(ownShader);
}

// An assigned shader wins; otherwise the name is looked up at each call.
Ref<Shader> Material::shader() const
{
    return m_assignedShader ? m_assignedShader : Shader::Find(m_shader);
}

void Material::shader(const Ref<Shader>& value)
{
    m_shader = value ? value->name() : "";
    // The reference is kept only when the name does not lead back to the same shader. A shader
    // that `Find` returns is therefore stored by name alone.
    m_assignedShader = value == Shader::Find(m_shader) ? nullptr : value;
    m_gpuCopy.Invalidate();
}

void Material::color(Color value)
{
    m_color = value;
    m_gpuCopy.Invalidate();
}

void Material::mainTexture(Ref<Texture> value)
{
    m_texture = std::move(value);
    m_gpuCopy.Invalidate();
}

void Material::textureScale(Vector2 value)
{
    m_textureScale = value;
    m_gpuCopy.Invalidate();
}

void Material::textureOffset(Vector2 value)
{
    m_textureOffset = value;
    m_gpuCopy.Invalidate();
}

// The two main properties count as present whatever the shader reads.
bool Material::HasProperty(const std::string& name) const
{
    if (name == MainColorName || name == MainTextureName)
        return true;
    if (const Ref<Shader> used = shader(); used && (used->DefaultFloat(name) || used->DefaultColor(name)))
        return true;
    return m_floats.ContainsKey(name) || m_colors.ContainsKey(name) || m_vectors.ContainsKey(name) ||
           m_textures.ContainsKey(name);
}

float Material::GetFloat(const std::string& name) const
{
    // A stored value wins even when it is 0, since the test is for the entry and not for its
    // value.
    if (const float* value = m_floats.Find(name))
        return *value;
    const Ref<Shader> used = shader();
    return used ? used->DefaultFloat(name).value_or(0) : 0;
}

void Material::SetFloat(const std::string& name, float value)
{
    m_floats.Set(name, value);
    m_gpuCopy.Invalidate();
}

Color Material::GetColor(const std::string& name) const
{
    if (name == MainColorName)
        return m_color;
    if (const Color* value = m_colors.Find(name))
        return *value;
    const Ref<Shader> used = shader();
    return used ? used->DefaultColor(name).value_or(Color::clear) : Color::clear;
}

void Material::SetColor(const std::string& name, Color value)
{
    (name == MainColorName ? m_color : m_colors.GetOrAdd(name)) = value;
    m_gpuCopy.Invalidate();
}

// Vectors have no shader default to fall back on.
Vector4 Material::GetVector(const std::string& name) const
{
    return m_vectors.Get(name);
}

void Material::SetVector(const std::string& name, Vector4 value)
{
    m_vectors.Set(name, value);
}

Ref<Texture> Material::GetTexture(const std::string& name) const
{
    return name == MainTextureName ? m_texture : m_textures.Get(name);
}

void Material::SetTexture(const std::string& name, Ref<Texture> value)
{
    (name == MainTextureName ? m_texture : m_textures.GetOrAdd(name)) = std::move(value);
    m_gpuCopy.Invalidate();
}

bool Material::IsKeywordEnabled(const std::string& keyword) const
{
    return m_keywords.Contains(keyword);
}

void Material::EnableKeyword(const std::string& keyword)
{
    // Keeps repeated calls from listing a keyword twice.
    if (!IsKeywordEnabled(keyword))
        m_keywords.Add(keyword);
    m_gpuCopy.Invalidate();
}

void Material::DisableKeyword(const std::string& keyword)
{
    m_keywords.Remove(keyword);
    m_gpuCopy.Invalidate();
}

} // namespace orvex
