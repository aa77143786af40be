#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace orvex {

/// A texture, or a part of one: a camera's picture, a download, a drawing made at run time.
class TextureImage final : public Graphic {
public:
    static void Describe(Type<TextureImage>& type);

    const Ref<Texture>& texture() const { return m_texture; }
    void texture(Ref<Texture> value) { m_texture = std::move(value); }
    Rect uvRect() const { return m_uvRect; }
    void uvRect(Rect value) { m_uvRect = value; }

    void SetNativeSize();
    void Paint(CanvasPainter& painter) const override;

private:
    Ref<Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

} // namespace orvex
