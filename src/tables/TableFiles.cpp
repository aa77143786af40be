/*
 * Copies table files out of text assets, from the asset manager or the built-in resources, and
 * holds the source that `current()` hands out.
 */
#include "tables/TableFiles.h"

#include "assets/AssetManager.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"

namespace orvex {

namespace {

/// A copy, because an asset belongs to the main thread and the bytes go to a worker.
FileBytes BytesOf(const Ref<TextAsset>& asset)
{
    // A missing asset gives null, while an empty file gives a valid pointer to no bytes.
    return asset ? std::make_shared<const Bytes>(asset->bytes()) : nullptr;
}

class BundledTableFiles final : public TableFiles {
public:
    FileBytes Load(const std::string& path) override { return BytesOf(AssetManager::LoadAsset<TextAsset>(path)); }
    void Unload(const std::string& path) override { AssetManager::Unload(path); }
    FileBytes LoadBuiltIn(const std::string& name) override { return BytesOf(Resources::Load<TextAsset>(name)); }
    std::string DataDirectory() override { return Resources::folder(); }
};

BundledTableFiles bundledSource;
std::shared_ptr<TableFiles> currentSource;

} // namespace

TableFiles& TableFiles::current()
{
    // Without a set source the bundled one answers, so setting null restores it.
    return currentSource ? *currentSource : bundledSource;
}

void TableFiles::current(std::shared_ptr<TableFiles> source)
{
    // This drops ownership of the previous source, so don't keep a reference from `current()`
    // across it.
    currentSource = std::move(source);
}

} // namespace orvex
