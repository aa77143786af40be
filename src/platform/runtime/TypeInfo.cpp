/*
 * Holds the process-wide tables that describe types at run time: a fixed one for scalar kinds, and
 * a registry that finds a class by name or by its C++ type. Classes enter the registry before
 * `main` starts, and lookups afterwards only read it. A class's members are gathered on first
 * request, starting from a copy of its base's, and name searches run over that flattened list.
 */
#include "platform/runtime/TypeInfo.h"

#include "platform/runtime/Reflect.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace orvex {

namespace {

/// Written only before `main` starts, so any thread may read it.
struct Registry {
    std::map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byClass;
};

// Created by the first caller, so registration works in whatever order the static initialisers
// run. It is never deleted, which keeps lookups valid while other statics are being destroyed.
Registry& TheRegistry()
{
    static auto& registry = *new Registry;
    return registry;
}

using ScalarTable = std::array<TypeInfo, static_cast<size_t>(Kind::Record)>;

template <class T>
void AddScalar(ScalarTable& table, Kind kind, std::string_view name)
{
    TypeInfo& info = table[static_cast<size_t>(kind)];
    info.kind = kind;
    info.name = name;
    detail::CompleteValue<T>(info);
}

// `Kind::Enum` gets no entry here, because each enumeration builds its own `TypeInfo`; its slot
// keeps the defaults.
const ScalarTable& MakeScalars()
{
    auto& table = *new ScalarTable;
    AddScalar<bool>(table, Kind::Bool, "bool");
    AddScalar<int8_t>(table, Kind::Int8, "int8");
    AddScalar<uint8_t>(table, Kind::UInt8, "uint8");
    AddScalar<int16_t>(table, Kind::Int16, "int16");
    AddScalar<uint16_t>(table, Kind::UInt16, "uint16");
    AddScalar<char16_t>(table, Kind::Char16, "char16");
    AddScalar<int32_t>(table, Kind::Int32, "int");
    AddScalar<uint32_t>(table, Kind::UInt32, "uint32");
    AddScalar<int64_t>(table, Kind::Int64, "int64");
    AddScalar<uint64_t>(table, Kind::UInt64, "uint64");
    // Both are nothing but their ticks.
    AddScalar<int64_t>(table, Kind::DateTime, "DateTime");
    AddScalar<int64_t>(table, Kind::TimeSpan, "TimeSpan");
    AddScalar<float>(table, Kind::Float, "float");
    AddScalar<double>(table, Kind::Double, "double");
    AddScalar<std::string>(table, Kind::String, "string");
    AddScalar<Bytes>(table, Kind::Bytes, "Bytes");
    return table;
}

/// Searches from the end, so that a class's own member hides its base's.
template <class Member>
const Member* FindLast(const std::vector<Member>& members, std::string_view name)
{
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](auto& m) { return m.name == name; });
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

const TypeInfo& detail::ScalarType(Kind kind)
{
    static const ScalarTable& table = MakeScalars();
    return table[static_cast<size_t>(kind)];
}

// Runs during static initialisation, so a mistake is printed and ends the process. `emplace` keeps
// the earlier entry when a name is taken, and that is how a duplicate shows.
void detail::RegisterClass(const TypeInfo& info, const std::type_info& type, bool basesComeFirst)
{
    Registry& registry = TheRegistry();
    const bool isNew = registry.byName.emplace(info.name, &info).second;
    if (!isNew || !basesComeFirst) {
        std::fprintf(stderr, "REFLECT(%s): %s\n", std::string(info.name).c_str(),
                     isNew ? "the reflected base must be the first base" : "two classes have this name");
        std::abort();
    }
    registry.byClass.emplace(type, &info);
}

const ClassMembers& TypeInfo::members() const
{
    // Asking the base for its members in here is fine, as each type has its own flag. A `describe`
    // must not ask for those of the type it is describing.
    std::call_once(described, [this] {
        auto* all = base ? new ClassMembers(base->members()) : new ClassMembers;
        // Replaces the name copied from the base, or a derived class would be stored under its
        // base's name. `describe` may still change it.
        all->storedName = name;
        if (describe)
            describe(*all);
        cachedMembers = all;
    });
    return *cachedMembers;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const
{
    return FindLast(fields(), fieldName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const
{
    return FindLast(methods(), methodName);
}

bool TypeInfo::IsA(const TypeInfo& other) const
{
    return this == &other || (base && base->IsA(other));
}

// Builds nested names by recursion, such as "Dictionary<string, List<int>>". An `Array` reads as a
// List and a `SortedList` as a Dictionary, since only the kind counts.
std::string TypeInfo::DisplayName() const
{
    switch (kind) {
    case Kind::Ref: return "Ref<" + element->DisplayName() + ">";
    case Kind::Handle: return "Handle<" + element->DisplayName() + ">";
    case Kind::Optional: return "optional<" + element->DisplayName() + ">";
    case Kind::List: return "List<" + element->DisplayName() + ">";
    case Kind::Dictionary: return "Dictionary<" + key->DisplayName() + ", " + element->DisplayName() + ">";
    default: return name.empty() ? "object" : std::string(name);
    }
}

const TypeInfo* FindType(std::string_view name)
{
    const auto& types = TheRegistry().byName;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

// `typeid` gives the object's exact class. A class without an entry yields null even when its base
// is registered.
const TypeInfo* FindType(const Object& object)
{
    const auto& types = TheRegistry().byClass;
    const auto found = types.find(typeid(object));
    return found == types.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> AllTypes()
{
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : TheRegistry().byName)
        types.push_back(type);
    return types;
}

} // namespace orvex
