/*
 * Drives the static player store with values of the kind a server sends and checks what its
 * getters then report on stamina, robots, quests, visits, orbs and buffs. The store is one
 * instance and the clock is static, so the fixture logs out and sets or clears the clock around
 * each test; without that, one test's account would leak into the next. Tests move time through
 * Pass, and Now() is read afresh at each call, so a stamp taken before Pass lies in the past after
 * it. Local midnight comes five hours after the start, and many expected numbers count from it.
 */
#include "state/UserManager.h"

#include "assets/DeckSaveData.h"
#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "protocol/item/ItemRecords.h"
#include "protocol/item/Orb.h"
#include "protocol/quest/QuestRecords.h"
#include "protocol/robot/RobotRecords.h"
#include "state/EnergyCells.h"
#include "state/character/Character.h"
#include "support/GameContent.h"
#include "support/TableFixture.h"
#include "support/World.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/stages/MapAdventureData.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

using User = UserManager;
using RESET = QuestData::RESET;

/// The sample tables and an empty store, on Wednesday at 10:00 by the server and 19:00 by the player.
class UserManagerTest : public testing::Test {
protected:
    UserManagerTest()
    {
        ServerClock::currentServerTime = World::StartTime();
        ServerClock::localTimeGap = TimeSpan::FromHours(-9);
        User::Instance()->LogOut();
    }

    ~UserManagerTest() override
    {
        // The destructor's body runs before the members are destroyed, so the log-out still has
        // the world and its tables.
        User::Instance()->LogOut();
        ServerClock::currentServerTime = {};
        ServerClock::localTimeGap = {};
    }

    /// Moves the server's clock, and lets the store tick once.
    void Pass(int seconds)
    {
        // The clock jumps in one step before the frames run, so the store has to make up the whole
        // gap at once, however long it is.
        ServerClock::currentServerTime += TimeSpan::FromSeconds(seconds);
        world.RunSeconds(0.75f, 0.25f);
    }

    static int Now() { return ServerClock::CurrentTimeStamp(); }
    static int HeroId(int index) { return KestrelData::dataDictionary().At(index).key; }
    static int RobotId(int index) { return TitanframeData::dataDictionary().At(index).key; }

    // Energy is stamped with the current second, so regeneration counts from this call. The charge
    // count of 2 gives the refill at midnight something to clear.
    static S_TITANFRAME Robot(int index, bool equipped, int energy = 100)
    {
        return S_TITANFRAME::CreateBuilder()
            .SetId(RobotId(index))
            .SetEquip(equipped)
            .SetEnergy(energy)
            .SetEnergyTime(Now())
            .SetEnergyInitTime(0)
            .SetChargeCount(2)
            .SetEquip1Id(0)
            .SetEquip2Id(0)
            .SetEquip3Id(0)
            .SetEquip4Id(0)
            .SetEquip5Id(0)
            .SetEquip6Id(0)
            .Build();
    }

    // A count of 5 completes the row. Rows with the same chain value belong together, and next
    // names the row that follows, with 0 for the last.
    static void AddQuestRow(int id, int chain, RESET reset, QUEST_TYPE type, int next = 0)
    {
        const auto row = AddRow<QuestData>(id);
        row->m_iConditionKey = chain;
        row->m_iConditionValue = 5;
        row->m_eReset = reset;
        row->m_eType = type;
        row->m_iNextQuestID = next;
    }

    // The state stays 0 even at a full count, so completion has to be worked out from the count.
    static void Report(int questId, int count)
    {
        User::SetQuestInfo(S_QUEST::CreateBuilder().SetId(questId).SetCurrCount(count).SetState(0).Build(), false);
    }

    World world;
    // Takes the world by reference, so it must stay declared after it: members are built in this
    // order and destroyed in reverse.
    GameContent content{world};
};

