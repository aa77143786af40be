#pragma once

#include "platform/render/Texture.h"

namespace orvex {

/// A rectangle of a texture, with what an image needs to place and slice it.
class Sprite final : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    Sprite() = default;
    /// The whole texture.
    explicit Sprite(Ref<Texture> texture);
    Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
           Vector4 border = {});

    const Ref<Texture>& texture() const { return m_texture; }
    /// In pixels from the texture's bottom left corner.
    Rect rect() const { return m_rect; }
    /// `rect` in texture coordinates.
    Rect uvRect() const;
    /// As a share of `rect`.
    Vector2 pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    /// The margins that slicing does not stretch, in pixels: left, bottom, right, top.
    Vector4 border() const { return m_border; }

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100;
    Vector4 m_border;
};

} // namespace orvex
