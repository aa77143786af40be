/*
 * Packs named, already compressed assets into one run of bytes and opens such bytes again. Writing
 * puts a signature and a checksum before the body. Reading goes through them in the same order and
 * parses the name and the index only once both have matched. Lookups then search the parsed index.
 */
#include "platform/content/BundleFile.h"

#include "platform/content/Packing.h"
#include "platform/io/Digest.h"
#include "platform/runtime/Error.h"

#include <algorithm>

namespace orvex {
namespace {

/// The last byte is the version of the container and of the encoding of its assets.
constexpr uint8_t Signature[] = {'O', 'R', 'V', 'B', 1};

} // namespace

Bytes BundleFile::Write(std::string_view name, std::vector<Entry> entries)
{
    // `Find` searches by halves, so it depends on this order; reading refuses an index that breaks
    // it.
    std::ranges::sort(entries, {}, &Entry::path);

    PackedWriter body;
    body.Text(name);
    body.Unsigned(entries.size());
    for (const Entry& entry : entries) {
        body.Text(entry.path);
        body.Block(entry.compressed);
    }

    PackedWriter file;
    file.Raw(Signature);
    file.Unsigned(Crc32(body.bytes()));
    file.Raw(body.bytes());
    return file.Take();
}

std::optional<BundleFile> BundleFile::Read(Bytes bytes, std::string* failure)
{
    try {
        return BundleFile(std::move(bytes));
    } catch (const Error& error) {
        if (failure)
            *failure = error.what();
        return std::nullopt;
    }
}

BundleFile::BundleFile(Bytes bytes) : m_bytes(std::move(bytes))
{
    PackedReader reader(m_bytes);
    if (!std::ranges::equal(reader.Raw(sizeof Signature), Signature))
        Fail("Not a bundle of this version");
    // The checksum has to be read first: only then is `rest()` exactly the body that it was
    // computed over.
    const uint64_t crc = reader.Unsigned();
    if (crc != Crc32(reader.rest()))
        Fail("The bundle is damaged");

    m_name = reader.Text();
    // Braced initializers run from left to right, so the path is read before its block, as
    // written.
    for (int count = reader.Count(); count > 0; --count)
        m_entries.push_back({.path = reader.Text(), .compressed = reader.Block()});
    if (!std::ranges::is_sorted(m_entries, {}, &Entry::path))
        Fail("The bundle's index is out of order");
}

const BundleFile::Entry* BundleFile::Find(std::string_view path) const
{
    // Gives the first path that is not less: among "a" and "c", a search for "b" lands on "c",
    // hence the comparison below.
    const auto found = std::ranges::lower_bound(m_entries, path, {}, &Entry::path);
    return found != m_entries.end() && found->path == path ? &*found : nullptr;
}

} // namespace orvex
