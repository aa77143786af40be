#pragma once

#include "tools/pack/pictures/Painting.h"

#include <string>

// Glyphs of the system's fonts, cropped to their ink. A missing font or glyph raises an error. Safe on any thread.

namespace orvex::pack {

/// In its own colours, about 128 pixels across.
Painting PaintEmoji(const std::string& emoji);

/// In white, by its name in the icon font: "gear", "chevron-left".
Painting PaintIcon(const std::string& name, int size);

/// One line of Latin text in white.
Painting PaintLettering(const std::string& text, int size);

} // namespace orvex::pack
