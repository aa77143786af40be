#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/OrderedEntries.h"

#include <functional>
#include <string>
#include <string_view>

namespace orvex {

template <class K, class V>
struct KeyValue {
    K key;
    V value;

    bool operator==(const KeyValue&) const = default;
};

/// How a key is passed to a lookup: a string key can be looked up without being copied.
template <class K>
using KeyArgument = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

template <class K>
[[noreturn]] void FailKey(const char* problem, const K& key)
{
    if constexpr (std::is_convertible_v<K, std::string_view>)
        Fail(problem + (": " + std::string(key)));
    else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
        Fail(problem + (": " + std::to_string(static_cast<int64_t>(key))));
    else
        Fail(problem);
}

/// A hash map that keeps insertion order. A value keeps its address until it is removed.
///
///     for (const auto& [key, value] : dictionary)
template <class K, class V>
class Dictionary {
    using Key = KeyArgument<K>;

public:
    using value_type = KeyValue<K, V>;
    using iterator = PositionIterator<Dictionary>;
    using const_iterator = PositionIterator<const Dictionary>;

    Dictionary() = default;
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(Dictionary&&) noexcept = default;
    Dictionary& operator=(const Dictionary& other) { return *this = Dictionary(other); }

    Dictionary(const Dictionary& other)
    {
        for (const auto& [key, value] : other)
            Append(key, value);
    }

    Dictionary(std::initializer_list<value_type> pairs)
    {
        for (const auto& [key, value] : pairs)
            Add(key, value);
    }

    int Count() const { return m_entries.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }

    /// The value of `key`, or null.
    V* Find(const Key& key)
    {
        auto* entry = m_entries.Find(Hash(key), &key);
        return entry ? &static_cast<Entry*>(entry)->pair.value : nullptr;
    }
    const V* Find(const Key& key) const { return const_cast<Dictionary*>(this)->Find(key); }

    /// The value of `key`. A missing key raises an error: `Set` and `GetOrAdd` are what add one.
    V& operator[](const Key& key)
    {
        V* value = Find(key);
        if (!value)
            FailKey("No such key", key);
        return *value;
    }
    const V& operator[](const Key& key) const { return const_cast<Dictionary&>(*this)[key]; }

    /// A copy of the value of `key`, or `fallback`.
    V Get(const Key& key, V fallback = V()) const
    {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    V& GetOrAdd(const Key& key)
    {
        V* value = Find(key);
        return value ? *value : Append(key, V());
    }

    /// Adds or replaces. A replaced key keeps its place in the order.
    V& Set(const Key& key, V value)
    {
        V* present = Find(key);
        return present ? *present = std::move(value) : Append(key, std::move(value));
    }

    /// A key that is already there raises an error.
    V& Add(const Key& key, V value)
    {
        if (ContainsKey(key))
            FailKey("Duplicate key", key);
        return Append(key, std::move(value));
    }

    bool TryAdd(const Key& key, V value)
    {
        if (ContainsKey(key))
            return false;
        Append(key, std::move(value));
        return true;
    }

    bool Remove(const Key& key) { return m_entries.Remove(Hash(key), &key); }
    void Clear() { m_entries.Clear(); }

    /// Removes the entries for which `matches(key, value)` holds.
    template <class Predicate>
    void RemoveAll(Predicate matches)
    {
        for (int position = Count() - 1; position >= 0; --position) {
            if (auto& [key, value] = At(position); matches(key, value))
                Remove(K(key));
        }
    }

    /// Copies, so the dictionary may change while they are walked.
    List<K> Keys() const
    {
        List<K> keys;
        for (const auto& pair : *this)
            keys.Add(pair.key);
        return keys;
    }

    List<V> Values() const
    {
        List<V> values;
        for (const auto& pair : *this)
            values.Add(pair.value);
        return values;
    }

    /// The pair at a position in insertion order. Its key must not be changed.
    value_type& At(int position) { return static_cast<Entry&>(m_entries.At(position)).pair; }
    const value_type& At(int position) const { return static_cast<Entry&>(m_entries.At(position)).pair; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, INT_MAX}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, INT_MAX}; }
    size_t size() const { return Count(); }

private:
    struct Entry final : OrderedEntries::Entry {
        Entry(const Key& key, V value) : pair{K(key), std::move(value)} {}
        bool HasKey(const void* key) const override { return pair.key == *static_cast<const Key*>(key); }

        value_type pair;
    };

    static size_t Hash(const Key& key) { return std::hash<Key>()(key); }

    V& Append(const Key& key, V value)
    {
        auto* entry = new Entry(key, std::move(value));
        m_entries.Append(Hash(key), entry);
        return entry->pair.value;
    }

    OrderedEntries m_entries;
};

/// A set that keeps insertion order.
template <class T>
class HashSet {
public:
    using value_type = T;
    using const_iterator = PositionIterator<const HashSet>;

    HashSet() = default;

    HashSet(std::initializer_list<T> items)
    {
        for (const T& item : items)
            Add(item);
    }

    int Count() const { return m_items.Count(); }
    bool IsEmpty() const { return m_items.IsEmpty(); }
    bool Contains(const KeyArgument<T>& item) const { return m_items.ContainsKey(item); }

    /// False when the item was already there.
    bool Add(const KeyArgument<T>& item) { return m_items.TryAdd(item, true); }
    bool Remove(const KeyArgument<T>& item) { return m_items.Remove(item); }
    void Clear() { m_items.Clear(); }

    const T& At(int position) const { return m_items.At(position).key; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, INT_MAX}; }
    size_t size() const { return Count(); }

private:
    Dictionary<T, bool> m_items;
};

} // namespace orvex
