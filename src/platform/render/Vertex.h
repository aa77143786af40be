#pragma once

#include "platform/runtime/Math.h"

namespace orvex {

/// A corner of unlit geometry: canvases, sprites, lines, particles. The colour is not premultiplied.
struct FlatVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color{255, 255, 255};
};

} // namespace orvex
