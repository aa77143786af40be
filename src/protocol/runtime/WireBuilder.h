#pragma once

#include "protocol/runtime/WireMessage.h"

#include <string_view>

namespace orvex {

/// Builds a message of any type, field by field index. It shares its message's body until the first change, so a
/// message that it has handed out never changes. Game code uses the generated builders, which are typed.
class WireBuilder {
public:
    explicit WireBuilder(WireMessage prototype);
    WireBuilder(const WireBuilder& other);
    WireBuilder& operator=(const WireBuilder& other);

    bool IsInitialized() const { return m_result.IsInitialized(); }
    /// Fails with an `UninitializedMessageError`, naming the field, when a required one is absent.
    WireMessage Build() const;
    WireMessage BuildPartial() const;

    void Clear();
    /// Overwrites values, merges records and appends to lists. A message of another type changes nothing.
    void MergeFrom(const WireMessage& other);
    /// Merges encoded fields. Malformed input fails with an `InvalidMessageError` and changes nothing.
    void MergeFrom(ByteView data);
    void MergeFrom(std::istream& input);
    void MergeDelimitedFrom(std::istream& input);

    // Each of these fails when the message has no field of that kind at the index.
    void SetNumberAt(int index, int64_t value);
    void SetFloatAt(int index, float value);
    void SetStringAt(int index, std::string_view value);
    void SetRecordAt(int index, const WireMessage& value);
    void MergeRecordAt(int index, const WireMessage& value);
    void AddNumberAt(int index, int32_t value);
    void AddRecordAt(int index, const WireMessage& value);
    void ClearAt(int index);

protected:
    bool HasAt(int index) const { return m_result.HasAt(index); }
    int64_t NumberAt(int index, int64_t absent = 0) const { return m_result.NumberAt(index, absent); }
    float FloatAt(int index) const { return m_result.FloatAt(index); }
    const std::string& StringAt(int index) const { return m_result.StringAt(index); }
    int CountAt(int index) const { return m_result.CountAt(index); }

    template <class T>
    T RecordAt(int index) const
    {
        return m_result.RecordAt<T>(index);
    }

    template <class T>
    T ElementAt(int index, int position) const
    {
        return m_result.ElementAt<T>(index, position);
    }

    template <class T>
    void SetElementAt(int index, int position, const T& value)
    {
        EditListAt<T>(index)[position] = value;
    }

    /// The list itself, for a caller who may keep it: from now on, builds copy the body instead of sharing it.
    template <class T>
    List<T>& LendListAt(int index)
    {
        m_hasLentList = true;
        return EditListAt<T>(index);
    }

    template <class T>
    void AddRangeAt(int index, const List<T>& values)
    {
        // Through a copy, because the values may be this very list.
        for (T& value : List<T>(values))
            EditListAt<T>(index).Add(std::move(value));
    }

private:
    template <class T>
    List<T>& EditListAt(int index)
    {
        return *static_cast<List<T>*>(PrepareList(index));
    }

    MessageBody& PrepareBuilder();
    void* PrepareList(int index);

    WireMessage m_result;
    bool m_hasLentList = false;
};

/// The base of `B`, the generated builder of the message class `T`.
template <class T, class B>
class BuilderOf : public WireBuilder {
public:
    BuilderOf() : WireBuilder(T()) {}
    explicit BuilderOf(const T& prototype) : WireBuilder(prototype) {}

    T Build() const { return WireBuilder::Build().template As<T>(); }
    T BuildPartial() const { return WireBuilder::BuildPartial().template As<T>(); }
    B Clone() const { return static_cast<const B&>(*this); }
    const T& DefaultInstanceForType() const { return T::DefaultInstance(); }

    B& Clear()
    {
        WireBuilder::Clear();
        return ThisBuilder();
    }

    /// Takes a message, encoded bytes or a stream.
    template <class Source>
    B& MergeFrom(Source&& source)
    {
        WireBuilder::MergeFrom(std::forward<Source>(source));
        return ThisBuilder();
    }

    B& MergeDelimitedFrom(std::istream& input)
    {
        WireBuilder::MergeDelimitedFrom(input);
        return ThisBuilder();
    }

protected:
    B& ThisBuilder() { return static_cast<B&>(*this); }
};

} // namespace orvex