TEST_F(UserManagerTest, StaminaRefillsInPhaseUpToItsMaximum)
{
    User::UserMaxStamina().Value(100);
    User::UserMaxTitanframeStamina().Value(100);
    User::staminaServer(95);
    User::SetStaminaRefillTime(Now());
    User::SetTitanframeStaminaRefillTime(Now());

    Pass(299);
    EXPECT_EQ(User::UserStamina(), 95);
    // Five points are missing: the next one is 1 second away and the other four take 300 seconds
    // each, 1201 in all.
    EXPECT_EQ(User::GetFullStaminaRechargeRemainTime(), 1 + 4 * 300);
    Pass(11);
    EXPECT_EQ(User::UserStamina(), 96);
    // After 310 seconds one point is paid and 10 seconds carry over, leaving 290. Restarting the
    // interval at the tick would give 300.
    EXPECT_EQ(User::staminaRemainTime(), 290);
    Pass(3600);
    EXPECT_EQ(User::UserStamina(), 100);
    // Robot stamina is slower: 3910 seconds bring it to 6, while the player's would have gained 13
    // points had it not stopped at its maximum.
    EXPECT_EQ(User::UserTitanframeStamina(), 6);

    // An amount above the maximum is neither cut nor raised, and there is no next point to wait
    // for.
    User::staminaServer(120);
    Pass(600);
    EXPECT_EQ(User::UserStamina(), 120);
    EXPECT_EQ(User::staminaRemainTime(), 0);
}

TEST_F(UserManagerTest, StaminaWithoutARefillTimeFillsAtOnce)
{
    User::UserMaxStamina().Value(100);
    // No refill time was set since the log-out, so the gap counts as long enough for every point.
    // The remaining time must still fall within one interval.
    User::UpdateStamina();
    EXPECT_EQ(User::UserStamina(), 100);
    EXPECT_GT(User::staminaRemainTime(), 0);
    EXPECT_LE(User::staminaRemainTime(), 300);
}

TEST_F(UserManagerTest, OnlyALevelGainedInPlayPaysStamina)
{
    // The first experience after a log-out is the login's own value, so reaching level 5 this way
    // pays nothing.
    User::UserExp().Value(UserExpData::LevelToExp(5));
    EXPECT_EQ(User::UserLevel(), 5);
    EXPECT_EQ(User::UserStamina(), 0);

    User::UserExp().Value(UserExpData::LevelToExp(7));
    const auto row = UserExpData::GetTableData(7);
    ASSERT_GT(row->m_iRewardStamina, 0);
    // Stamina was 0, so this is the whole payment for the jump from 5 to 7: the amount in the row
    // of the level reached.
    EXPECT_EQ(User::UserStamina(), row->m_iRewardStamina);
    EXPECT_EQ(User::UserMaxStamina(), row->m_iMaxStamina);
    EXPECT_EQ(User::GetLimitCount(BENEFIT_KIND::FRIEND_COUNT), row->m_iMaxFriendCount);
}

TEST_F(UserManagerTest, RobotEnergyRegeneratesAndRefillsAtLocalMidnight)
{
    User::SetTitanframeInfo(Robot(0, true, 40));
    // Starts above 100, so that the last check can show that neither regeneration nor the refill
    // cuts a surplus.
    User::SetTitanframeInfo(Robot(1, false, 130));
    const auto robot = User::GetUserTitanframeInfo(RobotId(0));
    int notices = 0;
    User::onRefreshTitanframeEnergy.Add(robot, [&] { ++notices; });

    Pass(2000);
    EXPECT_EQ(robot->TitanframeEnergy(), 42);
    // A point takes 900 seconds: 2000 seconds pay two points, and the stamp moves on by only 1800
    // so that the other 200 still count.
    EXPECT_EQ(robot->TitanframeEnergyTime(), Now() - 200);
    EXPECT_EQ(robot->m_arEnergyColor.CountIf([](Color cell) { return cell == EnergyCells::RedCell; }), 13);
    // Two points gained in the same tick raise a single notice.
    EXPECT_EQ(notices, 1);

    Pass(5 * 3600 - 2001);
    // 17999 seconds after the start, 19 whole intervals have passed, so 40 becomes 59. Local
    // midnight is one second away.
    EXPECT_EQ(robot->TitanframeEnergy(), 59);
    EXPECT_EQ(robot->TitanframeChargeConut(), 2);
    Pass(1);
    // This second also completes the twentieth interval, which alone would give 60; 100 can only
    // come from the daily refill.
    EXPECT_EQ(robot->TitanframeEnergy(), 100);
    EXPECT_EQ(robot->TitanframeChargeConut(), 0);
    EXPECT_EQ(User::GetUserTitanframeInfo(RobotId(1))->TitanframeEnergy(), 130);
}

