#pragma once

#include "platform/content/Hash128.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/List.h"
#include "platform/scene/Asset.h"

#include <string>

namespace orvex {

/// Every bundle of a platform folder, with its hash and the bundles that its assets refer to. An unknown name has the
/// zero hash and no dependencies.
class BundleManifest final : public Asset {
public:
    struct Entry {
        static void Describe(Type<Entry>& type);

        std::string hash;
        List<std::string> dependencies;
    };

    static void Describe(Type<BundleManifest>& type);

    /// Its path in the bundle that is named after the platform.
    static constexpr const char* Path = "AssetBundleManifest";

    void Add(const std::string& bundle, Hash128 hash, List<std::string> dependencies);

    List<std::string> bundleNames() const;
    Hash128 HashOf(const std::string& bundle) const;
    List<std::string> DirectDependencies(const std::string& bundle) const;
    /// Direct and indirect ones, each once, and never the bundle itself, even where bundles need each other.
    List<std::string> AllDependencies(const std::string& bundle) const;

private:
    Dictionary<std::string, Entry> m_entries;
};

} // namespace orvex
