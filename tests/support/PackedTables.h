/*
 * Serves table files to the game's table code from the packed content, with built-in tables read
 * the same way as the others.
 */
#pragma once

#include "platform/content/TextAsset.h"
#include "tables/TableFiles.h"
#include "tests/support/Content.h"

namespace orvex {

/// The table files that the build packed.
class PackedTableFiles final : public TableFiles {
    FileBytes Load(const std::string& path) override
    {
        const auto file = LoadPacked<TextAsset>(path);
        // A copy, so the bytes do not depend on how long the asset lives.
        return std::make_shared<const Bytes>(file->bytes().begin(), file->bytes().end());
    }
    FileBytes LoadBuiltIn(const std::string& name) override { return Load(name); }
    void Unload(const std::string&) override {}
    std::string DataDirectory() override { return {}; }
};

} // namespace orvex
