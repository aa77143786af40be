#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Ref.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class DateTime;
class TimeSpan;
template <class K, class V>
class SortedList;
struct TypeInfo;

enum class Kind : uint8_t {
    Bool,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Char16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Enum,
    DateTime,
    TimeSpan,
    Float,
    Double,
    String,
    Bytes,
    Record,
    Ref,
    Handle,
    Optional,
    List,
    Dictionary,
};

struct FieldInfo {
    std::string_view name;
    const TypeInfo* type;
    size_t offset;
};

/// A method that can be called by name. It takes one argument or none.
struct MethodInfo {
    std::string_view name;
    const TypeInfo* parameter;
    void (*invoke)(void* self, const void* argument);
};

/// What a class's `Describe` declared, after that of its bases.
struct ClassMembers {
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::string_view storedName;
};

/// What is known of a type at run time. Code that reads or writes values does so through `Value`.
struct TypeInfo {
    Kind kind = Kind::Record;
    /// Of a scalar, an enumeration or a class with a `REFLECT` block; otherwise empty.
    std::string_view name;
    size_t size = 0;
    /// Trivially copyable. A record that holds a `Handle` is, though its bytes mean nothing in a file.
    bool isTrivial = false;
    /// A list that is an `Array`, or a dictionary that is a `SortedList`.
    bool isArray = false;
    bool isSorted = false;
    /// What a container holds, what a reference points to, or an enumeration's underlying type.
    const TypeInfo* element = nullptr;
    const TypeInfo* key = nullptr;
    const EnumInfo* enumeration = nullptr;
    const TypeInfo* base = nullptr;

    // Values. Null for a class that derives from `Object`.
    void (*construct)(void* memory) = nullptr;
    void (*destroy)(void* value) = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;

    // Lists, dictionaries and optionals.
    int (*count)(const void* container) = nullptr;
    void* (*at)(void* container, int position) = nullptr;
    void* (*keyAt)(void* container, int position) = nullptr;
    void* (*add)(void* container, const void* key) = nullptr;
    void (*clear)(void* container) = nullptr;

    // References.
    Object* (*target)(const void* reference) = nullptr;
    bool (*retarget)(void* reference, Object* object) = nullptr;

    /// Makes an object of a class that derives from `Object`. Null for an abstract one.
    Ref<Object> (*create)() = nullptr;
    void (*describe)(ClassMembers& members) = nullptr;

    /// The declared fields, those of the bases first.
    const std::vector<FieldInfo>& fields() const { return members().fields; }
    const std::vector<MethodInfo>& methods() const { return members().methods; }
    /// The class's name in files: what it gave to `StoredAs`, else its name in the code.
    std::string_view storedName() const { return members().storedName; }

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// Whether this class is `other` or derives from it.
    bool IsA(const TypeInfo& other) const;

    /// Bool to TimeSpan: the kinds that `Value::integer` reads and writes.
    bool isInteger() const { return kind <= Kind::TimeSpan; }
    bool isFloating() const { return kind == Kind::Float || kind == Kind::Double; }
    bool isReference() const { return kind == Kind::Ref || kind == Kind::Handle; }
    /// The type as an error message names it: "List<Handle<Label>>".
    std::string DisplayName() const;

    const ClassMembers& members() const;

    // Filled on first use, when every class has registered.
    mutable std::once_flag described{};
    mutable const ClassMembers* cachedMembers = nullptr;
};

/// A class with a `REFLECT` block, by its name in the code ("Outer::Inner" for a nested one); null when there is none.
const TypeInfo* FindType(std::string_view name);
/// The class that an object really has; null when that class has no `REFLECT` block.
const TypeInfo* FindType(const Object& object);
/// Every class with a `REFLECT` block, by name.
std::vector<const TypeInfo*> AllTypes();

template <class T>
concept Described = requires(Type<T>& type) { T::Describe(type); };

template <class T>
const TypeInfo& TypeOf();

namespace detail {

const TypeInfo& ScalarType(Kind kind);

/// Filled in by the class's `REFLECT` block before `main` starts.
template <class T>
inline constinit TypeInfo classInfo{};

template <class T>
struct ValueOperations {
    static void Construct(void* memory) { new (memory) T(); }
    static void Destroy(void* value) { static_cast<T*>(value)->~T(); }
    static void Copy(void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }
};

/// Specialised for each kind of composite value; `Complete` fills in what is particular to that kind.
template <class T>
struct Reflection;

template <class E>
    requires std::is_enum_v<E>
struct Reflection<E> {
    static void Complete(TypeInfo& info)
    {
        info.kind = Kind::Enum;
        info.enumeration = &EnumInfoOf<E>();
        info.name = info.enumeration->name();
        info.element = &TypeOf<std::underlying_type_t<E>>();
        info.describe = [](ClassMembers& members) {
            static const auto& qualifiedName = *new std::string(ClassName(typeid(E)));
            members.storedName = qualifiedName;
        };
    }
};

template <class Reference, class T, Kind ReferenceKind>
struct ReferenceReflection {
    static void Complete(TypeInfo& info)
    {
        info.kind = ReferenceKind;
        info.element = &classInfo<std::remove_const_t<T>>;
        info.target = [](const void* reference) {
            return const_cast<Object*>(AsObject(static_cast<const Reference*>(reference)->get()));
        };
        info.retarget = [](void* reference, Object* object) {
            T* target = dynamic_cast<T*>(object);
            if (target || !object)
                *static_cast<Reference*>(reference) = target;
            return target || !object;
        };
    }
};

template <class T>
struct Reflection<Ref<T>> : ReferenceReflection<Ref<T>, T, Kind::Ref> {};

template <class T>
struct Reflection<Handle<T>> : ReferenceReflection<Handle<T>, T, Kind::Handle> {};

template <class T>
struct Reflection<std::optional<T>> {
    using Self = std::optional<T>;

