#pragma once

#include "platform/runtime/Error.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvex {

/// Walks a collection by position and asks for its size at every step, so that a loop whose body changes the
/// collection never reads past its end.
template <class Collection>
class PositionIterator {
public:
    using reference = decltype(std::declval<Collection&>().At(0));
    using value_type = std::remove_cvref_t<reference>;
    using pointer = std::remove_reference_t<reference>*;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    PositionIterator() = default;
    ORVEX_INLINE PositionIterator(Collection* collection, int position) : m_collection(collection), m_position(position)
    {}

    ORVEX_INLINE reference operator*() const { return m_collection->At(m_position); }
    pointer operator->() const { return &**this; }
    PositionIterator operator++(int) { return {m_collection, m_position++}; }

    ORVEX_INLINE PositionIterator& operator++()
    {
        ++m_position;
        return *this;
    }

    ORVEX_INLINE bool operator==(const PositionIterator& other) const
    {
        const int count = m_collection->Count();
        return m_position == other.m_position || (m_position >= count && other.m_position >= count);
    }

private:
    Collection* m_collection = nullptr;
    int m_position = 0;
};

/// The positions 0 to `count` - 1 in stably sorted order. Any answers of `isLess` give a permutation.
std::vector<int> StableOrder(int count, bool (*isLess)(const void* context, int a, int b), const void* context);

/// A growable list with checked positions. For the standard algorithms that need random access, use `span()`.
template <class T>
class List {
    /// Keeps `std::vector<bool>`, whose elements have no address, out.
    struct Flag {
        Flag(bool value = false) : value(value) {}
        operator bool() const { return value; }
        bool value;
    };
    using Stored = std::conditional_t<std::is_same_v<T, bool>, Flag, T>;

public:
    using value_type = T;
    using iterator = PositionIterator<List>;
    using const_iterator = PositionIterator<const List>;

    List() = default;
    List(std::initializer_list<T> items) : m_items(items.begin(), items.end()) {}

    static List Filled(int count, const T& value = T())
    {
        List list;
        list.Resize(count, value);
        return list;
    }

    template <class Range>
    static List From(const Range& range)
    {
        List list;
        list.AddRange(range);
        return list;
    }

    ORVEX_INLINE int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    bool HasIndex(int64_t index) const { return index >= 0 && index < Count(); }

    ORVEX_INLINE T& At(int64_t index) { return data()[Checked(index)]; }
    ORVEX_INLINE const T& At(int64_t index) const { return data()[Checked(index)]; }
    ORVEX_INLINE T& operator[](int64_t index) { return At(index); }
    ORVEX_INLINE const T& operator[](int64_t index) const { return At(index); }
    T& First() { return At(0); }
    const T& First() const { return At(0); }
    T& Last() { return At(Count() - 1); }
    const T& Last() const { return At(Count() - 1); }
    /// The item at `index`, or `fallback` when there is none.
    T Get(int64_t index, T fallback = T()) const { return HasIndex(index) ? At(index) : fallback; }

    T& Add(T item)
    {
        m_items.push_back(std::move(item));
        return Last();
    }

    template <class Range>
    void AddRange(const Range& range)
    {
        for (const auto& item : range)
            Add(item);
    }

    void Insert(int index, T item)
    {
        m_items.insert(m_items.begin() + (index == Count() ? index : Checked(index)), std::move(item));
    }

    /// Removes the item at `index` and returns it.
    T RemoveAt(int index)
    {
        T item = std::move(At(index));
        m_items.erase(m_items.begin() + index);
        return item;
    }

