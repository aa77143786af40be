/*
 * Reads the index of bundles, compressed or as plain text, within fixed limits on bytes and
 * values, and fills in each entry's name from its key.
 */
#include "assets/BundleInfo.h"

#include "assets/UtilFile.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(BundleSettings)
{
    FIELDS(downloadBaseUrl, preDownloadCapacity, loadFromStreamingAssets);
}

REFLECT(BundleInfo)
{
    FIELDS(name, preload, size, crc, hash);
}

REFLECT(BundleListInfo)
{
    FIELDS(streamingBundleList);
}

bool BundleInfo::PostLoadProcess(const BundleInfos* dictionary)
{
    if (!dictionary)
        return false;
    for (const auto& [key, info] : *dictionary) {
        // Null entries are skipped but stay in the map. The map is const, yet the infos it points
        // to can be changed.
        if (info)
            info->name = key;
    }
    return true;
}

std::optional<BundleInfos> BundleInfo::ReadIndex(ByteView compressed)
{
    return UtilFile::LoadJsonToObjectCompressed<BundleInfos>(compressed, MostIndexBytes, MostIndexValues);
}

std::optional<BundleInfos> BundleInfo::ReadIndexText(std::string_view text)
{
    // The compressed form passes this limit to the loader instead.
    if (text.size() > MostIndexBytes)
        return std::nullopt;
    return UtilFile::ParseJsonToObject<BundleInfos>(text, MostIndexValues);
}

} // namespace orvex