    static void Complete(TypeInfo& info)
    {
        info.kind = Kind::Optional;
        info.element = &TypeOf<T>();
        info.count = [](const void* self) { return *static_cast<const Self*>(self) ? 1 : 0; };
        info.at = [](void* self, int) -> void* { return &**static_cast<Self*>(self); };
        info.add = [](void* self, const void*) -> void* { return &static_cast<Self*>(self)->emplace(); };
        info.clear = [](void* self) { static_cast<Self*>(self)->reset(); };
    }
};

template <class T>
struct Reflection<std::vector<T>> {
    using Self = std::vector<T>;

    static void Complete(TypeInfo& info)
    {
        info.kind = Kind::List;
        info.element = &TypeOf<T>();
        info.count = [](const void* self) { return static_cast<int>(static_cast<const Self*>(self)->size()); };
        info.at = [](void* self, int position) -> void* { return static_cast<Self*>(self)->data() + position; };
        info.add = [](void* self, const void*) -> void* { return &static_cast<Self*>(self)->emplace_back(); };
        info.clear = [](void* self) { static_cast<Self*>(self)->clear(); };
    }
};

template <class T>
struct Reflection<List<T>> {
    using Self = List<T>;

    static void Complete(TypeInfo& info)
    {
        info.kind = Kind::List;
        info.element = &TypeOf<T>();
        info.count = [](const void* self) { return static_cast<const Self*>(self)->Count(); };
        info.at = [](void* self, int position) -> void* { return static_cast<Self*>(self)->data() + position; };
        info.add = [](void* self, const void*) -> void* { return &static_cast<Self*>(self)->Add(T()); };
        info.clear = [](void* self) { static_cast<Self*>(self)->Clear(); };
    }
};

template <class T>
struct Reflection<Array<T>> {
    static void Complete(TypeInfo& info)
    {
        Reflection<List<T>>::Complete(info);
        info.isArray = true;
    }
};

template <class Self, class K, class V, bool IsSorted>
struct DictionaryReflection {
    static void Complete(TypeInfo& info)
    {
        info.kind = Kind::Dictionary;
        info.isSorted = IsSorted;
        info.key = &TypeOf<K>();
        info.element = &TypeOf<V>();
        info.count = [](const void* self) { return static_cast<const Self*>(self)->Count(); };
        info.at = [](void* self, int position) -> void* { return &static_cast<Self*>(self)->At(position).value; };
        info.keyAt = [](void* self, int position) -> void* { return &static_cast<Self*>(self)->At(position).key; };
        info.add = [](void* self, const void* key) -> void* {
            return &static_cast<Self*>(self)->GetOrAdd(*static_cast<const K*>(key));
        };
        info.clear = [](void* self) { static_cast<Self*>(self)->Clear(); };
    }
};

template <class K, class V>
struct Reflection<Dictionary<K, V>> : DictionaryReflection<Dictionary<K, V>, K, V, false> {};

template <class K, class V>
struct Reflection<SortedList<K, V>> : DictionaryReflection<SortedList<K, V>, K, V, true> {};

template <class T>
constexpr Kind ScalarKindOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return Kind::Bool;
    else if constexpr (std::is_same_v<T, char16_t>)
        return Kind::Char16;
    else if constexpr (std::is_floating_point_v<T>)
        return sizeof(T) == sizeof(float) ? Kind::Float : Kind::Double;
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        return sizeof(T) == 1 ? Kind::Int8 : sizeof(T) == 2 ? Kind::Int16 : sizeof(T) == 4 ? Kind::Int32 : Kind::Int64;
    else if constexpr (std::is_integral_v<T>)
        return sizeof(T) == 1   ? Kind::UInt8
               : sizeof(T) == 2 ? Kind::UInt16
               : sizeof(T) == 4 ? Kind::UInt32
                                : Kind::UInt64;
    else if constexpr (std::is_same_v<T, std::string>)
        return Kind::String;
    else if constexpr (std::is_same_v<T, Bytes>)
        return Kind::Bytes;
    else if constexpr (std::is_same_v<T, DateTime>)
        return Kind::DateTime;
    else if constexpr (std::is_same_v<T, TimeSpan>)
        return Kind::TimeSpan;
    else
        return Kind::Record;
}

template <class T>
void CompleteValue(TypeInfo& info)
{
    info.size = sizeof(T);
    info.isTrivial = std::is_trivially_copyable_v<T>;
    info.construct = &ValueOperations<T>::Construct;
    info.destroy = &ValueOperations<T>::Destroy;
    info.copy = &ValueOperations<T>::Copy;
}

template <class T>
const TypeInfo& MakeCompositeType()
{
    auto& info = *new TypeInfo;
    CompleteValue<T>(info);
    Reflection<T>::Complete(info);
    // A handle's bytes mean nothing outside this process.
    info.isTrivial = info.kind == Kind::Enum;
    return info;
}

} // namespace detail

/// One `TypeInfo` exists for each type, so they can be compared by address.
template <class T>
const TypeInfo& TypeOf()
{
    if constexpr (std::is_const_v<T>) {
        return TypeOf<std::remove_const_t<T>>();
    } else if constexpr (detail::ScalarKindOf<T>() != Kind::Record) {
        return detail::ScalarType(detail::ScalarKindOf<T>());
    } else if constexpr (requires { sizeof(detail::Reflection<T>); }) {
        static const TypeInfo& info = detail::MakeCompositeType<T>();
        return info;
    } else {
        static_assert(Described<T>, "The class must declare `static void Describe(Type<T>& type);`");
        return detail::classInfo<T>;
    }
}

} // namespace orvex
