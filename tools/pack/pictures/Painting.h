#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Color.h"

#include <vector>

namespace orvex::pack {

/// A picture being painted, with premultiplied alpha. Row 0 is the top.
class Painting {
public:
    Painting(int width, int height) : m_width(width), m_height(height), m_pixels(size_t(width) * size_t(height)) {}

    static Color Premultiplied(Color color) { return (color * color.a).WithAlpha(color.a); }

    int width() const { return m_width; }
    int height() const { return m_height; }

    /// Clear outside the picture.
    Color At(int x, int y) const;
    /// Between the pixels, whose centres lie at halves.
    Color Sample(Vector2 point) const;
    /// Lays a premultiplied colour over a pixel.
    void Blend(int x, int y, Color color);

    /// Without the clear rows and columns at its edges.
    Painting Cropped() const;

    /// Straight alpha, one byte a channel. Clear pixels take their neighbours' colour, so filtering leaves no dark rim.
    std::vector<Color32> ToPixels() const;

private:
    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};

} // namespace orvex::pack
