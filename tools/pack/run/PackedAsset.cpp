/*
 * Encodes and compresses an asset, and stores the result in a cache file or reads it back.
 * FromCache must read in the order in which ToCache writes: header, compressed bytes, checksum. A
 * file it cannot use counts as absent, so the caller makes the asset again.
 */
#include "tools/pack/run/PackedAsset.h"

#include "platform/io/Compression.h"
#include "platform/io/Digest.h"
#include "platform/io/File.h"

#include <unistd.h>

namespace orvex::pack {

PackedAsset PackedAsset::Of(const Asset& asset, const PathOfLinked& pathOfLinked)
{
    EncodedAsset encoded = EncodeAsset(asset, pathOfLinked);
    return {std::move(encoded.header), Zstd::Compress(encoded.bytes)};
}

std::optional<PackedAsset> PackedAsset::FromCache(const std::string& file)
{
    const std::optional<Bytes> bytes = File::TryReadAllBytes(file);
    if (!bytes)
        return std::nullopt;

    try {
        PackedReader reader(*bytes);
        AssetHeader header = AssetHeader::Read(reader.Block());
        const ByteView compressed = reader.Block();
        // The checksum covers the compressed bytes only; a damaged header has to show in reading
        // it or in isComplete.
        if (!header.isComplete() || reader.Unsigned() != Crc32(compressed))
            return std::nullopt;
        return PackedAsset{std::move(header), {compressed.begin(), compressed.end()}};
    } catch (const Error&) {
        // A file that is cut short or garbled makes the reader throw, which is no error here.
        return std::nullopt;
    }
}

void PackedAsset::ToCache(const std::string& file) const
{
    PackedWriter writer;
    writer.Block(header.Write());
    writer.Block(compressed);
    writer.Unsigned(Crc32(compressed));

    // Several runs may share the cache, and must never see half a file.
    const std::string own = file + "." + std::to_string(gettid());
    File::WriteAllBytes(own, writer.bytes());
    File::Move(own, file);
}

} // namespace orvex::pack
