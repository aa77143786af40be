/*
 * Describes a rectangle of a texture and converts it from pixels to texture coordinates.
 */
#include "platform/render/Sprite.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(Sprite, Asset)
{
    FIELDS(m_texture, m_rect, m_pivot, m_pixelsPerUnit, m_border);
}

// Reads the texture's size at once, so it must not be null.
Sprite::Sprite(Ref<Texture> texture) : Sprite(texture, {0, 0, float(texture->width()), float(texture->height())}) {}

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit), m_border(border)
{}

Rect Sprite::uvRect() const
{
    // Avoids dividing by zero.
    if (!m_texture || m_texture->width() == 0 || m_texture->height() == 0)
        return {0, 0, 1, 1};
    const Vector2 texel{1 / float(m_texture->width()), 1 / float(m_texture->height())};
    // In a texture 256 wide, x = 64 becomes 0.25.
    return {Vector2::Scale(m_rect.position(), texel), Vector2::Scale(m_rect.size(), texel)};
}

} // namespace orvex
