/*
 * Turns text into colours and back, and builds colours from hue, saturation and value. Both text
 * forms, hex digits and names, end in FromRgba, which takes red from the highest of four bytes and
 * alpha from the lowest. Text that fits neither form gives an empty result instead of an error.
 */
#include "platform/runtime/Color.h"

#include "platform/runtime/Text.h"

namespace orvex {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

constexpr NamedColor NamedColors[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

Color FromRgba(uint64_t rgba)
{
    return Color32(uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba));
}

std::optional<Color> ParseHex(std::string_view digits)
{
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    std::string full;
    // Doubles each short digit: "F80" becomes "FF8800", then "FF8800FF" once opaque alpha is
    // added. Five digits stay five and fail the length check.
    for (const char digit : digits)
        full.append(isShort ? 2 : 1, digit);
    if (full.size() == 6)
        full += "FF";

    const auto rgba = Text::TryParseHex(full);
    if (!rgba || full.size() != 8)
        return std::nullopt;
    return FromRgba(*rgba);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        return ParseHex(text.substr(1));
    for (const auto& [name, rgb] : NamedColors) {
        if (Text::EqualsIgnoreCase(name, text))
            return FromRgba(rgb << 8 | 0xFF);
    }
    return std::nullopt;
}

Color Color::FromHsv(float hue, float saturation, float value)
{
    // A channel dips as its sector nears 2. Hue 0 gives red sector 5, which clamps to 0 and keeps
    // the full value, while green (3) and blue (1) lose value * saturation.
    const auto channel = [&](float offset) {
        const float sector = Math::Repeat(offset + hue * 6, 6);
        return value - value * saturation * Math::Clamp01(Math::Min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

std::string Color::ToHexRgb() const
{
    return ToHexRgba().substr(0, 6);
}

std::string Color::ToHexRgba() const
{
    const Color32 bytes = *this;
    return Format("{0:X2}{1:X2}{2:X2}{3:X2}", bytes.r, bytes.g, bytes.b, bytes.a);
}

} // namespace orvex
