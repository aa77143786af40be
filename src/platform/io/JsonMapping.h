#pragma once

#include "platform/io/Json.h"
#include "platform/runtime/Value.h"

// Reflected values as JSON. A record is an object of its fields and a dictionary one of its keys. An enumeration is its
// member's name, a date reads "2024-01-31T12:00:00" and bytes are Base64. An object of a subclass names it in "$class".

namespace orvex {

Json ValueToJson(const Value& value);

/// A member without a field is skipped, a field without a member keeps its value, and null empties a text, collection
/// or reference. An enumeration may also be a number. Anything else that does not fit raises an error naming the field.
void ValueFromJson(const Json& json, const Value& target);

template <class T>
Json ToJson(const T& value)
{
    return ValueToJson(Value::Of(value));
}

template <class T>
T FromJson(const Json& json)
{
    T value{};
    ValueFromJson(json, Value::Of(value));
    return value;
}

} // namespace orvex
