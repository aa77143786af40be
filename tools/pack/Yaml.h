#pragma once

#include "tools/pack/Source.h"

#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace orvex::pack {

/// Raises a SourceError at the line of a syntax error.
YAML::Node ParseYaml(const Source& source);

Place PlaceOf(const Source& source, const YAML::Node& node);

/// Raises a SourceError unless the node is a map with no other keys than these, so that a typo is not ignored.
void ExpectKeys(const Source& source, const YAML::Node& map, std::initializer_list<std::string_view> keys);

} // namespace orvex::pack
