/*
 * Fills a caller's value from an object stream. The stream is first parsed into a Graph of
 * entities that are linked by id; Reader then descends from the root through Fill, which passes
 * each slot to the method for the kind that the caller's type expects. The types therefore lead,
 * and the stream's class names are checked against them or pick a subclass. One budget and one
 * depth count cover the whole descent, while bindings and finished objects are kept for later
 * slots to use again.
 */
#include "platform/io/Nrbf.h"

#include "platform/io/nrbf/Graph.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <forward_list>

namespace orvex::Nrbf {

namespace {

// What may be built for each byte of the stream. Without a limit, a few objects that each refer to the next one many
// times would unfold into more than any memory holds.
constexpr size_t BudgetPerByte = 128;
// Leaves room for short streams too: one of 1,000 bytes may spend 128,000 + 1,048,576 = 1,176,576.
constexpr size_t BaseBudget = 1 << 20;

/// The top two bits of a date tell its zone.
constexpr int64_t DateTicksMask = (int64_t{1} << 62) - 1;

[[noreturn]] void RefuseType(const TypeInfo& expected, std::string_view found)
{
    constexpr size_t MaxShown = 200;
    Refuse("it holds " + std::string(found.substr(0, MaxShown)) + " where " + expected.DisplayName() + " belongs.");
}

// Widens by the stored type, so the byte FF gives -1 as SByte and 255 as Byte. Whether the result
// fits the field is left to FillPrimitive.
int64_t ReadInteger(ByteCursor& cursor, Primitive primitive, const TypeInfo& expected)
{
    switch (primitive) {
    case Primitive::SByte: return cursor.Read<int8_t>();
    case Primitive::Byte: return cursor.Read<uint8_t>();
    case Primitive::Int16: return cursor.Read<int16_t>();
    case Primitive::UInt16: return cursor.Read<uint16_t>();
    case Primitive::Int32: return cursor.Read<int32_t>();
    case Primitive::UInt32: return cursor.Read<uint32_t>();
    case Primitive::Int64:
    case Primitive::UInt64: return cursor.Read<int64_t>();
    default: RefuseType(expected, "another primitive");
    }
}

// Unlike plain integers, these kinds accept no primitive but their own: an Int64 is refused for a
// TimeSpan although both take eight bytes.
int64_t ReadSpecialInteger(ByteCursor& cursor, Primitive primitive, const TypeInfo& expected)
{
    if (primitive != PrimitiveOf(expected.kind))
        RefuseType(expected, "another primitive");

    switch (primitive) {
    case Primitive::Boolean: return cursor.Read<uint8_t>() != 0;
    case Primitive::Char: return Text::ToUtf16(AsText(TakePrimitive(cursor, primitive))).front();
    // Clears the two zone bits, which would otherwise show up as huge or negative ticks.
    case Primitive::DateTime: return DateTime(cursor.Read<int64_t>() & DateTicksMask).ticks();
    default: return cursor.Read<int64_t>();
    }
}

/// An integer goes into any integer field that can hold it, and a float into a double.
void FillPrimitive(const Value& target, ByteCursor& cursor, Primitive primitive)
{
    switch (const Kind kind = target.kind()) {
    case Kind::Optional: return FillPrimitive(target.Append(), cursor, primitive);
    case Kind::Bool:
    case Kind::Char16:
    case Kind::DateTime:
    case Kind::TimeSpan: return target.integer(ReadSpecialInteger(cursor, primitive, target.type()));
    case Kind::Float:
    case Kind::Double:
        if (primitive == Primitive::Single)
            return target.number(static_cast<double>(cursor.Read<float>()));
        if (primitive == Primitive::Double && kind == Kind::Double)
            return target.number(cursor.Read<double>());
        RefuseType(target.type(), "another primitive");
    default:
        if (!target.type().isInteger())
            RefuseType(target.type(), "a primitive");
        const int64_t value = ReadInteger(cursor, primitive, target.type());
        target.integer(value);
        // Reading the field back shows whether it could hold the value: 300 put into a UInt8 comes
        // back as 44 and is refused.
        if (target.integer() != value)
            RefuseType(target.type(), std::to_string(value));
    }
}

/// Walks the caller's value and the stream's graph side by side, so that the value's types decide what is built.
class Reader {
public:
    Reader(ByteView stream, const Progress& progress)
        : m_graph(stream, progress), m_budget(stream.size() * BudgetPerByte + BaseBudget),
          m_bindings(m_graph.layoutCount()), m_objects(m_graph.entityCount())
    {}

