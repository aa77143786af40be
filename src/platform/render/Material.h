#pragma once

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace orvex {

/// A shader with values for its properties. Materials with equal values are drawn together, so a copy for each
/// renderer costs no draw calls.
class Material final : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// Uses the shader "Lit".
    Material() = default;
    explicit Material(std::string shaderName);
    explicit Material(const Ref<Shader>& shader);

    Ref<Material> Clone() const;
    /// Takes every value and keyword, but not the shader.
    void CopyPropertiesFrom(const Material& other);

    /// Nothing when the material names an unknown shader; such a material is not drawn.
    Ref<Shader> shader() const;
    void shader(const Ref<Shader>& value);

    /// The main colour, also known as the property "_Color". It multiplies the vertex colours and the texture.
    Color color() const { return m_color; }
    void color(Color value);
    /// The main texture, also known as the property "_MainTex".
    const Ref<Texture>& mainTexture() const { return m_texture; }
    void mainTexture(Ref<Texture> value);
    Vector2 textureScale() const { return m_textureScale; }
    void textureScale(Vector2 value);
    Vector2 textureOffset() const { return m_textureOffset; }
    void textureOffset(Vector2 value);

    /// Whether the material sets the property or its shader reads it. Any other property reads as zero.
    bool HasProperty(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color value);
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 value);
    Ref<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, Ref<Texture> value);

    bool IsKeywordEnabled(const std::string& keyword) const;
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);

    GpuCopy& gpuCopy() const { return m_gpuCopy; }

private:
    std::string m_shader = "Lit";
    Color m_color{1, 1, 1, 1};
    Ref<Texture> m_texture;
    Vector2 m_textureScale{1, 1};
    Vector2 m_textureOffset;
    Dictionary<std::string, float> m_floats;
    Dictionary<std::string, Color> m_colors;
    Dictionary<std::string, Vector4> m_vectors;
    Dictionary<std::string, Ref<Texture>> m_textures;
    List<std::string> m_keywords;
    /// Takes the place of the named shader; it need not be built in.
    Ref<Shader> m_assignedShader;
    mutable GpuCopy m_gpuCopy;
};

} // namespace orvex
