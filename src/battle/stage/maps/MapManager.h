#pragma once

#include "battle/stage/maps/MapBase.h"
#include "battle/stage/maps/MapPointGroup.h"
#include "foundation/SingletonComponent.h"

namespace orvex {

class EventDungeonMapListData;
class GuildRaidData;
class IMapData;
class MapAdventureData;
class SeasonTowerData;
class SeasonTowerStageData;
class SpawnInfo;
class StageDailyDungeonData;
class TowerData;

/// Turns a stage into its row of map scenes, and loads them one after another.
///
///     Init... -> NextScene -> (loaded: the callback) -> NextScene ... until it returns false -> ExitMap
class MapManager final : public SingletonComponent<MapManager> {
public:
    /// The map is empty for a scene without one.
    using EventOnMap = Callback<void(Handle<MapBase>)>;
    using SpawnList = List<Ref<const SpawnInfo>>;

    /// One scene of the stage. Its monsters are drawn once, when it is made.
    struct SceneData {
        SceneData() = default;
        SceneData(const std::string& newSceneName, int iDifficulty, bool useSeeThroughCamera,
                  const std::string& newMapPointName = {});

        std::string sceneName;
        int difficulty = 0;
        bool useThroughCamera = false;
        /// The base name of its point and spawn files.
        std::string mapPointName;
        List<Ref<MapPointGroup>> listPointGroups;
        /// For each group, the monster of each spawn point or nothing.
        List<SpawnList> listSpawnLists;
    };

    static constexpr auto SCENE_EXTENSION = ".scene";

    static void Describe(Type<MapManager>& type);

    // Each gives the stage's record, or nothing when the stage cannot be built.
    Ref<const MapAdventureData> InitMap(int iStageID, DIFFICULTY eDifficulty);
    Ref<const TowerData> InitTowerMap(int iStageId, DIFFICULTY eDifficulty);
    Ref<const StageDailyDungeonData> InitDailyMap(int iStageID);
    Ref<const EventDungeonMapListData> InitEventDungeonMapMap(int dungeonID, int difficulty);
    Ref<const SeasonTowerStageData> InitSeasonTowerMap(const Ref<const SeasonTowerData>& towerData, int iFloor);
    Ref<const GuildRaidData> InitGuildRaidMap(int iRaidId);
    void ExitMap();

    /// False when the stage has no further scene.
    bool NextScene(bool additive, EventOnMap onSceneLoaded);
    /// A scene outside any stage: the lobby's, the arena's, the lab's.
    void LoadScene(const std::string& sceneName, bool additive, EventOnMap onSceneLoaded);
    void RequestSceneAsync(const std::string& szSceneName, bool bAdditive);

    const List<SceneData>& listScenes() const { return m_lstSceneData; }
    /// -1 before the first scene.
    int currentSceneIndex() const { return m_iCurSceneIdx; }
    SceneData CurrentScene() const { return m_lstSceneData.Get(m_iCurSceneIdx); }
    bool isLastScene() const { return m_iCurSceneIdx + 1 >= m_lstSceneData.Count(); }
    Handle<MapBase> CurrentMap() const { return m_mapBase; }
    Ref<const IMapData> CurrentMapData() const { return m_MapData; }
    Vector3 EndPosition() const { return m_mapBase ? m_mapBase->endPosition() : Vector3::zero; }

    int CurrentMapDifficulty = 0;

private:
    void OnAwake() override;
    void OnQuit() override;
    void OnSceneLoaded(const std::string& sceneName);

    bool AddPackScene(int mapPackId, int difficulty, const std::string& mapPointName = {});
    bool AddPackScenes(const List<int>& mapPackIds, int difficulty);
    bool AddScene(const std::string& sceneName, int difficulty, const std::string& mapPointName);
    /// Builds the list with `addScenes`, and makes the record the current stage if that succeeds.
    template <class Record, class AddScenes>
    Ref<const Record> Enter(Ref<const Record> record, int difficulty, AddScenes addScenes);

    List<SceneData> m_lstSceneData;
    int m_iCurSceneIdx = -1;
    Ref<const IMapData> m_MapData;
    Handle<MapBase> m_mapBase;
    std::string m_szReqSceneName;
    EventOnMap m_onSceneLoaded;
};

} // namespace orvex
