/*
 * Turns yaml-cpp's failures and unexpected keys into SourceErrors that carry a place in the
 * author's source.
 */
#include "tools/pack/Yaml.h"

#include <algorithm>

namespace orvex::pack {

YAML::Node ParseYaml(const Source& source)
{
    try {
        return YAML::Load(source.text);
    } catch (const YAML::Exception& error) {
        throw SourceError(source.At(error.mark.line + 1), error.msg);
    }
}

Place PlaceOf(const Source& source, const YAML::Node& node)
{
    return source.At(node.IsDefined() ? node.Mark().line + 1 : 0);
}

void ExpectKeys(const Source& source, const YAML::Node& map, std::initializer_list<std::string_view> keys)
{
    // A missing entry is not a map either, so it fails here.
    if (!map.IsMap())
        throw SourceError(PlaceOf(source, map), "expected keys with values");

    for (const auto& entry : map) {
        if (std::ranges::find(keys, entry.first.Scalar()) != keys.end())
            continue;
        std::string known;
        for (std::string_view key : keys)
            known.append(known.empty() ? "" : ", ").append(key);
        throw SourceError(PlaceOf(source, entry.first), "unknown key '" + entry.first.Scalar() + "'; known: " + known);
    }
}

} // namespace orvex::pack
