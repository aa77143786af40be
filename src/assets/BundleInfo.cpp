#include "assets/BundleInfo.h"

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
        if (info)
            info->name = key;
    }
    return true;
}

} // namespace orvex
