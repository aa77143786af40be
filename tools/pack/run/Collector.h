#pragma once

#include "tools/pack/Pack.h"
#include "tools/pack/Packer.h"
#include "tools/pack/run/Bundling.h"
#include "tools/pack/run/CodeNames.h"
#include "tools/pack/run/Names.h"
#include "tools/pack/run/PackedAsset.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

namespace orvex::pack {

/// Gathers what the makers hand over, and finishes it on all processors.
class Collector final : public Pack {
public:
    void Add(const std::string& path, Ref<Asset> asset, const Place& place) override;
    void AddFile(const std::string& path, Bytes bytes, const Place& place) override;
    void AddCostly(const std::string& path, std::string recipe, std::function<Ref<Asset>()> make,
                   const Place& place) override;
    void AddOutput(const std::string& file, Bytes bytes, const Place& place) override;
    using Pack::Link;
    Ref<Asset> Link(const TypeInfo& type, const std::string& path, const Place& place) override;
    void LinkTemplate(const Value& field, const std::string& path, const Place& place) override;
    Ref<Asset> Find(const std::string& path) const override;
    void Provide(std::string_view kind, const std::string& name) override;
    bool Has(std::string_view kind, const std::string& name) const override;
    void Need(std::string_view kind, const std::string& name, const Place& place) override;
    void Report(const Place& place, const std::string& reason) override;
    void ReportHollow(const Place& place, const std::string& reason) override;

    /// Goes into the cache key of every costly asset from now on.
    void makerVersion(std::string version) { m_makerVersion = std::move(version); }

    /// Makes, encodes and compresses every asset.
    PackedAssets Finish(const std::string& cache, const std::function<void(size_t, size_t)>& onProgress);
    /// Checks the types of the links between the assets, and the names among their strings.
    void Check(const PackedAssets& assets, const NameRules& rules);

    const Names& names() const { return m_names; }
    OutputFiles& outputs() { return m_outputs; }
    const std::set<Problem>& errors() const { return m_errors; }
    const std::set<Problem>& hollows() const { return m_hollows; }
    /// The names of the cache's files that this run has a use for.
    std::set<std::string> cacheKeys() const;
    size_t madeCount() const { return m_madeCount; }

private:
    struct Entry {
        Place place;
        Ref<Asset> asset;
        std::function<Ref<Asset>()> make;
        std::string cacheKey;
    };
    struct StandIn {
        Ref<Object> object;
        Place place;
    };

    void Enter(const std::string& path, Entry entry);
    Ref<Object> StandInFor(const TypeInfo& type, const std::string& path, const Place& place);
    PackedAsset Finish(const Entry& entry, const std::string& cache);
    bool CanGive(const std::string& path, const PackedAsset& packed, const TypeInfo& type) const;

    std::map<std::string, Entry> m_entries;
    std::map<std::pair<std::string, const TypeInfo*>, StandIn> m_standIns;
    /// The assets and stand-ins that other assets refer to by path.
    std::unordered_map<const Object*, std::string> m_paths;
    std::set<std::string> m_sceneNames;
    OutputFiles m_outputs;
    Names m_names;
    std::string m_makerVersion;
    std::atomic<size_t> m_madeCount = 0;

    std::mutex m_errorLock;
    std::set<Problem> m_errors;
    std::set<Problem> m_hollows;
};

} // namespace orvex::pack
