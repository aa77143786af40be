#pragma once

// What the makers of figures and maps share.

#include "platform/render/Mesh.h"
#include "platform/scene/Node.h"
#include "tools/pack/Pack.h"
#include "tools/pack/Yaml.h"
#include "tools/pack/models/Sculpt.h"

#include <map>
#include <string>

namespace orvex::pack {

Ref<Mesh> ToMesh(const Sculpt& shape);
Handle<Node> AddChild(Handle<Node> parent, std::string name, Vector3 position = {});

/// Up to three numbers, or one without brackets. Those left out are 0.
Vector3 ReadVector(const Source& source, const YAML::Node& node);

/// Reads colours by name into their places, and refuses any other name.
void ReadColors(const Source& source, const YAML::Node& map, const std::map<std::string, Color*>& places);

/// An entry together with the keys that it takes from the entry named under its "like", which stands earlier in the
/// same file. Maps within both are merged too.
YAML::Node WithLikeness(const Source& source, const YAML::Node& entry,
                        const std::map<std::string, YAML::Node>& earlier);

/// An optional value. Unlike `as` with a fallback, it refuses a wrong one.
template <class T>
T ReadOr(const YAML::Node& node, T fallback)
{
    return node ? node.as<T>() : fallback;
}

} // namespace orvex::pack
