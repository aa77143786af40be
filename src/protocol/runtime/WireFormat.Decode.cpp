#include "protocol/runtime/WireFormat.h"

#include <protozero/varint.hpp>

#include <algorithm>
#include <cstring>
#include <istream>

namespace orvex {
namespace {

constexpr int MaxNesting = 64;
constexpr size_t MaxMessageSize = 64 << 20;

enum class WireType { Varint, Fixed64, LengthDelimited, StartGroup, EndGroup, Fixed32 };

constexpr WireType WireTypeOf(uint64_t tag)
{
    return static_cast<WireType>(tag & 7);
}

constexpr uint64_t WithWireType(uint64_t tag, WireType type)
{
    return (tag & ~uint64_t{7}) | static_cast<uint64_t>(type);
}

[[noreturn]] void Reject(const char* reason)
{
    throw InvalidMessageError(std::string("Invalid message: ") + reason);
}

/// The bytes that are still to be read. It is passed by value wherever it can be, which keeps it in registers.
struct Input {
    bool AtEnd() const { return position == end; }
    std::string_view text() const
    {
        return {reinterpret_cast<const char*>(position), static_cast<size_t>(end - position)};
    }

    [[gnu::always_inline]] uint64_t ReadVarint()
    {
        if (position != end && *position >= 0) [[likely]]
            return static_cast<uint64_t>(*position++);
        // Spelt out because protozero's reader is a call, which costs a tenth of the time that a hero list takes.
        uint64_t value = 0;
        const ptrdiff_t available = end - position;
#pragma unroll
        for (int i = 0; i < protozero::max_varint_length; ++i) {
            if (i == available)
                break;
            value |= static_cast<uint64_t>(position[i] & 0x7F) << (7 * i);
            if (position[i] >= 0) {
                position += i + 1;
                return value;
            }
        }
        Reject("a varint is cut short or longer than ten bytes");
    }

    uint32_t ReadFixed32()
    {
        static_assert(std::endian::native == std::endian::little);
        uint32_t bits;
        std::memcpy(&bits, Take(sizeof bits).position, sizeof bits);
        return bits;
    }

    /// Steps over the field's tag if that is what comes next.
    bool SkipTag(const FieldSchema& field)
    {
        if (end - position < 2 || static_cast<uint8_t>(position[0]) != field.encodedTag[0])
            return false;
        if (position[0] < 0) [[unlikely]] {
            if (static_cast<uint8_t>(position[1]) != field.encodedTag[1])
                return false;
            ++position;
        }
        ++position;
        return true;
    }

    Input Take(uint64_t count)
    {
        if (count > static_cast<uint64_t>(end - position))
            Reject("the input ends inside a field");
        position += count;
        return {position - count, position};
    }

    [[gnu::always_inline]] Input TakeDelimited() { return Take(ReadVarint()); }

    // Signed, so that a varint's continuation bit is the byte's sign.
    const signed char* position;
    const signed char* end;
};

Input InputOf(ByteView data)
{
    const auto* start = reinterpret_cast<const signed char*>(data.data());
    return {start, start + data.size()};
}

void CheckNesting(int depth)
{
    if (depth > MaxNesting)
        Reject("it is nested too deeply");
}

/// Returns the input after the value of a field that the schema does not know.
Input SkipField(Input input, uint64_t tag, int depth)
{
    if (tag >> 3 == 0 || tag > UINT32_MAX)
        Reject("a tag has no valid field number");

    switch (WireTypeOf(tag)) {
    case WireType::Varint: input.ReadVarint(); return input;
    case WireType::Fixed64: input.Take(sizeof(uint64_t)); return input;
    case WireType::LengthDelimited: input.TakeDelimited(); return input;
    case WireType::Fixed32: input.Take(sizeof(uint32_t)); return input;
    case WireType::StartGroup:
        CheckNesting(depth);
        for (uint64_t inner = input.ReadVarint(); inner != WithWireType(tag, WireType::EndGroup);) {
            input = SkipField(input, inner, depth + 1);
            inner = input.ReadVarint();
        }
        return input;
    case WireType::EndGroup: Reject("an end-group tag closes no group");
    }
    Reject("a tag has an undefined wire type");
}

/// The index of the field that a tag belongs to, or the number of fields when there is none.
size_t FindField(const MessageSchema& schema, uint64_t tag, size_t likelyIndex)
{
    if (likelyIndex < schema.fields.size() && schema.fields[likelyIndex].tag == tag)
        return likelyIndex;

    const auto isTagOf = [tag](const FieldSchema& field) {
        return tag == field.tag ||
               (field.kind == FieldKind::Int32List && tag == WithWireType(field.tag, WireType::LengthDelimited));
    };
    return std::ranges::find_if(schema.fields, isTagOf) - schema.fields.begin();
}

/// Most of what travels is int32 fields in their declared order. This reads as many as follow from `index` on, and
/// leaves anything else to the general reader.
void ReadInt32Run(const MessageSchema& schema, MessageBody& body, Input& input, size_t& index)
{
    const size_t first = index;
    const FieldSchema* fields = schema.fields.data();
    FieldSlot* slots = &body.slot(0);
    // The run ends at the first field that is not an int32; the set has no bits beyond the last field.
    const size_t last = first + std::countr_one(schema.int32s >> first);
    for (; index < last && input.SkipTag(fields[index]); ++index)
        slots[index].bits = Narrow(FieldKind::Int32, input.ReadVarint());
    body.present |= MessageBody::Bit(static_cast<int>(index)) - MessageBody::Bit(static_cast<int>(first));
}

Input ReadNumbers(Input input, uint64_t tag, List<int32_t>& numbers)
{
    if (WireTypeOf(tag) == WireType::Varint) {
        numbers.Add(static_cast<int32_t>(input.ReadVarint()));
        return input;
    }
    for (Input packed = input.TakeDelimited(); !packed.AtEnd();)
        numbers.Add(static_cast<int32_t>(packed.ReadVarint()));
    return input;
}

class Decoder {
public:
    void ReadFields(const MessageSchema& schema, MessageBody*& target, Input input)
    {
        CheckNesting(m_depth++);
        MessageBody& body = target ? MessageBody::Unshare(schema, target) : *(target = MessageBody::Create(schema));

        // Senders write in order of field number, so the next field is nearly always the one after the last.
        for (size_t index = 0;;) {
            ReadInt32Run(schema, body, input, index);
            if (input.AtEnd())
                break;

            const uint64_t tag = input.ReadVarint();
            index = FindField(schema, tag, index);
            if (index == schema.fields.size()) {
                input = SkipField(input, tag, m_depth);
            } else {
                input = ReadField(schema.fields[index], static_cast<int>(index), body, input, tag);
                ++index;
            }
        }

        m_sawAllRequired &= (body.present & schema.required) == schema.required;
        --m_depth;
    }

