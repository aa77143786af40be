/*
 * Turns a sprite into one quad that follows the node's whole transform, rotation and scale
 * included.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(SpriteRenderer, Renderer)
{
    FIELDS(m_sprite, m_color);
}

void SpriteRenderer::Submit(DrawList& list) const
{
    if (!m_sprite)
        return;
    const Matrix4x4& toWorld = node()->localToWorld();
    const Vector2 size = m_sprite->rect().size() / m_sprite->pixelsPerUnit();
    // From the pivot to the middle: a sprite 2 units wide with pivot x = 0 has its centre at x =
    // 1.
    const Vector3 center = toWorld.MultiplyAffine(size / 2 - Vector2::Scale(size, m_sprite->pivot()));
    FillQuad(list.AddQuads(*this, drawnMaterial(), m_sprite->texture().get(), 1), center,
             toWorld.MultiplyVector({size.x / 2, 0, 0}), toWorld.MultiplyVector({0, size.y / 2, 0}), m_color,
             m_sprite->uvRect());
}

} // namespace orvex
