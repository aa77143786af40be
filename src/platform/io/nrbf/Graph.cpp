#include "platform/io/nrbf/Graph.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace orvex::Nrbf {

namespace {

constexpr size_t ProgressStep = 32 * 1024;
/// Every slot takes a byte of the stream, except those of a run of nulls. This many more are allowed for them.
constexpr size_t SpareSlots = 64 * 1024;
constexpr uint32_t NoLayout = UINT32_MAX;

/// Values that lie inside their owner have negative ids. Both signs share one table.
size_t PlaceOfId(int32_t id)
{
    return id < 0 ? 2 * static_cast<size_t>(-int64_t{id}) - 1 : 2 * static_cast<size_t>(id);
}

} // namespace

ByteView TakePrimitive(ByteCursor& cursor, Primitive primitive)
{
    switch (primitive) {
    case Primitive::Boolean:
    case Primitive::Byte:
    case Primitive::SByte: return cursor.Take(1);
    case Primitive::Int16:
    case Primitive::UInt16: return cursor.Take(2);
    case Primitive::Int32:
    case Primitive::UInt32:
    case Primitive::Single: return cursor.Take(4);
    case Primitive::Decimal: return AsBytes(cursor.ReadText());
    case Primitive::Char: { // UTF-8, whose first byte tells the length.
        const int leadingOnes = std::countl_one(ByteCursor(cursor).Read<uint8_t>());
        return cursor.Take(static_cast<size_t>(std::max(leadingOnes, 1)));
    }
    default: return cursor.Take(8);
    }
}

Graph::Graph(ByteView stream, const Progress& progress) : m_stream(stream), m_cursor(stream), m_progress(progress)
{
    if (stream.size() > INT32_MAX)
        Refuse("it is too large.");

    ReadHeader();
    for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord())
        ReadEntity(record, 0);
    ReportProgress();
}

uint32_t Graph::Resolve(int32_t id) const
{
    const size_t place = PlaceOfId(id);
    if (place < m_bySmallId.size() && m_bySmallId[place] != 0)
        return m_bySmallId[place] - 1;

    const auto found = m_byLargeId.find(id);
    if (found == m_byLargeId.end())
        Refuse("it refers to object " + std::to_string(id) + ", which it does not hold.");
    return found->second - 1;
}

void Graph::ReadHeader()
{
    if (m_cursor.Read<Record>() != Record::Header)
        Refuse("it does not begin with a header.");

    m_rootId = m_cursor.Read<int32_t>();
    m_cursor.Read<int32_t>(); // The id of a remote call's headers.
    const auto major = m_cursor.Read<int32_t>();
    const auto minor = m_cursor.Read<int32_t>();
    if (major != 1 || minor != 0)
        Refuse("its version is not 1.0.");
}

/// Passes over libraries, which play no part in choosing a class.
Record Graph::NextRecord()
{
    auto record = m_cursor.Read<Record>();
    for (; record == Record::Library; record = m_cursor.Read<Record>()) {
        m_cursor.Read<int32_t>();
        m_cursor.ReadText();
    }
    return record;
}

int32_t Graph::ReadEntity(Record record, int depth)
{
    if (depth > MaxDepth)
        Refuse("its objects are nested too deeply.");
    if (m_cursor.position() >= m_nextReport)
        ReportProgress();

    const auto id = m_cursor.Read<int32_t>();
    const uint32_t number = Define(id);
    const Entity entity = ReadEntityBody(record, depth);
    m_entities[number] = entity;
    return id;
}

Entity Graph::ReadEntityBody(Record record, int depth)
{
    switch (record) {
    case Record::ClassWithId: {
        const uint32_t layout = m_entities[Resolve(m_cursor.Read<int32_t>())].layout;
        if (layout == NoLayout)
            Refuse("an object takes its class from something that has none.");
        return ReadObject(layout, depth);
    }
    case Record::SystemClassWithMembersAndTypes:
    case Record::ClassWithMembersAndTypes: return ReadObject(ReadLayout(record), depth);
    case Record::SystemClassWithMembers:
    case Record::ClassWithMembers: Refuse("a class does not declare the types of its members.");
    case Record::String: {
        const auto position = static_cast<uint32_t>(m_cursor.position());
        m_cursor.ReadText();
        return {.is = Entity::Is::Text, .layout = NoLayout, .first = position};
    }
    case Record::BinaryArray: return ReadBinaryArray(depth);
    case Record::PrimitiveArray: {
        const uint32_t count = ReadCount();
        return ReadElements(count, ReadPrimitiveType(), depth);
    }
    case Record::ObjectArray:
    case Record::StringArray: return ReadElements(ReadCount(), Primitive::None, depth);
    default: Refuse("record type " + std::to_string(static_cast<int>(record)) + " is out of place.");
    }
}

uint32_t Graph::ReadLayout(Record record)
{
    Layout layout{.className = m_cursor.ReadText()};
    const uint32_t count = ReadCount();
    for (uint32_t i = 0; i < count; ++i)
        layout.memberNames.push_back(m_cursor.ReadText());
    for (const uint8_t type : m_cursor.Take(count))
        layout.primitives.push_back(ReadTypeDetail(static_cast<BinaryType>(type)));
    if (record == Record::ClassWithMembersAndTypes)
        m_cursor.Read<int32_t>(); // Its library.

    m_layouts.push_back(std::move(layout));
    return static_cast<uint32_t>(m_layouts.size() - 1);
}

