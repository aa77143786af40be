/*
 * Tests what the client keeps on the device and how it reads small texts: encrypted preferences,
 * settings filed under an account, saved teams, the client configuration, version numbers and file
 * sizes. The storage tests write through one interface, reload the preferences and read back, so
 * that the values come from the file and not from memory.
 */
#include "assets/AesEncryptor.h"
#include "assets/BundleManager.h"
#include "assets/ClientConfig.h"
#include "assets/DeckSaveData.h"
#include "assets/EncryptPrefs.h"
#include "assets/UtilFile.h"
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/io/Preferences.h"
#include "state/UserManager.h"
#include "support/GameContent.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {
namespace {

TEST(EncryptPrefs, KeepsTypedValuesOverARestartAndShowsNoneInTheFile)
{
    const World world;
    EncryptPrefs::SetLong("number", -5'000'000'000);
    EncryptPrefs::SetString("nickname", "Wanderer");
    EncryptPrefs::SetString("empty", "");
    EncryptPrefs::Save();
    Preferences::Reload();
    // Values encrypted before this call must still be readable after it.
    AesEncryptor::GenerateIV();

    EXPECT_EQ(EncryptPrefs::GetLong("number"), -5'000'000'000);
    // The stored number does not fit into 32 bits, so reading it as an int gives the caller's
    // default, 7.
    EXPECT_EQ(EncryptPrefs::GetInt("number", 7), 7);
    EXPECT_EQ(EncryptPrefs::GetString("nickname"), "Wanderer");
    // A stored empty text counts as a value; the default is only for a key that is absent.
    EXPECT_EQ(EncryptPrefs::GetString("empty", "default"), "");
    for (const std::string& file : Directory::Files(Folders::data()))
        EXPECT_THAT(File::ReadAllText(file), testing::Not(testing::ContainsRegex("nickname|Wanderer")));
}

TEST(LocalSettings, BelongToTheAccountAndFallBackToTheOlderKey)
{
    const World world;
    UserManager::UserUniqueID("A");
    // The older key has the account right after the name; the current one, read further down, has
    // a 0 between them.
    EncryptPrefs::SetInt("KEY_LAST_TRIED_MAP_IDA", 7);
    EXPECT_EQ(Vorn5DataManager::lastTriedMapID(), 7);
    Vorn5DataManager::lastTriedMapID(8);
    Vorn5DataManager::DailyGachaAdWatchCount(3);
    Vorn5DataManager::SaveKestrelBook(11, 4);

    // There is no `Save` before this reload, so the setters above must have written their values
    // themselves.
    Preferences::Reload();
    EXPECT_EQ(EncryptPrefs::GetInt("KEY_LAST_TRIED_MAP_ID0A"), 8);
    EXPECT_EQ(EncryptPrefs::GetInt("KEY_DAILY_GACHA_AD_WATCH_COUNT0|A"), 3);
    EXPECT_EQ(EncryptPrefs::GetInt("KEY_KESTREL_BOOK0A11"), 4);
    UserManager::UserUniqueID("");
    EXPECT_EQ(Vorn5DataManager::lastTriedMapID(), 0);
}

using SavedDecks = GameContentTest;

TEST_F(SavedDecks, LoadWithoutTheHeroesThatAreNotOwned)
{
    constexpr int Owned = 103210000;
    constexpr int NotOwned = 103220000;
    constexpr int SpecialSkill = 103218;
    UserManager::AddCharacter(Owned);
    // With nothing saved in this slot there is no team at all, rather than an empty one.
    EXPECT_FALSE(Vorn5DataManager::LoadClientDeck(2, false));

    const auto team = MakeRef<DeckSaveData>();
    team->m_lstCharUIDs = {NotOwned, Owned, 0};
    team->m_iSpecialSkillID = SpecialSkill;
    // The unreadable middle part becomes 0 and keeps its place, so the positions read 4, 0, 6.
    team->LoadPositions("4,x,6");
    Vorn5DataManager::SaveClientDeck(2, team);

    const Ref<DeckSaveData> loaded = Vorn5DataManager::LoadClientDeck(2, false);
    // The hero who is not owned leaves a 0 behind, so Owned stays second and still matches its
    // position.
    EXPECT_EQ(loaded->listCharUIDs(), (List<int64_t>{0, Owned, 0}));
    EXPECT_EQ(loaded->listPositions(), (List<int>{4, 0, 6}));
    EXPECT_EQ(loaded->specialSkillID(), SpecialSkill);
    // Loading leaves the special skill as it was saved; it is this check that drops it for the
    // reduced team.
    loaded->CheckSpecialSkillCondition();
    EXPECT_EQ(loaded->specialSkillID(), 0);
    EXPECT_EQ(Vorn5DataManager::LoadClientRiftDeck(0)->listCharUIDs(), List<int64_t>{Owned});
    // The heroes are held statically, so they are removed lest a later test find them.
    UserManager::userKestrels().Clear();
}

TEST(ClientConfig, AppliesKeysInOrderUntilOneIsMalformed)
{
    const World world;
    // The order of the keys matters: the empty `force_open_shop_item_max` stops the reading, so
    // `not_use_crc` behind it has no effect and the check sum stays on.
    ClientConfig::Apply(R"({"android": {
        "iostest": ["1.00.005"], "use_coupon": ["1.0.5"], "show_error": ["1.0.4"],
        "bundle_url": [{"version": "1.0.5"}, {"version": "1.0.5", "url": "a"}, {"version": "1.0.5", "url": "b"}],
        "achv_reward_event_start_time": "2027-01-02 03:04:05", "dim_war_end_play_end_time": "2027-01-02 03:04:05",
        "open_shop_item_max": 7, "force_open_shop_item_max": [], "not_use_crc": ["1.0.5"]}})");

    EXPECT_TRUE(ClientConfig::ConnectiOSTestServer);
    EXPECT_FALSE(ClientConfig::UseCoupon);
    EXPECT_FALSE(ClientConfig::ShowError);
    // The first entry has no URL and is passed over; of the two that have one, the earlier wins.
    EXPECT_EQ(BundleManager::customDownloadURL(), "a");
    EXPECT_EQ(ClientConfig::AchievementRewardEventStartTime, DateTime::MinValue);
    EXPECT_EQ(ClientConfig::EscalationDimWarEndPlayEndTime, DateTime(2027, 1, 2, 3, 4, 5));
    EXPECT_EQ(ClientConfig::OpenShopItemMax, 7);
    EXPECT_TRUE(ClientConfig::UseBundleInfoCRC);
}

TEST(Version, ReadsAnyTextAndComparesNumbers)
{
    // The unreadable part counts as 0, the fourth is dropped, and the last two are padded to two
    // and three digits.
    EXPECT_EQ(Version("1.x.3.4").ToString(), "1.00.003");
    // As numbers 5 is below 10; compared as text, "1.0.10" would come first.
    EXPECT_LT(Version("1.0.5"), Version("1.0.10"));
    EXPECT_LT(Version("1.5"), Version("2"));
}

TEST(UtilFile, WordsSizes)
{
    EXPECT_EQ(UtilFile::FileLengthToString(1023), "1023 Bytes");
    EXPECT_EQ(UtilFile::FileLengthToString(1536), "1.5 KB");
    // The unit is chosen before rounding: one byte short of a megabyte is 1023.999 KB, which
    // rounds to 1024 KB and not to 1 MB.
    EXPECT_EQ(UtilFile::FileLengthToString(1048575), "1024 KB");
    EXPECT_EQ(UtilFile::FileLengthToString(1073741824), "1 GB");
}

} // namespace
} // namespace orvex
