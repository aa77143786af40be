#pragma once

#include "platform/render/Texture.h"
#include "tools/pack/models/Figure.h"

namespace orvex::pack {

/// Pictures of a figure with an inked outline on a clear ground, drawn without a graphics device.
Ref<Texture> DrawFace(const Figure& figure);
Ref<Texture> DrawWhole(const Figure& figure);

} // namespace orvex::pack
