#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/List.h"
#include "protocol/runtime/MessageErrors.h"
#include "protocol/runtime/MessageSchema.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>

namespace orvex {

struct MessageBody;

/// A message or record of any type. It never changes, copies share one body, and it may be read from any thread.
/// The generated classes add typed accessors and no data, so a `WireMessage` can hold a copy of any of them.
class WireMessage {
public:
    /// The message of that type with every field absent.
    constexpr explicit WireMessage(const MessageSchema& schema) : m_schema(&schema) {}
    WireMessage(const WireMessage& other);
    WireMessage(WireMessage&& other) noexcept : m_schema(other.m_schema), m_body(other.m_body)
    {
        other.m_body = nullptr;
    }
    WireMessage& operator=(const WireMessage& other);
    WireMessage& operator=(WireMessage&& other) noexcept;
    ~WireMessage()
    {
        if (m_body)
            Release();
    }

    /// Any bytes give either a complete message or an `InvalidMessageError`.
    static WireMessage Parse(const MessageSchema& schema, ByteView data);
    /// Parses all that is left of the stream.
    static WireMessage Parse(const MessageSchema& schema, std::istream& input);
    /// Reads a varint length, then parses exactly that many bytes.
    static WireMessage ParseDelimited(const MessageSchema& schema, std::istream& input);

    const MessageSchema& schema() const { return *m_schema; }

    template <class T>
    bool Is() const
    {
        return m_schema == &T::Schema;
    }

    /// The same message under its own class. Fails when it is of another.
    template <class T>
    T As() const
    {
        T typed;
        typed.Share(*this);
        return typed;
    }

    /// Whether every required field is present, here and in every record inside.
    bool IsInitialized() const;
    int32_t SerializedSize() const;
    Bytes ToByteArray() const;
    /// Appends the encoding.
    void WriteTo(Bytes& output) const;
    void WriteTo(std::ostream& output) const;

    /// One line a value, for logs and test failures. Nothing reads it back.
    std::string ToString() const;
    void PrintTo(std::ostream& output) const;

    /// Equal messages are of one type and have the same fields present, with equal values.
    bool Equals(const WireMessage& other) const;
    int32_t GetHashCode() const;
    friend bool operator==(const WireMessage& left, const WireMessage& right) { return left.Equals(right); }

protected:
    // Fields by index. An absent field reads as zero, empty, or the given default.
    bool HasAt(int index) const;
    int64_t NumberAt(int index, int64_t absent = 0) const;
    float FloatAt(int index) const;
    const std::string& StringAt(int index) const;
    int CountAt(int index) const;

    template <class T>
    T RecordAt(int index) const
    {
        T record;
        record.ShareField(*this, index);
        return record;
    }

    template <class T>
    const List<T>& ListAt(int index) const
    {
        static const List<T> empty;
        const void* list = AllocationAt(index);
        return list ? *static_cast<const List<T>*>(list) : empty;
    }

    template <class T>
    T ElementAt(int index, int position) const
    {
        return ListAt<T>(index)[position];
    }

private:
    friend struct MessageBody;
    friend class WireBuilder;

    void Release();
    void Share(const WireMessage& other);
    void ShareField(const WireMessage& owner, int index);
    const void* AllocationAt(int index) const;

    const MessageSchema* m_schema;
    /// Null while no field has been set.
    MessageBody* m_body = nullptr;
};

std::ostream& operator<<(std::ostream& output, const WireMessage& message);

/// The base of the generated message class `T`.
template <class T>
class MessageOf : public WireMessage {
public:
    constexpr MessageOf() : WireMessage(T::Schema) {}

    static const T& DefaultInstance()
    {
        static const T instance;
        return instance;
    }

    static auto CreateBuilder() { return typename T::Builder(); }
    static auto CreateBuilder(const T& prototype) { return typename T::Builder(prototype); }
    auto ToBuilder() const { return CreateBuilder(static_cast<const T&>(*this)); }
    auto CreateBuilderForType() const { return CreateBuilder(); }
    const T& DefaultInstanceForType() const { return DefaultInstance(); }

    static T ParseFrom(ByteView data) { return Parse(T::Schema, data).template As<T>(); }
    static T ParseFrom(std::istream& input) { return Parse(T::Schema, input).template As<T>(); }
    static T ParseDelimitedFrom(std::istream& input) { return ParseDelimited(T::Schema, input).template As<T>(); }
};

} // namespace orvex
