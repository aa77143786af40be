#pragma once

// The tables that describe each message. The generator writes them; the runtime walks them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvex {

class WireMessage;
struct MessageSchema;

enum class FieldKind : uint8_t { Int32, Int64, UInt32, Bool, Enum, Float, String, Record, Int32List, RecordList };

struct EnumSchema {
    struct Member {
        int32_t number;
        std::string_view name;
    };

    /// Null when no member has that number.
    const Member* Find(int32_t number) const;

    /// In ascending order of number.
    std::span<const Member> members;
};

/// Lets the runtime work on a `List<T>` of records without knowing `T`.
struct RecordListOperations {
    /// A new list: a copy of `original`, or an empty one when that is null.
    void* (*create)(const void* original);
    void (*destroy)(void* list);
    size_t (*count)(const void* list);
    const WireMessage& (*at)(const void* list, size_t index);
    /// Appends a record with every field absent.
    WireMessage& (*append)(void* list);
};

struct FieldSchema {
    bool IsOneVarint() const { return kind <= FieldKind::Enum; }
    bool IsList() const { return kind >= FieldKind::Int32List; }

    /// The field's number times 8, plus its wire type.
    uint32_t tag;
    /// The tag as a varint, ready to be copied.
    uint8_t encodedTag[2];
    uint8_t encodedTagSize;
    FieldKind kind;
    std::string_view name;
    const EnumSchema* enumeration = nullptr;
    const MessageSchema* record = nullptr;
    const RecordListOperations* list = nullptr;
};

struct MessageSchema {
    /// A set of fields: bit n stands for `fields[n]`.
    using FieldSet = uint64_t;

    /// "P_LOGIN_REQ"; for a nested record, "P_MAIL_LIST_ACK.S_MAIL".
    std::string_view name;
    /// In ascending order of number. A field's position here is its index.
    std::span<const FieldSchema> fields;
    FieldSet required;
    /// The single int32 fields.
    FieldSet int32s;
    /// The fields whose value lives in an allocation of its own: strings, records and lists.
    FieldSet allocated;
};

} // namespace orvex
