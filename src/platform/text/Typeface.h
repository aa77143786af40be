#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// A glyph as the shaper chose it. Lengths are in em, so one shaping serves every size.
struct FaceGlyph {
    uint32_t index = 0;
    uint32_t cluster = 0; ///< Byte offset of the first character it stands for.
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// Coverage of one glyph, top row first. `left` and `top` lead from the pen to its upper left corner.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

/// One font file, opened when it is first needed. A file that is not installed has no characters.
class Typeface {
public:
    /// The first face of the fallback chain that has the character; the Latin one when none has.
    static Typeface& For(char32_t character, bool bold);

    Typeface(std::string path, int indexInFile);
    ~Typeface();

    bool Has(char32_t character);
    /// Shapes the bytes from `begin` to `end`; the rest of `text` is context.
    std::vector<FaceGlyph> Shape(std::string_view text, size_t begin, size_t end);
    /// `outline` widens the glyph on every side and `shift` moves it right, both in pixels.
    GlyphBitmap Rasterise(uint32_t glyph, float pixelSize, float outline, float shift);

private:
    struct File;
    File& file();

    std::string m_path;
    int m_indexInFile;
    std::unique_ptr<File> m_file;
};

} // namespace orvex
