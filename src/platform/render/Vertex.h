#pragma once

#include "platform/runtime/Math.h"

#include <cstdint>

namespace orvex {

/// Eight bits a channel, red in the lowest; not premultiplied.
using PackedColor = uint32_t;
constexpr PackedColor kPackedWhite = 0xffffffff;

inline PackedColor PackColor(Color color)
{
    const auto byte = [](float channel) {
        return channel > 0 ? static_cast<uint32_t>((channel < 1 ? channel : 1) * 255 + 0.5f) : 0;
    };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

/// A corner of unlit geometry: canvases, sprites, lines, particles.
struct FlatVertex {
    Vector3 position;
    Vector2 uv;
    PackedColor color = kPackedWhite;
};

} // namespace orvex
