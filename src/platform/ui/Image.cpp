/*
 * Measures and paints a sprite, or a plain rectangle without one. Paint takes the area from
 * DrawnArea and picks one of three ways: a radial fill as wedges, a sprite with borders as up to
 * nine cells, and the rest as a single quad. FilledPart cuts the straight fills and UvOfPart cuts
 * the texture to match, so a partial fill uncovers the picture instead of squeezing it. A radial
 * fill is chosen first and ignores the borders.
 */
#include "platform/ui/Image.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Layout.h"

#include <array>

namespace orvex {
namespace {

constexpr float CanvasUnitsPerSpriteUnit = 100;

/// The part of `uv` that belongs to `part` of `area`.
Rect UvOfPart(Rect part, Rect area, Rect uv)
{
    // Divides by the size of `area`, so callers leave out empty areas first.
    const Vector2 scale{uv.width / area.width, uv.height / area.height};
    return {uv.min() + Vector2::Scale(part.min() - area.min(), scale), Vector2::Scale(part.size(), scale)};
}

} // namespace

REFLECT(Image, Graphic)
{
    FIELDS(m_sprite, m_fill, m_fillAmount, m_preserveAspect, m_needsSprite);
}

void Image::sprite(Ref<Sprite> value)
{
    // Noted before the early return, so assigning the same sprite again counts too.
    m_wasAssigned = true;
    if (value == m_sprite)
        return;
    m_sprite = std::move(value);
    Layout::InvalidateMeasure(*this);
}

Vector2 Image::nativeSize() const
{
    // A sprite 200 pixels wide with 50 pixels per unit is 4 sprite units wide, which makes 400 on
    // the canvas.
    return m_sprite ? m_sprite->rect().size() * (CanvasUnitsPerSpriteUnit / m_sprite->pixelsPerUnit()) : Vector2();
}

void Image::SetNativeSize()
{
    if (m_sprite)
        node()->size(nativeSize());
}

bool Image::isSliced() const
{
    return m_sprite && m_sprite->border() != Vector4::zero;
}

float Image::preferredWidth() const
{
    // A sliced image can stretch to the size it is given, so it asks for none.
    return isSliced() ? 0 : nativeSize().x;
}

float Image::PreferredHeightAt(float) const
{
    return isSliced() ? 0 : nativeSize().y;
}

Rect Image::DrawnArea() const
{
    const Rect area = node()->rect();
    if (!m_preserveAspect || !m_sprite)
        return area;
    const Vector2 native = nativeSize();
    // The smaller ratio lets both sides fit: 200 x 100 in 300 x 300 takes 1.5 and gives 300 x 150
    // in the middle.
    const Vector2 size = native * Math::Min(area.width / native.x, area.height / native.y);
    return {area.center() - size / 2, size};
}

Rect Image::FilledPart(Rect area) const
{
    const Vector2 filled = area.size() * m_fillAmount;
    switch (m_fill) {
    case ImageFill::FromLeft: return {area.x, area.y, filled.x, area.height};
    case ImageFill::FromRight: return {area.xMax() - filled.x, area.y, filled.x, area.height};
    case ImageFill::FromBottom: return {area.x, area.y, area.width, filled.y};
    case ImageFill::FromTop: return {area.x, area.yMax() - filled.y, area.width, filled.y};
    default: return area;
    }
}

void Image::Paint(CanvasPainter& painter) const
{
    const Rect area = DrawnArea();
    if ((m_needsSprite && !m_sprite) || area.width <= 0 || area.height <= 0)
        return;

    painter.Begin(m_sprite ? m_sprite->texture() : nullptr, m_material);
    const Rect uv = m_sprite ? m_sprite->uvRect() : Rect(0, 0, 1, 1);
    if (m_fill == ImageFill::Clockwise || m_fill == ImageFill::Anticlockwise)
        PaintRadial(painter, area, uv);
    else if (isSliced())
        PaintSliced(painter, Rect::MinMax(painter.SnapToPixel(area.min()), painter.SnapToPixel(area.max())));
    else
        painter.AddQuad(FilledPart(area), UvOfPart(FilledPart(area), area, uv), m_color);
}

void Image::PaintSliced(CanvasPainter& painter, Rect area) const
{
    const Vector4 border = m_sprite->border();
    const Rect uv = m_sprite->uvRect();
    // Corners shrink evenly in a rectangle too small for them, so that a round end stays round.
    const float scale = std::min({CanvasUnitsPerSpriteUnit / m_sprite->pixelsPerUnit(),
                                  area.width / Math::Max(border.x + border.z, 1.0f),
                                  area.height / Math::Max(border.y + border.w, 1.0f)});

    std::array<Vector2, 4> edges{area.min(), {}, {}, area.max()};
    std::array<Vector2, 4> uvEdges{uv.min(), {}, {}, uv.max()};
    // With borders of 20 on the left and right and a width of 30, `scale` is at most 0.75: at that
    // scale both take 15 units and the middle column is empty. The texture edges leave `scale`
    // out, so a shrunken corner still shows its whole picture.
    for (const int axis : {0, 1}) {
        const float uvPerPixel = uv.size()[axis] / m_sprite->rect().size()[axis];
        edges[1][axis] = edges[0][axis] + border[axis] * scale;
        edges[2][axis] = edges[3][axis] - border[axis + 2] * scale;
        uvEdges[1][axis] = uvEdges[0][axis] + border[axis] * uvPerPixel;
        uvEdges[2][axis] = uvEdges[3][axis] - border[axis + 2] * uvPerPixel;
    }

    const Rect filled = FilledPart(area);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cellOf = [&](const std::array<Vector2, 4>& at) {
                return Rect::MinMax({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            // Empty cells fall out here, before UvOfPart would divide by their size.
            const Rect part = cellOf(edges).Intersection(filled);
            if (part.width > 0 && part.height > 0)
                painter.AddQuad(part, UvOfPart(part, cellOf(edges), cellOf(uvEdges)), m_color);
        }
    }
}

void Image::PaintRadial(CanvasPainter& painter, Rect area, Rect uv) const
{
    const auto corner = [&](Vector2 fromCentre) {
        return painter.Corner(area.center() + Vector2::Scale(fromCentre, area.size()) / 2,
                              uv.center() + Vector2::Scale(fromCentre, uv.size()) / 2, m_color);
    };
    const auto rimAt = [&](float turn) {
        const float angle = turn * 2 * Math::Pi * (m_fill == ImageFill::Clockwise ? 1.0f : -1.0f);
        const Vector2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the larger part moves the point onto the rim of a square from -1 to 1. Turn
        // 0 points up, and an eighth of a turn clockwise gives about (0.71, 0.71), which becomes
        // the corner (1, 1).
        return corner(direction / Math::Max(Math::Abs(direction.x), Math::Abs(direction.y)));
    };

    // Within an eighth of a turn the rim is straight.
    constexpr float Eighth = 0.125f;
    // Steps count from 0, so the rectangle's corners fall on the ends of wedges. An amount of 0.3
    // gives wedges ending at 0.125, 0.25 and 0.3, and an amount of 0 gives none.
    for (float turn = 0; turn < m_fillAmount; turn += Eighth) {
        const FlatVertex wedge[] = {corner({}), rimAt(turn), rimAt(Math::Min(turn + Eighth, m_fillAmount))};
        painter.AddPolygon(wedge);
    }
}

} // namespace orvex
