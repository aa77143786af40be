/*
 * Paints the `m_uvRect` part of a texture as one quad over the node, and can size the node to
 * match; without a texture both do nothing.
 */
#include "platform/ui/TextureImage.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/CanvasPainter.h"

namespace orvex {

REFLECT(TextureImage, Graphic)
{
    FIELDS(m_texture, m_uvRect);
}

void TextureImage::SetNativeSize()
{
    if (m_texture) {
        const Vector2 pixels{static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height())};
        // A 256 by 128 texture with a uv rect 0.5 wide and 1 high gives 128 by 128.
        node()->size(Vector2::Scale(pixels, m_uvRect.size()));
    }
}

void TextureImage::Paint(CanvasPainter& painter) const
{
    if (!m_texture)
        return;
    painter.Begin(m_texture, m_material);
    painter.AddQuad(node()->rect(), m_uvRect, m_color);
}

} // namespace orvex
