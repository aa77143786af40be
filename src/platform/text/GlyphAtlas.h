#pragma once

#include "platform/text/Typeface.h"

#include <map>
#include <span>
#include <vector>

namespace orvex {

/// The glyphs in use, drawn on demand into one square of coverage values, so that all text shares a texture.
class GlyphAtlas {
public:
    /// Glyphs are drawn at this many horizontal positions within a pixel, which keeps letter spacing even.
    static constexpr int Phases = 3;

    struct Key {
        Typeface* face = nullptr;
        uint32_t glyph = 0;
        int pixelSize = 0;
        int outline = 0; ///< In quarter pixels.
        int phase = 0;

        auto operator<=>(const Key&) const = default;
    };

    /// Where a glyph lies in the atlas, and the way from the pen to its upper left corner (y up).
    struct Slot {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    struct Rows {
        int begin = 0;
        int end = 0;
    };

    explicit GlyphAtlas(int size);

    /// A full atlas starts afresh, which voids every earlier slot and changes `generation`.
    Slot Find(const Key& key);
    /// The rows written since the last call.
    Rows TakeChangedRows();

    int size() const { return m_size; }
    int generation() const { return m_generation; }
    std::span<const uint8_t> coverage() const { return m_coverage; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* FindShelf(int width, int height);
    Slot Store(const GlyphBitmap& bitmap);
    void Clear();

    int m_size;
    int m_generation = 0;
    std::vector<uint8_t> m_coverage;
    std::vector<Shelf> m_shelves;
    std::map<Key, Slot> m_slots;
    Rows m_changed;
};

} // namespace orvex
