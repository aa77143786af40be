#pragma once

#include "platform/runtime/Bytes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// The container of a bundle: a signature, a CRC-32 of the rest, the bundle's name, and entries in the order of their
/// paths, each compressed by itself.
class BundleFile {
public:
    struct Entry {
        std::string_view path;
        /// An encoded asset as one Zstandard frame.
        ByteView compressed;
    };

    static Bytes Write(std::string_view name, std::vector<Entry> entries);

    /// Nothing for bytes that are no bundle, or one that was cut or altered; `failure` then says which.
    static std::optional<BundleFile> Read(Bytes bytes, std::string* failure = nullptr);

    BundleFile(BundleFile&&) = default;
    BundleFile& operator=(BundleFile&&) = default;

    std::string_view name() const { return m_name; }
    std::span<const Entry> entries() const { return m_entries; }
    /// Null when there is no entry with exactly this path.
    const Entry* Find(std::string_view path) const;

private:
    explicit BundleFile(Bytes bytes);

    Bytes m_bytes;
    // These point into m_bytes.
    std::string_view m_name;
    std::vector<Entry> m_entries;
};

} // namespace orvex
