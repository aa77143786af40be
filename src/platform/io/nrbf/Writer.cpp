/*
 * Turns a value into an object stream, from the header and library records to the end record.
 * Writer writes the root and then works through a queue: nested records, enumerations and texts go
 * in place, while referenced objects and collections leave a reference behind and are written when
 * their turn comes. Ids come from one counter, objects met before are found by address, and the
 * first object of a class carries its declaration. The method that writes a class must follow the
 * member order of that declaration.
 */
#include "platform/io/Nrbf.h"

#include "platform/io/ByteCursor.h"
#include "platform/io/nrbf/Vocabulary.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>

namespace orvex::Nrbf {

namespace {

constexpr int32_t RootId = 1;
// NewId counts on from here, so the first id it gives out is 3.
constexpr int32_t LibraryId = 2;
constexpr std::string_view PairClass = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view EqualityClass = "System.Collections.Generic.GenericEqualityComparer`1";
constexpr std::string_view OrderClass = "System.Collections.Generic.GenericComparer`1";

/// A type as a member or an array's element declares it.
struct Declared {
    BinaryType type;
    Primitive primitive = Primitive::None;
    std::string name;

    bool isInLibrary() const { return type == BinaryType::Class; }
};

struct ClassDeclaration {
    Declared self;
    std::vector<std::pair<std::string_view, Declared>> members;
};

// Arrays of primitives and of texts have codes of their own, but an array of such arrays is a
// system class. "System.Int32" gives PrimitiveArray "System.Int32[]", and that in turn gives
// SystemClass "System.Int32[][]".
Declared ArrayOf(const Declared& element)
{
    const std::string name = element.name + "[]";
    switch (element.type) {
    case BinaryType::Primitive: return {BinaryType::PrimitiveArray, element.primitive, name};
    case BinaryType::String: return {BinaryType::StringArray, Primitive::None, name};
    case BinaryType::Class: return {BinaryType::Class, Primitive::None, name};
    default: return {BinaryType::SystemClass, Primitive::None, name};
    }
}

/// Writes breadth first: an object holds its texts and values, and only refers to
/// other objects and arrays, which follow in the order in which they were met.
class Writer {
public:
    explicit Writer(const WriteOptions& options) : m_options(options) {}

    Bytes Write(const Value& root)
    {
        m_out.Write(Record::Header);
        for (const int32_t number : {RootId, -1, 1, 0}) // The root, no headers, version 1.0.
            m_out.Write(number);
        m_out.Write(Record::Library);
        m_out.Write(LibraryId);
        m_out.WriteText(m_options.library);

        // Noted before any field is written, so that an object referring back to the root uses id
        // 1 instead of storing it again.
        if (root.kind() == Kind::Ref && root.object())
            m_ids[root.object()] = RootId;
        WriteEntity(RootId, root);
        for (; !m_waiting.empty(); m_waiting.pop_front())
            m_waiting.front()();

        m_out.Write(Record::MessageEnd);
        return std::move(m_out.bytes);
    }

private:
    /// The classes that the stream needs for one reflected type.
    enum class Role { Itself, Pair, Comparer };

    Declared Declare(const TypeInfo& type) const
    {
        switch (type.kind) {
        case Kind::String: return {BinaryType::String, Primitive::None, std::string(SystemNameOf(type.kind))};
        case Kind::Bytes: return ArrayOf(Declare(TypeOf<uint8_t>()));
        case Kind::Enum:
        case Kind::Record: return {BinaryType::Class, Primitive::None, FullName(type)};
        case Kind::Ref: return Declare(*type.element);
        case Kind::Handle: Fail("A " + type.DisplayName() + " cannot be stored.");
        // Only a value type needs the Nullable`1 wrapper; a slot for anything else can be null as
        // it is.
        case Kind::Optional:
            return IsValueType(*type.element) ? Generic(NullableClass, {type.element}) : Declare(*type.element);
        case Kind::List: return type.isArray ? ArrayOf(Declare(*type.element)) : Generic(ListClass, {type.element});
        case Kind::Dictionary:
            return Generic(type.isSorted ? SortedListClass : DictionaryClass, {type.key, type.element});
        default: return {BinaryType::Primitive, PrimitiveOf(type.kind), std::string(SystemNameOf(type.kind))};
        }
    }

    std::string FullName(const TypeInfo& type) const
    {
        const std::string_view space = m_options.classNamespace;
        return std::string(space) + (space.empty() ? "" : ".") + LocalNameOf(type);
    }

