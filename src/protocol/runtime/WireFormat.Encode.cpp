#include "protocol/runtime/WireFormat.h"

#include <protozero/varint.hpp>

#include <algorithm>
#include <cstring>

namespace orvex {
namespace {

/// Seven bits a byte, worked out without a branch or a division.
constexpr size_t VarintSize(uint64_t value)
{
    return (static_cast<size_t>(std::bit_width(value | 1)) * 9 + 64) / 64;
}

constexpr size_t DelimitedSize(size_t length)
{
    return VarintSize(length) + length;
}

uint8_t* WriteVarint(uint8_t* output, uint64_t value)
{
    return output + protozero::add_varint_to_buffer(reinterpret_cast<char*>(output), value);
}

/// The size, with its tags, of a field that is more than one varint.
size_t CompoundSize(const FieldSchema& field, const FieldSlot& slot)
{
    const size_t tagSize = VarintSize(field.tag);
    size_t size = 0;
    switch (field.kind) {
    case FieldKind::Float: return tagSize + sizeof(float);
    case FieldKind::String: return tagSize + DelimitedSize(slot.text->size());
    case FieldKind::Int32List:
        for (int32_t number : NumbersIn(slot))
            size += tagSize + VarintSize(static_cast<uint64_t>(number));
        return size;
    default:
        ForEachRecord(field, slot, [&](const MessageBody* record) {
            size += tagSize + DelimitedSize(EncodedSize(*field.record, record));
        });
        return size;
    }
}

[[gnu::noinline]] uint8_t* WriteCompound(const FieldSchema& field, const FieldSlot& slot, uint8_t* output)
{
    switch (field.kind) {
    case FieldKind::Float: {
        static_assert(std::endian::native == std::endian::little);
        output = WriteVarint(output, field.tag);
        std::memcpy(output, &slot.bits, sizeof(float));
        return output + sizeof(float);
    }
    case FieldKind::String:
        output = WriteVarint(WriteVarint(output, field.tag), slot.text->size());
        return std::ranges::copy(*slot.text, output).out;
    case FieldKind::Int32List:
        for (int32_t number : NumbersIn(slot))
            output = WriteVarint(WriteVarint(output, field.tag), static_cast<uint64_t>(number));
        return output;
    default:
        ForEachRecord(field, slot, [&](const MessageBody* record) {
            output = WriteVarint(WriteVarint(output, field.tag), EncodedSize(*field.record, record));
            output = EncodeFields(*field.record, record, output);
        });
        return output;
    }
}

} // namespace

size_t EncodedSize(const MessageSchema& schema, const MessageBody* body)
{
    if (!body)
        return 0;
    if (const int32_t known = body->memoizedSerializedSize.load(std::memory_order_relaxed); known >= 0)
        return static_cast<size_t>(known);

    size_t size = 0;
    for (int index : FieldIndices{body->present & schema.varints})
        size += VarintSize(schema.fields[index].tag) + VarintSize(body->slot(index).bits);
    for (int index : FieldIndices{body->present & ~schema.varints})
        size += CompoundSize(schema.fields[index], body->slot(index));

    if (size > INT32_MAX)
        Fail(std::string(schema.name) + " is too large to encode");
    body->memoizedSerializedSize.store(static_cast<int32_t>(size), std::memory_order_relaxed);
    return size;
}

uint8_t* EncodeFields(const MessageSchema& schema, const MessageBody* body, uint8_t* output)
{
    const FieldSchema* fields = schema.fields.data();
    for (int index : FieldIndices{MessageBody::PresentIn(body)}) {
        const FieldSchema& field = fields[index];
        if (field.IsOneVarint()) [[likely]]
            output = WriteVarint(WriteVarint(output, field.tag), body->slot(index).bits);
        else
            output = WriteCompound(field, body->slot(index), output);
    }
    return output;
}

} // namespace orvex
