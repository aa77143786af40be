/*
 * Paints glyphs of installed fonts into a Painting, with HarfBuzz to choose and space the glyphs
 * and FreeType to draw them. The functions at the end open a Font, get glyph indices from Shape or
 * GlyphOf and pass them to Paint, which sets them along a baseline and crops the result. A Font
 * has its own FreeType library and face, so calls on different threads share nothing but the list
 * of icon names, which is read once.
 */
#include "tools/pack/pictures/Glyphs.h"

#include "platform/io/File.h"
#include "platform/runtime/Error.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

#include <memory>

namespace orvex::pack {
namespace {

constexpr const char* EmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* IconFont = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
/// Has a line for each icon, with its name and its character in hexadecimal.
constexpr const char* IconNames = "/usr/share/sass/font-awesome/_variables.scss";
constexpr const char* LetteringFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
/// Shaping measures in 64ths of a pixel.
constexpr int SubPixels = 64;

class Font {
public:
    // `index` is the font's own number for a glyph, not a character. `advance` is how many whole
    // pixels the pen moves on after it.
    struct Glyph {
        unsigned index;
        int advance;
    };

    Font(const char* file, int size)
    {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // The library gets its owner before the face is opened, so an error raised below still
        // frees it.
        m_library.reset(library);
        if (FT_New_Face(library, file, 0, &m_face) != 0)
            Fail(std::string("cannot open the font ") + file + "; run scripts/setup");
        // A font made of bitmaps has a few fixed sizes: it takes the first of them and ignores
        // `size`.
        if (FT_HAS_FIXED_SIZES(m_face))
            FT_Select_Size(m_face, 0);
        else
            FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(size));
    }

    unsigned GlyphOf(unsigned long character) const { return FT_Get_Char_Index(m_face, character); }

    std::vector<Glyph> Shape(const std::string& text) const
    {
        const std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font(hb_ft_font_create(m_face, nullptr),
                                                                          hb_font_destroy);
        const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
        hb_buffer_add_utf8(buffer.get(), text.c_str(), -1, 0, -1);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font.get(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        std::vector<Glyph> glyphs;
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, `codepoint` holds a glyph index, and index 0 stands for a character
            // that the font lacks.
            if (infos[i].codepoint == 0)
                Fail("the font cannot draw '" + text + "'");
            glyphs.push_back({infos[i].codepoint, positions[i].x_advance / SubPixels});
        }
        return glyphs;
    }

    /// The glyphs in a row, with room for any of them to reach an em beyond its place.
    Painting Paint(const std::vector<Glyph>& glyphs) const
    {
        const int em = m_face->size->metrics.y_ppem;
        int width = 3 * em;
        for (const Glyph& glyph : glyphs)
            width += glyph.advance;

        // With an em of 100 and one glyph of advance 60, the picture is 360 by 200, the pen starts
        // at 100 and the baseline is at 150, which leaves 50 rows for descenders.
        Painting painting(width, 2 * em);
        int pen = em;
        for (const Glyph& glyph : glyphs) {
            Draw(painting, glyph.index, pen, em + em / 2);
            pen += glyph.advance;
        }
        return painting.Cropped();
    }

private:
    void Draw(Painting& painting, unsigned glyph, int pen, int baseline) const
    {
        if (FT_Load_Glyph(m_face, glyph, FT_LOAD_RENDER | FT_LOAD_COLOR | FT_LOAD_NO_HINTING) != 0)
            Fail("the font has a glyph that cannot be drawn");

        const FT_GlyphSlotRec& slot = *m_face->glyph;
        for (int y = 0; y < static_cast<int>(slot.bitmap.rows); ++y) {
            // `bitmap_top` counts upwards from the baseline while rows run downwards, hence the
            // minus.
            for (int x = 0; x < static_cast<int>(slot.bitmap.width); ++x)
                painting.Blend(pen + slot.bitmap_left + x, baseline - slot.bitmap_top + y, PixelOf(slot.bitmap, x, y));
        }
    }

    static Color PixelOf(const FT_Bitmap& bitmap, int x, int y)
    {
        const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        // A grey bitmap holds coverage, which makes premultiplied white when it fills all four
        // channels. A colour bitmap is premultiplied already and just has its channels in another
        // order.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
            return Color32(row[x], row[x], row[x], row[x]);
        const uint8_t* pixel = row + 4 * x;
        return Color32(pixel[2], pixel[1], pixel[0], pixel[3]);
    }

    /// Owns the face too.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_library{nullptr, FT_Done_FreeType};
    FT_Face m_face = nullptr;
};

} // namespace

Painting PaintEmoji(const std::string& emoji)
{
    const Font font(EmojiFont, 0);
    // Shaping can join a sequence, such as the two letters of a flag, into one glyph. Just the
    // first glyph is painted, and at() throws if the text is empty.
    return font.Paint({font.Shape(emoji).at(0)});
}

Painting PaintIcon(const std::string& name, int size)
{
    static const std::string names = File::ReadAllText(IconNames);
    // The colon keeps "gear" from matching a longer name that starts the same. The hexadecimal
    // digits follow the backslash, and strtoul stops at the quote after them.
    const std::string entry = "$fa-var-" + name + ": \"\\";
    const size_t at = names.find(entry);
    if (at == std::string::npos)
        Fail("the icon font has no '" + name + "'; the names are in " + IconNames);

    const Font font(IconFont, size);
    return font.Paint({{font.GlyphOf(std::strtoul(&names[at + entry.size()], nullptr, 16)), 0}});
}

Painting PaintLettering(const std::string& text, int size)
{
    const Font font(LetteringFont, size);
    return font.Paint(font.Shape(text));
}

} // namespace orvex::pack
