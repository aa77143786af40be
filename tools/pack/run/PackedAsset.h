#pragma once

#include "platform/content/AssetCodec.h"

#include <map>
#include <string>

namespace orvex::pack {

/// An asset as it goes into a bundle.
struct PackedAsset {
    AssetHeader header;
    Bytes compressed;

    static PackedAsset Of(const Asset& asset, const PathOfLinked& pathOfLinked = {});

    /// A missing or damaged file, or one from before a change to the asset's classes, gives nothing.
    static std::optional<PackedAsset> FromCache(const std::string& file);
    void ToCache(const std::string& file) const;

    const TypeInfo& type() const { return *header.layouts.front().type; }
};

/// By path.
using PackedAssets = std::map<std::string, PackedAsset>;

} // namespace orvex::pack
