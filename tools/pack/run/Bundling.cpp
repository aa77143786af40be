/*
 * Sorts packed assets into bundles by the first rule whose pattern fits their path, and writes the
 * files that the app carries and the server offers. The constructor reads the rules; Write groups
 * the assets, notes which bundles depend on which, and passes each bundle to a Catalogue, which
 * records its hash, size and checksum. Built-in assets skip the catalogue and go into a single
 * file of the app.
 */
#include "tools/pack/run/Bundling.h"

#include "platform/content/BundleFile.h"
#include "platform/content/BundleManifest.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/io/Compression.h"
#include "platform/io/Digest.h"
#include "platform/io/Json.h"
#include "tools/pack/Yaml.h"

#include <fnmatch.h>

#include <algorithm>
#include <set>

namespace orvex::pack {
namespace {

using EDelivery = Bundling::EDelivery;

const std::string Platform = "Android";
const std::string AppFolder = "app/";
const std::string PackagedFolder = AppFolder + "Tesmo/AssetBundles/" + Platform + "/";
const std::string ServedFolder = "served/" + Platform + "/";
const std::string AssetListBundle = "tesmo_assetinfo";
constexpr std::string_view TemplateEnding = ".prefab";

EDelivery DeliveryOf(const Source& source, const YAML::Node& rule)
{
    // The position of a name is cast to EDelivery, so both must have the same order. A rule
    // without a delivery reads as "" and is refused as well.
    constexpr std::string_view names[] = {"builtin", "packaged", "preload", "background"};
    const auto found = std::ranges::find(names, rule["delivery"].as<std::string>(""));
    if (found == std::end(names))
        throw SourceError(PlaceOf(source, rule), "delivery is one of builtin, packaged, preload, background");
    return EDelivery(found - names);
}

// Each path must be in `assets`, or at() throws. The set keeps entries sorted, so their order does
// not depend on how they were gathered. The assets are compressed already and go in as they are.
Bytes BundleOf(const std::string& name, const std::set<std::string>& paths, const PackedAssets& assets)
{
    std::vector<BundleFile::Entry> entries;
    for (const std::string& path : paths)
        entries.push_back({path, assets.at(path).compressed});
    return BundleFile::Write(name, std::move(entries));
}

// For contents made during bundling, which are not among the packed assets.
Bytes BundleOfOne(const std::string& name, const std::string& path, const Asset& asset)
{
    return BundleFile::Write(name, {{path, PackedAsset::Of(asset).compressed}});
}

void AddWithLinks(const std::string& path, const PackedAssets& assets, std::set<std::string>& paths)
{
    // A path already in the set ends the recursion, so assets that refer to each other, A to B and
    // B to A, do not loop. Links to assets that were not packed are passed over.
    if (!assets.contains(path) || !paths.insert(path).second)
        return;
    for (const std::string& link : assets.at(path).header.links)
        AddWithLinks(link, assets, paths);
}

/// The files by which the client finds its way round the bundles.
class Catalogue {
public:
    explicit Catalogue(OutputFiles& files) : m_files(files) {}

    void AddAsset(const std::string& bundle, const std::string& path)
    {
        const auto list = [&](const std::string& name) {
            m_assets.emplace_back(name,
                                  Json::Object({{"bundleName", bundle}, {"assetPath", path}, {"managedName", name}}));
        };
        list(path);
        // A template can be asked for without its ending: "ui/Menu.prefab" is listed as "ui/Menu"
        // too, with the same bundle and path.
        if (path.ends_with(TemplateEnding))
            list(path.substr(0, path.size() - TemplateEnding.size()));
    }

    void AddBundle(const std::string& name, EDelivery delivery, Bytes bytes, const std::set<std::string>& dependencies)
    {
        // Hash, size and checksum describe the finished bytes, so they are taken before the move
        // at the end of this method.
        const Hash128 hash = Hash128::Of(bytes);
        List<std::string> names;
        for (const std::string& dependency : dependencies)
            names.Add(dependency);
        m_manifest.Add(name, hash, std::move(names));
        m_bundles.Set(name, Json::Object({{"name", name},
                                          {"preload", delivery == EDelivery::PRELOAD},
                                          {"size", bytes.size()},
                                          {"crc", Crc32(bytes)},
                                          {"hash", hash.ToString()}}));
        if (delivery == EDelivery::PACKAGED) {
            m_packaged.Add(name);
            m_files[PackagedFolder + name] = bytes;
        }
        // A packaged bundle is served too, for a client that could not read the list of them.
        m_files[ServedFolder + name] = std::move(bytes);
    }

