#pragma once

// The storage behind a message. Only the runtime includes this.

#include "protocol/runtime/WireMessage.h"

#include <atomic>
#include <bit>
#include <new>

namespace orvex {

/// The value of one field. Only a present field's slot holds anything.
union FieldSlot {
    /// Integers, booleans and enumerations as their varint carries them (sign-extended); floats as their bits.
    uint64_t bits;
    std::string* text;
    /// Null for a record that has no field set.
    MessageBody* record;
    /// A `List<int32_t>`, or a `List` of the field's record class.
    void* list;
};

/// One allocation: this header, then a slot for each field of the schema. A null body has every field absent.
struct MessageBody {
    using FieldSet = MessageSchema::FieldSet;
    static constexpr int32_t UnknownSize = -1;

    static MessageBody* Create(const MessageSchema& schema)
    {
        return new (::operator new(sizeof(MessageBody) + schema.fields.size() * sizeof(FieldSlot))) MessageBody;
    }
    static MessageBody* Retain(MessageBody* body);
    static void Release(const MessageSchema& schema, MessageBody* body);
    /// Makes `body` one that nobody else refers to, by creating or copying it, and forgets its encoded size.
    static MessageBody& Unshare(const MessageSchema& schema, MessageBody*& body);
    static void Merge(const MessageSchema& schema, MessageBody*& target, const MessageBody* source);
    /// The first required field that is absent, here or in a record inside; empty when there is none.
    static std::string FindMissingField(const MessageSchema& schema, const MessageBody* body);
    static bool IsComplete(const MessageSchema& schema, const MessageBody* body);

    static MessageBody*& Of(WireMessage& message) { return message.m_body; }
    static MessageBody* Of(const WireMessage& message) { return message.m_body; }
    static FieldSet PresentIn(const MessageBody* body) { return body ? body->present : 0; }
    static constexpr FieldSet Bit(int index) { return FieldSet{1} << index; }

    bool Has(int index) const { return (present & Bit(index)) != 0; }
    FieldSlot& slot(int index) { return reinterpret_cast<FieldSlot*>(this + 1)[index]; }
    const FieldSlot& slot(int index) const { return reinterpret_cast<const FieldSlot*>(this + 1)[index]; }

    // These change the body, so it must not be shared. The `Ensure` functions make an absent field present and empty.
    void SetBits(int index, uint64_t bits)
    {
        slot(index).bits = bits;
        present |= Bit(index);
    }
    std::string& EnsureText(int index);
    MessageBody*& EnsureRecord(int index)
    {
        if (!Has(index))
            slot(index).record = nullptr;
        present |= Bit(index);
        return slot(index).record;
    }
    void* EnsureList(const FieldSchema& field, int index);
    void Clear(const FieldSchema& field, int index);

    std::atomic<int32_t> references = 1;
    std::atomic<int32_t> memoizedSerializedSize = UnknownSize;
    /// A list counts as present once it is allocated, even while it is empty.
    FieldSet present = 0;
};

/// The indices of a set of fields, in ascending order: `for (int index : FieldIndices{set})`.
struct FieldIndices {
    FieldIndices begin() const { return *this; }
    FieldIndices end() const { return {0}; }
    int operator*() const { return std::countr_zero(remaining); }
    void operator++() { remaining &= remaining - 1; }
    bool operator==(const FieldIndices&) const = default;

    MessageSchema::FieldSet remaining;
};

inline const List<int32_t>& NumbersIn(const FieldSlot& slot)
{
    return *static_cast<const List<int32_t>*>(slot.list);
}

/// Calls `visit` with the body of each record that a present field holds: one, a list of them, or none.
template <class Visit>
void ForEachRecord(const FieldSchema& field, const FieldSlot& slot, Visit visit)
{
    if (field.kind == FieldKind::Record) {
        visit(slot.record);
    } else if (field.kind == FieldKind::RecordList) {
        for (size_t i = 0, count = field.list->count(slot.list); i < count; ++i)
            visit(MessageBody::Of(field.list->at(slot.list, i)));
    }
}

/// The bits that a field of that kind keeps of a 64-bit number.
inline uint64_t Narrow(FieldKind kind, uint64_t number)
{
    switch (kind) {
    case FieldKind::Int64: return number;
    case FieldKind::UInt32: return static_cast<uint32_t>(number);
    case FieldKind::Bool: return number != 0;
    default: return static_cast<uint64_t>(static_cast<int32_t>(number));
    }
}

} // namespace orvex