    // With a library called Lib and no class namespace, a list of Card becomes
    // "System.Collections.Generic.List`1[[Card, Lib]]". Arguments such as System.Int32 are named
    // without a library.
    Declared Generic(std::string_view generic, std::initializer_list<const TypeInfo*> arguments) const
    {
        std::string list;
        for (const TypeInfo* type : arguments) {
            const Declared argument = Declare(*type);
            const std::string library = argument.isInLibrary() ? ", " + std::string(m_options.library) : "";
            list += (list.empty() ? "[" : ",[") + argument.name + library + "]";
        }
        return {BinaryType::SystemClass, Primitive::None, std::string(generic) + "[" + list + "]"};
    }

    // The order of the members is binding: the Write methods put out their values in just this
    // order, and the stream carries no names beside them. `role` matters for dictionaries alone.
    ClassDeclaration DeclareClass(const TypeInfo& type, Role role) const
    {
        if (type.kind == Kind::Dictionary)
            return DeclareDictionaryClass(type, role);

        const Declared number = Declare(TypeOf<int32_t>());
        if (type.kind == Kind::List)
            return {Declare(type),
                    {{"_items", ArrayOf(Declare(*type.element))}, {"_size", number}, {"_version", number}}};
        if (type.kind == Kind::Enum)
            return {Declare(type), {{EnumMember, Declare(*type.element)}}};

        ClassDeclaration declaration{Declare(type)};
        for (const FieldInfo& field : type.fields())
            declaration.members.emplace_back(field.name, Declare(*field.type));
        return declaration;
    }

    ClassDeclaration DeclareDictionaryClass(const TypeInfo& type, Role role) const
    {
        const Declared number = Declare(TypeOf<int32_t>());
        const Declared key = Declare(*type.key);
        const Declared value = Declare(*type.element);
        const Declared pair = Generic(PairClass, {type.key, type.element});
        const Declared comparer = Generic(type.isSorted ? OrderClass : EqualityClass, {type.key});

        if (role == Role::Pair)
            return {pair, {{"key", key}, {"value", value}}};
        if (role == Role::Comparer)
            return {comparer};
        if (type.isSorted) {
            return {Declare(type),
                    {{"keys", ArrayOf(key)},
                     {"values", ArrayOf(value)},
                     {"_size", number},
                     {"version", number},
                     {"comparer", comparer}}};
        }
        return {Declare(type),
                {{"Version", number}, {"Comparer", comparer}, {"HashSize", number}, {"KeyValuePairs", ArrayOf(pair)}}};
    }

    /// The first object of a class declares it, and the later ones point to that object.
    void BeginObject(int32_t id, const TypeInfo& type, Role role = Role::Itself)
    {
        // A dictionary type stands for several classes, hence the role in the key. If the first
        // list of some type has id 5, it carries the declaration, and a later one with id 9 begins
        // with ClassWithId, 9, 5 and goes straight on to its values.
        const auto [first, isNew] = m_firstObjects.try_emplace({&type, role}, id);
        if (!isNew) {
            m_out.Write(Record::ClassWithId);
            m_out.Write(id);
            m_out.Write(first->second);
            return;
        }

        const auto [self, members] = DeclareClass(type, role);
        m_out.Write(self.isInLibrary() ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes);
        m_out.Write(id);
        m_out.WriteText(self.name);
        m_out.Write(static_cast<int32_t>(members.size()));
        // The format keeps all names together, then all type codes, then all details, so the
        // members are walked three times.
        for (const auto& member : members)
            m_out.WriteText(member.first);
        for (const auto& member : members)
            m_out.Write(member.second.type);
        for (const auto& member : members)
            WriteTypeDetail(member.second);
        if (self.isInLibrary())
            m_out.Write(LibraryId);
    }

    void WriteTypeDetail(const Declared& declared)
    {
        if (declared.type == BinaryType::Primitive || declared.type == BinaryType::PrimitiveArray)
            m_out.Write(declared.primitive);
        if (declared.type == BinaryType::SystemClass || declared.type == BinaryType::Class)
            m_out.WriteText(declared.name);
        if (declared.type == BinaryType::Class)
            m_out.Write(LibraryId);
    }

