#pragma once

#include <cstddef>
#include <memory>

namespace orvex {

/// The untyped table behind `Dictionary` and `HashSet`, compiled once so that each new key and value type costs the
/// compiler little. Entries keep their insertion order and their addresses.
class OrderedEntries {
public:
    struct Entry {
        virtual ~Entry() = default;
        virtual bool HasKey(const void* key) const = 0;

        size_t hash = 0;
    };

    OrderedEntries();
    OrderedEntries(OrderedEntries&& other) noexcept;
    OrderedEntries& operator=(OrderedEntries&& other) noexcept;
    ~OrderedEntries();

    int Count() const;
    Entry& At(int position) const;
    Entry* Find(size_t hash, const void* key) const;

    /// Takes ownership of `entry`, whose key must be new.
    void Append(size_t hash, Entry* entry);
    bool Remove(size_t hash, const void* key);
    void Clear();

private:
    struct Table;
    std::unique_ptr<Table> m_table;
};

} // namespace orvex