    void FillRoot(const Value& root) { Fill(root, m_graph.root()); }

private:
    /// How the objects of one layout are read where one type is expected.
    struct Binding {
        const TypeInfo* expected;
        /// The expected type, or the subclass that the stream names.
        const TypeInfo* actual;
        /// For each member its field, or null.
        std::vector<const FieldInfo*> fields;
    };

    // A slot costs the size of its target before anything is built, even when it is null, so
    // repeated references use up the budget. Entities alone add depth: the root is level 1, and a
    // chain that reaches level 65 is refused.
    void Fill(const Value& target, Slot slot)
    {
        Spend(target.type().size);
        if (slot.holds == Slot::Holds::Primitive) {
            ByteCursor cursor = m_graph.CursorAt(static_cast<size_t>(slot.where));
            FillPrimitive(target, cursor, slot.primitive);
        } else if (slot.holds == Slot::Holds::Null) {
            FillNull(target);
        } else {
            if (++m_depth > MaxDepth)
                Refuse("its objects refer to one another in a cycle, or too deeply.");
            FillEntity(target, m_graph.Resolve(slot.where));
            --m_depth;
        }
    }

    // Null empties whatever can be empty, so a null text is read as an empty one. Numbers,
    // enumerations and records have no such state and refuse it.
    static void FillNull(const Value& target)
    {
        switch (target.kind()) {
        case Kind::String: return target.text().clear();
        case Kind::Bytes: return target.As<Bytes>().clear();
        case Kind::Ref: target.object(nullptr); return;
        case Kind::Optional:
        case Kind::List:
        case Kind::Dictionary: return target.Clear();
        default: RefuseType(target.type(), "null");
        }
    }

    void FillEntity(const Value& target, uint32_t number)
    {
        const Entity& entity = m_graph.entity(number);
        switch (target.kind()) {
        case Kind::Optional: return FillEntity(target.Append(), number);
        case Kind::String: return FillText(target, entity);
        case Kind::Bytes: return FillBytes(target, entity);
        case Kind::Enum: return FillEnum(target, entity);
        case Kind::Record: return FillFields(target, entity, Bind(entity, target.type()));
        case Kind::Ref: return FillReference(target, number);
        case Kind::List: return FillList(target, entity);
        case Kind::Dictionary: return FillDictionary(target, entity);
        default: RefuseType(target.type(), Describe(entity));
        }
    }

    void FillText(const Value& target, const Entity& entity)
    {
        if (entity.is != Entity::Is::Text)
            RefuseType(target.type(), Describe(entity));
        const std::string_view text = m_graph.CursorAt(entity.first).ReadText();
        // Charged for every target, because each one that refers to this text gets its own copy.
        Spend(text.size());
        static_cast<std::string*>(target.address())->assign(text);
    }

    void FillBytes(const Value& target, const Entity& entity)
    {
        if (entity.is != Entity::Is::PrimitiveArray || entity.primitive != Primitive::Byte)
            RefuseType(target.type(), Describe(entity));
        Spend(entity.count);
        const ByteView bytes = m_graph.CursorAt(entity.first).Take(entity.count);
        target.As<Bytes>().assign(bytes.begin(), bytes.end());
    }

    // An enumeration is stored as an object whose single member holds its number. The count is
    // tested first, so that index 0 exists when the name is looked at.
    void FillEnum(const Value& target, const Entity& entity)
    {
        if (entity.is != Entity::Is::Object || entity.count != 1 ||
            m_graph.LayoutOf(entity).memberNames[0] != EnumMember)
            RefuseType(target.type(), Describe(entity));
        Fill(target, m_graph.SlotsOf(entity)[0]);
    }

    // `binding.fields` runs parallel to the slots. Members without a field are skipped but still
    // charged for, and fields that the stream does not name keep what they held before.
    void FillFields(const Value& record, const Entity& entity, const Binding& binding)
    {
        Spend(entity.count);
        const auto slots = m_graph.SlotsOf(entity);
        for (size_t i = 0; i < slots.size(); ++i) {
            if (const FieldInfo* field = binding.fields[i])
                Fill(record[*field], slots[i]);
        }
    }

