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

    uint64_t ReadVarint()
    {
        if (position != end && *position >= 0) [[likely]]
            return static_cast<uint64_t>(*position++);
        const auto [value, next] = ReadLongVarint(*this);
        position = next;
        return value;
    }

    Input Take(uint64_t count)
    {
        if (count > static_cast<uint64_t>(end - position))
            Reject("the input ends inside a field");
        position += count;
        return {position - count, position};
    }

    Input TakeDelimited() { return Take(ReadVarint()); }

    static std::pair<uint64_t, const signed char*> ReadLongVarint(Input input)
    {
        try {
            const char* next = reinterpret_cast<const char*>(input.position);
            const uint64_t value = protozero::decode_varint(&next, reinterpret_cast<const char*>(input.end));
            return {value, reinterpret_cast<const signed char*>(next)};
        } catch (const protozero::exception&) {
            Reject("a varint is cut short or longer than ten bytes");
        }
    }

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
size_t FindField(const MessageSchema& schema, uint64_t tag)
{
    const auto isTagOf = [tag](const FieldSchema& field) {
        return tag == field.tag ||
               (field.kind == FieldKind::Int32List && tag == WithWireType(field.tag, WireType::LengthDelimited));
    };
    return std::ranges::find_if(schema.fields, isTagOf) - schema.fields.begin();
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

void ReadFields(const MessageSchema& schema, MessageBody*& target, Input input, int depth);

/// Reads one occurrence of a field of any kind, and returns the input after it.
[[gnu::noinline]] Input ReadField(const FieldSchema& field, int index, MessageBody& body, Input input, uint64_t tag,
                                  int depth)
{
    switch (field.kind) {
    case FieldKind::Enum:
        // A number that the enumeration does not name is dropped like an unknown field.
        if (const uint64_t bits = Narrow(field.kind, input.ReadVarint());
            field.enumeration->Find(static_cast<int32_t>(bits)))
            body.SetBits(index, bits);
        break;
    case FieldKind::Float: {
        static_assert(std::endian::native == std::endian::little);
        uint32_t bits;
        std::memcpy(&bits, input.Take(sizeof bits).position, sizeof bits);
        body.SetBits(index, bits);
        break;
    }
    case FieldKind::String: {
        const Input text = input.TakeDelimited();
        body.EnsureText(index).assign(reinterpret_cast<const char*>(text.position), text.end - text.position);
        break;
    }
    case FieldKind::Record:
        ReadFields(*field.record, body.EnsureRecord(index), input.TakeDelimited(), depth + 1);
        break;
    case FieldKind::Int32List:
        return ReadNumbers(input, tag, *static_cast<List<int32_t>*>(body.EnsureList(field, index)));
    case FieldKind::RecordList: {
        WireMessage& record = field.list->append(body.EnsureList(field, index));
        ReadFields(*field.record, MessageBody::Of(record), input.TakeDelimited(), depth + 1);
        break;
    }
    default: body.SetBits(index, Narrow(field.kind, input.ReadVarint())); break;
    }
    return input;
}

void ReadFields(const MessageSchema& schema, MessageBody*& target, Input input, int depth)
{
    CheckNesting(depth);
    MessageBody& body = MessageBody::Unshare(schema, target);
    const std::span<const FieldSchema> fields = schema.fields;

    // Senders write in order of field number, so the next field is nearly always the one after the last.
    for (size_t index = 0; !input.AtEnd(); ++index) {
        const uint64_t tag = input.ReadVarint();
        if (index >= fields.size() || fields[index].tag != tag) [[unlikely]] {
            index = FindField(schema, tag);
            if (index == fields.size()) {
                input = SkipField(input, tag, depth);
                continue;
            }
        }

        // Most fields are of this one kind, which is worth reading without a call.
        if (fields[index].kind == FieldKind::Int32) [[likely]]
            body.SetBits(static_cast<int>(index), Narrow(FieldKind::Int32, input.ReadVarint()));
        else
            input = ReadField(fields[index], static_cast<int>(index), body, input, tag, depth);
    }
}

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

void DecodeFields(const MessageSchema& schema, MessageBody*& body, ByteView data)
{
    CheckSize(data.size());
    ReadFields(schema, body, InputOf(data), 0);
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
