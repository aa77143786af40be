#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Value.h"

#include <cstdint>
#include <functional>
#include <string_view>

/// Object graphs in the published MS-NRBF format, written from and read into reflected values.
///
/// A `Ref` is an object of its own in the stream and a record is a value inside its owner. `List`, `Dictionary` and
/// `SortedList` are the format's generic collections, and `Array` is a bare array. Members carry their fields' names.
namespace orvex::Nrbf {

struct WriteOptions {
    /// Goes before every class name: "Game" gives "Game.Deck+Card" for `Deck::Card`.
    std::string_view classNamespace;
    std::string_view library = "Orvex";
    /// The array behind a list of references gets at least this many slots; the spare ones are null.
    int listCapacity = 0;
};

using Progress = std::function<void(int64_t length, int64_t position)>;

/// Raises an error for a value that cannot be stored, such as a `Handle`.
Bytes WriteValue(const Value& root, const WriteOptions& options = {});

/// Fills `root` from a stream, and ignores the bytes behind its end record. Classes are known by name, whatever their
/// namespace and library. A member without a field is skipped, a field without a member keeps its value, and a null
/// text or collection reads as an empty one.
///
/// The stream may be hostile: only the types that `root` calls for are built, in memory proportional to the stream's
/// size. One that is cut, cyclic, oversized or of another type raises an error and leaves `root` partly filled.
void ReadValue(ByteView stream, const Value& root, const Progress& progress = {});

template <class T>
Bytes Write(const T& root, const WriteOptions& options = {})
{
    return WriteValue(Value::Of(root), options);
}

template <class T>
T Read(ByteView stream)
{
    T root{};
    ReadValue(stream, Value::Of(root));
    return root;
}

} // namespace orvex::Nrbf
