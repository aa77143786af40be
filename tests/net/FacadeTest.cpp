/*
 * Checks NetworkManager's request methods in both modes. Offline, the reply is made on the spot
 * and lands in UserManager and the other managers; online, a packet is queued for the server.
 * Taking the queue also empties it, so an empty result means that nothing was queued since the
 * last look. The Facade tests begin from the test account and let game time pass between requests,
 * since one repeated too soon is dropped. The last test needs no account and checks the record
 * builders alone.
 */
#include "modes/TowerManager.h"
#include "net/NetworkManager.h"
#include "net/StandaloneServer.h"
#include "net/senders/BattleRequests.h"
#include "protocol/hero/HeroRecords.h"
#include "protocol/mission/Mission.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "support/QueuedRequests.h"
#include "support/WindowTest.h"
#include "tables/records/stages/MapAdventureData.h"

namespace orvex {
namespace {

using enum EPacketID;
using Requests = std::vector<EPacketID>;
using NM = NetworkManager;

constexpr int Tavi = 103210000;
constexpr int Corvin = 102710000;
constexpr int Hearthguard = 303200000;
constexpr int FirstStage = 601010000;
// A stage of the robots' mission, which is paid with titanframe stamina and not with the common
// stamina.
constexpr int RobotStage = 660010001;

class Facade : public WindowTest {
protected:
    void LogInOffline() { SpawnTestAccount(); }