    /// An object is shared only once it is whole, so a cycle ends at the depth limit and no counted cycle can leak.
    void FillReference(const Value& target, uint32_t number)
    {
        const Entity& entity = m_graph.entity(number);
        if (!m_objects[number]) {
            const Binding& binding = Bind(entity, target.type());
            Spend(binding.actual->size);
            Ref<Object> object = binding.actual->create();
            FillFields(Value(*binding.actual, object.get()), entity, binding);
            m_objects[number] = std::move(object);
        }
        // The object may have been built earlier for a slot of another type, so it is checked here
        // against this target as well.
        if (!target.object(m_objects[number].get()))
            RefuseType(target.type(), Describe(entity));
    }

    // Takes a bare array whole, or the used part of a list object. With `_items` of 4 slots and a
    // `_size` of 3, the fourth slot is ignored.
    void FillList(const Value& list, const Entity& entity)
    {
        list.Clear();
        const auto append = [&](Slot element) { Fill(list.Append(), element); };
        if (entity.is != Entity::Is::Object)
            return ForEachElement(entity, entity.count, list.type(), append);

        // Called for its check of the class name; the binding itself is not needed here.
        Bind(entity, list.type());
        ForEachElement(MemberEntity(entity, "_items"), SizeOf(entity), list.type(), append);
    }

    void FillDictionary(const Value& dictionary, const Entity& entity)
    {
        Bind(entity, dictionary.type());
        dictionary.Clear();
        const OwnedValue key(*dictionary.type().key);
        const auto add = [&](Slot keySlot, Slot valueSlot) {
            Fill(key, keySlot);
            // GetOrAdd hands back the existing value for a known key, so an unchanged count
            // reveals a duplicate.
            const int countBefore = dictionary.Count();
            const Value value = dictionary.GetOrAdd(key);
            if (dictionary.Count() == countBefore)
                Fail("An element with the same key already exists in the dictionary.");
            Fill(value, valueSlot);
        };

        if (dictionary.type().isSorted) {
            const std::vector<Slot> keys = Elements(MemberEntity(entity, "keys"), SizeOf(entity), dictionary.type());
            // Stays within `keys`, since both arrays are walked for the same `_size` and each is
            // checked to be long enough.
            size_t next = 0;
            ForEachElement(MemberEntity(entity, "values"), SizeOf(entity), dictionary.type(),
                           [&](Slot value) { add(keys[next++], value); });
        } else if (FindMember(entity, "KeyValuePairs")) { // An empty dictionary may leave the member out.
            const Entity& pairs = MemberEntity(entity, "KeyValuePairs");
            ForEachElement(pairs, pairs.count, dictionary.type(), [&](Slot slot) {
                const Entity& pair = EntityIn(slot);
                add(Member(pair, "key"), Member(pair, "value"));
            });
        }
    }

    // Presents both forms of array to `visit` as slots, so that callers need not tell them apart.
    void ForEachElement(const Entity& array, uint32_t count, const TypeInfo& expected, const auto& visit)
    {
        if (array.is != Entity::Is::Array && array.is != Entity::Is::PrimitiveArray)
            RefuseType(expected, Describe(array));
        if (count > array.count)
            Refuse("a collection claims more elements than its array has.");

        if (array.is == Entity::Is::Array) {
            for (const Slot slot : m_graph.SlotsOf(array).first(count))
                visit(slot);
            return;
        }
        ByteCursor cursor = m_graph.CursorAt(array.first);
        for (uint32_t i = 0; i < count; ++i) {
            visit(Slot{Slot::Holds::Primitive, array.primitive, static_cast<int32_t>(cursor.position())});
            // `visit` reads through a cursor of its own, so this one must be moved on here. The
            // places cannot be computed from the index, because a Char is stored as UTF-8 and
            // varies in length.
            TakePrimitive(cursor, array.primitive);
        }
    }

    std::vector<Slot> Elements(const Entity& array, uint32_t count, const TypeInfo& expected)
    {
        std::vector<Slot> slots;
        ForEachElement(array, count, expected, [&](Slot slot) { slots.push_back(slot); });
        return slots;
    }

