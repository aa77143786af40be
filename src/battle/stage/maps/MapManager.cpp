/*
 * Holds one stage at a time as a row of scenes and steps through it. An Init call fills the row
 * through Enter, and each scene reads its point file and picks its monsters as it is added, so the
 * picks are settled before NextScene first runs. NextScene asks EngineManager for a scene;
 * OnSceneLoaded matches the answer by m_szReqSceneName, gives the new map its points and calls
 * back.
 */
#include "battle/stage/maps/MapManager.h"

#include "assets/ManagedAsset.h"
#include "modes/TowerManager.h"
#include "platform/render/CameraEffects.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "startup/EngineManager.h"
#include "tables/records/guild/GuildRaidData.h"
#include "tables/records/monsters/MapSpawnData.h"
#include "tables/records/monsters/MonsterSpawnListData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/MapPackData.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "tables/records/stages/TowerData.h"

namespace orvex {

REFLECT(MapManager, Component) {}

namespace {

/// The point files of dungeons and of the season tower carry this number, whatever the stage's difficulty.
constexpr int DungeonFileDifficulty = 1;

// A monster ID without a table entry gives a null element rather than none, because an element's
// place in the list is the index of its spawn point.
Ref<const SpawnInfo> PickMonster(const MapPointData& point)
{
    const auto choices = MonsterSpawnListData::GetTableData(point.m_iMonsterID);
    return choices ? choices->PickSpawnInfo() : nullptr;
}

} // namespace

// Members are set in the order of their declaration, so listPointGroups loads with mapPointName
// and difficulty already filled. Declaring it above them would break the load.
MapManager::SceneData::SceneData(const std::string& newSceneName, int iDifficulty, bool useSeeThroughCamera,
                                 const std::string& newMapPointName)
    : sceneName(newSceneName), difficulty(iDifficulty), useThroughCamera(useSeeThroughCamera),
      mapPointName(newMapPointName.empty() ? newSceneName : newMapPointName),
      listPointGroups(MapPointGroup::Load(mapPointName, difficulty))
{
    // A null group still adds an empty list, since SceneMonsters pairs the two lists by index.
    for (const auto& group : listPointGroups)
        listSpawnLists.Add(group ? group->pointData().Map(PickMonster) : SpawnList());
}

void MapManager::OnAwake()
{
    EngineManager::onSceneLoaded.Add(this, &MapManager::OnSceneLoaded);
}

void MapManager::OnQuit()
{
    EngineManager::onSceneLoaded.Remove(this, &MapManager::OnSceneLoaded);
}

// The null check comes first, so addScenes may dereference the record, and a missing record leaves
// the current stage untouched. The index returns to -1 so that the first NextScene lands on 0.
template <class Record, class AddScenes>
Ref<const Record> MapManager::Enter(Ref<const Record> record, int difficulty, AddScenes addScenes)
{
    if (!record)
        return nullptr;
    m_lstSceneData.Clear();
    if (!addScenes())
        return nullptr;
    m_MapData = record;
    CurrentMapDifficulty = difficulty;
    m_iCurSceneIdx = -1;
    return record;
}

bool MapManager::AddScene(const std::string& sceneName, int difficulty, const std::string& mapPointName)
{
    if (sceneName.empty())
        return false;
    m_lstSceneData.Add({sceneName, difficulty, false, mapPointName});
    return true;
}

bool MapManager::AddPackScene(int mapPackId, int difficulty, const std::string& mapPointName)
{
    const auto pack = MapPackData::GetTableData(mapPackId);
    if (!pack || !AddScene(pack->GetMapName(), difficulty, mapPointName))
        return false;
    m_lstSceneData.Last().useThroughCamera = pack->m_bUseSeeThroughCamera;
    return true;
}

// Stops at the first pack that fails. An empty list of ids counts as success, so success alone
// does not mean that there is a scene.
bool MapManager::AddPackScenes(const List<int>& mapPackIds, int difficulty)
{
    return std::ranges::all_of(mapPackIds.span(), [&](int id) { return AddPackScene(id, difficulty); });
}

Ref<const MapAdventureData> MapManager::InitMap(int iStageID, DIFFICULTY eDifficulty)
{
    const auto stage = MapAdventureData::GetTableData(iStageID);
    const int difficulty = ToInt(eDifficulty);
    return Enter(stage, difficulty, [&] {
        if (!AddPackScenes(stage->m_lstMapID, difficulty))
            return false;
        // The hell map follows the ordinary ones: after three packs it is the scene at index 3.
        if (eDifficulty == DIFFICULTY::HELL && stage->m_iHellModeMapId > 0)
            return AddPackScene(stage->m_iHellModeMapId, difficulty, stage->m_szHellMapPointFileName);
        return !m_lstSceneData.IsEmpty();
    });
}

Ref<const TowerData> MapManager::InitTowerMap(int iStageId, DIFFICULTY eDifficulty)
{
    const auto floor = TowerManager::Instance()->GetTowerData(iStageId);
    const int difficulty = ToInt(eDifficulty);
    return Enter(floor, difficulty,
                 [&] { return AddScene(floor->m_szMapFileName, difficulty, floor->m_szMapPointFileName); });
}

Ref<const StageDailyDungeonData> MapManager::InitDailyMap(int iStageID)
{
    const auto dungeon = StageDailyDungeonData::GetTableData(iStageID);
    // This argument is worked out before Enter tests the record, so it needs its own null check. A
    // dungeon of difficulty 3 records 3 as the current difficulty, yet reads the files numbered 1.
    return Enter(dungeon, dungeon ? dungeon->m_iDifficulty : 0, [&] {
        return AddPackScenes(dungeon->listSceneIDs(), DungeonFileDifficulty) && !m_lstSceneData.IsEmpty();
    });
}

Ref<const EventDungeonMapListData> MapManager::InitEventDungeonMapMap(int dungeonID, int difficulty)
{
    const auto dungeon = EventDungeonMapListData::GetEventDungeonMapData(dungeonID, difficulty);
    return Enter(dungeon, difficulty, [&] {
        return !dungeon->m_szMapPointFilename.empty() &&
               AddScene(dungeon->m_szStageFilename, DungeonFileDifficulty, dungeon->m_szMapPointFilename);
    });
}

Ref<const SeasonTowerStageData> MapManager::InitSeasonTowerMap(const Ref<const SeasonTowerData>& towerData, int iFloor)
{
    const Ref<const SeasonTowerStageData> floor = towerData ? towerData->GetStageData(iFloor) : nullptr;
    return Enter(floor, DungeonFileDifficulty, [&] {
        return !floor->m_szMapPointFilename.empty() &&
               AddScene(floor->m_szStageFilename, DungeonFileDifficulty, floor->m_szMapPointFilename);
    });
}

Ref<const GuildRaidData> MapManager::InitGuildRaidMap(int iRaidId)
{
    const auto raid = GuildRaidData::GetTableData(iRaidId);
    return Enter(raid, 0, [&] { return AddScene(raid->m_szSceneName, 0, {}); });
}

// Forgets the stage but unloads nothing. With the requested name cleared, a stage scene that
// finishes loading later no longer matches and is ignored.
void MapManager::ExitMap()
{
    m_onSceneLoaded = nullptr;
    m_iCurSceneIdx = -1;
    m_MapData = nullptr;
    m_szReqSceneName.clear();
    m_lstSceneData.Clear();
    m_mapBase = nullptr;
}

bool MapManager::NextScene(bool additive, EventOnMap onSceneLoaded)
{
    if (isLastScene())
        return false;
    // The index moves when the load is requested, not when it ends, so that OnSceneLoaded finds
    // the right entry through CurrentScene.
    const SceneData& scene = m_lstSceneData[++m_iCurSceneIdx];
    if (const auto seeThrough = SceneManager::FindComponent<SeeThrough>())
        seeThrough->enabled(scene.useThroughCamera);
    LoadScene(scene.sceneName, additive, std::move(onSceneLoaded));
    return true;
}

void MapManager::LoadScene(const std::string& sceneName, bool additive, EventOnMap onSceneLoaded)
{
    m_szReqSceneName = sceneName;
    m_onSceneLoaded = std::move(onSceneLoaded);
    RequestSceneAsync(sceneName, additive);
}

void MapManager::RequestSceneAsync(const std::string& szSceneName, bool bAdditive)
{
    const std::string bundle = ManagedAsset::FindBundleName(szSceneName + SCENE_EXTENSION);
    // A full load lets go of the old map here. An additive one keeps it, for OnSceneLoaded to
    // destroy before it searches for the new map, or the search could find the old one again.
    if (!bAdditive)
        m_mapBase = nullptr;
    EngineManager::RequestSceneAsync(m_szReqSceneName, bundle, bAdditive);
}

void MapManager::OnSceneLoaded(const std::string& sceneName)
{
    if (sceneName != m_szReqSceneName)
        return;
    // After an additive load the last map is still there.
    if (m_mapBase)
        DestroyImmediate(m_mapBase->node());
    m_mapBase = SceneManager::FindComponent<MapBase>();

    // After ExitMap the index is -1, and the blank entry that this gives has no point name, so a
    // scene outside any stage keeps the points it has.
    const SceneData scene = CurrentScene();
    if (m_mapBase && !scene.mapPointName.empty()) {
        const auto points = MapSpawnData::Load(scene.mapPointName, scene.difficulty);
        // LoadSpawnData replaces the map's points, so a missing or empty file must not reach it.
        if (points && !points->IsEmpty())
            m_mapBase->LoadSpawnData(*points);
    }
    m_onSceneLoaded(m_mapBase);
}

} // namespace orvex