    // Callers also use this to throw away what the set-up queued, by ignoring the result.
    static Requests TakeRequests() { return QueuedRequests::Take(); }
    // Six frames of 0.25 make 1.5 seconds, which is past the one second that must lie between two
    // requests.
    void PassGate() { world.RunSeconds(1.5f, 0.25f); }
};

TEST_F(Facade, OfflineLoginBuildsThePlayerFromTheTestAccount)
{
    EXPECT_FALSE(StandaloneServer::isLogPlay());
    // Checked after the question above, to show that asking for the mode does not create the
    // instance.
    EXPECT_FALSE(StandaloneServer::IsInstantiated());

    Spawn("Resource/TestAccount");
    const auto account = StandaloneServer::Instance();
    // The fields are changed before the account is applied, because the player is built from them
    // at that call.
    account->currentDeckNo = 1;
    account->shopGroupID = 7;
    // A card UID of 0 marks the slot as empty. Its character, Tavi, must then be missing, and the
    // leader must be the card in the next slot.
    account->userCharacterInfo[0].nCard_UID = 0;
    account->userCharacterInfo[1].nCard_UID = 5;
    account->ApplyTestAccount(account->userAccountInfo);

    EXPECT_TRUE(StandaloneServer::isStandaloneMode());
    EXPECT_EQ(UserManager::UserName(), "Tester");
    EXPECT_EQ(UserManager::UserGold().Value(), 1000000);
    EXPECT_FALSE(UserManager::GetCharacter(Tavi));
    EXPECT_EQ(UserManager::LeaderKestrelUID().Value(), account->userCharacterInfo[1].iCard_PID);
    EXPECT_EQ(AdventureDeck::CurrentDeckNo(), 1);
    EXPECT_EQ(AdventureDeck::GetDeck()->GetCharacterId(0), Corvin);
    EXPECT_EQ(UserManager::GetEquippedTitanframeId(), Hearthguard);
    EXPECT_EQ(UserManager::UserShopGroupID().Value(), 7);
    // The test sets no honor shop group, so it can only ask for a valid one, from 1 up.
    EXPECT_GE(UserManager::UserHonorShopGroupID().Value(), 1);
    EXPECT_EQ(TakeRequests(), Requests());
}

TEST_F(Facade, OnlineAStartIsSentOnceASecondAndOnlyWhenItsChecksHold)
{
    LogInOffline();
    // Ends offline mode but leaves the player from the login in place, so that the start below has
    // a deck to be checked against.
    StandaloneServer::Instance()->LogOut();
    // Called for its effect; the deck it returns is not used.
    AdventureDeck::GetDeck(0);
    TakeRequests(); // A full deck ends the team tutorial, which is reported.

    NM::RequestGameStart(FirstStage, 0, 0, 0);
    // No frame lies between the two calls, so the second falls within the same second and must be
    // dropped.
    NM::RequestGameStart(FirstStage, 0, 0, 0);
    EXPECT_EQ(TakeRequests(), Requests{PID_MISSION_START_REQ});

    // Without this pause the next start could be dropped for coming too soon, and the test would
    // not show that the missing deck 9 is the cause.
    PassGate();
    NM::RequestGameStart(FirstStage, 9, 0, 0);
    EXPECT_EQ(TakeRequests(), Requests()) << "there is no such deck";
}

TEST_F(Facade, OfflineAWinPaysAndADefeatDoesNot)
{
    LogInOffline();
    const auto deck = AdventureDeck::GetDeck();
    const int gold = UserManager::goldServer();
    const int stamina = UserManager::staminaServer();

    NM::RequestFinishStage(FirstStage, deck, 0, FINISH_TYPE::LOSE, 0, {}, {});
    EXPECT_EQ(UserManager::goldServer(), gold);
    // Puts back any stamina that the defeat took, so that the drop checked below belongs to the
    // win alone.
    UserManager::staminaServer(stamina);

    NM::RequestFinishStage(FirstStage, deck, 0, FINISH_TYPE::WIN, 3, {}, {});
    // Only the direction is checked, as the amounts come from the game's tables.
    EXPECT_GT(UserManager::goldServer(), gold);
    EXPECT_LT(UserManager::staminaServer(), stamina);
    EXPECT_EQ(TakeRequests(), Requests());
}

// A reply that lacks a required field cannot be built, and raises an error.
TEST_F(Facade, OfflineRepliesAreCompleteAndNothingIsSent)
{
    LogInOffline();
    const auto deck = AdventureDeck::GetDeck();
    constexpr auto Paid = ERefreshType(1);

// Pairs the text of a call, which names the case in a failure message, with a lambda that makes
// the call. The arguments are evaluated when the lambda runs, not when the table is built.
#define CASE(call)                                                                                                     \
    {                                                                                                                  \
        #call, [&] { NM::call; }                                                                                       \
    }
    // All cases run in this order on one login, so a later one sees what the earlier ones changed.
    // An entry that needs a certain state must be placed with that in mind.
    const std::pair<const char*, std::function<void()>> cases[] = {
        CASE(RequestFinishTitanframeStage(RobotStage, deck, 0, FINISH_TYPE::WIN, 3, {}, {})),
        CASE(RequestFinishHellStage(FirstStage, deck, Hearthguard, FINISH_TYPE::WIN, 3, 10, {}, {}, {})),
        CASE(RequestRechargeStageEntryCount(FirstStage, 1)),
        CASE(RequestRechargeTitanframeStageEntryCount(RobotStage, 0)),
        CASE(RequestMissionSweep(FirstStage, 0)),
        CASE(RequestTitanframeMissionSweep(RobotStage, 0)),
        CASE(RequestTowerInfo()),
        CASE(RequestTowerTopRank()),
        CASE(RequestTowerEnd(FINISH_TYPE::WIN, 1, {}, {})),
        CASE(RequestTowerSweep(1)),
        CASE(RequestTowerRoulette()),
        CASE(RequestEventDungeonInfo()),
        CASE(RequestDimWarInfo()),
        CASE(RequestDimWarEnemies(1)),
        CASE(RequestFinishPvP(true, 1, 1)),
        CASE(RequestDimWarReward(1)),
        CASE(RequestKestrelUpgrade(Tavi)),
        CASE(RequestKestrelEvolution(Tavi)),
        CASE(RequestKestrelGet(103510000)),
        CASE(RequestChangeIcon(Tavi)),
        CASE(RequestExpUpgrade(1)),
        CASE(RequestExpUse(Tavi, 10)),
        CASE(RequestKestrelSkillLevelUp(Tavi, 103211, KestrelData::SKILLSLOT(1))),
        CASE(RequestEquipUpgrade(Tavi, 400001000, KESTREL_EQUIP::WEAPON)),
        CASE(RequestEquipEvolution(Tavi, 400001000, KESTREL_EQUIP::WEAPON)),
        CASE(RequestEnchantInfo(1)),
        CASE(RequestEnchantStart(1, 1, Tavi)),
        CASE(RequestEnchantEnd(1, 1, Tavi, true)),
        CASE(RequestEnchantReset(1, true)),
        CASE(RequestItemSell(1004, 1004, 1)),
        CASE(RequestPieceChestUse(2002)),
        CASE(RequestItemUseTreasureChest(2001)),
        CASE(RequestOrbChestOpen(2011)),
        CASE(RequestSummonTitanframe(Hearthguard)),
        CASE(RequestSummonHellTitanframe(FirstStage, Hearthguard)),
        CASE(RequestEnchantTitanframe(Hearthguard, 1)),
        CASE(RequestEquipTitanframe(Hearthguard, 302700000)),
        CASE(RequestItemUseTitanframeSummon(20000)),
        CASE(RequestTitanframePartsInfo(1)),
        CASE(RequestReceiveMonthlyPackageReward(1)),
        CASE(RequestItemShopRefresh(Paid)),
        CASE(RequestHonorShopRefresh(Paid)),
        CASE(RequestPiecePointShopRefresh(Paid)),
        CASE(RequestRiftShopRefresh(Paid)),
        CASE(RequestPieceShopInfo()),
        CASE(RequestQuestComplete(710010001)),
        CASE(RequestEventQuestList()),
        CASE(RequestGuideQuestInfo()),
        CASE(RequestAttendanceReward(1)),
        CASE(RequestAttendanceNewReturnUser(1, 1)),
        CASE(RequestBuyResearchSlotReq(2)),
        CASE(RequestTutorialLevel(1)),
        CASE(RequestFriendList()),
        CASE(RequestCreateGuild("Owls", EGuildType(1), 1, 0, "", 0)),
        CASE(RequestGuildInfo()),
        CASE(RequestGuildAttendance()),
        CASE(RequestGuildShopRefresh(1, Paid)),
        CASE(RequestGuildBuffInfo()),
        CASE(RequestGuildTradeReqItem(1004)),
        CASE(RequestGuildTradeGiveItem(1, 1004)),
        CASE(RequestGuildTradeRecvGetItem()),
        CASE(RequestGuildRaidInfo()),
        CASE(RequestGuildRaidMonsterCoolTime()),
        CASE(RequestGuildRaidTopRank()),
        CASE(RequestGuildRaidRevive()),
        CASE(RequestGuildRaidMember(1)),
        CASE(RequestGuildQuestInfo()),
        CASE(RequestGuildActionStatistics()),
        CASE(RequestGuildLeave()),
    };
#undef CASE

    for (const auto& [name, request] : cases) {
        SCOPED_TRACE(name);
        // A request dropped for coming too soon would throw nothing and queue nothing, and so pass
        // both checks without a reply being built. The pause rules that out.
        PassGate();
        EXPECT_NO_THROW(request());
        EXPECT_EQ(TakeRequests(), Requests());
    }
}

TEST_F(Facade, OfflineTheRobotsChargeAndCollectionAnswerNothing)
{
    LogInOffline();
    const auto robot = UserManager::GetUserTitanframeInfo(Hearthguard);
    ASSERT_TRUE(robot);
    // A known value, so that a charge would show as a change.
    robot->SetTitanframeEnergy(40);
    const int crystals = UserManager::UserCrystal().Value();
    NM::RequestTitanframeCharge(Hearthguard);
    NM::RequestTitanframePartsEnchantAllEnd(UserManager::UserNo(), Hearthguard);
    // Four short frames, so that an answer that came late would land before the checks.
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(robot->TitanframeEnergy(), 40);
    EXPECT_EQ(robot->TitanframeChargeConut(), 0);
    EXPECT_EQ(UserManager::UserCrystal().Value(), crystals);
    EXPECT_EQ(TakeRequests(), Requests());
}

TEST_F(Facade, OfflineRepliesLandWhereTheHandlersLook)
{
    LogInOffline();
    const int stamina = UserManager::staminaServer();
    const int robotStamina = UserManager::titanframeStaminaServer();
    NM::RequestFinishTitanframeStage(RobotStage, AdventureDeck::GetDeck(), 0, FINISH_TYPE::WIN, 3, {}, {});
    const auto robotStage = MapAdventureData::GetTableData(RobotStage);
    // The price is read from the stage's own record for difficulty 0, the one played above, so the
    // test follows a change in the tables.
    const int cost = robotStage->GetMapDiffInfo(0)->GetEntryStamina(robotStage->MissionType());
    // With a price of 0 the next check would hold even if nothing were taken.
    ASSERT_GT(cost, 0);
    EXPECT_EQ(UserManager::titanframeStaminaServer(), robotStamina - cost);
    EXPECT_GE(UserManager::staminaServer(), stamina)
        << "a level-up may add stamina, but the robots' mission takes none";

    // The deck returned is not used; the call is made for its effect, before the tower is played.
    AdventureDeck::GetDeck(AdventureDeck::DECK_NO::TOWER);
    // Two floors, to show that the last cleared floor moves on with each win.
    for (const int floor : {1, 2}) {
        PassGate();
        NM::RequestTowerEnd(FINISH_TYPE::WIN, floor, {}, {});
        EXPECT_EQ(TowerManager::Instance()->LastClearedStageNo(), floor);
    }

    // The monthly packages of the sample shop: gems, gold and power tokens.
    const int crystals = UserManager::crystalServer();
    // The balances are read only now, because the stage and the tower floors above may have paid
    // rewards too.
    const int gold = UserManager::goldServer();
    const int tokens = UserManager::GetItemCount(1100);
    for (const int package : {100, 103, 104}) {
        PassGate();
        NM::RequestReceiveMonthlyPackageReward(package);
    }
    // The sums are exact, so a reward that is paid twice or lands in the wrong balance shows.
    EXPECT_EQ(UserManager::crystalServer(), crystals + 50);
    EXPECT_EQ(UserManager::goldServer(), gold + 10000);
    EXPECT_EQ(UserManager::GetItemCount(1100), tokens + 2);
    EXPECT_EQ(TakeRequests(), Requests());
}

TEST(OfflineRecords, CopyWhatTheyAreGivenAndAreZeroWithout)
{
    World world;
    const DateTime epoch(1970, 1, 1);
    // Fractions are cut toward zero and not rounded down: 1.9 gives 1, and -1.9 gives -1 where
    // rounding down would give -2.
    EXPECT_EQ(NM::GetServerTime(epoch.AddSeconds(1.9)), 1);
    EXPECT_EQ(NM::GetServerTime(epoch.AddSeconds(-1.9)), -1);

    legacy::sCard card;
    // Two different levels, so that boots and gloves landing in each other's field would be
    // noticed. Boots belong in the fourth equipment level and gloves in the fifth.
    card.byBoots = 3;
    card.byGlove = 4;
    EXPECT_EQ(NM::GetKestrel(card).Equip4Lv(), 3);
    EXPECT_EQ(NM::GetKestrel(card).Equip5Lv(), 4);
    // The exception among the empty records: this level starts at 1, not at 0.
    EXPECT_EQ(NM::GetEmptyKestrel().Skill6Lv(), 1);
    // A null source gives a complete record with a count of zero, not an error.
    EXPECT_EQ(NM::GetServerPrice(nullptr, 1).PriceCount(), 0);
    EXPECT_EQ(NM::GetReward(nullptr).RewardCount(), 0);
}

} // namespace
} // namespace orvex
