/*
 * Keeps type-erased entries in a hash set that remembers insertion order and can be read by
 * position. Each entry is owned through a pointer, so its address holds while the set grows or
 * shifts. Lookups pass a hash and an untyped key, and the entry itself compares the key. The table
 * is allocated by the first Append; until then, and after a move or Clear, a null table counts as
 * empty.
 */
#include "platform/runtime/OrderedEntries.h"

#include "platform/runtime/Error.h"

#include <tsl/ordered_set.h>

#include <vector>

namespace orvex {

namespace {

using Entry = OrderedEntries::Entry;
using OwnedEntry = std::unique_ptr<Entry>;

struct Probe {
    size_t hash;
    const void* key;
};

struct EntryHash {
    /// Integers hash to themselves, and table ids share their low bits, which are the ones that pick the bucket.
    static size_t Spread(size_t hash) { return (hash ^ hash >> 32) * 0x9E3779B97F4A7C15 >> 32; }

    size_t operator()(const OwnedEntry& entry) const { return Spread(entry->hash); }
    size_t operator()(const Probe& probe) const { return Spread(probe.hash); }
};

// Being transparent lets the set search by Probe without building an entry. The full hashes are
// compared first, which spares most virtual key comparisons.
struct EntryEquals {
    using is_transparent = void;

    // Two stored entries are equal only if they are the same one, so inserting does not notice a
    // duplicate key.
    bool operator()(const OwnedEntry& a, const OwnedEntry& b) const { return a == b; }
    bool operator()(const OwnedEntry& entry, const Probe& probe) const { return (*this)(probe, entry); }

    bool operator()(const Probe& probe, const OwnedEntry& entry) const
    {
        return entry->hash == probe.hash && entry->HasKey(probe.key);
    }
};

} // namespace

struct OrderedEntries::Table
    : tsl::ordered_set<OwnedEntry, EntryHash, EntryEquals, std::allocator<OwnedEntry>, std::vector<OwnedEntry>> {};

// These are defined here because the unique_ptr can destroy a Table only where that type is
// complete.
OrderedEntries::OrderedEntries() = default;
OrderedEntries::OrderedEntries(OrderedEntries&& other) noexcept = default;
OrderedEntries& OrderedEntries::operator=(OrderedEntries&& other) noexcept = default;
OrderedEntries::~OrderedEntries() = default;

int OrderedEntries::Count() const
{
    return m_table ? static_cast<int>(m_table->size()) : 0;
}

Entry& OrderedEntries::At(int position) const
{
    if (position < 0 || position >= Count())
        FailIndex(position, Count());
    return *m_table->values_container()[position];
}

Entry* OrderedEntries::Find(size_t hash, const void* key) const
{
    if (!m_table)
        return nullptr;
    const auto found = m_table->find(Probe{hash, key});
    return found == m_table->end() ? nullptr : found->get();
}

void OrderedEntries::Append(size_t hash, Entry* entry)
{
    // Owned from the start, so the entry is freed if making the table throws. Its hash must be set
    // before the insertion, which reads it.
    OwnedEntry owned(entry);
    owned->hash = hash;
    if (!m_table)
        m_table = std::make_unique<Table>();
    m_table->insert(std::move(owned));
}

bool OrderedEntries::Remove(size_t hash, const void* key)
{
    // A value's destructor may come back to this table, so what the entry refers to outlives the erasure.
    const DeferredRelease keepObjects;
    // Erasing keeps the order of the rest, so each later entry moves down one position.
    return m_table && m_table->erase(Probe{hash, key}) > 0;
}

void OrderedEntries::Clear()
{
    m_table.reset();
}

} // namespace orvex