    void Finish()
    {
        const TextAsset assetList(ToBytes(Json::Object(std::move(m_assets)).ToString()));
        // The asset list is a bundle itself, so it has to be added before the bundle list and the
        // manifest are written below. It uses up `m_assets`, so Finish can run just once, after
        // the last AddAsset.
        AddBundle(AssetListBundle, EDelivery::PRELOAD, BundleOfOne(AssetListBundle, "AssetInfo.txt", assetList), {});

        const Bytes bundleList = ToBytes(m_bundles.ToString(true));
        m_files[ServedFolder + "BundleInfo.txt"] = bundleList;
        m_files[ServedFolder + "BundleInfo.dat"] = BZip2::Compress(bundleList);
        m_files[ServedFolder + "BundleListInfo.txt"] =
            ToBytes(Json::Object({{"streamingBundleList", m_packaged}}).ToString());
        // Written straight to the files, so the manifest's own bundle appears in neither the
        // bundle list nor the manifest.
        m_files[ServedFolder + Platform] = BundleOfOne(Platform, BundleManifest::Path, m_manifest);
    }

private:
    // Belongs to the caller and must outlive the catalogue.
    OutputFiles& m_files;
    BundleManifest m_manifest;
    Json::Members m_assets;
    Json m_bundles = Json::Object();
    Json m_packaged = Json::Array();
};

} // namespace

Bundling::Bundling(const Source& source)
{
    for (const auto& entry : ParseYaml(source)) {
        ExpectKeys(source, entry.second, {"delivery", "paths"});
        m_rules.push_back({entry.first.Scalar(), DeliveryOf(source, entry.second),
                           entry.second["paths"].as<std::vector<std::string>>(), PlaceOf(source, entry.first)});
    }
    // Catches what the rules above leave over, so it must stay last.
    m_rules.push_back({"common", EDelivery::PRELOAD, {"*"}, source.At()});
}

const Bundling::Rule& Bundling::RuleOf(const std::string& path) const
{
    const auto matches = [&](const std::string& glob) { return fnmatch(glob.c_str(), path.c_str(), 0) == 0; };
    return *std::ranges::find_if(m_rules, [&](const Rule& rule) { return std::ranges::any_of(rule.paths, matches); });
}

size_t Bundling::Write(const PackedAssets& assets, OutputFiles& files) const
{
    struct Contents {
        EDelivery delivery;
        std::set<std::string> paths;
        std::set<std::string> dependencies;
    };
    std::map<std::string, Contents> bundles;
    // What is built in is there before any download, so it gets a copy of all that it refers to.
    std::set<std::string> builtIn;

    for (const auto& [path, asset] : assets) {
        const Rule& rule = RuleOf(path);
        if (rule.delivery == EDelivery::BUILTIN) {
            // Linked assets that have another rule are copied here and still go into their own
            // bundle when the loop reaches them.
            AddWithLinks(path, assets, builtIn);
            continue;
        }
        Contents& contents = bundles.try_emplace(rule.bundle, Contents{rule.delivery}).first->second;
        contents.paths.insert(path);
        for (const std::string& link : asset.header.links) {
            const Rule& other = RuleOf(link);
            // No dependency is needed within one bundle, on built-in assets, or on a link that was
            // not packed.
            if (other.bundle == rule.bundle || other.delivery == EDelivery::BUILTIN || !assets.contains(link))
                continue;
            // A packaged bundle never opens at once, so nothing that depended on one could be loaded at once.
            if (other.delivery == EDelivery::PACKAGED)
                throw SourceError(other.place, path + " refers to " + link + ", which is in a packaged bundle");
            // Direct links alone are noted: if A refers to B and B to C, the bundle of A lists
            // that of B, and the bundle of B lists that of C.
            contents.dependencies.insert(other.bundle);
        }
    }

    // Output starts here, once the grouping is complete, so a refused link leaves `files`
    // untouched.
    Catalogue catalogue(files);
    for (const auto& [name, contents] : bundles) {
        for (const std::string& path : contents.paths)
            catalogue.AddAsset(name, path);
        catalogue.AddBundle(name, contents.delivery, BundleOf(name, contents.paths, assets), contents.dependencies);
    }
    catalogue.Finish();
    files[AppFolder + Resources::FileName] = BundleOf(Resources::FileName, builtIn, assets);
    // Counts the bundles made by rules, without the asset list, the manifest or the built-in file.
    return bundles.size();
}

} // namespace orvex::pack