    bool sawAllRequired() const { return m_sawAllRequired; }

private:
    /// Reads the value of a field of any kind, and returns the input after it.
    Input ReadField(const FieldSchema& field, int index, MessageBody& body, Input input, uint64_t tag)
    {
        switch (field.kind) {
        case FieldKind::Enum:
            // A number that the enumeration does not name is dropped like an unknown field.
            if (const uint64_t bits = Narrow(field.kind, input.ReadVarint());
                field.enumeration->Find(static_cast<int32_t>(bits)))
                body.SetBits(index, bits);
            break;
        case FieldKind::Float: body.SetBits(index, input.ReadFixed32()); break;
        case FieldKind::String: body.EnsureText(index) = input.TakeDelimited().text(); break;
        case FieldKind::Record: ReadFields(*field.record, body.EnsureRecord(index), input.TakeDelimited()); break;
        case FieldKind::Int32List:
            return ReadNumbers(input, tag, *static_cast<List<int32_t>*>(body.EnsureList(field, index)));
        case FieldKind::RecordList: {
            void* list = body.EnsureList(field, index);
            do {
                ReadFields(*field.record, MessageBody::Of(field.list->append(list)), input.TakeDelimited());
            } while (input.SkipTag(field));
            break;
        }
        default: body.SetBits(index, Narrow(field.kind, input.ReadVarint())); break;
        }
        return input;
    }

    int m_depth = 0;
    bool m_sawAllRequired = true;
};

void CheckSize(uint64_t size)
{
    if (size > MaxMessageSize)
        Reject("it is too large");
}

/// Reads up to `limit` bytes, a piece at a time so that a false length costs no memory.
Bytes ReadUpTo(std::istream& input, size_t limit)
{
    constexpr size_t PieceSize = 4096;
    Bytes data;
    while (input && data.size() < limit) {
        const size_t start = data.size();
        data.resize(std::min(limit, start + PieceSize));
        input.read(reinterpret_cast<char*>(data.data() + start), static_cast<std::streamsize>(data.size() - start));
        data.resize(start + static_cast<size_t>(input.gcount()));
    }
    return data;
}

} // namespace

bool DecodeFields(const MessageSchema& schema, MessageBody*& body, ByteView data)
{
    CheckSize(data.size());
    Decoder decoder;
    decoder.ReadFields(schema, body, InputOf(data));
    return decoder.sawAllRequired();
}

Bytes ReadEncodedMessage(std::istream& input)
{
    // One byte more than is allowed, so that an oversized message is refused rather than cut.
    return ReadUpTo(input, MaxMessageSize + 1);
}

Bytes ReadDelimitedMessage(std::istream& input)
{
    constexpr uint8_t ContinuationBit = 0x80;
    Bytes prefix;
    for (char byte; prefix.size() < size_t{protozero::max_varint_length} && input.get(byte);) {
        prefix.push_back(static_cast<uint8_t>(byte));
        if ((prefix.back() & ContinuationBit) == 0)
            break;
    }

    const uint64_t size = InputOf(prefix).ReadVarint();
    CheckSize(size);
    Bytes data = ReadUpTo(input, size);
    if (data.size() != size)
        Reject("the stream ends inside the message");
    return data;
}

} // namespace orvex