    void BeginArray(int32_t id, const Declared& element, int32_t length)
    {
        const bool isPrimitive = element.type == BinaryType::Primitive;
        if (isPrimitive || element.type == BinaryType::String) {
            m_out.Write(isPrimitive ? Record::PrimitiveArray : Record::StringArray);
            m_out.Write(id);
            m_out.Write(length);
        } else {
            m_out.Write(Record::BinaryArray);
            m_out.Write(id);
            m_out.Write(element.name.ends_with("[]") ? ArrayShape::Jagged : ArrayShape::Single);
            m_out.Write(int32_t{1}); // The rank.
            m_out.Write(length);
            m_out.Write(element.type);
        }
        // Serves both branches: an array of primitives gets its element's primitive code, one of
        // texts gets nothing, and the others get whatever the type code written just before calls
        // for.
        WriteTypeDetail(element);
    }

    // Callers pass a negative id for a value that is stored inside its owner, and a positive one
    // for an entity that can be referred to.
    void WriteEntity(int32_t id, const Value& value)
    {
        switch (value.kind()) {
        case Kind::String:
            m_out.Write(Record::String);
            m_out.Write(id);
            return m_out.WriteText(value.text());
        case Kind::Bytes:
            BeginArray(id, Declare(TypeOf<uint8_t>()), static_cast<int32_t>(value.As<Bytes>().size()));
            return m_out.Append(value.As<Bytes>());
        // The same bytes are viewed a second time as the underlying integer, which is how the
        // `value__` member is declared.
        case Kind::Enum: BeginObject(id, value.type()); return WritePrimitive({*value.type().element, value.address()});
        case Kind::Record: return WriteRecord(id, value);
        case Kind::Ref:
            if (!value.object())
                Fail("An empty reference cannot be the root of a stream.");
            return WriteRecord(id, Value::Of(*value.object()));
        case Kind::List: return value.type().isArray ? WriteArray(id, value, &Value::At) : WriteList(id, value);
        case Kind::Dictionary: return value.type().isSorted ? WriteSortedList(id, value) : WriteDictionary(id, value);
        default: Fail("A " + value.type().DisplayName() + " cannot be stored as an object.");
        }
    }

    void WriteRecord(int32_t id, const Value& record)
    {
        BeginObject(id, record.type());
        for (const FieldInfo& field : record.type().fields())
            WriteSlot(record[field]);
    }

    void WriteList(int32_t id, const Value& list)
    {
        // Only lists of references are padded, as null can stand for an unused place there. Three
        // references with a capacity of 4 make an array of 4 that ends in one null, while `_size`
        // still says 3.
        const int capacity = list.type().element->kind == Kind::Ref ? m_options.listCapacity : 0;
        BeginObject(id, list.type());
        // The queued function copies the Value, which is a type and an address, and not the data
        // behind it. The caller's data must therefore stay unchanged until Write returns.
        ReferToLater([=, this](int32_t arrayId) { WriteArray(arrayId, list, &Value::At, capacity); });
        m_out.Write(list.Count());
        m_out.Write(list.Count()); // As many changes as additions.
    }

    void WriteSortedList(int32_t id, const Value& list)
    {
        BeginObject(id, list.type());
        ReferToLater([=, this](int32_t arrayId) { WriteArray(arrayId, list, &Value::KeyAt); });
        ReferToLater([=, this](int32_t arrayId) { WriteArray(arrayId, list, &Value::At); });
        m_out.Write(list.Count());
        m_out.Write(list.Count());
        ReferToComparer(list.type());
    }

    void WriteDictionary(int32_t id, const Value& dictionary)
    {
        const TypeInfo& type = dictionary.type();
        BeginObject(id, type);
        m_out.Write(dictionary.Count());
        ReferToComparer(type);
        m_out.Write(std::max(dictionary.Count(), 1)); // A hash size of 0 tells readers that no pairs follow.
        ReferToLater([this, dictionary, &type](int32_t arrayId) {
            BeginArray(arrayId, Generic(PairClass, {type.key, type.element}), dictionary.Count());
            for (int i = 0; i < dictionary.Count(); ++i) {
                // Pairs are values, so they lie in the array itself under negative ids. The first
                // pair for this dictionary type declares the class for all later ones.
                BeginObject(-NewId(), type, Role::Pair);
                WriteSlot(dictionary.KeyAt(i));
                WriteSlot(dictionary.At(i));
            }
        });
    }

    void WriteArray(int32_t id, const Value& collection, Value (Value::*at)(int) const, int capacity = 0)
    {
        // The accessor tells which half of a dictionary is being written; a list comes with `At`
        // and so uses its element type.
        const TypeInfo& element = at == &Value::KeyAt ? *collection.type().key : *collection.type().element;
        const int length = std::max(collection.Count(), capacity);
        BeginArray(id, Declare(element), length);
        for (int i = 0; i < collection.Count(); ++i)
            WriteSlot((collection.*at)(i));
        WriteNulls(length - collection.Count());
    }

