#pragma once

#include "platform/content/AssetHeader.h"
#include "platform/scene/Asset.h"

#include <functional>

// The one binary form of every asset: a header, the outline of the node trees that the asset's own fields hold, the
// asset's declared fields, and those of each node and component. An object that several fields share stays one.

namespace orvex {

/// What a `Ref` or a `Handle` is stored as.
enum class ReferenceTag : uint8_t {
    Empty,
    /// The position of an object that came earlier.
    Known,
    /// A class and its fields.
    Inline,
    /// The path of another asset; for a node or a component, that of the template whose root it is or is on.
    Linked,
};

struct EncodedAsset {
    AssetHeader header;
    /// Everything, the header too.
    Bytes bytes;
};

/// The path by which an object is to be referred to, or null to store the object itself.
using PathOfLinked = std::function<const std::string*(const Object& object)>;

/// Raises an error for an object without reflection, and for a node or component outside the asset's trees.
EncodedAsset EncodeAsset(const Asset& asset, const PathOfLinked& pathOfLinked = {});

/// Finds the assets that one being decoded refers to.
class AssetLinker {
public:
    virtual ~AssetLinker() = default;

    /// The asset exists, though without its fields: from now on, links that lead back to it can be answered.
    virtual void Created(Asset& asset) = 0;
    /// The object of this class for a path, or nothing, which leaves the field empty.
    virtual Ref<Object> Resolve(const std::string& path, const TypeInfo& type) = 0;
};

/// Raises an error for bytes that are no asset of this program. Nodes come dormant.
Ref<Asset> DecodeAsset(ByteView bytes, AssetLinker& linker);

} // namespace orvex
