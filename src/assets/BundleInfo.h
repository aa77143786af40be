#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Ref.h"

#include <cstdint>
#include <string>

namespace orvex {

/// How an installation finds its bundles. Read from the built-in resources.
struct BundleSettings {
    static void Describe(Type<BundleSettings>& type);

    static constexpr const char* ResourceName = "Tesmo.BundleSettings";

    std::string downloadBaseUrl;
    /// How many bundles are fetched at once. Anything below 1 counts as 1.
    int preDownloadCapacity = 0;
    /// Take every bundle from the packaged data folder instead of the content server.
    bool loadFromStreamingAssets = false;
};

struct BundleInfo;
/// By bundle name, in the order of the file.
using BundleInfos = Dictionary<std::string, Ref<BundleInfo>>;

/// What the content server says of one bundle.
struct BundleInfo final : Object {
    static void Describe(Type<BundleInfo>& type);

    static constexpr const char* FILE_NAME = "BundleInfo.txt";
    static constexpr const char* FILE_NAME_COMPRESSED = "BundleInfo.dat";
    /// An index of a few hundred rows takes kilobytes: these leave it room to grow a hundredfold, and keep a small
    /// file that unpacks to a flood of values from taking the memory.
    static constexpr size_t MostIndexBytes = size_t{1} << 20;
    static constexpr size_t MostIndexValues = 100'000;

    /// Names each entry after its key. False for no dictionary.
    static bool PostLoadProcess(const BundleInfos* dictionary);

    /// The index in either form, or nothing when it is damaged or larger than the bounds above.
    static std::optional<BundleInfos> ReadIndex(ByteView compressed);
    static std::optional<BundleInfos> ReadIndexText(std::string_view text);

    std::string name;
    /// It is fetched before the login, with all that it depends on.
    bool preload = false;
    int64_t size = 0;
    uint32_t crc = 0;
    std::string hash;
};

/// The bundles that are shipped with the application and never downloaded.
struct BundleListInfo {
    static void Describe(Type<BundleListInfo>& type);

    static constexpr const char* FILE_NAME = "BundleListInfo.txt";

    bool IsStreamingBundle(const std::string& bundleName) const { return streamingBundleList.Contains(bundleName); }

    List<std::string> streamingBundleList;
};

} // namespace orvex
