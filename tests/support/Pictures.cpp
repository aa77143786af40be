/*
 * Reads pixels back from the screen so that tests can compare two looks at it, and works out the
 * screen boxes to look in. Both readers go through BandWithin, whose fixed row order lets
 * DifferingPixels pair pixels by index.
 */
#include "support/Pictures.h"

#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "ui/widgets/ModelFit.h"

#include <cmath>

namespace orvex {

namespace {

List<Color> BandWithin(const Rect& box, float depth)
{
    const Ref<Texture> picture = Graphics::CaptureScreen();
    // Pixel x covers [x, x + 1): only those that the node covers whole, so that its blended edge is left out.
    const int left = int(std::ceil(box.xMin())), right = int(std::floor(box.xMax()));
    const int bottom = int(std::ceil(box.yMin())), top = int(std::floor(box.yMax()));
    const auto inBand = [depth](int pixel, float from, float to) {
        // For an edge from 10 to 20 and a depth of 2, pixels 10, 11, 18 and 19 are in the band.
        return float(pixel + 1) <= from + depth || float(pixel) >= to - depth;
    };
    List<Color> band;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            if (inBand(x, box.xMin(), box.xMax()) || inBand(y, box.yMin(), box.yMax()))
                band.Add(picture->GetPixel(x, y));
        }
    }
    return band;
}

} // namespace

List<Color> EdgeBandOf(const Node& node, float depth)
{
    return BandWithin(Canvas::ScreenRectOf(node), depth);
}

List<Color> PixelsWithin(const Rect& box)
{
    // A band as deep as the longer side leaves no middle out, so the whole box is read.
    return BandWithin(box, std::max(box.width, box.height));
}

Rect MiddleOf(const Node& node)
{
    const Rect box = Canvas::ScreenRectOf(node);
    return {box.center() - box.size() / 4, box.size() / 2};
}

int DifferingPixels(const List<Color>& one, const List<Color>& other)
{
    // Looks of different sizes cannot be paired, so all pixels of the larger one count as
    // differing.
    if (one.Count() != other.Count())
        return std::max(one.Count(), other.Count());
    int differing = 0;
    for (int i = 0; i < one.Count(); ++i) {
        const Color a = one[i], b = other[i];
        // The three channels' differences are summed and alpha is ignored. One step of 1/255 in
        // each gives about 0.012 and passes; two steps in each give about 0.024 and count.
        differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.02f;
    }
    return differing;
}

Rect DrawnRectOf(const Handle<Node>& figure, const Handle<Node>& panel)
{
    const auto box = ModelFit::Measure(figure, panel, {}, 1);
    if (!box)
        return {};
    const Vector2 one = Canvas::LocalToScreen(*panel, {box->min().x, box->min().y});
    const Vector2 other = Canvas::LocalToScreen(*panel, {box->max().x, box->max().y});
    // Sorted again, as the conversion to the screen may swap which corner is the lower one.
    return Rect::MinMax(Vector2::Min(one, other), Vector2::Max(one, other));
}

} // namespace orvex
