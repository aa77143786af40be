#pragma once

#include "tools/pack/Yaml.h"
#include "tools/pack/xml/Variables.h"

#include <functional>
#include <string>

namespace orvex::pack {

/// Where a piece of YAML is read: its file and the variables in force.
struct Scope {
    const Source& source;
    const Variables& variables;

    Place PlaceOf(const YAML::Node& node) const { return pack::PlaceOf(source, node); }
    [[noreturn]] void Refuse(const YAML::Node& node, const std::string& reason) const;

    /// A single value, with its variables filled in.
    std::string Text(const YAML::Node& node) const;
    /// The node itself, or the list or map that its variable holds.
    YAML::Node Structure(const YAML::Node& node) const;
};

/// Sets the variables of a map, in order, so that each may use those before it.
void Let(const YAML::Node& map, const Source& source, Variables& variables);

/// Calls `visit` for each turn of the node's `for`, or once if it has none, with the variables of its `for` and `let`.
void Repeat(const YAML::Node& node, const Scope& scope, const std::function<void(const Scope&)>& visit);

/// The value of a key; undefined when there is none or the node is no map.
YAML::Node Member(const YAML::Node& node, const char* key);

} // namespace orvex::pack
