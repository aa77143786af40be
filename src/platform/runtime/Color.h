/*
 * Holds colours in two forms: floats for arithmetic and single bytes for storage. They convert
 * into each other implicitly, so code can compute in Color and store in Color32, losing precision
 * on the way down. Color's operators clamp nothing, so sums and products may leave 0..1.
 */
#pragma once

#include "platform/runtime/Vector.h"

#include <optional>
#include <string_view>

namespace orvex {

/// Channels in 0..1. A new colour is transparent black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static const Color clear, black, white, gray, red, green, blue, yellow, cyan, magenta;
    static void Describe(Type<Color>& type);

    constexpr Color() = default;
    // Alpha defaults to opaque here, unlike in the default constructor, where every channel is 0.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a web colour's name such as "orange".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value in 0..1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The weights add up to 1, so white gives 1; alpha plays no part.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    /// "RRGGBB".
    std::string ToHexRgb() const;
    /// "RRGGBBAA".
    std::string ToHexRgba() const;
    std::string ToString() const { return "#" + ToHexRgba(); }

    // A t outside 0..1 runs past the end colours; Lerp clamps it first.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }

    // Alpha takes part in the arithmetic as the other channels do: white + white has an alpha of
    // 2.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
    friend constexpr Color operator*(float f, Color c) { return c * f; }
    friend constexpr Color operator/(Color c, float d) { return {c.r / d, c.g / d, c.b / d, c.a / d}; }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    friend constexpr bool operator==(Color x, Color y) { return x.ToVector() == y.ToVector(); }
};

// Defined after the class because Color is still incomplete inside its own body.
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
// Green is about 0.92 and blue about 0.016, so this differs from the "yellow" that Parse reads,
// which is 0xFFFF00.
inline constexpr Color Color::yellow{1, 235 / 255.0f, 4 / 255.0f};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};

/// One byte a channel, in the order that textures and vertices use.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static void Describe(Type<Color32>& type);

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

private:
    // Adding a half before truncating rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128,
    // and 1 becomes 255.5, cut to 255.
    static constexpr uint8_t ToByte(float channel) { return Math::Truncate<uint8_t>(channel * 255 + 0.5f); }
};

} // namespace orvex