TEST_F(UserManagerTest, TheFirstRobotIsRecognisedAndTheEquippedOneFights)
{
    User::CreateBasicTitanframeInfo();
    EXPECT_FALSE(User::InitTitanframe());
    User::ObtainTitanframe(RobotId(0));
    EXPECT_TRUE(User::IsTitanframeFirstGet());
    const auto second = User::ObtainTitanframe(RobotId(1));
    EXPECT_FALSE(User::IsTitanframeFirstGet());
    // The first robot was equipped without being asked for, and obtaining the second did not
    // displace it.
    EXPECT_EQ(User::GetEquippedTitanframeId(), RobotId(0));

    // The state is set on the robot itself, yet the store's equipped id must follow, since
    // InitTitanframe builds the fighting robot from it.
    second->SetTitanframeState(TitanframeInfo::STATE::EQUIPPED);
    EXPECT_EQ(User::GetEquippedTitanframeId(), RobotId(1));
    EXPECT_EQ(User::InitTitanframe()->charID(), RobotId(1));
}

TEST_F(UserManagerTest, ARunningUpgradeIsCountedOnce)
{
    using Stats = TitanframeInfo::PartsInfo::EnchantStats;
    User::SetTitanframeInfo(Robot(0, true));
    const auto part = User::LeaderTitanframeInfo()->GetPartsTypeByEquipParts(TitanframeInfo::PARTS_TYPE::CORE);
    const auto upgrade = S_TITANFRAME_PARTS_ENCHANT::CreateBuilder()
                             .SetPartsId(part->PartsId())
                             .SetStartTime(Now())
                             .SetEndTime(Now() + 60)
                             .Build();
    User::SetTitanframePartsEnchantInfo(upgrade);
    // The same running upgrade may arrive twice; adding to the count on each arrival would give 2.
    User::SetTitanframePartsEnchantInfo(upgrade);
    EXPECT_EQ(User::PartsEnchantCount(), 1);
    EXPECT_EQ(part->CheckUpgradeStats(), Stats::ENCHANT);

    // The end time is inclusive: exactly 60 seconds later the upgrade is complete. It stays in
    // that state until UpgradeCompletePartsInfo is called.
    Pass(60);
    EXPECT_EQ(part->CheckUpgradeStats(), Stats::COMPLETE);
    part->UpgradeCompletePartsInfo();
    EXPECT_EQ(part->CheckUpgradeStats(), Stats::NONE);
    EXPECT_EQ(User::LeaderTitanframeInfo()->EquipPartsTotalLevel(), 8);
}

