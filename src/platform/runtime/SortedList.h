/*
 * Keeps key-value pairs in one list, sorted by key, and finds them by binary search. Lookups go
 * through IndexOfKey, and new pairs enter through GetOrAdd, which inserts at the position the
 * search gives; that keeps the order and rules out duplicates. Adding or removing a pair shifts
 * those behind it, so positions, pointers and references taken earlier must not be used
 * afterwards.
 */
#pragma once

#include "platform/runtime/Dictionary.h"

namespace orvex {

/// A map that is walked, and reached by position, in ascending key order. Its operations are those of `Dictionary`.
template <class K, class V>
class SortedList {
    using Key = KeyArgument<K>;

public:
    using value_type = KeyValue<K, V>;

    int Count() const { return m_pairs.Count(); }
    bool IsEmpty() const { return m_pairs.IsEmpty(); }
    bool ContainsKey(const Key& key) const { return IndexOfKey(key) >= 0; }

    int IndexOfKey(const Key& key) const
    {
        const int position = LowerBound(key);
        // The search gives the first key that is not smaller, which may be a larger one or the
        // end. The key type's < and == must agree.
        return position < Count() && At(position).key == key ? position : -1;
    }

    V* Find(const Key& key)
    {
        const int position = IndexOfKey(key);
        return position >= 0 ? &At(position).value : nullptr;
    }
    // The shared lookup changes nothing, so casting const away here is harmless.
    const V* Find(const Key& key) const { return const_cast<SortedList*>(this)->Find(key); }

    V& operator[](const Key& key)
    {
        V* value = Find(key);
        if (!value)
            FailKey("No such key", key);
        return *value;
    }
    const V& operator[](const Key& key) const { return const_cast<SortedList&>(*this)[key]; }

    V Get(const Key& key, V fallback = V()) const { return ContainsKey(key) ? (*this)[key] : fallback; }

    V& GetOrAdd(const Key& key)
    {
        // The existence test comes first because inserting at the found position would otherwise
        // add a second pair with the same key.
        if (!ContainsKey(key))
            m_pairs.Insert(LowerBound(key), {K(key), V()});
        return (*this)[key];
    }

    V& Set(const Key& key, V value) { return GetOrAdd(key) = std::move(value); }

    V& Add(const Key& key, V value)
    {
        // Must come before Set, which would overwrite the old value.
        if (ContainsKey(key))
            FailKey("Duplicate key", key);
        return Set(key, std::move(value));
    }

    bool Remove(const Key& key)
    {
        const int position = IndexOfKey(key);
        if (position >= 0)
            m_pairs.RemoveAt(position);
        return position >= 0;
    }

    void Clear() { m_pairs.Clear(); }

    List<K> Keys() const
    {
        return m_pairs.Map([](const value_type& pair) { return pair.key; });
    }

    // In key order, so a position here matches the same position in Keys.
    List<V> Values() const
    {
        return m_pairs.Map([](const value_type& pair) { return pair.value; });
    }

    value_type& At(int position) { return m_pairs[position]; }
    const value_type& At(int position) const { return m_pairs[position]; }

    auto begin() { return m_pairs.begin(); }
    auto end() { return m_pairs.end(); }
    auto begin() const { return m_pairs.begin(); }
    auto end() const { return m_pairs.end(); }

private:
    // With the keys 10, 20 and 30, looking for 20 gives 1, for 25 gives 2, and for 40 gives 3,
    // which equals Count.
    int LowerBound(const Key& key) const
    {
        const auto pairs = m_pairs.span();
        const auto isBefore = [&](const value_type& pair) { return pair.key < key; };
        return static_cast<int>(std::partition_point(pairs.begin(), pairs.end(), isBefore) - pairs.begin());
    }

    // Ascending by key with no key twice. A key must not be changed in place through At or an
    // iterator, since the binary search relies on the order.
    List<value_type> m_pairs;
};

} // namespace orvex
