/*
 * Paints the built-in particle pictures into one alpha texture, a square cell for each look in the
 * order of the enum. `Paint` and `UvOf` share that order, so a look's number gives both its pixels
 * and its rectangle.
 */
#include "platform/particles/ParticleAtlas.h"

namespace orvex::ParticleAtlas {
namespace {

constexpr int CellSide = 128;
// Counts on Square being the last look.
constexpr int CellCount = int(ParticleLook::Square) + 1;

/// `point` runs from -1 to 1. Every look is clear at its cell's edge, so neighbours never bleed.
float CoverageAt(ParticleLook look, Vector2 point)
{
    const float distance = point.magnitude();
    const float glow = Math::Clamp01(1 - distance);
    switch (look) {
    case ParticleLook::Glow: return Math::Clamp01(glow * glow * 1.6f);
    case ParticleLook::Disc: return Math::InverseLerp(1, 0.88f, distance);
    case ParticleLook::Ring:
        // The inner ramp is cubed for a soft inside: halfway, at 0.775, it gives only 0.125.
        return Math::InverseLerp(1, 0.95f, distance) * std::pow(Math::InverseLerp(0.6f, 0.95f, distance), 3.0f);
    case ParticleLook::Star: {
        // The sum of roots reaches 1 at distance 1 along an axis but already at (0.25, 0.25) on
        // the diagonal, which leaves four spikes.
        const float spikes = Math::InverseLerp(1, 0.7f, std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y)));
        return Math::Clamp01(spikes + glow * glow * glow);
    }
    case ParticleLook::Square: return Math::InverseLerp(1, 0.95f, Math::Max(std::abs(point.x), std::abs(point.y)));
    }
    return 0;
}

Ref<Texture> Paint()
{
    const auto atlas = MakeRef<Texture>(CellSide * CellCount, CellSide, PixelFormat::Alpha);
    // Pixel 0 of a cell maps to -1 and pixel 127 to 1, so both edges are hit exactly.
    const auto toUnit = [](int pixel) { return float(pixel % CellSide) * 2 / (CellSide - 1) - 1; };
    for (int y = 0; y < atlas->height(); ++y) {
        for (int x = 0; x < atlas->width(); ++x) {
            const float coverage = CoverageAt(ParticleLook(x / CellSide), {toUnit(x), toUnit(y)});
            atlas->SetPixel(x, y, Color::white.WithAlpha(coverage));
        }
    }
    return atlas;
}

} // namespace

const Texture& texture()
{
    // Painted at the first call and then kept.
    static const Ref<Texture> atlas = Paint();
    return *atlas;
}

Rect UvOf(ParticleLook look)
{
    return {float(look) / CellCount, 0, 1.0f / CellCount, 1};
}

} // namespace orvex::ParticleAtlas
