#pragma once

#include "platform/render/Texture.h"
#include "platform/text/GlyphAtlas.h"

namespace orvex {

/// The one atlas that all labels draw from, and its copy for the renderer. Row y of the atlas is row y of the texture.
struct GlyphTexture {
    static constexpr int Size = 2048;

    static GlyphTexture& shared();
    /// Copies the glyphs that were added since the last call.
    void Upload();

    GlyphAtlas atlas{Size};
    Ref<Texture> texture = MakeRef<Texture>(Size, Size, PixelFormat::Alpha);
};

} // namespace orvex
