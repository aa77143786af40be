/*
 * Declares a renderer that submits one quad, sized by the sprite's pixels per unit and placed by
 * its pivot.
 */
#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace orvex {

/// Draws a sprite in its node's x-y plane.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Ref<Sprite>& sprite() const { return m_sprite; }
    void sprite(Ref<Sprite> value) { m_sprite = std::move(value); }
    Color color() const { return m_color; }
    void color(Color value) { m_color = value; }

    void Submit(DrawList& list) const override;

private:
    // May be null, in which case `Submit` adds nothing to the list.
    Ref<Sprite> m_sprite;
    Color m_color{1, 1, 1, 1};
};

} // namespace orvex
