/*
 * Finds a font for a character, shapes text with HarfBuzz and draws single glyphs with FreeType.
 * Glyph indices link the two halves: `Shape` yields them for one face, and `Rasterise` takes them
 * back on that same face, since another font numbers its glyphs differently. Both go through
 * `file()`, which opens the shaping font on first use; the FreeType face waits for the first
 * drawing.
 */
#include "platform/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <deque>

namespace orvex {
namespace {

constexpr std::string_view FontFolder = "/usr/share/fonts/";
constexpr int TraditionalChineseFace = 3;

struct FallbackEntry {
    const char* regular;
    const char* bold;
    int indexInFile = 0;
};

// Searched from the top, so an earlier font wins a character that several have. A font listed
// without a separate bold file repeats its regular one.
constexpr FallbackEntry FallbackChain[] = {
    {"truetype/noto/NotoSans-Regular.ttf", "truetype/noto/NotoSans-Bold.ttf"},
    {"truetype/noto/NotoSansThai-Regular.ttf", "truetype/noto/NotoSansThai-Bold.ttf"},
    {"opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc", TraditionalChineseFace},
    {"truetype/noto/NotoSansSymbols-Regular.ttf", "truetype/noto/NotoSansSymbols-Bold.ttf"},
    {"truetype/noto/NotoSansSymbols2-Regular.ttf", "truetype/noto/NotoSansSymbols2-Regular.ttf"},
    {"truetype/font-awesome/fontawesome-webfont.ttf", "truetype/font-awesome/fontawesome-webfont.ttf"},
    // Last, for the scripts that none of the above has, such as Hebrew, Armenian and Georgian in players' names.
    {"truetype/dejavu/DejaVuSans.ttf", "truetype/dejavu/DejaVuSans-Bold.ttf"},
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    // Rounds to the nearest step: 0.3 pixels is 19.2 steps and becomes 19.
    return std::lround(pixels * 64);
}

std::deque<Typeface> MakeChain(const char* FallbackEntry::*weight)
{
    // A deque builds each face in place and never moves it, which `Typeface` needs, as it can be
    // neither copied nor moved.
    std::deque<Typeface> chain;
    for (const auto& entry : FallbackChain)
        chain.emplace_back(std::string(FontFolder) + entry.*weight, entry.indexInFile);
    return chain;
}

void Widen(FT_Library library, FT_Glyph& glyph, float outline)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces `glyph` with its outer border and frees the old one. If no stroker could be made,
    // the glyph stays as it was and is drawn without an outline.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows lie `pitch` bytes apart, which may be more than the width, so they are copied one
        // by one to leave out the padding.
        const uint8_t* start = source.buffer + static_cast<ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

} // namespace

struct Typeface::File {
    File() = default;
    File(const File&) = delete;
    ~File()
    {
        hb_font_destroy(font);
        // Closes `outlines` as well, since a library owns the faces opened from it.
        FT_Done_FreeType(library);
    }

    hb_font_t* font = nullptr;
    float unitsPerEm = 1;
    // Opened only for drawing, which most tests never do.
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
};

Typeface& Typeface::For(char32_t character, bool bold)
{
    // Kept until the program ends, so the references handed out stay valid. The search opens files
    // only as far as the first match.
    static auto regularChain = MakeChain(&FallbackEntry::regular);
    static auto boldChain = MakeChain(&FallbackEntry::bold);
    auto& chain = bold ? boldChain : regularChain;
    const auto found = std::ranges::find_if(chain, [&](Typeface& face) { return face.Has(character); });
    return found != chain.end() ? *found : chain.front();
}

Typeface::Typeface(std::string path, int indexInFile) : m_path(std::move(path)), m_indexInFile(indexInFile) {}

Typeface::~Typeface() = default;

Typeface::File& Typeface::file()
{
    if (!m_file) {
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(m_path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), m_indexInFile));
        m_file = std::make_unique<File>();
        // The font holds its own reference to the face, and the face to the blob, so both local
        // owners may let go here.
        m_file->font = hb_font_create(face.get());
        m_file->unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
    }
    return *m_file;
}

bool Typeface::Has(char32_t character)
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(file().font, character, &glyph);
}

std::vector<FaceGlyph> Typeface::Shape(std::string_view text, size_t begin, size_t end)
{
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Direction and language are set first because the guess fills in only what is unset, here the
    // script. A fixed language keeps the result independent of the system's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(file().font, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const auto* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const auto* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The font's scale is left at its units per em, so an advance of 500 in a font of 1000 units
    // is 0.5 em.
    const auto toEm = [this](hb_position_t units) { return static_cast<float>(units) / m_file->unitsPerEm; };
    std::vector<FaceGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, toEm(positions[i].x_advance),
                          toEm(positions[i].x_offset), toEm(positions[i].y_offset)});
    }
    return glyphs;
}

GlyphBitmap Typeface::Rasterise(uint32_t index, float pixelSize, float outline, float shift)
{
    File& open = file();
    // Tried once: if the face fails to open, the library stays set and every later call returns an
    // empty bitmap.
    if (!open.library && FT_Init_FreeType(&open.library) == 0)
        FT_New_Face(open.library, m_path.c_str(), m_indexInFile, &open.outlines);

    FT_Glyph glyph = nullptr;
    // With no resolution given, FreeType assumes 72 dpi, where a point is a pixel. Embedded
    // bitmaps are refused because the stroker needs an outline.
    if (!open.outlines || FT_Set_Char_Size(open.outlines, 0, ToFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(open.outlines, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(open.outlines->glyph, &glyph) != 0)
        return {};

    if (outline > 0)
        Widen(open.library, glyph, outline);
    FT_Vector origin{ToFixed(shift), 0};
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0;
    // Taken only now, because the conversion swaps `glyph` for the bitmap on success and leaves
    // the outline on failure; either one is freed here.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return drawn ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

} // namespace orvex