    /// Removes the first item equal to `item`; false when there is none.
    template <class U = T>
    bool Remove(const U& item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    template <class Predicate>
    int RemoveAll(Predicate matches)
    {
        return static_cast<int>(std::erase_if(m_items, matches));
    }

    void RemoveRange(int index, int count)
    {
        if (count > 0)
            m_items.erase(m_items.begin() + Checked(index), m_items.begin() + Checked(int64_t{index} + count - 1) + 1);
    }

    void Clear() { m_items.clear(); }
    void Reserve(int count) { m_items.reserve(std::max(count, 0)); }
    void Resize(int count, const T& value = T()) { m_items.resize(std::max(count, 0), value); }
    void Reverse() { std::reverse(m_items.begin(), m_items.end()); }

    /// The position of the first match, or -1.
    template <class Predicate>
    int FindIndex(Predicate matches) const
    {
        for (int i = 0; i < Count(); ++i) {
            if (matches(At(i)))
                return i;
        }
        return -1;
    }

    template <class U = T>
    int IndexOf(const U& item) const
    {
        return FindIndex([&](const T& candidate) { return candidate == item; });
    }

    template <class U = T>
    bool Contains(const U& item) const
    {
        return IndexOf(item) >= 0;
    }

    template <class Predicate>
    bool Exists(Predicate matches) const
    {
        return FindIndex(matches) >= 0;
    }

    /// A copy of the first match, or `T()`: an empty reference in a list of `Ref` or `Handle`.
    template <class Predicate>
    T Find(Predicate matches) const
    {
        return Get(FindIndex(matches));
    }

    template <class Predicate>
    List FindAll(Predicate matches) const
    {
        List found;
        for (const T& item : *this) {
            if (matches(item))
                found.Add(item);
        }
        return found;
    }

    template <class Predicate>
    int CountIf(Predicate matches) const
    {
        int count = 0;
        for (const T& item : *this)
            count += matches(item) ? 1 : 0;
        return count;
    }

    /// A new list of what `convert` gives for each item.
    template <class Converter>
    auto Map(Converter convert) const
    {
        List<std::remove_cvref_t<decltype(convert(At(0)))>> converted;
        for (const T& item : *this)
            converted.Add(convert(item));
        return converted;
    }

    /// Sorts stably, and survives an inconsistent comparer. `compare` returns either a bool ("comes before") or a
    /// number (below zero for "comes before").
    template <class Comparer>
    void Sort(Comparer compare)
    {
        const auto isLess = [&](int a, int b) -> bool {
            if constexpr (std::is_same_v<decltype(compare(At(a), At(b))), bool>)
                return compare(At(a), At(b));
            else
                return compare(At(a), At(b)) < 0;
        };
        const auto call = [](const void* context, int a, int b) {
            return (*static_cast<decltype(&isLess)>(context))(a, b);
        };

        std::vector<Stored> sorted;
        sorted.reserve(m_items.size());
        for (const int index : StableOrder(Count(), call, &isLess))
            sorted.push_back(std::move(At(index)));
        m_items = std::move(sorted);
    }

    void Sort()
    {
        Sort([](const T& a, const T& b) { return a < b; });
    }

    /// Sorts stably by ascending `key(item)`.
    template <class Key>
    void SortBy(Key key)
    {
        Sort([&](const T& a, const T& b) { return key(a) < key(b); });
    }

    bool operator==(const List& other) const { return m_items == other.m_items; }

    ORVEX_INLINE iterator begin() { return {this, 0}; }
    ORVEX_INLINE iterator end() { return {this, INT_MAX}; }
    ORVEX_INLINE const_iterator begin() const { return {this, 0}; }
    ORVEX_INLINE const_iterator end() const { return {this, INT_MAX}; }

    size_t size() const { return m_items.size(); }
    ORVEX_INLINE T* data() { return reinterpret_cast<T*>(m_items.data()); }
    ORVEX_INLINE const T* data() const { return reinterpret_cast<const T*>(m_items.data()); }
    std::span<T> span() { return {data(), size()}; }
    std::span<const T> span() const { return {data(), size()}; }

private:
    ORVEX_INLINE int64_t Checked(int64_t index) const
    {
        if (static_cast<uint64_t>(index) >= m_items.size())
            FailIndex(index, Count());
        return index;
    }

    std::vector<Stored> m_items;
};

/// A list that file formats which tell the two apart store as an array.
template <class T>
class Array : public List<T> {
public:
    using List<T>::List;
    Array(List<T> items) : List<T>(std::move(items)) {}
};

} // namespace orvex
