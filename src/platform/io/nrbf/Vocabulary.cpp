/*
 * Ties the runtime's kinds and types to the names and codes of the stream. One table answers the
 * lookups for simple kinds, and Names decides whether a type name from a stream means a given
 * type, calling itself for type arguments and array elements. The helpers take names apart: one
 * drops the namespace, another splits off the bracketed arguments of a generic class.
 */
#include "platform/io/nrbf/Vocabulary.h"

#include <algorithm>
#include <vector>

namespace orvex::Nrbf {

namespace {

struct Scalar {
    Kind kind;
    Primitive primitive;
    std::string_view name;
};

// String and Bytes have a name but no primitive. For a kind that is missing here, ScalarOf gives
// `None` and an empty name.
constexpr Scalar Scalars[] = {
    {Kind::Int32, Primitive::Int32, "System.Int32"},
    {Kind::Float, Primitive::Single, "System.Single"},
    {Kind::Bool, Primitive::Boolean, "System.Boolean"},
    {Kind::Int8, Primitive::SByte, "System.SByte"},
    {Kind::UInt8, Primitive::Byte, "System.Byte"},
    {Kind::Int16, Primitive::Int16, "System.Int16"},
    {Kind::UInt16, Primitive::UInt16, "System.UInt16"},
    {Kind::Char16, Primitive::Char, "System.Char"},
    {Kind::UInt32, Primitive::UInt32, "System.UInt32"},
    {Kind::Int64, Primitive::Int64, "System.Int64"},
    {Kind::UInt64, Primitive::UInt64, "System.UInt64"},
    {Kind::Double, Primitive::Double, "System.Double"},
    {Kind::DateTime, Primitive::DateTime, "System.DateTime"},
    {Kind::TimeSpan, Primitive::TimeSpan, "System.TimeSpan"},
    {Kind::String, Primitive::None, "System.String"},
    {Kind::Bytes, Primitive::None, "System.Byte[]"},
};

Scalar ScalarOf(Kind kind)
{
    const Scalar* found = std::ranges::find(Scalars, kind, &Scalar::kind);
    return found == std::end(Scalars) ? Scalar{kind, Primitive::None, {}} : *found;
}

std::string_view WithoutNamespace(std::string_view name)
{
    // Dots count only ahead of the first bracket, so one inside the type arguments is not taken
    // for the end of the namespace.
    const size_t dot = name.substr(0, name.find('[')).rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

/// "A" and "B" of "Generic`2[[A, Library],[B]]"; none when the name is not of that generic class.
std::vector<std::string_view> ArgumentsOf(std::string_view name, std::string_view generic)
{
    std::vector<std::string_view> arguments;
    if (!name.starts_with(generic) || !name.ends_with("]]"))
        return arguments;

    constexpr int ArgumentDepth = 2;
    constexpr size_t Outside = std::string_view::npos;
    int depth = 0;
    size_t start = Outside;
    for (size_t i = generic.size(); i < name.size(); ++i) {
        // Must run before the depth changes below, since a closing bracket at depth 2 still ends
        // an argument. Once "A" is cut at its comma, `start` is Outside, so " Library" is passed
        // over. Deeper commas belong to nested arguments: "X`1[[Y`1[[A, B]]]]" has the single
        // argument "Y`1[[A, B]]".
        if (depth == ArgumentDepth && start != Outside && (name[i] == ',' || name[i] == ']')) {
            arguments.push_back(name.substr(start, i - start));
            start = Outside;
        }
        if (name[i] == '[' && ++depth == ArgumentDepth)
            start = i + 1;
        if (name[i] == ']')
            --depth;
    }
    return arguments;
}

bool NamesGeneric(std::string_view name, std::string_view generic, std::initializer_list<const TypeInfo*> types)
{
    // The comparison includes the counts, so a name of another class, which yields no arguments,
    // does not match.
    return std::ranges::equal(ArgumentsOf(name, generic), types,
                              [](std::string_view argument, const TypeInfo* type) { return Names(argument, *type); });
}

} // namespace

void Refuse(const std::string& reason)
{
    Fail("Bad object stream: " + reason);
}

Primitive PrimitiveOf(Kind kind)
{
    return ScalarOf(kind).primitive;
}

std::string_view SystemNameOf(Kind kind)
{
    return ScalarOf(kind).name;
}

std::string LocalNameOf(const TypeInfo& type)
{
    std::string name(WithoutNamespace(type.storedName()));
    for (size_t scope = name.find("::"); scope != std::string::npos; scope = name.find("::", scope))
        name.replace(scope, 2, "+");
    return name;
}

bool IsValueType(const TypeInfo& type)
{
    return type.isInteger() || type.isFloating() || type.kind == Kind::Record;
}

bool Names(std::string_view name, const TypeInfo& type)
{
    switch (type.kind) {
    // An enumeration may be declared in another scope than its writer's, and its values are checked one by one.
    case Kind::Enum: return !name.starts_with("System.");
    case Kind::Record: return WithoutNamespace(name) == LocalNameOf(type);
    case Kind::Ref: return Names(name, *type.element);
    case Kind::Handle: return false;
    // Either name will do, because the writer declares an optional of a non-value type simply as
    // its content.
    case Kind::Optional: return NamesGeneric(name, NullableClass, {type.element}) || Names(name, *type.element);
    case Kind::List:
        // Arrays and List`1 are interchangeable here: "System.Int32[]" names a list of Int32 just
        // as the generic form does.
        if (name.ends_with("[]"))
            return Names(name.substr(0, name.size() - 2), *type.element);
        return NamesGeneric(name, ListClass, {type.element});
    case Kind::Dictionary:
        return NamesGeneric(name, type.isSorted ? SortedListClass : DictionaryClass, {type.key, type.element});
    default: return name == SystemNameOf(type.kind);
    }
}

} // namespace orvex::Nrbf