    // Reading into an unsigned number also refuses a negative size: -1 would come back as
    // 4294967295, which differs from what was stored.
    uint32_t SizeOf(const Entity& collection)
    {
        uint32_t size = 0;
        Fill(Value::Of(size), Member(collection, "_size"));
        return size;
    }

    // Null means that the object has no such member, or that the entity is no object at all. The
    // search is linear and is charged by the number of members.
    const Slot* FindMember(const Entity& object, std::string_view name)
    {
        if (object.is != Entity::Is::Object)
            return nullptr;
        Spend(object.count);
        const auto& names = m_graph.LayoutOf(object).memberNames;
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? nullptr : m_graph.SlotsOf(object).data() + (found - names.begin());
    }

    Slot Member(const Entity& object, std::string_view name)
    {
        const Slot* slot = FindMember(object, name);
        if (!slot)
            Refuse("a collection lacks its member " + std::string(name) + ".");
        return *slot;
    }

    const Entity& MemberEntity(const Entity& object, std::string_view name) { return EntityIn(Member(object, name)); }

    const Entity& EntityIn(Slot slot) const
    {
        if (slot.holds != Slot::Holds::Entity)
            Refuse("a collection is malformed.");
        return m_graph.entity(m_graph.Resolve(slot.where));
    }

    // Matches names once per layout and expected type instead of once per object: 1,000 objects of
    // one class in a list share one binding. A layout has several bindings when slots of different
    // types, such as a base class and its subclass, lead to it.
    const Binding& Bind(const Entity& entity, const TypeInfo& expected)
    {
        if (entity.is != Entity::Is::Object)
            RefuseType(expected, Describe(entity));

        auto& known = m_bindings[entity.layout];
        for (const Binding& binding : known) {
            if (binding.expected == &expected)
                return binding;
        }

        const Layout& layout = m_graph.LayoutOf(entity);
        Binding binding{&expected, &ActualType(layout.className, expected)};
        for (const std::string_view name : layout.memberNames)
            binding.fields.push_back(binding.actual->FindField(name));
        // FillFields still holds a reference to an outer binding while nested objects add more. A
        // forward_list leaves its elements in place then, which a growing vector would not.
        return known.emplace_front(std::move(binding));
    }

    // For anything but a reference, the name must match the expected type itself. A reference
    // tries its base class first and then the reflected types derived from it; types without
    // `create` cannot be built and are passed over.
    static const TypeInfo& ActualType(std::string_view className, const TypeInfo& expected)
    {
        if (expected.kind != Kind::Ref) {
            if (!Names(className, expected))
                RefuseType(expected, className);
            return expected;
        }

        const TypeInfo& base = *expected.element;
        if (base.create && Names(className, base))
            return base;
        for (const TypeInfo* type : AllTypes()) {
            if (type->create && type->IsA(base) && Names(className, *type))
                return *type;
        }
        RefuseType(expected, className);
    }

    std::string_view Describe(const Entity& entity) const
    {
        if (entity.is == Entity::Is::Object)
            return m_graph.LayoutOf(entity).className;
        return entity.is == Entity::Is::Text ? "a text" : "an array";
    }

    void Spend(size_t bytes)
    {
        // Compared before the subtraction, since the unsigned budget would otherwise wrap round to
        // a huge one.
        if (bytes > m_budget)
            Refuse("it unfolds into far more than its size accounts for.");
        m_budget -= bytes;
    }

    // Must stay declared ahead of the two tables below: members are initialised in order of
    // declaration, and the tables take their sizes from the graph.
    const Graph m_graph;
    size_t m_budget;
    int m_depth = 0;
    /// By layout.
    std::vector<std::forward_list<Binding>> m_bindings;
    /// By entity.
    std::vector<Ref<Object>> m_objects;
};

} // namespace

// Building the reader parses the whole stream, so a broken format is refused before `root`
// changes. A mismatch of types shows up during the filling, when part of `root` may already be
// overwritten.
void ReadValue(ByteView stream, const Value& root, const Progress& progress)
{
    Reader reader(stream, progress);
    reader.FillRoot(root);
}

} // namespace orvex::Nrbf
