/*
 * Checks how stage and ranking records find their neighbours, floors, texts and bands from the
 * rows around them. Missions and event difficulties are linked by PostProcessAfterTables, which
 * has to follow the rows; the tower and the rank bands are asked straight after their rows are
 * added. The rift stage is a lone object and needs no table.
 */
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/stages/EventDungeonData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "tables/records/stages/EventDungeonMapListGroupData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "tables/records/stages/SeasonTowerStageData.h"
#include "tables/records/versus/DWarTopRankData.h"
#include "tables/records/versus/DimRiftRankInfoData.h"
#include "tables/records/versus/DimRiftStageData.h"
#include "tests/support/TableFixture.h"

namespace orvex {
namespace {

using StageRecords = TableFixture;

TEST_F(StageRecords, NeighbouringMissionsCrossTheBordersOfAreas)
{
    for (const int area : {1, 2, 3})
        AddRow<AreaInfoData>(area);
    // The rows are added out of order, 12 before 11, so the links have to come from area and stage
    // number and not from the order of insertion.
    for (const auto& [id, area, number] :
         {std::array{12, 1, 2}, {11, 1, 1}, {19, 1, 2}, {21, 2, 1}, {32, 3, 2}, {91, 9, 1}}) {
        const auto stage = AddRow<MapAdventureData>(id);
        stage->m_iArea = area;
        stage->m_iStage = number;
    }
    MapAdventureData::PostProcessAfterTables();

    // 19 repeats a stage number, area 3 lacks a first stage and area 9 has no row.
    for (const auto& [id, previous, next] : {std::array{11, -1, 12}, {12, 11, 21}, {21, 12, -1}, {91, -1, -1}}) {
        EXPECT_EQ(KeyOf(MapAdventureData::GetTableData(id)->PrevMap()), previous) << id;
        EXPECT_EQ(KeyOf(MapAdventureData::GetTableData(id)->NextMap()), next) << id;
    }
}

TEST_F(StageRecords, ASeasonTowerGathersItsOwnFloorsInOrder)
{
    // The foreign row has the highest floor, 9, so a lookup that ignored the group would show up
    // in the maximum, the list and the last check alike.
    for (const auto& [id, group, number] : {std::array{1, 5, 2}, {2, 6, 9}, {3, 5, 1}}) {
        const auto floor = AddRow<SeasonTowerStageData>(id);
        floor->m_iGroupID = group;
        floor->m_iFloor = number;
    }
    SeasonTowerData tower;
    tower.m_iStageGroupId = 5;
    EXPECT_EQ(tower.MaxStageFloor(), 2);
    EXPECT_EQ(KeysOf(tower.StageDataList()), (std::vector{3, 1}));
    EXPECT_FALSE(tower.GetStageData(9));
}

TEST_F(StageRecords, EventDifficultiesTakeTheTextsOfTheirDungeon)
{
    AddRow<EventDungeonData>(4)->m_szName = "DUNGEON";
    const auto group = AddRow<EventDungeonMapListGroupData>(4);
    // The order 2, 3, 1 tells the meanings apart: the first difficulty is 2, the one added first
    // and not the lowest, while the last is 3, the highest and not the one added last. An unknown
    // dungeon gives 0.
    for (const int difficulty : {2, 3, 1}) {
        const auto entry = group->m_lstEventDungeonMapList.Add(MakeRef<EventDungeonMapListData>());
        entry->TID = 4;
        entry->m_iDifficulty = difficulty;
    }
    EventDungeonMapListGroupData::PostProcessAfterTables();

    EXPECT_EQ(EventDungeonMapListData::GetEventDungeonMapData(4, 1)->m_szName, "DUNGEON");
    EXPECT_EQ(EventDungeonMapListData::GetFirstDifficulty(4), 2);
    EXPECT_EQ(EventDungeonMapListData::GetLastDifficulty(4), 3);
    EXPECT_EQ(EventDungeonMapListData::GetFirstDifficulty(5), 0);
}

TEST_F(StageRecords, OnlyTheTopRiftStageKeepsItsLastWeight)
{
    DimRiftStageData stage;
    stage.m_lstEarnRiftEnergyWeight = {1, 1.5f, 2};
    EXPECT_EQ(stage.GetCurrentEnergyWeight(9, 0), 2);
    // Until here no next stage is set, and a first argument of 9 still earns the last weight, 2.
    // From here on the stage has a successor and the weight can run out to 0.
    stage.m_iNextStageID = 2;
    EXPECT_EQ(stage.GetCurrentEnergyWeight(2, 1), 0);
    EXPECT_EQ(stage.GetEarnDEnergy(120'000, 0, 1), 9000);
}

TEST_F(StageRecords, RiftRanksTurnIntoPercentagesAfterTheFirst200)
{
    for (const auto& [id, isPercent, min, max] :
         {std::array{1, 0, 0, 3}, {2, 0, 3, 200}, {3, 1, 0, 20}, {4, 1, 20, 30}}) {
        const auto band = AddRow<DimRiftRankInfoData>(id);
        band->m_eValueType = DimRiftRankInfoData::ValueType(isPercent);
        band->m_iMinRank = min;
        band->m_iMaxRank = max;
    }
    // The lower bound is exclusive and the upper one inclusive: rank 3 is in band 1, not 2. Rank
    // 201 of 1000 is 20.1 percent and falls into band 4; 900 is 90 percent, above the last band.
    for (const auto& [rank, band] : {std::pair{0, -1}, {3, 1}, {4, 2}, {200, 2}, {201, 4}, {900, -1}})
        EXPECT_EQ(KeyOf(DimRiftRankInfoData::GetRankData(rank, 1000)), band) << rank;
    // Without participants there is no percentage to form, so no band is found.
    EXPECT_FALSE(DimRiftRankInfoData::GetRankData(201, 0));
}

TEST_F(StageRecords, LeagueRanksFallIntoElevenBands)
{
    for (int band = 1; band <= 11; ++band)
        AddRow<DWarTopRankData>(band);
    // Up to 200 the rank itself decides, after that its share of the 2010 players: 201 is exactly
    // a tenth and 202 just over it, 1005 exactly half and 1006 just over.
    for (const auto& [rank, band] :
         {std::pair{3, 3}, {10, 4}, {11, 5}, {31, 6}, {200, 7}, {201, 8}, {202, 9}, {1005, 10}, {1006, 11}})
        EXPECT_EQ(KeyOf(DWarTopRankData::GetTopRankData(rank, 2010, false)), band) << rank;
    // With a total of 0 no share can be formed and the rank falls into the lowest band.
    EXPECT_EQ(KeyOf(DWarTopRankData::GetTopRankData(201, 0, false)), 11);
    EXPECT_FALSE(DWarTopRankData::GetTopRankData(1, 2010, true));
}

} // namespace
} // namespace orvex
