#include "platform/ui/GlyphTexture.h"

namespace orvex {

GlyphTexture& GlyphTexture::shared()
{
    // Never freed: the graphics device is gone by the time statics are.
    static GlyphTexture& instance = *new GlyphTexture;
    return instance;
}

void GlyphTexture::Upload()
{
    const auto [begin, end] = atlas.TakeChangedRows();
    if (begin < end)
        std::copy_n(&atlas.coverage()[begin * Size], (end - begin) * Size, &texture->EditPixels()[begin * Size]);
}

} // namespace orvex
