#pragma once

#include "platform/runtime/Object.h"
#include "platform/runtime/Reflect.h"

#include <string>

namespace orvex {

/// A row of a table that is keyed by number.
class TableRow : public Object {
public:
    static void Describe(Type<TableRow>& type);

    int TID = 0;
};

/// A row of a table that is keyed by name.
class NamedTableRow : public Object {
public:
    static void Describe(Type<NamedTableRow>& type);

    std::string TID;
};

} // namespace orvex
