/*
 * Reads a recipe into a list of layers and paints them in order, from the bottom up. PaintShape
 * and PaintGlyph each hand Shade a function from a point to a colour; Shade calls it for the
 * centre of every pixel, in the coordinates of the layer's turned box, and blends the result.
 * Shapes are distances to an outline, which gives smooth edges, strokes and blur from one number.
 * Colours are premultiplied from ColorsOf onwards, so scaling a whole colour fades it.
 */
#include "tools/pack/pictures/Picture.h"

#include "tools/pack/pictures/Glyphs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvex::pack {
namespace {

using Layer = Picture::Layer;
using EShape = Picture::EShape;
using EGradient = Picture::EGradient;

// Bounds the numbers of a recipe too, and is where DistanceToPolygon starts its search for the
// nearest side.
constexpr float LargestSide = 2048;
constexpr float DefaultSide = 96;
constexpr float Pi = std::numbers::pi_v<float>;
/// How much of its box a glyph takes when it stands on a background, and alone.
constexpr float FramedScale = 0.68f;
constexpr float BareScale = 0.94f;
// How far the inner corners of a star reach, as a share of the outer ones.
constexpr float StarWaist = 0.48f;
/// Of the glyph's height.
constexpr float ShadowDrop = 0.05f;

std::vector<Color> ColorsOf(const Recipe& recipe, const std::string& key)
{
    std::vector<Color> colors;
    for (const std::string& text : recipe.Texts(key)) {
        const auto color = Color::Parse(text);
        if (!color)
            recipe.Refuse(key, "'" + text + "' is no colour");
        colors.push_back(Painting::Premultiplied(*color));
    }
    return colors;
}

Picture::Edges EdgesOf(const Recipe& recipe, const std::string& key)
{
    const std::vector<float> n = recipe.Numbers(key, -LargestSide, LargestSide);
    if (n.empty())
        return {};
    if (n.size() == 3 || n.size() > 4)
        recipe.Refuse(key, "expected one number, [x, y] or [left, top, right, bottom]");
    // The remainder repeats short lists: [8, 2] gives left 8, top 2, right 8, bottom 2, and a
    // single number goes to all four edges.
    return {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

Layer LayerOf(const Recipe& recipe)
{
    // Choice gives the position of the word in its list, which is cast to the enum, so each list
    // must keep the order of its enum.
    return {
        .inset = EdgesOf(recipe, "inset"),
        .opacity = recipe.Number("opacity", 1, 0, 1),
        .turn = recipe.Number("turn", 0, -360, 360),
        .shape = EShape(recipe.Choice("shape", {"rect", "circle", "diamond", "hexagon", "triangle", "star"})),
        .radius = recipe.Number("radius", 0, 0, LargestSide),
        .blur = recipe.Number("blur", 0, 0, LargestSide),
        .fill = ColorsOf(recipe, "fill"),
        .gradient = EGradient(recipe.Choice("gradient", {"vertical", "horizontal", "diagonal", "radial"})),
        .stroke = ColorsOf(recipe, "stroke"),
        .strokeWidth = recipe.Number("strokeWidth", 2, 0, LargestSide),
        .emoji = recipe.Text("emoji"),
        .icon = recipe.Text("icon"),
        .text = recipe.Text("text"),
        .color = ColorsOf(recipe, "color"),
        .shadow = ColorsOf(recipe, "shadow"),
        .scale = recipe.Number("scale", recipe.Has("fill") || recipe.Has("stroke") ? FramedScale : BareScale, 0.01f, 4),
    };
}

/// The part of the picture that a layer covers, turned about its centre.
class Box {
public:
    Box(const Painting& painting, const Layer& layer)
        : m_sin(std::sin(layer.turn * Pi / 180)), m_cos(std::cos(layer.turn * Pi / 180))
    {
        const Vector2 least(layer.inset.left, layer.inset.top);
        const Vector2 most(float(painting.width()) - layer.inset.right, float(painting.height()) - layer.inset.bottom);
        m_centre = (least + most) / 2;
        // At least one pixel across, even when the insets meet or cross, because GradientShare and
        // PaintGlyph divide by this size.
        m_half = Vector2::Max((most - least) / 2, {0.5f, 0.5f});
    }

    Vector2 half() const { return m_half; }

    /// A point of the picture, measured from the box's centre along its axes.
    Vector2 ToLocal(Vector2 point) const
    {
        const Vector2 offset = point - m_centre;
        // Turns the point back by the layer's angle. With a turn of 90, a point to the right, (1,
        // 0), becomes (0, -1), the top of the unturned box; so the box appears turned clockwise.
        return {offset.x * m_cos + offset.y * m_sin, offset.y * m_cos - offset.x * m_sin};
    }

private:
    float m_sin;
    float m_cos;
    Vector2 m_centre;
    Vector2 m_half;
};

Color Along(const std::vector<Color>& stops, float share)
{
    if (stops.size() < 2)
        return stops.empty() ? Color::clear : stops.front();
    // Stops are evenly spaced: with three of them, a share of 0.75 is position 1.5, halfway from
    // the second to the third. At share 1 the limit below keeps `stop + 1` within the list.
    const float position = std::clamp(share, 0.0f, 1.0f) * float(stops.size() - 1);
    const size_t stop = std::min(size_t(position), stops.size() - 2);
    return Color::Lerp(stops[stop], stops[stop + 1], position - float(stop));
}

float GradientShare(EGradient gradient, Vector2 point, Vector2 half)
{
    // From -1 to 1 across the box. RADIAL passes 1 outside the oval that touches the sides, and
    // Along clamps it to the last stop.
    const Vector2 unit(point.x / half.x, point.y / half.y);
    switch (gradient) {
    case EGradient::VERTICAL: return (unit.y + 1) / 2;
    case EGradient::HORIZONTAL: return (unit.x + 1) / 2;
    case EGradient::DIAGONAL: return (unit.x + unit.y + 2) / 4;
    case EGradient::RADIAL: return unit.magnitude();
    }
    return 0;
}

/// The outline of a shape with straight sides; none for the others.
std::vector<Vector2> CornersOf(EShape shape, Vector2 half)
{
    if (shape == EShape::RECT || shape == EShape::CIRCLE)
        return {};
    if (shape == EShape::TRIANGLE)
        return {{0, -half.y}, half, {-half.x, half.y}};

    const int count = shape == EShape::DIAMOND ? 4 : shape == EShape::HEXAGON ? 6 : 10;
    std::vector<Vector2> corners;
    for (int i = 0; i < count; ++i) {
        // Corners go clockwise from the top. A hexagon thus stands on a point and reaches about
        // 0.87 of the half width.
        const float angle = 2 * Pi * float(i) / float(count);
        const float reach = shape == EShape::STAR && i % 2 == 1 ? StarWaist : 1;
        corners.push_back(Vector2(std::sin(angle) * half.x, -std::cos(angle) * half.y) * reach);
    }
    return corners;
}

// Distances are negative inside a shape.

float DistanceToPolygon(const std::vector<Vector2>& corners, Vector2 point)
{
    float nearest = LargestSide;
    bool isInside = false;
    // Starting from the last corner closes the outline.
    Vector2 from = corners.back();
    for (const Vector2 to : corners) {
        const Vector2 side = to - from;
        const float along = std::clamp(Vector2::Dot(point - from, side) / side.sqrMagnitude(), 0.0f, 1.0f);
        nearest = std::min(nearest, Vector2::Distance(point, from + side * along));
        // Counts the sides that a ray to the right crosses; an odd count means inside. The first
        // test counts a corner shared by two sides once, and rules out level sides before the
        // division by `side.y`.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + side.x * (point.y - from.y) / side.y)
            isInside = !isInside;
        from = to;
    }
    return isInside ? -nearest : nearest;
}

float DistanceToRect(Vector2 half, Vector2 point)
{
    // For half (10, 5), the point (13, 9) is (3, 4) beyond, a distance of 5; the point (8, 0)
    // gives (-2, -5), so -2, the way to the nearest side.
    const Vector2 beyond(std::abs(point.x) - half.x, std::abs(point.y) - half.y);
    return Vector2::Max(beyond, {}).magnitude() + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

// Visits the whole picture, not just the box, so a shader has to return a clear colour outside its
// own shape.
template <class Shader>
void Shade(Painting& painting, const Layer& layer, Shader shader)
{
    const Box box(painting, layer);
    for (int y = 0; y < painting.height(); ++y) {
        for (int x = 0; x < painting.width(); ++x)
            painting.Blend(x, y, shader(box.ToLocal({float(x) + 0.5f, float(y) + 0.5f})) * layer.opacity);
    }
}

void PaintShape(Painting& painting, const Layer& layer)
{
    const Vector2 half = Box(painting, layer).half();
    const float shortHalf = std::min(half.x, half.y);
    // A rounded shape is a smaller one, grown by the radius.
    const float radius = layer.shape == EShape::CIRCLE ? shortHalf : std::min(layer.radius, shortHalf - 0.01f);
    // A circle in a box of half (40, 20) has radius 20 and core (20, 0), which makes a pill. For
    // other shapes the 0.01 above keeps the core from shrinking to a point, where
    // DistanceToPolygon would divide by zero.
    const Vector2 core = half - Vector2(radius, radius);
    const std::vector<Vector2> corners = CornersOf(layer.shape, core);

    Shade(painting, layer, [&](Vector2 point) {
        const float depth =
            radius - (corners.empty() ? DistanceToRect(core, point) : DistanceToPolygon(corners, point));
        // Without blur, coverage climbs from 0 to 1 within half a pixel of the outline. A blur of
        // 9 stretches the climb over 10 pixels, nearly all of them inside the shape.
        const float edge = std::clamp((depth + 0.5f) / (1 + layer.blur), 0.0f, 1.0f);
        const float coverage = layer.blur > 0 ? edge * edge * (3 - 2 * edge) : edge;
        const Color fill = Along(layer.fill, GradientShare(layer.gradient, point, half));
        // The stroke lies inside the outline: at width 2 it is full down to a depth of 1.5 and
        // gone at 2.5.
        const Color stroke = Along(layer.stroke, GradientShare(EGradient::VERTICAL, point, half)) *
                             std::clamp(layer.strokeWidth - depth + 0.5f, 0.0f, 1.0f);
        return (stroke + fill * (1 - stroke.a)) * coverage;
    });
}

/// The mean of a square of the glyph, so that shrinking skips none of its pixels.
Color MeanAround(const Painting& glyph, Vector2 centre, float side)
{
    // A side of 3 takes 9 samples, at -1, 0 and 1 in both directions; an enlarged glyph takes one.
    const int steps = std::clamp(static_cast<int>(std::ceil(side)), 1, 8);
    Color sum;
    for (int row = 0; row < steps; ++row) {
        for (int column = 0; column < steps; ++column) {
            const Vector2 share = Vector2(float(column) + 0.5f, float(row) + 0.5f) / float(steps);
            sum += glyph.Sample(centre + (share - Vector2(0.5f, 0.5f)) * side);
        }
    }
    return sum / float(steps * steps);
}

void PaintGlyph(Painting& painting, const Layer& layer, const Painting& glyph)
{
    const Vector2 room = Box(painting, layer).half() * 2 * layer.scale;
    const Vector2 size(float(glyph.width()), float(glyph.height()));
    // Glyph pixels per picture pixel. The larger ratio makes the glyph fit both ways: 128 by 100
    // in a room of 64 by 64 gives 2.
    const float shrink = std::max(size.x / room.x, size.y / room.y);

    Shade(painting, layer, [&](Vector2 point) {
        const Vector2 inGlyph = point * shrink + size / 2;
        // Skips pixels far from the glyph. The margin leaves room for the shadow's drop and its
        // wider samples.
        if (DistanceToRect(size / 2, point * shrink) > size.y * ShadowDrop + 2 * shrink)
            return Color::clear;
        Color ink = MeanAround(glyph, inGlyph, shrink);
        // The product of two premultiplied colours is premultiplied too. White glyphs take the
        // colour as it is, and emoji are tinted by it.
        if (!layer.color.empty())
            ink *= Along(layer.color, inGlyph.y / size.y);
        if (layer.shadow.empty())
            return ink;
        // Looking higher up in the glyph moves the shadow down, and the doubled square softens its
        // edge.
        const float shade = MeanAround(glyph, inGlyph - Vector2(0, size.y * ShadowDrop), 2 * shrink).a;
        return ink + layer.shadow.front() * shade * (1 - ink.a);
    });
}

} // namespace

Picture Picture::From(const Recipe& recipe)
{
    std::vector<float> size = recipe.Numbers("size", 1, LargestSide);
    // One number serves as both width and height, through front() and back().
    if (size.empty())
        size = {DefaultSide};
    Picture picture{int(size.front()), int(size.back()), EdgesOf(recipe, "slice")};
    picture.isTiled = recipe.Choice("tiled", {"false", "true"}) == 1;

    // The recipe's own shape lies beneath its layers, and its own glyph above them.
    Layer shape = LayerOf(recipe);
    // Copied before its fill is cleared, so the glyph keeps the scale that LayerOf chose for one
    // on a background.
    Layer glyph = shape;
    shape.emoji = shape.icon = shape.text = "";
    glyph.fill = glyph.stroke = {};
    picture.layers.push_back(shape);
    for (const Recipe& layer : recipe.layers)
        picture.layers.push_back(LayerOf(layer));
    picture.layers.push_back(glyph);

    // Has to follow the last read of the recipe, or keys not yet asked for would count as unread.
    recipe.ExpectAllRead();
    return picture;
}

Painting Picture::Paint() const
{
    Painting painting(width, height);
    for (const Layer& layer : layers) {
        if (!layer.fill.empty() || !layer.stroke.empty())
            PaintShape(painting, layer);
        if (!layer.emoji.empty())
            PaintGlyph(painting, layer, PaintEmoji(layer.emoji));
        // Drawn larger than the picture's shorter side, so that PaintGlyph mostly shrinks it and
        // edges stay sharp.
        if (!layer.icon.empty())
            PaintGlyph(painting, layer, PaintIcon(layer.icon, 2 * std::min(width, height)));
        if (!layer.text.empty())
            PaintGlyph(painting, layer, PaintLettering(layer.text, std::min(2 * height, 256)));
    }
    return painting;
}

} // namespace orvex::pack
