#pragma once

#include "platform/runtime/Value.h"

#include <string_view>

namespace orvex {

/// Points a `Ref` at a new object of the class with that name, or of the `Ref`'s own class when the name is empty, and
/// returns the object. Raises an error for a class that does not fit the `Ref`, so a file never chooses freely.
Value CreateTarget(const Value& reference, std::string_view className = {});

/// The name that `CreateTarget` needs for what a `Ref` points to: empty unless that is a subclass.
std::string_view SubclassName(const Value& reference);

} // namespace orvex
