/*
 * Walks the stages of several modes through the shared MapManager and checks that their scenes can
 * be played, then checks how MapArena turns places into numbers and back. An Init call fills the
 * scene list, and repeated loads move through it, running the world until the map arrives. A
 * stage's monsters are created from that same list and matched to the maps by index.
 */
#include "battle/stage/maps/MapArena.h"
#include "battle/stage/maps/PartyFormation.h"
#include "battle/stage/maps/SceneMonsters.h"
#include "platform/navigation/NavMesh.h"
#include "support/GameContent.h"
#include "tables/records/guild/GuildRaidData.h"
#include "tables/records/stages/EventDungeonData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "tables/records/stages/TowerData.h"

namespace orvex {
namespace {

class StageMaps : public GameContentTest {
protected:
    // Returns null at the stage's end, when NextScene refuses. The optional tells a callback that
    // has not come from one that brought a null map. The wait uses EXPECT because GoogleTest's
    // ASSERT works only in functions that return void.
    Handle<MapBase> LoadNext()
    {
        std::optional<Handle<MapBase>> loaded;
        if (!maps->NextScene(false, {Forever, [&](Handle<MapBase> map) { loaded = map; }}))
            return nullptr;
        EXPECT_TRUE(world.RunUntil([&] { return loaded.has_value(); }));
        return loaded.value_or(nullptr);
    }

    /// Every scene of the stage that was just set up has a route and monsters, all on its floor.
    void ExpectPlayable(bool isBuilt, bool hasWaves = true)
    {
        // A failure here leaves only this call, so the loops over the tables go on to the next
        // stage.
        ASSERT_TRUE(isBuilt);
        SceneMonsters::CreateMapMonsters(maps->listScenes());
        for (int i = 0; i < maps->listScenes().Count(); ++i) {
            SCOPED_TRACE(maps->listScenes()[i].mapPointName);
            const Handle<MapBase> map = LoadNext();
            ASSERT_TRUE(map);
            EXPECT_GE(map->listStartPositions().Count(), 2);
            for (const auto* points : {&map->listStartPositions(), &map->listSpawnPositions()}) {
                for (const MapPoint& point : *points)
                    EXPECT_TRUE(NavMesh::SamplePosition(point.localPosition(), 0.5f))
                        << point.localPosition().ToString();
            }
            const SceneMonsters::Characters monsters = SceneMonsters::GetSceneCharacters(i);
            EXPECT_EQ(!monsters.IsEmpty(), hasWaves);
            // The last three digits of the id must be a valid index into the spawn positions: an
            // id ending in 003 needs at least four of them.
            for (const int id : monsters.Keys())
                EXPECT_LT(id % 1000, map->listSpawnPositions().Count());
        }
    }

