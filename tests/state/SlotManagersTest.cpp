/*
 * Feeds server replies to the managers of timed slots, guide quests and reward boxes and checks
 * the state they keep. Replies are built by hand, often only in part, and time is moved by the
 * fixture, so that a slot can run out within a test. The managers are reached through their shared
 * instances, so tests start by sending a list or setting levels and steps, and several end by
 * logging out to see that nothing of the account remains.
 */
#include "protocol/hero/TimeEnchant.h"
#include "state/EnchantManager.h"
#include "state/GuideQuestManager.h"
#include "state/ResearchManager.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "tests/support/HeroFixture.h"

namespace orvex {
namespace {

class EnchantManagerTest : public HeroFixture {
protected:
    using STATUS = EnchantManager::EnchantSlot::STATUS;
    static constexpr int Helmet = 1;
    static constexpr int Upgrade = 2;

    EnchantManagerTest()
    {
        OwnHeroes(2);
        // The argument is the row's key, by which slots name their subject. The type is a separate
        // number and decides which kind of enchant a slot with that subject counts as.
        AddRow<EnchantData>(Helmet)->m_iEnchantType = 1;
        AddRow<EnchantData>(Upgrade)->m_iEnchantType = 10;
    }

    // Without a hero and an end time the record describes an empty slot.
    static S_KESTREL_TIME_ENCHANT Slot(int number, int subject, int hero = 0, int endTime = 0)
    {
        return S_KESTREL_TIME_ENCHANT::Builder()
            .SetSlotNo(number)
            .SetEnchantId(subject)
            .SetKestrelId(hero)
            .SetStartTime(0)
            .SetEndTime(endTime)
            .Build();
    }

    /// Hero 1 has a minute to go in slot 1, slot 2 is empty, and the other two records are unfit.
    void ReceiveList(int initTime = Now())
    {
        // Slot 3 names subject 99, which has no row. Slot 4 has a known subject, so it is left out
        // for its number. Two slots remain.
        manager->RecvIngameEnchant(P_KESTREL_TIME_ENCHANT_INFO_ACK::Builder()
                                       .SetInitTime(initTime)
                                       .SetResetCount(5)
                                       .AddKestrelTimeEnchantList(Slot(1, Helmet, 1, Now() + 60))
                                       .AddKestrelTimeEnchantList(Slot(2, Helmet))
                                       .AddKestrelTimeEnchantList(Slot(3, 99))
                                       .AddKestrelTimeEnchantList(Slot(4, Helmet))
                                       .BuildPartial());
    }

    const Handle<EnchantManager> manager = EnchantManager::Instance();
};

TEST_F(EnchantManagerTest, ASlotRunsCompletesAndIsFreed)
{
    ReceiveList();
    ASSERT_EQ(manager->slots().Count(), 2);
    // The last argument is the equipment part. Hero 1 is busy with part 1, so the same question
    // about part 0 is answered with no.
    EXPECT_TRUE(manager->CheckUseSlotKestrel(1, ENCHANTTYPE::EQUIP, 1));
    EXPECT_FALSE(manager->CheckUseSlotKestrel(1, ENCHANTTYPE::EQUIP, 0));
    EXPECT_FALSE(manager->CheckUseSlotKestrel(2));

    // The slot was given 60 seconds: after 59 it still runs, and one more completes it.
    Pass(59);
    EXPECT_EQ(manager->GetEnchantSlot(1)->CheckStatus(), STATUS::ENCHANTING);
    Pass(1);
    // Nothing happens between these two calls, yet the answer goes from 1 to 2. The first call
    // itself updates what the next one counts, so it is not a plain read.
    EXPECT_EQ(manager->GetEnchantSlotNewCount(), 1);
    EXPECT_EQ(manager->GetEnchantSlotNewCount(), 2);

    manager->RecvEnchantEndSlot(
        P_KESTREL_TIME_ENCHANT_END_ACK::Builder().SetSlotNo(1).SetNewEnchantId(Upgrade).BuildPartial());
    EXPECT_EQ(manager->useSlotsCount(), 0);
    // This reply names no subject. The slot runs the Upgrade it received when the last enchant
    // ended, which is why hero 2 then counts as busy with a KESTREL enchant.
    manager->RecvEnchantStartSlot(
        P_KESTREL_TIME_ENCHANT_START_ACK::Builder().SetSlotNo(1).SetKestrelId(2).SetEndTime(Now() + 5).BuildPartial());
    EXPECT_EQ(manager->GetEnchantSlot(1)->status(), STATUS::ENCHANTING);
    EXPECT_TRUE(manager->CheckUseSlotKestrel(2, ENCHANTTYPE::KESTREL, 0));
}

TEST_F(EnchantManagerTest, RerollsSpareBusySlotsAndAreFreeAgainTheNextDay)
{
    ReceiveList();
    EXPECT_TRUE(manager->CheckPaidRefresh());
    // The same reset count of 5 no longer makes a reroll cost anything once the list's initial
    // time lies a day back.
    ReceiveList(Now() - 24 * Hour);
    EXPECT_FALSE(manager->CheckPaidRefresh());

    manager->RecvEnchantResetSlot(P_KESTREL_TIME_ENCHANT_RESET_ACK::Builder()
                                      .AddKestrelTimeEnchantList(Slot(1, Upgrade))
                                      .AddKestrelTimeEnchantList(Slot(2, Upgrade))
                                      .BuildPartial());
    // The reply offers Upgrade for both slots. Slot 1 is at work for hero 1 and keeps its subject;
    // slot 2 is empty and takes the new one.
    EXPECT_EQ(KeyOf(manager->GetEnchantSlot(1)->enchantData()), Helmet);
    EXPECT_EQ(KeyOf(manager->GetEnchantSlot(2)->enchantData()), Upgrade);
}

TEST_F(EnchantManagerTest, OpensWithTheGuideAndForgetsTheAccount)
{
    GuideQuestManager::Instance()->SetGuideQuest(7, 0, false);
    ReceiveList();
    // The list came while the guide stood at step 7 and was not taken up. The same list at step 8
    // is.
    EXPECT_FALSE(manager->IsInitialized());
    GuideQuestManager::Instance()->SetGuideQuest(8, 0, false);
    ReceiveList();
    EXPECT_TRUE(manager->IsInitialized());

    manager->ClearEnchant();
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_TRUE(manager->slots().IsEmpty());
}

TEST(EnchantTimeTest, ABonusTakesItsShareOfTheTime)
{
    // The bonus is in millionths: 100000 takes a tenth, leaving 12960 of 14400 seconds. The full
    // 1000000 leaves 0.
    EXPECT_EQ(EnchantManager::GetEquipEnchantTime(2, 1, 100000), 12960);
    EXPECT_EQ(EnchantManager::GetKestrelEnchantTime(10, 0), 79200);
    EXPECT_EQ(EnchantManager::GetKestrelEnchantTime(10, 1000000), 0);
}

class ResearchManagerTest : public HeroFixture {
protected:
    using STATUS = ResearchSlot::STATUS;

