#pragma once

#include "platform/runtime/Value.h"

#include <string_view>

namespace orvex::pack {

/// Reads a number, bool, string, time, enumeration, colour or rotation. False when the value is of another type;
/// raises an error when the text does not fit.
bool ReadLiteral(Value value, std::string_view text);

/// Numbers between blanks. Raises an error unless there are as many as one of `counts`.
std::vector<float> ReadNumbers(std::string_view text, std::initializer_list<size_t> counts);

} // namespace orvex::pack
