#pragma once

#include "tools/pack/Source.h"
#include "tools/pack/run/PackedAsset.h"

#include <map>
#include <string>
#include <vector>

namespace orvex::pack {

/// By their paths below the output folder.
using OutputFiles = std::map<std::string, Bytes>;

/// Which bundle a path goes into, and how that bundle reaches the player.
class Bundling {
public:
    enum class EDelivery { BUILTIN, PACKAGED, PRELOAD, BACKGROUND };

    struct Rule {
        std::string bundle;
        EDelivery delivery = EDelivery::PRELOAD;
        std::vector<std::string> paths;
        Place place;
    };

    /// Reads bundles.yaml. A path that fits no rule goes into a bundle that is downloaded at the start.
    explicit Bundling(const Source& source);

    /// Adds the bundles, the manifest and the information files, and returns the number of bundles.
    size_t Write(const PackedAssets& assets, OutputFiles& files) const;

private:
    const Rule& RuleOf(const std::string& path) const;

    std::vector<Rule> m_rules;
};

} // namespace orvex::pack
