#pragma once

#include "platform/runtime/Value.h"
#include "tools/pack/Pack.h"
#include "tools/pack/tables/Series.h"

#include <functional>

namespace orvex::pack {

/// Where the rows of a source go.
struct RowSink {
    /// A new, empty record.
    std::function<Value()> make;
    /// The record that `make` gave last is complete.
    std::function<void(const Place&)> accept;
};

/// Reads a list of rows, or a group with `rows` and perhaps `defaults` and `columns`. The group's own `for` and `let`
/// are the caller's to apply. A faulty row is reported, and the next one follows.
void ReadRows(Pack& pack, const YAML::Node& rows, const Scope& scope, const RowSink& sink);

} // namespace orvex::pack