    ResearchManagerTest()
    {
        OwnHeroes(3);
        AddRow<ResearchSubjetData>(1);
        UserManager::UserLevel().Value(VornDefines::RESEARCH_ENTRY_LIMIT_USER_LEVEL);
    }

    Ref<ResearchSlot> Start(int slotNo, int hero, int seconds)
    {
        // The hero goes in the eighth place and the first holds 99, which the user does not own. A
        // check for busy heroes must therefore look through to the last place.
        return manager->StartResearch(P_RESEARCH_START_ACK::Builder()
                                          .SetSlot(slotNo)
                                          .SetResearchId(1)
                                          .SetKestrelId1(99)
                                          .SetKestrelId8(hero)
                                          .SetStartTime(Now())
                                          .SetEndTime(Now() + seconds)
                                          .BuildPartial());
    }

    const Handle<ResearchManager> manager = ResearchManager::Instance();
};

TEST_F(ResearchManagerTest, AnnouncesTheEndAndKeepsHeroesBusyUntilItIsCollected)
{
    // Opens slots 1 to 3, so one slot stays empty while the other two are at work.
    manager->LastBuySlotNo(3);
    const auto slow = Start(1, 1, 100);
    const auto quick = Start(2, 2, 50);
    EXPECT_EQ(manager->GetLeastRemainTimeResearch(), quick->dateEnd());
    List<int> announced;
    // The listener writes to a local list, so it has to be removed before the test returns, as the
    // last line does.
    manager->onResearchSlot.Add(Forever, [&](int slotNo, Ref<ResearchSlot>) { announced.Add(slotNo); });

    Pass(50);
    // The frames let the manager notice the end. Two seconds of them must still announce slot 2
    // just once.
    world.RunSeconds(2);
    EXPECT_EQ(announced, List<int>{2});
    EXPECT_EQ(manager->GetResearchSlotCountByStatus(STATUS::COMPLETE), 1);
    EXPECT_EQ(manager->GetLeastRemainTimeResearch(), slow->dateEnd());
    // Hero 2 is still missing here although the research is complete. It becomes ready when
    // EndResearch frees the slot.
    EXPECT_EQ(manager->GetReadyKestrelList(1), List<int64_t>{3});

    manager->EndResearch(2);
    EXPECT_EQ(manager->GetReadyKestrelList(1), (List<int64_t>{2, 3}));
    EXPECT_EQ(manager->GetResearchSlotCountByStatus(STATUS::EMPTY), 2);
    manager->onResearchSlot.Clear();
}

TEST_F(ResearchManagerTest, SlotsAreBoughtInOrderAndLockedAgainAtLogOut)
{
    // A slot that has not been bought still gets an object, but stays locked. Number 6 lies
    // outside the slots and gives none.
    EXPECT_EQ(Start(2, 1, 100)->status(), STATUS::LOCKED);
    EXPECT_FALSE(Start(6, 1, 100));
    // Only the slot after the last one bought is for sale. Slot 1 is there from the start, so 2
    // can be bought and 3 has to wait.
    EXPECT_TRUE(manager->CheckSlotPurchase(2));
    EXPECT_FALSE(manager->CheckSlotPurchase(3));

    manager->LastBuySlotNo(2);
    world.RunSeconds(1);
    // The research received while the slot was locked was kept, and it shows as running once the
    // slot is bought and a second has passed.
    EXPECT_EQ(manager->GetResearch(2)->status(), STATUS::RESEARCHING);
    EXPECT_TRUE(manager->CheckSlotPurchase(3));

    manager->OnLogOut();
    EXPECT_FALSE(manager->GetResearch(2));
    EXPECT_EQ(manager->LastBuySlotNo(), 1);
}

using GuideQuestManagerTest = HeroFixture;

TEST_F(GuideQuestManagerTest, AMissionStepNeedsItsOwnMapAndACountStepItsAmount)
{
    // A step's row is found by series and step: series 2 with step 1 gives 201, with step 2 gives
    // 202. Step 3 has no row and so cannot be complete.
    UserManager::UserSeriesNo().Value(2);
    const auto mission = AddRow<GuideQuestData>(201);
    mission->m_eType = GuideQuestData::EQuestType::CLEAR_MISSION_NORMAL;
    // For a mission the goal is the number of a map; for the purchases below it is an amount to
    // reach.
    mission->m_iGoalValue = 1003;
    const auto purchases = AddRow<GuideQuestData>(202);
    purchases->m_eType = GuideQuestData::EQuestType::BUY_ITEM;
    purchases->m_iGoalValue = 2;
    const auto guide = GuideQuestManager::Instance();
    const auto isComplete = [&](int step, int count) {
        guide->SetGuideQuest(step, count, false);
        return guide->IsCurrentGuideQuestComplete();
    };

    EXPECT_FALSE(isComplete(2, 1));
    EXPECT_TRUE(isComplete(2, 3));
    EXPECT_FALSE(isComplete(3, 3));
    // As an amount 1004 would pass the goal of 1003, but a mission step ignores the count and
    // looks at the map's clears.
    EXPECT_FALSE(isComplete(1, 1004));

    // An entry for the map is not enough: with 0 the step stays open, with 1 it is complete.
    UserManager::IncMapClearCount(1003, 0);
    EXPECT_FALSE(isComplete(1, 0));
    // The purchase step was complete earlier, yet no popup is reserved at this point; the finished
    // mission reserves one.
    EXPECT_FALSE(guide->IsReservedOpenPopup());
    UserManager::IncMapClearCount(1003, 1);
    EXPECT_TRUE(isComplete(1, 0));
    EXPECT_TRUE(guide->IsReservedOpenPopup());

    guide->OnLogOut();
    EXPECT_EQ(guide->CurrentQuestId(), 0);
    EXPECT_FALSE(guide->IsCurrentGuideQuestComplete());
}

using RobotTeamTest = HeroFixture;

TEST_F(RobotTeamTest, OneBoxIsOpenedAtATime)
{
    using Box = UserManager::S_TITANFRAME_BOX::Builder;
    // A box with an end time is the one being opened, so slot 2 is reported and slot 3, with end
    // time 0, is not.
    const auto info = P_TITANFRAME_TPS_INFO_ACK::Builder()
                          .SetMapId(5)
                          .AddBoxList(Box().SetSlot(2).SetBoxId(7).SetEndTime(500))
                          .AddBoxList(Box().SetSlot(3).SetBoxId(8).SetEndTime(0))
                          .BuildPartial();
    UserManager::SetTitanframeBattleInfo(info);
    EXPECT_EQ(UserManager::TitanframeRewardOpenSlotNo(), 2);

    UserManager::UpdateTitanframeBoxOpenInfo(4, 9, 600);
    UserManager::SetTitanframeMapID(8);
    // The same older reply arrives again, with map 5 and slot 2. It must not undo the newer
    // values, slot 4 and map 8.
    UserManager::SetTitanframeBattleInfo(info);
    EXPECT_EQ(UserManager::TitanframeRewardOpenSlotNo(), 4);
    EXPECT_EQ(UserManager::TitanframeBattleMapId(), 8);

    // An end time of 0 empties the slot, whatever box id comes with it, and no slot counts as
    // being opened afterwards.
    UserManager::UpdateTitanframeBoxOpenInfo(3, 8, 0);
    EXPECT_EQ(UserManager::TitanframeRewardOpenSlotNo(), 0);
    EXPECT_EQ(UserManager::TitanframeRewardBoxDic()[3].BoxId(), 0);

    UserManager::Instance()->LogOut();
    EXPECT_TRUE(UserManager::TitanframeRewardBoxDic().IsEmpty());
    EXPECT_EQ(UserManager::TitanframeBattleMapId(), 0);
}

} // namespace
} // namespace orvex
