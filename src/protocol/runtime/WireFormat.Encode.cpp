#include "protocol/runtime/WireFormat.h"

#include <protozero/varint.hpp>

#include <algorithm>
#include <cstring>

namespace orvex {
namespace {

constexpr uint8_t LargestOneByteVarint = 0x7F;
/// Room for a tag and then a number, a float or a length.
constexpr size_t MaxFieldHeadSize = sizeof(FieldSchema::encodedTag) + protozero::max_varint_length;

uint8_t* WriteVarint(uint8_t* position, uint64_t value)
{
    if (value <= LargestOneByteVarint) [[likely]] {
        *position = static_cast<uint8_t>(value);
        return position + 1;
    }
    return position + protozero::add_varint_to_buffer(reinterpret_cast<char*>(position), value);
}

uint8_t* WriteTag(uint8_t* position, const FieldSchema& field)
{
    const size_t size = field.encodedTagSize;
    std::memcpy(position, field.encodedTag, sizeof field.encodedTag);
    return position + size;
}

/// Encodes in one pass, into a buffer of its own that starts on the stack. The write position is passed in and
/// returned rather than stored, which keeps it in a register.
class Encoder {
public:
    ByteView Encode(const MessageSchema& schema, const MessageBody* body)
    {
        const uint8_t* end = WriteFields(m_begin, schema, body);
        return {m_begin, end};
    }

private:
    uint8_t* WriteFields(uint8_t* position, const MessageSchema& schema, const MessageBody* body)
    {
        const FieldSchema* fields = schema.fields.data();
        const size_t room = schema.fields.size() * MaxFieldHeadSize;
        position = Reserve(position, room);
        for (int index : FieldIndices{MessageBody::PresentIn(body)}) {
            const FieldSchema& field = fields[index];
            const FieldSlot slot = body->slot(index);
            if (field.IsOneVarint()) [[likely]]
                position = WriteVarint(WriteTag(position, field), slot.bits);
            else if (field.kind == FieldKind::Record)
                position = Reserve(WriteRecord(position, field, slot.record), room);
            else
                position = Reserve(WriteCompound(position, field, slot), room);
        }
        return position;
    }

    [[gnu::noinline]] uint8_t* WriteCompound(uint8_t* position, const FieldSchema& field, FieldSlot slot)
    {
        switch (field.kind) {
        case FieldKind::Float:
            static_assert(std::endian::native == std::endian::little);
            position = WriteTag(position, field);
            std::memcpy(position, &slot.bits, sizeof(float));
            return position + sizeof(float);
        case FieldKind::String:
            position = Reserve(WriteVarint(WriteTag(position, field), slot.text->size()), slot.text->size());
            std::memcpy(position, slot.text->data(), slot.text->size());
            return position + slot.text->size();
        case FieldKind::Int32List:
            for (int64_t number : NumbersIn(slot))
                position = WriteVarint(WriteTag(Reserve(position, MaxFieldHeadSize), field), number);
            return position;
        default:
            ForEachRecord(field, slot, [&](const MessageBody* body) { position = WriteRecord(position, field, body); });
            return position;
        }
    }

    /// The length comes first but is known last. One byte is left for it, which is enough for nearly every record.
    [[gnu::always_inline]] uint8_t* WriteRecord(uint8_t* position, const FieldSchema& field, const MessageBody* body)
    {
        position = WriteTag(Reserve(position, MaxFieldHeadSize), field) + 1;
        const ptrdiff_t start = position - m_begin;
        position = WriteFields(position, *field.record, body);

        const auto length = static_cast<size_t>(position - m_begin - start);
        if (length > LargestOneByteVarint) [[unlikely]] {
            const size_t shift = protozero::length_of_varint(length) - 1;
            position = Reserve(position, shift) + shift;
            std::memmove(m_begin + start + shift, m_begin + start, length);
        }
        WriteVarint(m_begin + start - 1, length);
        return position;
    }

    /// Makes room for `size` more bytes, and returns where the position is afterwards.
    uint8_t* Reserve(uint8_t* position, size_t size)
    {
        return static_cast<size_t>(m_end - position) >= size ? position : Grow(position, size);
    }

    [[gnu::noinline]] uint8_t* Grow(uint8_t* position, size_t size)
    {
        Bytes larger(2 * (static_cast<size_t>(m_end - m_begin) + size));
        position = std::copy(m_begin, position, larger.data());
        m_heap = std::move(larger);
        m_begin = m_heap.data();
        m_end = m_begin + m_heap.size();
        return position;
    }

    uint8_t m_stack[16 * 1024];
    Bytes m_heap;
    uint8_t* m_begin = std::begin(m_stack);
    uint8_t* m_end = std::end(m_stack);
};

} // namespace

void EncodeFields(const MessageSchema& schema, const MessageBody* body, Bytes& output)
{
    Encoder encoder;
    const ByteView encoded = encoder.Encode(schema, body);
    output.insert(output.end(), encoded.begin(), encoded.end());
}

} // namespace orvex
