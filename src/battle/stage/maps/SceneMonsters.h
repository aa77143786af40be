#pragma once

#include "battle/stage/maps/MapManager.h"
#include "platform/runtime/SortedList.h"
#include "tables/records/monsters/ActorSpawnData.h"

namespace orvex {

struct CharacterSaveData;

/// The waves of one map scene. Every monster of a stage is made when the stage is entered, so that releasing a wave
/// only places ready ones.
class SceneMonsters final : public Object {
public:
    /// By unit id.
    using Characters = SortedList<int, Ref<ActorSpawnData>>;

    /// One wave.
    class SpawnGroup final : public Object {
    public:
        /// The conditions stay in `pointGroup`, which may be missing, and so last as long as the stage's scene list.
        SpawnGroup(int iGroupID, Ref<MapPointGroup> pointGroup, const MapManager::SpawnList& lstSpawnInfo);

        /// The id by which conditions name a monster: 2004 stands on point 4 in wave 2.
        static int GenSpawnUniqueID(int iGroupID, int iSpawnPointIndex) { return iGroupID * 1000 + iSpawnPointIndex; }

        int groupID() const { return m_iGroupID; }
        const Characters& listCharacters() const { return m_lstCharacters; }
        Ref<ActorSpawnData> GetDataBySpawnPoint(int iSpawnPointIndex) const;
        void InitGroup();
        bool CheckCondition(bool bIgnoreDelay);

    private:
        int m_iGroupID;
        Ref<MapPointGroup> m_pointGroup;
        Characters m_lstCharacters;
    };

    explicit SceneMonsters(const MapManager::SceneData& sceneData);
    /// The monsters take the saved states in turn. Those left over get a random level and full health.
    SceneMonsters(const MapManager::SceneData& sceneData, const List<CharacterSaveData>& lstSaveData);

    // The stage. A scene that it lacks gives nothing, or false.

    /// The saved states are for the first scene.
    static const List<Ref<SceneMonsters>>& CreateMapMonsters(const List<MapManager::SceneData>& lstSceneData,
                                                             const List<CharacterSaveData>* lstSaveData = nullptr);
    static void ClearMapMonsters() { s_lstSceneChars.Clear(); }
    static const List<Ref<SceneMonsters>>& listScenes() { return s_lstSceneChars; }
    static Ref<SpawnGroup> NextGroup(int iSceneIndex, bool bIgnoreDelay);
    static bool IsExistNextGroup(int iSceneIndex, bool bIgnoreDelay);
    static Ref<SpawnGroup> CurrentGroup(int iSceneIndex);
    /// No monster is left to come, in this scene or a later one.
    static bool IsLastMonsters(int iSceneIndex);
    static Characters GetSceneCharacters(int iSceneIndex);

    // The scene

    /// Hands out the next wave if its conditions hold.
    Ref<SpawnGroup> NextGroup(bool bIgnoreDelay);
    /// Polls the conditions all the same.
    bool IsExistNextGroup(bool bIgnoreDelay);
    Ref<SpawnGroup> CurrentGroup() const { return GetGroup(m_iCurrentGroupIndex); }
    Ref<SpawnGroup> GetGroup(int iGroupID) const { return m_lstSpawnGroups.Get(iGroupID); }
    int currentGroupIndex() const { return m_iCurrentGroupIndex; }
    const List<Ref<SpawnGroup>>& listSpawnGroups() const { return m_lstSpawnGroups; }

private:
    bool HasMonstersFrom(int firstGroup) const;

    static inline List<Ref<SceneMonsters>> s_lstSceneChars;

    int m_iCurrentGroupIndex = -1;
    List<Ref<SpawnGroup>> m_lstSpawnGroups;
};

} // namespace orvex
