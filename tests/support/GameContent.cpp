/*
 * Brings the bundle, asset and pool managers up from packed files on disk, in the order in which
 * the game's content depends on them. The cache is filled before the bundle manager starts, and
 * each manager must report that it is ready before the next begins. Tables come last and can be
 * skipped.
 */
#include "support/GameContent.h"

#include "assets/AssetManager.h"
#include "assets/BundleManager.h"
#include "assets/ObjectPoolManager.h"
#include "assets/UtilFile.h"
#include "foundation/StringData.h"
#include "platform/io/File.h"
#include "platform/io/Http.h"
#include "support/Content.h"
#include "tables/Vorn5DataManager.h"

#include <filesystem>

namespace orvex {

namespace {

std::string ServedFolder()
{
    return PackedContentFolder() + "/served/Android";
}

template <class Manager>
void WaitFor(World& world)
{
    // An error ends the wait as well, so it has to be told from success afterwards.
    if (!world.RunUntil([] { return Manager::isInitialized() || Manager::isError(); }) || Manager::isError())
        Fail(ClassName(typeid(Manager)) + " did not start: " + Manager::error());
}

void LoadTables()
{
    Vorn5DataManager::Instance()->LoadTables(false);
    if (Vorn5DataManager::currentStatus() != Vorn5DataManager::STATUS::FINISHED)
        Fail("The tables did not load: " + Vorn5DataManager::loadingTableName());
}

} // namespace

GameContent::GameContent(World& world, Tables tables)
{
    FillBundleCache();
    BundleManager::ChangeDownloadBaseUrl(Url::OfFile(ServedFolder()));
    BundleManager::InitManager(true);
    WaitFor<BundleManager>(world);
    AssetManager::InitManager();
    WaitFor<AssetManager>(world);
    ObjectPoolManager::Instance();

    StringData::currentLanguage(LANGUAGE::ENGLISH);
    if (tables == Tables::Load)
        LoadTables();
}

GameContent::~GameContent()
{
    // A run that skipped the tables may not have created the manager, and then there is nothing to
    // empty.
    if (Vorn5DataManager::IsInstantiated())
        Vorn5DataManager::Instance()->ClearLoadedTable();
}

void GameContent::FillBundleCache()
{
    const auto infos = UtilFile::LoadJsonToObject<BundleInfos>(Path::Combine(ServedFolder(), BundleInfo::FILE_NAME));
    if (!infos)
        Fail("The content has not been packed; build the target orvex-content");

    Directory::Create(BundleManager::LOCAL_BUNDLE_PATH());
    for (const auto& [name, info] : *infos) {
        const std::string cached = BundleManager::GetBundlePathFilenameFromURL(name);
        // `create_symlink` fails on a path that exists, so an entry from an earlier fill goes
        // first. The cached bundle is then a link to the served file, not a copy: writing through
        // it would change the packed content.
        File::Delete(cached);
        std::filesystem::create_symlink(Path::Combine(ServedFolder(), name), cached);
        BundleManager::CreateBundleMetaFile(name, info->hash, info->crc);
    }
}

} // namespace orvex
