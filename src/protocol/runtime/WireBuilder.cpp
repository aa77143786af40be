/*
 * Builds messages by changing a private result whose body may be shared with messages already
 * built. The indexed setters check the field against the schema first, then obtain an unshared
 * body and write to it. Building therefore normally copies nothing; the next change pays for the
 * copy. Merging takes a message, or decodes bytes into one first.
 */
#include "protocol/runtime/WireBuilder.h"

#include "protocol/runtime/WireFormat.h"

#include <algorithm>

namespace orvex {
namespace {

const FieldSchema& FieldAt(const MessageSchema& schema, int index)
{
    // The sign is tested first, since a negative index would turn into a huge `size_t`.
    if (index < 0 || static_cast<size_t>(index) >= schema.fields.size())
        Fail(std::string(schema.name) + " has no field at index " + std::to_string(index));
    return schema.fields[index];
}

/// The field at the index, which must be of one of the kinds and, when it holds records, hold those of `record`.
const FieldSchema& FieldAt(const MessageSchema& schema, int index, std::initializer_list<FieldKind> kinds,
                           const MessageSchema* record = nullptr)
{
    const FieldSchema& field = FieldAt(schema, index);
    // Schemas are compared by address. For numbers, strings and number lists `record` stays null,
    // which the field's own must then be too.
    if (std::ranges::find(kinds, field.kind) == kinds.end() || field.record != record)
        Fail(std::string(schema.name) + "." + std::string(field.name) + " cannot hold a value of that type");
    return field;
}

} // namespace

WireBuilder::WireBuilder(WireMessage prototype) : m_result(std::move(prototype)) {}

WireBuilder::WireBuilder(const WireBuilder& other) : m_result(other.BuildPartial()) {}

WireBuilder& WireBuilder::operator=(const WireBuilder& other)
{
    m_result = other.BuildPartial();
    // The body just taken over comes from a build, not from a list lent by this builder.
    m_hasLentList = false;
    return *this;
}

WireMessage WireBuilder::Build() const
{
    // Only this check separates the two ways to build; `BuildPartial` lets required fields be
    // absent.
    if (!IsInitialized()) {
        throw UninitializedMessageError(std::string(m_result.schema().name) + " lacks the required field " +
                                        MessageBody::FindMissingField(m_result.schema(), m_result.m_body));
    }
    return BuildPartial();
}

WireMessage WireBuilder::BuildPartial() const
{
    WireMessage built = m_result;
    if (m_hasLentList)
        MessageBody::Unshare(built.schema(), built.m_body);
    return built;
}

void WireBuilder::Clear()
{
    // Starts on a new message instead of emptying the old body, which built messages may still
    // share.
    m_result = WireMessage(m_result.schema());
    m_hasLentList = false;
}

void WireBuilder::MergeFrom(const WireMessage& other)
{
    // A message of another type is ignored without an error.
    if (&other.schema() == &m_result.schema())
        MessageBody::Merge(m_result.schema(), m_result.m_body, other.m_body);
}

void WireBuilder::MergeFrom(ByteView data)
{
    // Decoding goes to a separate message, so a failure on the way leaves the builder unchanged.
    WireMessage decoded(m_result.schema());
    DecodeFields(decoded.schema(), decoded.m_body, data);
    MergeFrom(decoded);
}

void WireBuilder::MergeFrom(std::istream& input)
{
    MergeFrom(ReadEncodedMessage(input));
}

void WireBuilder::MergeDelimitedFrom(std::istream& input)
{
    MergeFrom(ReadDelimitedMessage(input));
}

void WireBuilder::SetNumberAt(int index, int64_t value)
{
    using enum FieldKind;
    const FieldSchema& field = FieldAt(m_result.schema(), index, {Int32, Int64, UInt32, Bool, Enum});
    // Narrowing depends on the kind: -1 is kept as 4294967295 in a UInt32 field, and 5 as 1 in a
    // Bool field.
    PrepareBuilder().SetBits(index, Narrow(field.kind, static_cast<uint64_t>(value)));
}

void WireBuilder::SetFloatAt(int index, float value)
{
    FieldAt(m_result.schema(), index, {FieldKind::Float});
    // The float's bits fill the low half of the slot: 1.0f is stored as 0x3F800000.
    PrepareBuilder().SetBits(index, std::bit_cast<uint32_t>(value));
}

void WireBuilder::SetStringAt(int index, std::string_view value)
{
    FieldAt(m_result.schema(), index, {FieldKind::String});
    PrepareBuilder().EnsureText(index) = value;
}

void WireBuilder::SetRecordAt(int index, const WireMessage& value)
{
    FieldAt(m_result.schema(), index, {FieldKind::Record}, &value.schema());
    // The copy takes the old record in exchange for its own, and releases it.
    WireMessage copy = value;
    std::swap(PrepareBuilder().EnsureRecord(index), copy.m_body);
}

void WireBuilder::MergeRecordAt(int index, const WireMessage& value)
{
    FieldAt(m_result.schema(), index, {FieldKind::Record}, &value.schema());
    // `EnsureRecord` marks the field as present even if `value` has no field set and the merge
    // does nothing.
    MessageBody::Merge(value.schema(), PrepareBuilder().EnsureRecord(index), value.m_body);
}

void WireBuilder::AddNumberAt(int index, int32_t value)
{
    FieldAt(m_result.schema(), index, {FieldKind::Int32List});
    EditListAt<int32_t>(index).Add(value);
}

void WireBuilder::AddRecordAt(int index, const WireMessage& value)
{
    const FieldSchema& field = FieldAt(m_result.schema(), index, {FieldKind::RecordList}, &value.schema());
    // The value may be an element of this very list, which moves as the list grows.
    WireMessage copy = value;
    field.list->append(PrepareList(index)) = std::move(copy);
}

void WireBuilder::ClearAt(int index)
{
    const FieldSchema& field = FieldAt(m_result.schema(), index);
    PrepareBuilder().Clear(field, index);
}

MessageBody& WireBuilder::PrepareBuilder()
{
    // After a build that shares the body, the first change copies it; later ones write in place
    // until the next such build.
    return MessageBody::Unshare(m_result.schema(), m_result.m_body);
}

void* WireBuilder::PrepareList(int index)
{
    // The index is not checked here, so callers must have passed it through `FieldAt` as a list
    // field.
    return PrepareBuilder().EnsureList(m_result.schema().fields[index], index);
}

} // namespace orvex
