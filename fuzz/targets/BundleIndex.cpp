#include "assets/BundleInfo.h"
#include "fuzz/FuzzTarget.h"
#include "platform/io/Compression.h"
#include "platform/io/File.h"
#include "support/Content.h"

namespace orvex {

// The content server's index of bundles, in both of its forms: a small compressed file must not unpack into more than
// the index may hold.
FUZZ_TARGET(BundleIndex)
{
    fuzz::Expect(!BundleInfo::ReadIndexText(AsText(input)) || input.size() <= BundleInfo::MostIndexBytes,
                 "an index past its bound is refused");
    BundleInfo::ReadIndex(input);
}

FUZZ_SEEDS(BundleIndex)
{
    const std::string folder = PackedContentFolder() + "/served/Android/";
    return {File::ReadAllBytes(folder + BundleInfo::FILE_NAME_COMPRESSED),
            File::ReadAllBytes(folder + BundleInfo::FILE_NAME),
            BZip2::Compress(ToBytes(R"({"ui": {"name": "ui", "preload": true, "size": "12", "crc": -1}})"))};
}

} // namespace orvex
