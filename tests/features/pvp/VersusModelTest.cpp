/*
 * Drives the war and rift managers through server answers, time moved by hand and logout, and
 * turns a deck snapshot into text and back. The managers are singletons, so a test loads the state
 * it needs first and then checks what a new day, a new week or a logout leaves of it. TakeRequests
 * is compared as a whole list, so it also shows that nothing else was sent.
 */
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarManager.h"
#include "platform/io/Encoding.h"
#include "platform/io/Preferences.h"
#include "support/HeroFixture.h"
#include "support/SocialTest.h"
#include "tables/records/versus/DimRiftEnergyQuestData.h"

namespace orvex {
namespace {

using DimWarManagerTest = SocialTest;
using DimRiftManagerTest = SocialTest;
using DimRiftDeckInfoTest = HeroFixture;

TEST_F(DimWarManagerTest, ADayClearsTheRewardsAndAWeekTheStanding)
{
    const auto league = DimWarManager::Instance();
    league->ReceivedBasicInfo();
    league->point().Value(1200);
    // 5 is binary 101, so the first and third entries come out true and the second false.
    league->SetDailyRewardReceiveState(5);
    league->RefreshDailyRewardInfo();
    EXPECT_EQ(league->DailyRewardState().Values(), (List<bool>{true, false, true}));
    Pass(Day);
    league->RefreshDailyRewardInfo();
    EXPECT_FALSE(league->DailyRewardState().Values().Contains(true));

    league->RefreshNewWeek();
    EXPECT_EQ(league->point(), 0);
    EXPECT_EQ(TakeRequests(), Requests{PID_DIM_WAR_INFO_REQ});

    // The steps above have emptied points and rewards, so both are filled again; the ASSERT keeps
    // the check after logout from passing on a state that was empty anyway.
    league->point().Value(1200);
    league->SetDailyRewardReceiveState(5);
    league->RefreshDailyRewardInfo();
    ASSERT_TRUE(league->DailyRewardState().Values().Contains(true));
    EngineManager::onLogOut.Raise();
    EXPECT_EQ(league->point(), 0);
    EXPECT_FALSE(league->DailyRewardState().Values().Contains(true));
}

TEST_F(DimWarManagerTest, RanksFriendsWithPointsAndKeepsTheRankingForAWhile)
{
    using enum EFriendState;
    const auto league = DimWarManager::Instance();
    // Friend 2 has points but is not FS_FRIEND, and friend 4 has no points, so both drop out. The
    // others stand by points, 9 before 5, which gives 3, 1.
    league->SetFriendRankers({FriendRecord(1, FS_FRIEND, 5), FriendRecord(2, FS_SEND, 7), FriendRecord(3, FS_FRIEND, 9),
                              FriendRecord(4, FS_FRIEND, 0)});
    List<int64_t> order;
    league->onRankers.Add(league, [&](const Ref<DimWarManager::LeagueRankers>& ranking) {
        order = ranking->rankers().Map([](const auto& user) { return user->Guid(); });
    });
    Pass(899);
    league->RequestFriendRankers();
    EXPECT_EQ(order, (List<int64_t>{3, 1}));
    // At 899 the kept ranking was handed out without a request; one more makes 900, and only now
    // is the list asked for.
    Pass(1);
    league->RequestFriendRankers();
    EXPECT_EQ(TakeRequests(), Requests{PID_FRIEND_LIST_REQ});
}

TEST_F(DimRiftManagerTest, CompletesTheQuestChainAndGrantsEnergyOnceADay)
{
    AddRow<DimRiftData>(1);
    AddRow<DimRiftEnergyQuestData>(30)->m_iIndex = 3;
    const auto rift = DimRiftManager::Instance();
    auto info = P_DIM_RIFT_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetDimRiftId(1);
    rift->ReceiveServerDimRiftInfo(
        info.SetDimRiftEndTime(Now() + 3 * Day).SetDEnergyQuestId(30).SetPEnergy(320).Build());
    EXPECT_EQ(rift->CurrRiftDEnergyQuestIndex(), 4);

    // The second call on the same day adds nothing: 320 + 100 = 420. The next day's grant would
    // make 520, but the energy stops at 500.
    rift->CheckDailyPEnergyReceive();
    rift->CheckDailyPEnergyReceive();
    EXPECT_EQ(rift->UserRiftPEnergy(), 420);
    Pass(Day);
    rift->CheckDailyPEnergyReceive();
    EXPECT_EQ(rift->UserRiftPEnergy(), 500);

    EngineManager::onLogOut.Raise();
    EXPECT_FALSE(rift->IsInitialized());
    EXPECT_EQ(rift->UserRiftPEnergy(), 0);
}

TEST_F(DimRiftManagerTest, AnUnreadableCacheIsDroppedAndTheServerAsked)
{
    const std::string key = "0|" + UserManager::UserUniqueID() + "KEY_RIFT_ENEMY_DECK_INFO|0";
    Preferences::SetString(key, "AAAA|?|");
    DimRiftManager::Instance()->RequestEnemies(100);
    EXPECT_FALSE(Preferences::HasKey(key));
    EXPECT_EQ(TakeRequests(), Requests{PID_DIM_RIFT_REFRESH_ENEMY_REQ});
}

TEST_F(DimRiftDeckInfoTest, RebuildsTheDeckThatItWasMadeOf)
{
    OwnHeroes(5);
    // Slot n takes character n + 1, so this evolution must come back from slot 1 of the rebuilt
    // deck.
    UserManager::GetCharacter(2)->SetEvolution(4);
    DimRiftDeck deck(0);
    for (int slot = 0; slot < DimRiftDeck::SIZE; ++slot)
        deck.SetCharacter(slot, slot + 1);

    const std::string text = DimRiftDeckInfo::CreateDimRiftDeckInfo(1234, "Rook", deck)->ToBinary();
    const Bytes stream = *Base64::Decode(text);
    EXPECT_NE(std::string(stream.begin(), stream.end()).find("Vorn5.DimRiftDeckInfo+KestrelInfo[]"), std::string::npos);
    const auto read = DimRiftDeckInfo::FromBinary(text);
    EXPECT_EQ(read->ToBinary(), text);
    EXPECT_EQ(read->UID, std::nullopt);
    const auto enemy = DimRiftDeckInfo::CreateEnemyDeck(read);
    EXPECT_EQ(enemy->charUIDs(), deck.charUIDs());
    EXPECT_EQ(enemy->GetCharacter(1)->m_iEvolution, 4);

    // Only five heroes are owned, so 99 has no data behind it and no enemy deck comes of the
    // snapshot.
    deck.SetCharacter(0, 99);
    EXPECT_FALSE(DimRiftDeckInfo::CreateEnemyDeck(DimRiftDeckInfo::CreateDimRiftDeckInfo(0, "Rook", deck)));
}

TEST_F(DimRiftDeckInfoTest, RefusesWhatIsNoCompleteSnapshot)
{
    OwnHeroes(1);
    const auto snapshot = DimRiftDeckInfo::CreateDimRiftDeckInfo(1, "Rook", UserManager::userKestrels().Values());
    const Bytes stream = *Base64::Decode(snapshot->ToBinary());
    // Every cut from 0 to size - 1 bytes must be refused; the full length is left out, as that one
    // does read.
    for (size_t length = 0; length < stream.size(); ++length)
        EXPECT_FALSE(DimRiftDeckInfo::FromBinary(Base64::Encode(ByteView(stream.data(), length)))) << length;

    snapshot->KestrelInfoList[0]->OrbSerial.Clear();
    EXPECT_FALSE(DimRiftDeckInfo::FromBinary(snapshot->ToBinary()));
    snapshot->KestrelInfoList.Clear();
    EXPECT_FALSE(DimRiftDeckInfo::FromBinary(snapshot->ToBinary()));
    EXPECT_FALSE(DimRiftDeckInfo::FromBinary("not Base64!"));
}

} // namespace
} // namespace orvex
