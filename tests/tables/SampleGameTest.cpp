// The packed sample game, through the real loading manager. The packer checks that what a row names exists; these
// check what holds across tables.

#include "foundation/VornDefines.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/quests/QuestData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tests/support/PackedTables.h"
#include "tests/support/TableFixture.h"
#include "tests/support/World.h"

#include <set>

namespace orvex {
namespace {

using V = VornDefines;

// Checks that each hero has its full set of skills, a piece item and equipment up to the highest
// grade. It looks rows up through the tables' static accessors, so the load must have finished
// before.
void ExpectCompleteHeroes()
{
    for (const auto& series : SeriesData::GetEnumerator())
        EXPECT_EQ(series->listKestrels().Count(), 5) << series->TID;

    for (const auto& hero : KestrelData::GetEnumerator()) {
        SCOPED_TRACE(hero->TID);
        EXPECT_EQ(hero->m_arrSkillIDs.Count(), KestrelData::MAX_KESTREL_SKILL_COUNT);
        EXPECT_TRUE(hero->HasSpecialSkill());
        // Goes from the hero to its piece item and back. If two heroes shared one item, the way
        // back could match only one of them.
        EXPECT_EQ(KeyOf(ItemData::GetPieceKestrelData(hero->pieceItemID())), hero->TID);
        for (int slot = 0; slot < ToInt(KESTREL_EQUIP::COUNT); ++slot) {
            const auto best = hero->GetEquipItem(KESTREL_EQUIP(slot), KestrelData::EquipData::MAX_ENCHANT_GRADE);
            // Fatal because best is dereferenced next. It leaves this function only, so the
            // remaining heroes go unchecked while the caller carries on.
            ASSERT_TRUE(best);
            // At the highest grade an item swaps to itself, which marks the end of its upgrades.
            EXPECT_EQ(best->m_craftData.m_iSwapID, best->TID);
        }
    }
}

/// Plays the missions in their order, difficulty by difficulty: each must be open by then.
void ExpectEveryMissionReachable()
{
    // Holds stage and difficulty together, since clearing a stage on NORMAL does not satisfy a
    // condition that asks for HARD.
    std::set<std::pair<int, DIFFICULTY>> cleared;
    for (const DIFFICULTY difficulty : {DIFFICULTY::NORMAL, DIFFICULTY::HARD, DIFFICULTY::HELL}) {
        for (auto stage = MapAdventureData::GetTableData(V::STAGE_ID_FIRST_MISSION); stage; stage = stage->NextMap()) {
            const auto needs = OpenConditionsData::GetTableData(stage->GetMapDiffInfo(difficulty)->m_iOpenConditions);
            // A clear stage of 0 means that nothing has to be cleared first, as the very first
            // mission needs.
            EXPECT_TRUE(needs->m_iClearStageID == 0 ||
                        cleared.contains({needs->m_iClearStageID, needs->m_eClearStageDiff}))
                << stage->TID;
            // Added after the check, so a mission that requires itself is caught. It is added even
            // when the check failed, which keeps one bad row from failing all that follow it.
            cleared.emplace(stage->TID, difficulty);
        }
    }
    // The same chain is walked three times, so 36 means 12 missions. A chain that broke off early
    // would pass every check above and be noticed only here.
    EXPECT_EQ(cleared.size(), 36u);
}

/// An item's guide sends the player to these packs.
void ExpectItemsToDropWhereTheySay()
{
    for (const auto& item : ItemData::GetEnumerator()) {
        for (const int pack : item->m_lstRewardPackIds)
            EXPECT_TRUE(RewardPackData::GetTableData(pack)->IsIncludedItem(item->TID)) << item->TID << " in " << pack;
    }
}

/// The player gets the first quest of a key; any other that no quest leads to would never be seen.
void ExpectQuestLinesToBeChains()
{
    // Keeps the latest quest seen for each condition key, so the order of rows in the table
    // matters. For A, B and C under one key, A must lead to B and B to C, with rising condition
    // values; the first of a key has no predecessor and is not checked.
    Dictionary<int, Ref<const QuestData>> lastOfLine;
    for (const auto& quest : QuestData::GetEnumerator()) {
        if (const auto previous = lastOfLine.Get(quest->m_iConditionKey)) {
            EXPECT_EQ(previous->m_iNextQuestID, quest->TID);
            EXPECT_LT(previous->m_iConditionValue, quest->m_iConditionValue) << quest->TID;
        }
        lastOfLine.Set(quest->m_iConditionKey, quest);
    }
}

// Non-fatal checks, so one run reports all the missing ids.
void ExpectRowsThatTheCodeNames()
{
    for (const int id : {5, 40, 41, 42, 43, 44, 45, 46, 47, 48, 88888, 801000000, 801000001, 20190305, 20190603})
        EXPECT_TRUE(PriceListData::GetTableData(id)) << id;
    for (const int id : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1100, 20000, 510321000})
        EXPECT_TRUE(ItemData::GetTableData(id)) << id;
    for (const int id : {V::STAGE_ID_FIRST_COMBAT, V::STAGE_ID_FIRST_TITANFRAME_MISSION})
        EXPECT_TRUE(MapAdventureData::GetTableData(id)) << id;
    for (const int id : {V::QUEST_ID_TUTORIAL_QUEST, V::LINK_ACCOUNT_REWARD_QUEST_ID, 711410001})
        EXPECT_TRUE(QuestData::GetTableData(id)) << id;
}

using SampleGame = TableFixture;

TEST_F(SampleGame, LoadsAndHangsTogether)
{
    World world;
    // Must come before LoadTables, which reads its files through the current TableFiles.
    TableFiles::current(std::make_shared<PackedTableFiles>());
    using STATUS = Vorn5DataManager::STATUS;
    Vorn5DataManager::Instance()->LoadTables(true);
    ASSERT_TRUE(world.RunUntil([] { return Vorn5DataManager::currentStatus() != STATUS::LOADING; }));
    // Fatal, because the checks below dereference rows without asking whether they exist. The
    // message names the table at which loading stopped.
    ASSERT_EQ(Vorn5DataManager::currentStatus(), STATUS::FINISHED) << Vorn5DataManager::loadingTableName();

    ExpectCompleteHeroes();
    ExpectEveryMissionReachable();
    ExpectItemsToDropWhereTheySay();
    ExpectQuestLinesToBeChains();
    ExpectRowsThatTheCodeNames();
}

} // namespace
} // namespace orvex
