#include "protocol/runtime/WireMessage.h"

#include "protocol/runtime/WireFormat.h"

#include <functional>
#include <ostream>

namespace orvex {
namespace {

bool BodiesEqual(const MessageSchema& schema, const MessageBody* left, const MessageBody* right);

int ElementCount(const FieldSchema& field, const FieldSlot& slot)
{
    return field.list ? static_cast<int>(field.list->count(slot.list)) : NumbersIn(slot).Count();
}

/// The fields that hold something: the present ones, less the lists that are empty.
MessageSchema::FieldSet FilledFields(const MessageSchema& schema, const MessageBody* body)
{
    MessageSchema::FieldSet filled = MessageBody::PresentIn(body);
    for (int index : FieldIndices{filled & schema.allocated}) {
        const FieldSchema& field = schema.fields[index];
        if (field.IsList() && ElementCount(field, body->slot(index)) == 0)
            filled &= ~MessageBody::Bit(index);
    }
    return filled;
}

bool RecordListsEqual(const RecordListOperations& list, const void* left, const void* right)
{
    const size_t count = list.count(left);
    bool areEqual = count == list.count(right);
    for (size_t i = 0; areEqual && i < count; ++i)
        areEqual = list.at(left, i) == list.at(right, i);
    return areEqual;
}

bool ValuesEqual(const FieldSchema& field, const FieldSlot& left, const FieldSlot& right)
{
    switch (field.kind) {
    case FieldKind::String: return *left.text == *right.text;
    case FieldKind::Record: return BodiesEqual(*field.record, left.record, right.record);
    case FieldKind::Int32List: return NumbersIn(left) == NumbersIn(right);
    case FieldKind::RecordList: return RecordListsEqual(*field.list, left.list, right.list);
    // Floats compare by their bits too, so that a message holding a NaN equals itself.
    default: return left.bits == right.bits;
    }
}

bool BodiesEqual(const MessageSchema& schema, const MessageBody* left, const MessageBody* right)
{
    if (left == right)
        return true;
    const MessageSchema::FieldSet filled = FilledFields(schema, left);
    if (filled != FilledFields(schema, right))
        return false;
    for (int index : FieldIndices{filled}) {
        if (!ValuesEqual(schema.fields[index], left->slot(index), right->slot(index)))
            return false;
    }
    return true;
}

uint32_t HashText(std::string_view text)
{
    return static_cast<uint32_t>(std::hash<std::string_view>()(text));
}

uint32_t HashBody(const MessageSchema& schema, const MessageBody* body)
{
    uint32_t hash = HashText(schema.name);
    for (int index : FieldIndices{MessageBody::PresentIn(body)}) {
        const FieldSchema& field = schema.fields[index];
        const FieldSlot& slot = body->slot(index);
        switch (field.kind) {
        case FieldKind::Int64: hash ^= static_cast<uint32_t>(slot.bits ^ (slot.bits >> 32)); break;
        case FieldKind::String: hash ^= HashText(*slot.text); break;
        case FieldKind::Int32List:
            for (int32_t number : NumbersIn(slot))
                hash ^= static_cast<uint32_t>(number);
            break;
        case FieldKind::Record:
        case FieldKind::RecordList:
            ForEachRecord(field, slot, [&](const MessageBody* record) { hash ^= HashBody(*field.record, record); });
            break;
        default: hash ^= static_cast<uint32_t>(slot.bits); break;
        }
    }
    return hash;
}

} // namespace

WireMessage::WireMessage(const WireMessage& other) : m_schema(other.m_schema), m_body(MessageBody::Retain(other.m_body))
{}

WireMessage& WireMessage::operator=(const WireMessage& other)
{
    return *this = WireMessage(other);
}

WireMessage& WireMessage::operator=(WireMessage&& other) noexcept
{
    std::swap(m_schema, other.m_schema);
    std::swap(m_body, other.m_body);
    return *this;
}

void WireMessage::Release()
{
    MessageBody::Release(*m_schema, m_body);
}

void WireMessage::Share(const WireMessage& other)
{
    if (m_schema != other.m_schema)
        Fail(std::string(other.m_schema->name) + " is not a " + std::string(m_schema->name));
    *this = other;
}

void WireMessage::ShareField(const WireMessage& owner, int index)
{
    if (owner.HasAt(index))
        m_body = MessageBody::Retain(owner.m_body->slot(index).record);
}

WireMessage WireMessage::Parse(const MessageSchema& schema, ByteView data)
{
    WireMessage message(schema);
    if (!DecodeFields(schema, message.m_body, data) && !message.IsInitialized()) {
        throw InvalidMessageError("Invalid message: " + std::string(schema.name) + " lacks the required field " +
                                  MessageBody::FindMissingField(schema, message.m_body));
    }
    return message;
}

WireMessage WireMessage::Parse(const MessageSchema& schema, std::istream& input)
{
    return Parse(schema, ReadEncodedMessage(input));
}

WireMessage WireMessage::ParseDelimited(const MessageSchema& schema, std::istream& input)
{
    return Parse(schema, ReadDelimitedMessage(input));
}

bool WireMessage::IsInitialized() const
{
    return MessageBody::IsComplete(*m_schema, m_body);
}

int32_t WireMessage::SerializedSize() const
{
    if (!m_body)
        return 0;
    std::atomic<int32_t>& size = m_body->memoizedSerializedSize;
    if (size == MessageBody::UnknownSize)
        size = static_cast<int32_t>(ToByteArray().size());
    return size;
}

Bytes WireMessage::ToByteArray() const
{
    Bytes bytes;
    WriteTo(bytes);
    return bytes;
}

void WireMessage::WriteTo(Bytes& output) const
{
    EncodeFields(*m_schema, m_body, output);
}

void WireMessage::WriteTo(std::ostream& output) const
{
    const Bytes bytes = ToByteArray();
    output.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool WireMessage::Equals(const WireMessage& other) const
{
    return m_schema == other.m_schema && BodiesEqual(*m_schema, m_body, other.m_body);
}

int32_t WireMessage::GetHashCode() const
{
    return static_cast<int32_t>(HashBody(*m_schema, m_body));
}

bool WireMessage::HasAt(int index) const
{
    return m_body && m_body->Has(index);
}

int64_t WireMessage::NumberAt(int index, int64_t absent) const
{
    return HasAt(index) ? static_cast<int64_t>(m_body->slot(index).bits) : absent;
}

float WireMessage::FloatAt(int index) const
{
    return std::bit_cast<float>(static_cast<uint32_t>(NumberAt(index)));
}

const std::string& WireMessage::StringAt(int index) const
{
    static const std::string empty;
    return HasAt(index) ? *m_body->slot(index).text : empty;
}

int WireMessage::CountAt(int index) const
{
    return HasAt(index) ? ElementCount(m_schema->fields[index], m_body->slot(index)) : 0;
}

const void* WireMessage::AllocationAt(int index) const
{
    return HasAt(index) ? m_body->slot(index).list : nullptr;
}

} // namespace orvex
