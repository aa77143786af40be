/*
 * Checks the game's own content: that the tables can be dropped and loaded again within one
 * process, and that a path outside the bundles is looked up among the built-in resources. The
 * reload clears the tables, then the bundles, then the assets, and builds the last two up again
 * before it loads the tables.
 */
#include "support/GameContent.h"

#include "assets/AssetManager.h"
#include "assets/BundleManager.h"
#include "foundation/StringData.h"
#include "platform/content/TextAsset.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"

namespace orvex {
namespace {

constexpr int FirstHero = 103210000;

TEST_F(GameContentTest, TablesLoadAgainAfterALogOut)
{
    const Ref<const KestrelData> hero = KestrelData::GetTableData(FirstHero);
    ASSERT_TRUE(hero);
    EXPECT_EQ(StringData::GetLocalizedString("STRING_CODE_UI_DOWNLOADING"), "Downloading");

    Vorn5DataManager::Instance()->ClearLoadedTable();
    BundleManager::ClearManager();
    AssetManager::ClearManager();
    // Shows that the tables are really empty, so that the row found later must come from the
    // second load.
    EXPECT_FALSE(KestrelData::GetTableData(FirstHero));

    BundleManager::InitManager(true);
    AssetManager::InitManager();
    ASSERT_TRUE(world.RunUntil(AssetManager::isInitialized));
    Vorn5DataManager::Instance()->LoadTables(true);
    // The post-processing has a thread of its own, which the driven clock does not wait for.
    while (Vorn5DataManager::currentStatus() == Vorn5DataManager::STATUS::LOADING)
        world.Step();

    ASSERT_EQ(Vorn5DataManager::currentStatus(), Vorn5DataManager::STATUS::FINISHED);
    // Compares the objects, not their contents. `hero` keeps the old row alive, so the new one
    // cannot have the same address.
    EXPECT_NE(KestrelData::GetTableData(FirstHero), hero);
    EXPECT_EQ(KestrelData::GetTableData(FirstHero)->m_iSeriesID, hero->m_iSeriesID);
}

TEST_F(GameContentTest, APathThatNoBundleHoldsIsABuiltInResource)
{
    const auto found = AssetManager::LoadAssetAsync<TextAsset>("Tesmo.BundleSettings.json");
    const auto missing = AssetManager::LoadAssetAsync<TextAsset>("Nothing.txt");
    ASSERT_TRUE(world.RunUntil([&] { return found->isDone() && missing->isDone(); }));
    EXPECT_TRUE(found->asset());
    EXPECT_THAT(missing->error(), testing::HasSubstr("is not exist resource"));
}

} // namespace
} // namespace orvex
