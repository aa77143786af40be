/*
 * Gives developer scenes the steps they need before they can run: looking up a scene by name,
 * switching to locally packed bundles, and starting the asset system and the tables. The two
 * routines suspend until the managers report an outcome, so the caller has to wait for them.
 */
#include "modes/dev/DeveloperStartup.h"

#include "assets/AssetManager.h"
#include "assets/BundleInfo.h"
#include "assets/BundleManager.h"
#include "platform/content/Resources.h"
#include "platform/io/File.h"
#include "platform/io/Http.h"
#include "tables/Vorn5DataManager.h"

namespace orvex::DeveloperStartup {

namespace {

/// The packer's output beside the built-in content: the bundles as the content server would serve them.
std::string PackedBundleFolder()
{
    return Path::Combine(Path::Parent(Resources::folder()), "served/Android");
}

} // namespace

const List<Entry>& Scenes()
{
    static const List<Entry> scenes{
        {"battle", "DevBattleTest", "a hero or robot against a monster, with every skill on a button"},
        {"hell", "DevHellTest", "a robot against a monster under the hell stage's camera"},
        {"robot-cut-in", "DevRobotCutInTest", "a robot's transformation scene, at any speed"},
        {"robot-transform", "DevRobotTransformTest", "the asset system alone, for a transformation's own content"},
    };
    return scenes;
}

// The name must match exactly; an unknown one gives null. The entry belongs to a static list, so
// the pointer stays valid after the call.
const Entry* Find(std::string_view name)
{
    for (const Entry& entry : Scenes()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

void UsePackedContent()
{
    const std::string folder = PackedBundleFolder();
    // Without the bundle info file in that folder, the download address stays as it was.
    if (File::Exists(Path::Combine(folder, BundleInfo::FILE_NAME)))
        BundleManager::ChangeDownloadBaseUrl(Url::OfFile(folder));
}

Routine CoStartAssetSystem()
{
    BundleManager::InitManager(true);
    // Waiting for the error state as well keeps the routine from hanging when the start fails.
    co_await Until([] { return BundleManager::isInitialized() || BundleManager::isError(); });
    if (BundleManager::isError())
        co_return;
    AssetManager::InitManager();
    // The routine ends on success and on failure alike, so the caller must ask IsAssetSystemReady
    // which it was.
    co_await Until([] { return AssetManager::isInitialized() || AssetManager::isError(); });
}

bool IsAssetSystemReady()
{
    return BundleManager::isInitialized() && AssetManager::isInitialized();
}

Routine CoLoadTables()
{
    Vorn5DataManager::Instance()->LoadTables(true);
    // Waits only for the status to leave LOADING, which does not by itself say that the load
    // succeeded.
    co_await Until([] { return Vorn5DataManager::currentStatus() != Vorn5DataManager::STATUS::LOADING; });
}

} // namespace orvex::DeveloperStartup