/// Reads what follows a declared type, and tells the primitive if values of that type are stored bare.
Primitive Graph::ReadTypeDetail(BinaryType type)
{
    switch (type) {
    case BinaryType::Primitive: return ReadPrimitiveType();
    case BinaryType::PrimitiveArray: ReadPrimitiveType(); break;
    case BinaryType::SystemClass: m_cursor.ReadText(); break;
    case BinaryType::Class:
        m_cursor.ReadText();
        m_cursor.Read<int32_t>();
        break;
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray: break;
    default: Refuse("a member has an unknown type.");
    }
    return Primitive::None;
}

Primitive Graph::ReadPrimitiveType()
{
    const auto primitive = m_cursor.Read<Primitive>();
    const bool isKnown = (primitive >= Primitive::Boolean && primitive <= Primitive::Char) ||
                         (primitive >= Primitive::Decimal && primitive <= Primitive::UInt64);
    if (!isKnown)
        Refuse("a primitive has an unknown type.");
    return primitive;
}

Entity Graph::ReadObject(uint32_t layout, int depth)
{
    // The objects inside this one may already take their class from it.
    m_entities.back().layout = layout;

    // A layout's own vector stays where it is when `m_layouts` grows.
    const std::span<const Primitive> primitives = m_layouts[layout].primitives;
    const auto count = static_cast<uint32_t>(primitives.size());
    const uint32_t first = AddSlots(count);
    for (uint32_t i = 0; i < count;) {
        if (primitives[i] == Primitive::None) {
            i += ReadSlots(first + i, count - i, depth);
        } else {
            m_slots[first + i] = ReadPrimitive(primitives[i]);
            ++i;
        }
    }
    return {.is = Entity::Is::Object, .layout = layout, .first = first, .count = count};
}

/// An array of several dimensions reads as its elements in a row.
Entity Graph::ReadBinaryArray(int depth)
{
    const auto shape = m_cursor.Read<ArrayShape>();
    const uint32_t rank = ReadCount();
    if (shape > ArrayShape::RectangularOffset || rank == 0)
        Refuse("an array has an unknown shape.");

    uint64_t count = 1;
    for (uint32_t i = 0; i < rank; ++i) {
        count *= ReadCount();
        if (count > INT32_MAX)
            Refuse("an array is too large.");
    }
    if (shape >= ArrayShape::SingleOffset)
        m_cursor.Take(rank * sizeof(int32_t)); // The lower bounds.

    const Primitive primitive = ReadTypeDetail(m_cursor.Read<BinaryType>());
    return ReadElements(static_cast<uint32_t>(count), primitive, depth);
}

Entity Graph::ReadElements(uint32_t count, Primitive primitive, int depth)
{
    if (primitive != Primitive::None) {
        const auto position = static_cast<uint32_t>(m_cursor.position());
        for (uint32_t i = 0; i < count; ++i)
            TakePrimitive(m_cursor, primitive);
        return {Entity::Is::PrimitiveArray, primitive, NoLayout, position, count};
    }

    const uint32_t first = AddSlots(count);
    for (uint32_t i = 0; i < count;)
        i += ReadSlots(first + i, count - i, depth);
    return {Entity::Is::Array, primitive, NoLayout, first, count};
}

/// Reads the record for the slot `at`, and tells how many slots it covers.
uint32_t Graph::ReadSlots(uint32_t at, uint32_t room, int depth)
{
    Slot slot;
    switch (const Record record = NextRecord()) {
    case Record::Null: break;
    case Record::NullRun256:
    case Record::NullRun: {
        const uint32_t run = record == Record::NullRun256 ? m_cursor.Read<uint8_t>() : ReadCount();
        if (run == 0 || run > room)
            Refuse("a run of nulls does not fit its array.");
        return run;
    }
    case Record::TypedPrimitive: slot = ReadPrimitive(ReadPrimitiveType()); break;
    case Record::Reference: slot = {.holds = Slot::Holds::Entity, .where = m_cursor.Read<int32_t>()}; break;
    default: slot = {.holds = Slot::Holds::Entity, .where = ReadEntity(record, depth + 1)};
    }
    m_slots[at] = slot;
    return 1;
}

Slot Graph::ReadPrimitive(Primitive primitive)
{
    const auto position = static_cast<int32_t>(m_cursor.position());
    TakePrimitive(m_cursor, primitive);
    return {Slot::Holds::Primitive, primitive, position};
}

uint32_t Graph::ReadCount()
{
    const auto count = m_cursor.Read<int32_t>();
    if (count < 0)
        Refuse("a count is negative.");
    return static_cast<uint32_t>(count);
}

uint32_t Graph::AddSlots(uint32_t count)
{
    const size_t first = m_slots.size();
    if (first + count > m_stream.size() + SpareSlots)
        Refuse("it claims more values than it has bytes for.");
    m_slots.resize(first + count);
    return static_cast<uint32_t>(first);
}

uint32_t Graph::Define(int32_t id)
{
    const size_t place = PlaceOfId(id);
    const bool isSmall = place < m_stream.size();
    if (isSmall && place >= m_bySmallId.size())
        m_bySmallId.resize(std::min(2 * place + 1, m_stream.size()));

    uint32_t& entry = isSmall ? m_bySmallId[place] : m_byLargeId[id];
    if (entry != 0)
        Refuse("two objects have the id " + std::to_string(id) + ".");
    m_entities.push_back({.layout = NoLayout});
    entry = static_cast<uint32_t>(m_entities.size());
    return entry - 1;
}

void Graph::ReportProgress()
{
    m_nextReport = m_cursor.position() + ProgressStep;
    if (m_progress)
        m_progress(std::ssize(m_stream), static_cast<int64_t>(m_cursor.position()));
}

} // namespace orvex::Nrbf
