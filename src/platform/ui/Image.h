#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace orvex {

/// How much of an image shows, and from where. Radial runs round from the top.
ENUM(ImageFill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise);

/// A sprite, sliced if it has a border. Without a sprite it is a rectangle of its colour.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const Ref<Sprite>& sprite() const { return m_sprite; }
    void sprite(Ref<Sprite> value);
    ImageFill fill() const { return m_fill; }
    void fill(ImageFill value) { m_fill = value; }
    /// In 0..1.
    float fillAmount() const { return m_fillAmount; }
    void fillAmount(float value) { m_fillAmount = value > 0 ? Math::Min(value, 1.0f) : 0; }
    bool preserveAspect() const { return m_preserveAspect; }
    void preserveAspect(bool value) { m_preserveAspect = value; }
    /// Whether it is meant to show a sprite and was never given one, not even "none".
    bool lacksPicture() const { return m_needsSprite && !m_sprite && !m_wasAssigned; }

    /// The sprite's size in canvas units, of which 100 make one of the sprite's units.
    Vector2 nativeSize() const;
    void SetNativeSize();
    /// Whether its sprite is drawn in nine parts, as a frame or a skin that stretches to any size.
    bool isSliced() const;
    /// The part of its rectangle, in the node's space, that its sprite is drawn in: less than all of it when it keeps
    /// the sprite's shape.
    Rect DrawnArea() const;

    float preferredWidth() const override;
    float PreferredHeightAt(float width) const override;
    void Paint(CanvasPainter& painter) const override;

private:
    Rect FilledPart(Rect area) const;
    void PaintSliced(CanvasPainter& painter, Rect area) const;
    void PaintRadial(CanvasPainter& painter, Rect area, Rect uv) const;

    Ref<Sprite> m_sprite;
    ImageFill m_fill = ImageFill::None;
    float m_fillAmount = 1;
    bool m_preserveAspect = false;
    /// Without a sprite it draws nothing.
    bool m_needsSprite = false;

    bool m_wasAssigned = false;
};

} // namespace orvex
