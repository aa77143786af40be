#pragma once

#include "platform/render/Material.h"

namespace orvex {

/// A material boiled down to the numbers that drawing needs. Things with equal surfaces share a draw call.
struct Surface {
    /// Nothing when the material has no shader.
    static const std::optional<Surface>& Of(const Material& material);
    /// What is drawn in place of every material when a camera draws with this shader.
    static Surface Replacing(const Shader& shader);

    bool isOpaque() const { return blending == Blending::Opaque; }
    bool isCharacter() const { return shading == Shading::Glow || shading == Shading::Hero; }
    bool isLit() const { return shading == Shading::Lit || isCharacter(); }

    friend bool operator==(const Surface&, const Surface&) = default;

    Shading shading = Shading::Unlit;
    Blending blending = Blending::Opaque;
    bool depthTest = true;
    /// Kept alive by the material, sprite or batch that is being drawn.
    const Texture* texture = nullptr;
    Color tint = Color::white;
    /// Scale in x and y, offset in z and w.
    Vector4 uvTransform{1, 1, 0, 0};
    /// In radians.
    float uvAngle = 0;
    float grayness = 0;
    /// The share of pixels that an opaque surface draws.
    float coverage = 1;

    float ambient = 1;
    Vector3 emission;
    Vector3 specular;
    Vector3 rimColor;
    /// Power, minimum and maximum.
    Vector3 rimShape{1, 0, 1};

    /// As a share of half the view's height.
    float outlineWidth = 0;
};

} // namespace orvex
