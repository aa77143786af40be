#pragma once

#include "tables/Table.h"

#include <span>
#include <string_view>

namespace orvex {

/// One table of the game. Its record type, key, format and path are in `table().schema()`.
struct CatalogueEntry {
    /// The name under which the loading manager knows it.
    std::string_view name;
    /// The base name of its file. Tables that exist per language or per value type add a postfix to it.
    std::string_view tableName;
    Table& (*table)();
    bool (*load)();
};

/// Every table that the game loads, in the order in which they are registered.
std::span<const CatalogueEntry> TableCatalogue();

} // namespace orvex
