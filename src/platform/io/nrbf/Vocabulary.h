#pragma once

#include "platform/runtime/TypeInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The codes and type names of MS-NRBF, shared by the reader and the writer.

namespace orvex::Nrbf {

enum class Record : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullRun256 = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// How a member or an array's element is declared.
enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class Primitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

inline constexpr std::string_view ListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view DictionaryClass = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view SortedListClass = "System.Collections.Generic.SortedList`2";
inline constexpr std::string_view NullableClass = "System.Nullable`1";
inline constexpr std::string_view EnumMember = "value__";

/// Raises the error for a stream that breaks the format or does not hold what its reader expects.
[[noreturn]] void Refuse(const std::string& reason);

/// `None` for a kind that is no primitive.
Primitive PrimitiveOf(Kind kind);
/// "System.Int32"; empty for a kind that is no primitive, text or run of bytes.
std::string_view SystemNameOf(Kind kind);
/// A class or enumeration without its namespace: "Deck+Card".
std::string LocalNameOf(const TypeInfo& type);
/// Whether the stream keeps such a value inside its owner, where it cannot be null.
bool IsValueType(const TypeInfo& type);

/// Whether a type name of a stream means `type`, with exactly its type arguments.
bool Names(std::string_view streamName, const TypeInfo& type);

} // namespace orvex::Nrbf