    Handle<MapManager> maps = MapManager::Instance();
};

TEST_F(StageMaps, AStageOfSeveralScenesIsWalkedToItsEnd)
{
    ASSERT_TRUE(maps->InitMap(601060000, DIFFICULTY::HELL));
    List<std::string> visited;
    while (const Handle<MapBase> map = LoadNext()) {
        visited.Add(maps->CurrentScene().mapPointName);
        const int last = map->listStartPositions().Count() - 1;
        // With three start positions the steps are 0, 1 and 2 and their ends 1, 2 and 2: the last
        // step ends where it starts. NextStep moves on, so the transforms are compared before it
        // is called.
        for (int step = 0; step <= last; ++step) {
            EXPECT_EQ(map->startTransform(), map->GetStartTransform(step));
            EXPECT_EQ(map->endTransform(), map->GetStartTransform(std::min(step + 1, last)));
            EXPECT_EQ(map->NextStep(), step < last);
        }
        const auto basic = PartyFormation::LoadFormation(map)->InitFormation("basic", map->endTransform());
        EXPECT_EQ(basic->GetTransform(0)->position(), maps->EndPosition());
        EXPECT_TRUE(basic->GetTransform(7));
    }
    EXPECT_EQ(visited, (List<std::string>{"Stage_1_6", "Lair_1", "Hell_1_6"}));
    // The refused load that ended the loop leaves the index on the last of the three scenes.
    EXPECT_EQ(maps->currentSceneIndex(), 2);

    EXPECT_FALSE(maps->InitMap(1, DIFFICULTY::NORMAL));
    EXPECT_EQ(maps->listScenes().Count(), 3) << "An unknown stage leaves the list alone";
}

TEST_F(StageMaps, EveryMissionIsPlayable)
{
    for (const auto& stage : MapAdventureData::FindAll([](const auto& row) { return row.m_iArea > 0; })) {
        for (const int difficulty : stage->dicDiffInfo().Keys())
            ExpectPlayable(bool(maps->InitMap(stage->TID, DIFFICULTY(difficulty))));
    }
}

TEST_F(StageMaps, EveryOtherModeIsPlayable)
{
    for (const auto& floor : TowerData::GetEnumerator())
        ExpectPlayable(bool(maps->InitTowerMap(floor->TID, DIFFICULTY::NORMAL)));
    for (const auto& dungeon : StageDailyDungeonData::GetEnumerator())
        ExpectPlayable(bool(maps->InitDailyMap(dungeon->TID)));
    for (const auto& tower : SeasonTowerData::GetEnumerator()) {
        // Floors count from 1 and include the last, as the event dungeon levels below do.
        for (int floor = 1; floor <= tower->MaxStageFloor(); ++floor)
            ExpectPlayable(bool(maps->InitSeasonTowerMap(tower, floor)));
    }
    for (const auto& dungeon : EventDungeonData::GetEnumerator()) {
        for (int level = 1; level <= EventDungeonMapListData::GetLastDifficulty(dungeon->TID); ++level)
            ExpectPlayable(bool(maps->InitEventDungeonMapMap(dungeon->TID, level)));
    }
    // Raid scenes need a route, but SceneMonsters must hold no monsters for them.
    for (const auto& raid : GuildRaidData::GetEnumerator())
        ExpectPlayable(bool(maps->InitGuildRaidMap(raid->TID)), false);
}

TEST(MapArena, PlacesAndNumbersConvertInTheArenasOwnFrame)
{
    World world;
    const Handle<Node> origin = Node::Create();
    origin->position({10, 0, 0});
    // Moved and turned, so a conversion that mixed up world and arena axes would miss.
    origin->eulerAngles({0, 90, 0});
    const Handle<MapArena> arena = Node::Create()->AddComponent<MapArena>();
    EXPECT_EQ(arena->GetPositionNo({3, 0, 3}), 0);
    arena->m_transCenterLeft = origin;
    world.Step();

    const auto at = [&](float x, float z) { return origin->TransformPoint({x, 0, z}); };
    // A number is 120 times the row plus the column, both in tenths of a unit cut down to whole
    // cells, and is negative where z is: 3.45 and 2.05 give column 34 and row 20, so 20 * 120 + 34
    // = 2434. Reading a number back gives the cell's corner, not the exact place.
    EXPECT_EQ(arena->GetPositionNo(at(3.45f, 2.05f)), 2434);
    EXPECT_EQ(arena->GetPositionNo(at(5.05f, -3.05f)), -3650);
    EXPECT_EQ(arena->GetAttackPositionNo(at(-4, 6)), -1201) << "Held at the edge of its half";
    EXPECT_LT(Vector3::Distance(arena->GetPosition(-3650), at(5, -3)), 1e-4f);
    EXPECT_LT(Vector3::Distance(arena->GetPosition(2520), at(12, 2)), 1e-4f) << "The last column of row 20";
    EXPECT_LT(Vector3::Distance(arena->GetDefaultPosition(3, false), at(4, -4)), 1e-4f);
}

TEST(MapArena, EveryCellKeepsItsOwnNumberUpToTheFarCorner)
{
    World world;
    const Handle<Node> origin = Node::Create();
    const Handle<MapArena> arena = Node::Create()->AddComponent<MapArena>();
    arena->m_transCenterLeft = origin;
    world.Step();

    // Neighbours across the last column and the far corner, on both halves: each number reads back as its own cell.
    struct Case {
        float across, away;
        int number;
        MapArena::Cell cell;
    };
    // Columns run from 1 to 120, so 2520 is the end of row 20 and 2521 the start of row 21, at the
    // opposite side.
    const Case cases[] = {
        {11.95f, 2.15f, 2639, {119, 21}}, {12, 2.05f, 2520, {120, 20}},    {0.15f, 2.15f, 2521, {1, 21}},
        {12, 2.15f, 2640, {120, 21}},     {12, 12, 14520, {120, 120}},     {12, 11.95f, 14400, {120, 119}},
        {11.95f, 12, 14519, {119, 120}},  {12, -2.05f, -2520, {120, -20}}, {12, -12, -14520, {120, -120}},
        {0.15f, -12, -14401, {1, -120}},
    };
    for (const auto& [across, away, number, cell] : cases) {
        const Vector3 place = origin->TransformPoint({across, 0, away});
        EXPECT_EQ(arena->GetPositionNo(place), number) << across << ", " << away;
        const auto decoded = MapArena::DecodePosition(number);
        EXPECT_EQ(decoded.column, cell.column) << number;
        EXPECT_EQ(decoded.row, cell.row) << number;
        // Built from the table's cell and not from the decoded one, so that matching mistakes in
        // encoding and decoding cannot cancel out.
        const Vector3 back = origin->TransformPoint({float(cell.column) / 10, 0, float(cell.row) / 10});
        EXPECT_LT(Vector3::Distance(arena->GetPosition(number), back), 1e-4f) << number;
    }
}

} // namespace
} // namespace orvex