    // Texts, enumerations and records are written on the spot under fresh ids. Collections are put
    // off and written once for each slot that holds them, even when they are equal; sharing exists
    // for references alone.
    void WriteSlot(const Value& value)
    {
        switch (value.kind()) {
        case Kind::String: return WriteEntity(NewId(), value);
        case Kind::Enum:
        case Kind::Record: return WriteEntity(-NewId(), value);
        case Kind::Ref: return WriteReference(value);
        case Kind::Optional: return WriteOptional(value);
        case Kind::Bytes:
        case Kind::List:
        case Kind::Dictionary: ReferToLater([=, this](int32_t id) { WriteEntity(id, value); }); return;
        default: return WritePrimitive(value);
        }
    }

    // The id is noted as soon as the reference is written, ahead of the object itself. If A refers
    // to B and B back to A, then B finds A in `m_ids` and the cycle ends there.
    void WriteReference(const Value& reference)
    {
        const Object* object = reference.object();
        if (!object)
            WriteNulls(1);
        else if (const auto known = m_ids.find(object); known != m_ids.end())
            ReferTo(known->second);
        else
            m_ids[object] = ReferToLater([=, this](int32_t id) { WriteEntity(id, reference); });
    }

    void WriteOptional(const Value& optional)
    {
        if (optional.Count() == 0)
            return WriteNulls(1);

        const Value value = optional.At(0);
        // The slot is not declared as a primitive, so a record must announce the bare value. An
        // Int32 of 7 becomes the bytes 8, 8, 7, 0, 0, 0: the record, the primitive code and the
        // number.
        if (const Primitive primitive = PrimitiveOf(value.kind()); primitive != Primitive::None) {
            m_out.Write(Record::TypedPrimitive);
            m_out.Write(primitive);
        }
        WriteSlot(value);
    }

    void WritePrimitive(const Value& value)
    {
        // The format stores a char as UTF-8, so "A" takes one byte and "é" takes two, whatever its
        // size in memory.
        if (value.kind() == Kind::Char16)
            m_out.Append(AsBytes(Text::FromUtf16({&value.As<char16_t>(), 1})));
        else
            m_out.Append({static_cast<const uint8_t*>(value.address()), value.type().size});
    }

    // Two nulls become two Null records, 200 become one NullRun256, whose count fits a byte, and
    // 300 become one NullRun with a four-byte count. A count of 0 writes nothing, which WriteArray
    // relies on when no padding is due.
    void WriteNulls(int count)
    {
        constexpr int ShortestRun = 3;
        if (count > UINT8_MAX) {
            m_out.Write(Record::NullRun);
            m_out.Write(count);
        } else if (count >= ShortestRun) {
            m_out.Write(Record::NullRun256);
            m_out.Write(static_cast<uint8_t>(count));
        } else {
            for (int i = 0; i < count; ++i)
                m_out.Write(Record::Null);
        }
    }

    void ReferToComparer(const TypeInfo& dictionary)
    {
        ReferToLater([this, &dictionary](int32_t id) { BeginObject(id, dictionary, Role::Comparer); });
    }

    /// Refers to a new object, which `write` writes when its turn comes.
    int32_t ReferToLater(std::function<void(int32_t id)> write)
    {
        const int32_t id = NewId();
        ReferTo(id);
        // The id is settled now and kept with the function, so the object later appears under the
        // id that was just referred to.
        m_waiting.emplace_back([id, write = std::move(write)] { write(id); });
        return id;
    }

    void ReferTo(int32_t id)
    {
        m_out.Write(Record::Reference);
        m_out.Write(id);
    }

    // Positive and negated ids come from the same counter, so no two entities share a number.
    int32_t NewId() { return ++m_lastId; }

    const WriteOptions& m_options;
    ByteWriter m_out;
    int32_t m_lastId = LibraryId;
    std::deque<std::function<void()>> m_waiting;
    std::unordered_map<const Object*, int32_t> m_ids;
    // Types are told apart by address, which counts on a single TypeInfo for each type.
    std::map<std::pair<const TypeInfo*, Role>, int32_t> m_firstObjects;
};

} // namespace

// Each call gets a Writer of its own: ids, queue and declared classes belong to one stream, and
// Write moves the finished bytes out.
Bytes WriteValue(const Value& root, const WriteOptions& options)
{
    return Writer(options).Write(root);
}

} // namespace orvex::Nrbf