TEST_F(UserManagerTest, AVisitLeavesThePlayersOwnStateAlone)
{
    ASSERT_TRUE(OrvexRPGNetwork::Instance()) << "the saved flag is kept only while there is a connection";
    User::AddCharacter(HeroId(0));
    User::SetTitanframeInfo(Robot(0, false));
    Vorn5DataManager::isReceivedGuideQuestTitanframe(false);

    // During a visit the getters answer for the visited user, so the player's own hero is not
    // found.
    User::SetVisitOtherUser({}, {Robot(1, true)}, {});
    EXPECT_FALSE(User::GetCharacter(HeroId(0)));
    EXPECT_EQ(User::GetEquippedTitanframeId(), RobotId(1));

    User::ClearVisitOtherUser();
    EXPECT_TRUE(User::GetCharacter(HeroId(0)));
    EXPECT_EQ(User::LeaderTitanframeId(), RobotId(0));
    // The visited robot must not set the player's saved flag. The same robot received as the
    // player's own does set it, which shows that the check can fail.
    EXPECT_FALSE(Vorn5DataManager::isReceivedGuideQuestTitanframe());
    User::SetTitanframeInfo(Robot(1, true));
    EXPECT_TRUE(Vorn5DataManager::isReceivedGuideQuestTitanframe());
}

TEST_F(UserManagerTest, NothingOfAnAccountOutlastsALogOutDuringAVisit)
{
    User::UserUniqueID("first");
    User::UserExp().Value(UserExpData::LevelToExp(9));
    User::goldServer(500);
    User::UserTowerEntryCount().Value(4);
    User::UserRaidStamina().Value(3);
    User::NewTutorialProgress = -1;
    User::AddCharacter(HeroId(0));
    User::AddItem(VornDefines::ITEM_ID_EXP_GEM, VornDefines::ITEM_ID_EXP_GEM, 7, true, true);
    ASSERT_TRUE(User::AddOrb(1, OrbData::GetEnumerator().First()->TID, false));
    User::SetTitanframeInfo(Robot(0, true));
    // Called for its effect on the store: it creates the fighting robot that CharTitanframe must
    // no longer return after the log-out.
    User::InitTitanframe();
    User::SetMapInfo(1, 0, 3, 0);
    User::CreateBasicQuests(RESET::NONE);
    User::SetGuildBuff(1, 0.1f, Now() + 60);
    User::SetEventDungeonList(
        {User::S_EVENT_DUNGEON::CreateBuilder().SetId(1).SetDiff(2).SetEntryCount(1).SetInitTime(Now()).Build()});
    ASSERT_EQ(AdventureDeck::GetDeck(0)->GetCharacterId(0), HeroId(0));
    // The visit is still open at the log-out, so the player's own state must be cleared as well as
    // the visited user's.
    User::SetVisitOtherUser({}, {}, {});

    User::Instance()->LogOut();
    EXPECT_EQ(User::UserGold(), 0);
    User::UserUniqueID("second");
    // Higher than the first account's level 9: if that level survived, this would pass for a gain
    // in play and pay stamina.
    User::UserExp().Value(UserExpData::LevelToExp(12));
    User::goldServer(500);
    User::AddCharacter(HeroId(1));

    EXPECT_FALSE(User::IsVisitOtherUser());
    EXPECT_EQ(User::userKestrels().Keys(), List<int64_t>{HeroId(1)});
    // A deck kept from the first account would still name its hero here.
    EXPECT_EQ(AdventureDeck::GetDeck(0)->GetCharacterId(0), HeroId(1));
    EXPECT_EQ(User::UserGold(), 500);
    EXPECT_EQ(User::UserStamina(), 0) << "the second login counted as a level-up";
    EXPECT_EQ(User::UserTowerEntryCount(), 0);
    EXPECT_EQ(User::UserRaidStamina(), 0);
    EXPECT_EQ(User::NewTutorialProgress, 0);
    EXPECT_TRUE(User::userItems().IsEmpty());
    EXPECT_TRUE(User::UserOrbs().IsEmpty());
    EXPECT_TRUE(User::UserTitanframeInfo().IsEmpty());
    EXPECT_TRUE(User::userQuests().IsEmpty());
    EXPECT_FALSE(User::CharTitanframe());
    EXPECT_FALSE(User::GetMapInfo(1));
    EXPECT_FALSE(User::GetGuildBuff(EventBuff::TYPE::ATTACK_UP));
    EXPECT_EQ(User::GetEventDungeonInitTime(1), DateTime::MinValue);
}

