#pragma once

#include "platform/content/Packing.h"
#include "platform/runtime/TypeInfo.h"

#include <string>
#include <vector>

namespace orvex {

/// The tables at the start of an encoded asset, which its body refers to by position.
struct AssetHeader {
    /// A class with its fields in the order in which they were stored.
    struct Layout {
        const TypeInfo* type = nullptr;
        std::vector<const FieldInfo*> fields;
    };

    /// The first is the asset's own.
    std::vector<Layout> layouts;
    std::vector<std::string> texts;
    /// The paths of the assets that this one refers to.
    std::vector<std::string> links;

    /// Raises an error for a class or field that this program lacks or declares with another type. Fields that were
    /// declared since are no obstacle; they keep their defaults.
    static AssetHeader Read(ByteView bytes);
    Bytes Write() const;

    /// Whether every field that the classes have now was stored.
    bool isComplete() const;
};

} // namespace orvex
