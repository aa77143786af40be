#pragma once

#include "platform/runtime/Value.h"

namespace orvex {

/// A record in the document store's own form: each field as its name, its length and its value, and each value behind
/// a mark of its kind. Reading it takes no lookup while the fields are in the class's order.
Bytes EncodeDocument(const Value& record);

/// Skips the fields that the record lacks. A value of another kind than its field raises an error.
void DecodeDocument(ByteView document, const Value& record);

} // namespace orvex
