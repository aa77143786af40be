#pragma once

#include "platform/runtime/Bytes.h"

#include <memory>
#include <string>

namespace orvex {

/// The bytes of a file, shared so that a decoding worker can outlive the asset they came from.
using FileBytes = std::shared_ptr<const Bytes>;

/// Where tables get their files: the asset bundles in the game, a folder or memory in tools and tests.
class TableFiles {
public:
    virtual ~TableFiles() = default;

    /// The file at an asset path, or nothing. It stays loaded until `Unload`.
    virtual FileBytes Load(const std::string& path) = 0;
    virtual void Unload(const std::string& path) = 0;

    /// A file built into the application, or nothing.
    virtual FileBytes LoadBuiltIn(const std::string& name) = 0;

    /// The application's data directory, for tables that lie there as plain files.
    virtual std::string DataDirectory() = 0;

    /// The source in use. Unless another is set, the asset manager.
    static TableFiles& current();
    static void current(std::shared_ptr<TableFiles> source);
};

} // namespace orvex