TEST_F(UserManagerTest, CountersStartAgainWithTheLocalDayAndWeek)
{
    QuestData::ClearTableData();
    AddQuestRow(1, 10, RESET::DAILY, QUEST_TYPE::DAILY);
    AddQuestRow(2, 20, RESET::WEEKLY, QUEST_TYPE::WEEKLY);
    // Settles the current day and week before any count arrives, so that later refreshes are
    // measured from Wednesday.
    User::RefreshDailyInitLocal();
    Report(1, 3);
    Report(2, 4);
    User::SetMapInfo(7, ToInt(DIFFICULTY::HARD), 2, 1);
    // Holds one digit for a weekday: Wednesday's count reads 3, the third digit from the right.
    User::SetServerDowEntryCount(654321);
    User::UserTowerEntryCount().Value(5);

    // The results are, in order: daily quest, weekly quest, the map's clears today, its clears in
    // total, Wednesday's entries and tower entries. Only the total outlasts every reset.
    const auto countersAfter = [&](int seconds) {
        Pass(seconds);
        User::RefreshDailyInitLocal();
        return std::vector<int>{User::GetQuestInfo(1)->m_iProgress,
                                User::GetQuestInfo(2)->m_iProgress,
                                User::GetMapClearCountToday(7, ToInt(DIFFICULTY::HARD)),
                                User::GetMapClearCountAccum(7, ToInt(DIFFICULTY::HARD)),
                                User::GetDowEntryCount(User::DAILY_NO::WEDNESDAY),
                                User::UserTowerEntryCount()};
    };
    EXPECT_EQ(countersAfter(5 * 3600 - 1), (std::vector{3, 4, 2, 2, 3, 5})) << "Wednesday's last second";
    EXPECT_EQ(countersAfter(1), (std::vector{0, 4, 0, 2, 0, 0})) << "Thursday";
    // Four days less a second after Thursday's first second is Sunday 23:59:59, so the weekly
    // quest must hold its 4 until the next step.
    EXPECT_EQ(countersAfter(4 * 86400 - 1), (std::vector{0, 4, 0, 2, 0, 0})) << "Sunday's last second";
    EXPECT_EQ(countersAfter(1), (std::vector{0, 0, 0, 2, 0, 0})) << "Monday";
}

/// The day's gift and the welcome board are offered exactly when the server takes a claim: once a claim's local day is
/// over, and never for a claim stamped ahead of the clock, as a server whose clock has gone back sends.
TEST_F(UserManagerTest, AGiftIsOfferedOnlyOnceTheDayOfItsLastClaimIsOver)
{
    // It is 19:00 for the player, so 19 hours back is today's first second; one second less
    // belongs to yesterday.
    const int localMidnight = Now() - 19 * 3600;
    const struct {
        const char* claimed;
        int stamp;
        bool offered;
    } cases[] = {
        {"never", 0, true},
        {"yesterday's last second", localMidnight - 1, true},
        {"a week ago", Now() - 7 * 86400, true},
        {"at today's first second", localMidnight, false},
        {"a minute ago", Now() - 60, false},
        {"an hour ahead", Now() + 3600, false},
        {"tomorrow", localMidnight + 86400 + 3600, false},
        {"a week ahead", Now() + 7 * 86400, false},
    };
    User::NewUserAttendId().Value(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claimed);
        // Set again in each round, because a count can be reset to 0 when the last claim lies in
        // another month.
        User::UserAttendCount().Value(uint8_t(3));
        User::UserAttendTime().Value(c.stamp);
        User::NewUserAttendTime().Value(c.stamp);
        EXPECT_EQ(User::IsAttendTodayAvailable(), c.offered);
        EXPECT_EQ(User::IsNewReturnAttendAvailable(), c.offered);
    }
}

