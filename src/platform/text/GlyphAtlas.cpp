/*
 * Packs rasterised glyphs into rows of equal height, called shelves, in one coverage square. Find
 * answers from the slot map, or rasterises the glyph and has Store pick a shelf, copy the pixels
 * and widen the range of changed rows that TakeChangedRows hands out. When no shelf has room
 * everything is cleared, so callers must compare the generation before they use older slots.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace orvex {
namespace {

// Keeps filtering from reaching into a neighbour.
constexpr int Gutter = 1;
constexpr int ShelfStep = 4;

} // namespace

GlyphAtlas::GlyphAtlas(int size) : m_size(size)
{
    Clear();
}

void GlyphAtlas::Clear()
{
    ++m_generation;
    m_coverage.assign(static_cast<size_t>(m_size) * m_size, 0);
    m_shelves.clear();
    m_slots.clear();
    m_changed = {0, m_size};
}

GlyphAtlas::Slot GlyphAtlas::Find(const Key& key)
{
    if (const auto found = m_slots.find(key); found != m_slots.end())
        return found->second;

    const Slot slot =
        Store(key.face->Rasterise(key.glyph, static_cast<float>(key.pixelSize), static_cast<float>(key.outline) / 4,
                                  static_cast<float>(key.phase) / Phases));
    // Entered only after Store, which may clear the map. Empty slots are kept too, so a blank
    // glyph is not rasterised again.
    m_slots.emplace(key, slot);
    return slot;
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows()
{
    return std::exchange(m_changed, {});
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height)
{
    // Rounds up to a multiple of four, so that glyphs of similar height share a shelf: 13 becomes
    // 16, and 16 stays.
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + width <= m_size)
            return &shelf;
    }
    const int y = m_shelves.empty() ? Gutter : m_shelves.back().y + m_shelves.back().height;
    if (y + height > m_size || Gutter + width > m_size)
        return nullptr;
    return &m_shelves.emplace_back(Shelf{y, height, Gutter});
}

GlyphAtlas::Slot GlyphAtlas::Store(const GlyphBitmap& bitmap)
{
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > m_size / 2)
        return {};
    Shelf* shelf = FindShelf(bitmap.width + Gutter, bitmap.height + Gutter);
    if (!shelf) {
        Clear();
        shelf = FindShelf(bitmap.width + Gutter, bitmap.height + Gutter);
    }

    const Slot slot{shelf->used, shelf->y, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    shelf->used += bitmap.width + Gutter;
    for (int row = 0; row < slot.height; ++row)
        std::copy_n(&bitmap.coverage[row * slot.width], slot.width, &m_coverage[(slot.y + row) * m_size + slot.x]);

    const bool unchanged = m_changed.begin == m_changed.end;
    // After a take both ends are 0, so the old begin must not enter the minimum.
    m_changed = {unchanged ? slot.y : std::min(m_changed.begin, slot.y), std::max(m_changed.end, slot.y + slot.height)};
    return slot;
}

} // namespace orvex
