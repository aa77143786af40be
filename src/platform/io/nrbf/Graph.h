#pragma once

#include "platform/io/ByteCursor.h"
#include "platform/io/Nrbf.h"
#include "platform/io/nrbf/Vocabulary.h"

#include <map>
#include <span>
#include <vector>

namespace orvex::Nrbf {

/// How deeply objects may lie inside or refer to one another.
inline constexpr int MaxDepth = 64;

/// The members of a class, as the stream declares them once for all its objects.
struct Layout {
    std::string_view className;
    std::vector<std::string_view> memberNames;
    /// For each member, the primitive that is stored bare, or `None` where a record follows.
    std::vector<Primitive> primitives;
};

/// One member or element.
struct Slot {
    enum class Holds : uint8_t { Null, Primitive, Entity };

    Holds holds = Holds::Null;
    Primitive primitive = Primitive::None;
    /// A primitive's place in the stream, or an entity's id.
    int32_t where = 0;
};

/// An object, array or text of the stream.
struct Entity {
    enum class Is : uint8_t { Object, Text, Array, PrimitiveArray };

    Is is = Is::Object;
    Primitive primitive = Primitive::None;
    uint32_t layout = 0;
    /// The first of its slots; for a text and an array of primitives, its place in the stream.
    uint32_t first = 0;
    uint32_t count = 0;
};

/// The records of one stream, checked against the format and indexed by id, but not yet given any type. It points
/// into the stream's bytes.
class Graph {
public:
    Graph(ByteView stream, const Progress& progress);

    Slot root() const { return {Slot::Holds::Entity, Primitive::None, m_rootId}; }
    size_t entityCount() const { return m_entities.size(); }
    size_t layoutCount() const { return m_layouts.size(); }

    /// The number, below `entityCount`, of the entity with that id.
    uint32_t Resolve(int32_t id) const;
    const Entity& entity(uint32_t number) const { return m_entities[number]; }
    const Layout& LayoutOf(const Entity& object) const { return m_layouts[object.layout]; }
    std::span<const Slot> SlotsOf(const Entity& entity) const { return {m_slots.data() + entity.first, entity.count}; }
    ByteCursor CursorAt(size_t position) const { return ByteCursor(m_stream, position); }

private:
    void ReadHeader();
    Record NextRecord();
    int32_t ReadEntity(Record record, int depth);
    Entity ReadEntityBody(Record record, int depth);
    uint32_t ReadLayout(Record record);
    Primitive ReadTypeDetail(BinaryType type);
    Primitive ReadPrimitiveType();
    Entity ReadObject(uint32_t layout, int depth);
    Entity ReadBinaryArray(int depth);
    Entity ReadElements(uint32_t count, Primitive primitive, int depth);
    uint32_t ReadSlots(uint32_t at, uint32_t room, int depth);
    Slot ReadPrimitive(Primitive primitive);
    uint32_t ReadCount();
    uint32_t AddSlots(uint32_t count);
    uint32_t Define(int32_t id);
    void ReportProgress();

    ByteView m_stream;
    ByteCursor m_cursor;
    const Progress& m_progress;
    size_t m_nextReport = 0;

    int32_t m_rootId = 0;
    std::vector<Layout> m_layouts;
    std::vector<Entity> m_entities;
    std::vector<Slot> m_slots;
    // Entity numbers plus one, by id. Writers count their ids up from 1, so the second is nearly always empty.
    std::vector<uint32_t> m_bySmallId;
    std::map<int32_t, uint32_t> m_byLargeId;
};

/// The bytes of the primitive at the cursor.
ByteView TakePrimitive(ByteCursor& cursor, Primitive primitive);

} // namespace orvex::Nrbf
