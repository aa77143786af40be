/*
 * Keeps a picture as premultiplied floats, so that blending and interpolation are plain sums, and
 * turns it into straight bytes at the end in ToPixels. Reads go through At, which makes the
 * neighbours of edge pixels clear instead of out of range.
 */
#include "tools/pack/pictures/Painting.h"

#include <algorithm>
#include <cmath>

namespace orvex::pack {

Color Painting::At(int x, int y) const
{
    return x < 0 || y < 0 || x >= m_width || y >= m_height ? Color::clear : m_pixels[size_t(y * m_width + x)];
}

Color Painting::Sample(Vector2 point) const
{
    // The point (3, 3.5) gives corner (2, 3) and share (0.5, 0), half each of pixels 2 and 3 in
    // row 3. A bare cast would round -0.2 to 0, not -1.
    const Vector2 corner(std::floor(point.x - 0.5f), std::floor(point.y - 0.5f));
    const Vector2 share = point - Vector2(0.5f, 0.5f) - corner;
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    return Color::Lerp(Color::Lerp(At(x, y), At(x + 1, y), share.x),
                       Color::Lerp(At(x, y + 1), At(x + 1, y + 1), share.x), share.y);
}

void Painting::Blend(int x, int y, Color color)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_pixels[size_t(y * m_width + x)] = color + At(x, y) * (1 - color.a);
}

Painting Painting::Cropped() const
{
    int left = m_width;
    int top = m_height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (At(x, y).a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }

    // A picture without ink becomes one clear pixel, and the loops below do not run.
    Painting cropped(std::max(right - left, 1), std::max(bottom - top, 1));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            cropped.Blend(x - left, y - top, At(x, y));
    }
    return cropped;
}

std::vector<Color32> Painting::ToPixels() const
{
    std::vector<Color32> pixels;
    pixels.reserve(m_pixels.size());
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const Color own = At(x, y);
            // Premultiplied neighbours weigh by their alpha: (1, 0, 0, 1) and (0, 0, 0.5, 0.5) add
            // up to alpha 1.5 and give two thirds red, one third blue.
            const Color tint = own.a > 0 ? own : At(x - 1, y) + At(x + 1, y) + At(x, y - 1) + At(x, y + 1);
            pixels.emplace_back(tint.a > 0 ? (tint / tint.a).WithAlpha(own.a) : Color::clear);
        }
    }
    return pixels;
}

} // namespace orvex::pack