/// The month's count of gifts starts again in a new month, also in the same month of a later year, where a count left
/// full from a year before would refuse every gift of the month.
TEST_F(UserManagerTest, TheMonthsGiftCountStartsAgainInANewMonthOfAnyYear)
{
    const int day = 86400;
    // The rows depend on the day of the month at the start: 3 days back must stay in this month
    // and 20 days back must reach the last one.
    const struct {
        const char* claimed;
        int stamp;
        int count;
        bool offered;
        int countAfter;
    } cases[] = {
        {"three days ago", Now() - 3 * day, 5, true, 5},
        {"a full month's count, this month", Now() - day, 31, false, 31},
        {"last month", Now() - 20 * day, 31, true, 0},
        {"this month a year ago", Now() - 365 * day, 31, true, 0},
        {"this month two years ago", Now() - 730 * day, 12, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claimed);
        User::UserAttendCount().Value(uint8_t(c.count));
        User::UserAttendTime().Value(c.stamp);
        EXPECT_EQ(User::IsAttendTodayAvailable(), c.offered);
        EXPECT_EQ(int(User::UserAttendCount()), c.countAfter);
    }
}

TEST_F(UserManagerTest, ALaterQuestCompletesItsChainAndRewardsPickTheTab)
{
    QuestData::ClearTableData();
    AddQuestRow(1, 10, RESET::NONE, QUEST_TYPE::ACHIEVEMENT, 2);
    AddQuestRow(2, 10, RESET::NONE, QUEST_TYPE::ACHIEVEMENT);
    AddQuestRow(3, 20, RESET::WEEKLY, QUEST_TYPE::WEEKLY);
    AddQuestRow(4, 30, RESET::NONE, QUEST_TYPE::GUIDE_QUEST);
    User::CreateBasicQuests(RESET::NONE);
    // Quests 1 and 4 open chains without a reset; 2 only follows 1, and 3 is weekly. The outer
    // parentheses keep the macro from splitting its arguments at the comma in the braces.
    EXPECT_EQ(User::userQuests().Keys(), (List<int>{1, 4}));

    for (const int id : {3, 2, 4})
        Report(id, 5);
    // Quest 1 was never reported: progress on quest 2 of the same chain proves it done, so it is
    // no longer valid and does not wait for a reward.
    EXPECT_TRUE(User::IsQuestComplete(1));
    EXPECT_FALSE(User::IsCheckQuestValid(User::GetQuestInfo(1), false));
    EXPECT_EQ(User::GetQuestWaitRewardCount(false), 3);
    EXPECT_EQ(User::GetQuestWaitRewardCount(true), 2);
    EXPECT_EQ(User::RewardWaitQuestType, QUEST_TYPE::ACHIEVEMENT);
}

TEST_F(UserManagerTest, SweepsNeedTheBestGradeAndAreBoundByEntries)
{
    const auto map = AreaInfoData::GetTableData(1)->GetFirstMap();
    const auto rules = map->dicDiffInfo()[ToInt(DIFFICULTY::HARD)];
    rules->m_iEntryStamina = 10;
    rules->m_iEntryLimitCount = 5;
    User::staminaServer(90);
    User::AddItem(VornDefines::ITEM_ID_MISSION_SWEEP_TICKET, VornDefines::ITEM_ID_MISSION_SWEEP_TICKET, 10, false,
                  false);
    User::AddItem(VornDefines::ITEM_ID_MISSION_ENTER_TICKET, VornDefines::ITEM_ID_MISSION_ENTER_TICKET, 1, false,
                  false);
    User::SetMapInfo(map->TID, ToInt(DIFFICULTY::HARD), 2, 0);

    // A digit counts only above a difficulty that was cleared.
    User::GetMapInfo(map->TID)->SetMissionClearGrade(333);
    EXPECT_EQ(User::CheckSweepAvailableCount(map, ToInt(DIFFICULTY::HARD)), 0);
    User::SetMissionClearGrade(map->TID, ToInt(DIFFICULTY::HARD), 3);
    // A worse result must not replace the best grade of 3, or sweeping would be lost.
    User::SetMissionClearGrade(map->TID, ToInt(DIFFICULTY::HARD), 1);
    // Entries are the tightest bound: 5 allowed, less 2 used, plus 1 from the enter ticket.
    // Stamina would pay for 90 / 10 = 9.
    EXPECT_EQ(User::CheckSweepAvailableCount(map, ToInt(DIFFICULTY::HARD)), 4);
    // A limit of 0 does not mean that no entry is left.
    rules->m_iEntryLimitCount = 0;
    EXPECT_EQ(User::CheckSweepAvailableCount(map, ToInt(DIFFICULTY::HARD)), 3);
    User::staminaServer(29);
    // Now stamina binds: 29 pays for two entries at 10 each, and the remainder is dropped.
    EXPECT_EQ(User::CheckSweepAvailableCount(map, ToInt(DIFFICULTY::HARD)), 2);
    EXPECT_EQ(User::GetAreaCurrentlyStageNo(1, ToInt(DIFFICULTY::HARD), true), 1);
    EXPECT_EQ(User::GetAreaCurrentlyStageNo(1, ToInt(DIFFICULTY::HARD), false), 2);
}

TEST_F(UserManagerTest, AnEquipReplyReplacesTheWornOrbUnlessItsSlotIsWrong)
{
    const auto row = OrbData::GetEnumerator().First();
    const auto hero = User::AddCharacter(HeroId(0));
    User::EquipOrb(User::AddOrb(1, row->TID, false), HeroId(0), false);
    const auto spare = User::AddOrb(2, row->TID, false);
    auto reply = P_ORB_ITEM_EQUIP_ACK::CreateBuilder();
    reply.SetResult(EResultCode::RC_SUCCESS).SetOrbSerialNo(2).SetKestrelId(HeroId(0)).SetDelOrb(1);

    // The reply with the wrong slot goes first, because the accepted one deletes orb 1 and would
    // leave nothing to compare with.
    User::EquipOrb(reply.SetSlot(row->m_iSlotNo + 1).Build());
    EXPECT_EQ(hero->GetEquippedOrb(row->m_iSlotNo)->SerialNo(), 1);
    User::EquipOrb(reply.SetSlot(row->m_iSlotNo).Build());
    EXPECT_EQ(hero->GetEquippedOrb(row->m_iSlotNo), spare);
    EXPECT_FALSE(User::GetOrb(1));
    // Orb 2 is still owned but worn, so it does not count as available.
    EXPECT_EQ(User::GetAvailableOrbCount(), 0);
}

TEST_F(UserManagerTest, TheGameBuffSumsWhatIsStillRunning)
{
    const float fromItem = ItemFuncData::GetBuffValue(ItemFuncData::TYPE::GOLD_UP);
    ASSERT_GT(fromItem, 0);
    // Taken before either buff is set and read after each change, so the store has to update this
    // same object.
    const auto buff = User::GetGameBuff(EventBuff::TYPE::GOLD_UP);
    User::SetBuffEvent(EventBuff::TYPE::GOLD_UP, 0.25f, ServerClock::currentServerTime.AddSeconds(100));
    User::SetBuffItem(EventBuff::TYPE::GOLD_UP, ItemFuncData::TYPE::GOLD_UP, Now() + 345);

    Pass(100);
    // The event ends at second 100 and still counts in that second; it drops out one second later.
    EXPECT_EQ(buff->fValue, 0.25f + fromItem);
    // The time shown is that of the buff that lasts longest: 345 - 100 = 245 seconds.
    EXPECT_EQ(buff->GetRemainTimeString(), "4:05");
    Pass(1);
    EXPECT_EQ(buff->fValue, fromItem);
    // 346 seconds have passed in all, one more than the item's buff lasts.
    Pass(245);
    EXPECT_FALSE(buff->isEventOn());
}

} // namespace
} // namespace orvex
