/*
 * Turns the scene list of MapManager into ready monsters, grouped by wave, and decides when each
 * wave may come. CreateMapMonsters fills a static list with one entry per scene, and the static
 * calls look a scene up there and pass on to it. Each scene counts its own waves, starting before
 * the first; NextGroup moves on only when the next wave's conditions hold.
 */
#include "battle/stage/maps/SceneMonsters.h"

#include "platform/scene/Engine.h"
#include "state/AdventureDeck.h"
#include "state/character/Character.h"
#include "tables/records/monsters/SpawnInfo.h"

namespace orvex {

namespace {

// The scene list is static, so without this step its monsters would stay alive until static
// destruction.
const FrameStep forgetMonsters(Phase::Shutdown, "stage monsters", &SceneMonsters::ClearMapMonsters);

} // namespace

SceneMonsters::SpawnGroup::SpawnGroup(int iGroupID, Ref<MapPointGroup> pointGroup,
                                      const MapManager::SpawnList& lstSpawnInfo)
    : m_iGroupID(iGroupID), m_pointGroup(std::move(pointGroup))
{
    for (int point = 0; point < lstSpawnInfo.Count(); ++point) {
        // The id comes from the point's place, so an empty point leaves a gap: wave 1 with
        // monsters on points 0 and 2 has ids 1000 and 1002. Ids stay distinct while a wave has at
        // most 1000 points.
        const int id = GenSpawnUniqueID(m_iGroupID, point);
        if (const auto monster = ActorSpawnData::CreateSpawnActor(id, lstSpawnInfo[point]))
            m_lstCharacters.Add(id, monster);
    }
}

Ref<ActorSpawnData> SceneMonsters::SpawnGroup::GetDataBySpawnPoint(int iSpawnPointIndex) const
{
    return m_lstCharacters.Get(GenSpawnUniqueID(m_iGroupID, iSpawnPointIndex));
}

// The conditions belong to the point group, which the scene data shares, so what they remember
// from earlier polls lasts until it is cleared here.
void SceneMonsters::SpawnGroup::InitGroup()
{
    if (!m_pointGroup)
        return;
    for (StageCondition& condition : m_pointGroup->listConditions())
        condition.InitCondition();
}

bool SceneMonsters::SpawnGroup::CheckCondition(bool bIgnoreDelay)
{
    if (!m_pointGroup)
        return true;
    // The first condition that fails ends the poll, so later ones do not start their delays yet.
    // Two TIME_WAITING conditions of 3 and 5 seconds therefore run one after the other, about 8 in
    // all.
    for (StageCondition& stored : m_pointGroup->listConditions()) {
        // Only the condition that holds the wave back remembers the poll.
        StageCondition polled = stored;
        if (!polled.CheckCondition(bIgnoreDelay)) {
            stored = polled;
            return false;
        }
    }
    return true;
}

SceneMonsters::SceneMonsters(const MapManager::SceneData& sceneData)
{
    for (int i = 0; i < sceneData.listSpawnLists.Count(); ++i)
        m_lstSpawnGroups.Add(MakeRef<SpawnGroup>(i, sceneData.listPointGroups.Get(i), sceneData.listSpawnLists[i]));
}

SceneMonsters::SceneMonsters(const MapManager::SceneData& sceneData, const List<CharacterSaveData>& lstSaveData)
{
    // Counts across all waves and skips empty points: if wave 0 holds A, nothing, B and wave 1
    // holds C, they take the states 0, 1 and 2.
    int nextSaved = 0;
    const auto restore = [&](const Ref<const SpawnInfo>& entry) -> Ref<const SpawnInfo> {
        if (!entry)
            return nullptr;
        // Past the end this is a blank state, which gives a random copy.
        const CharacterSaveData saved = lstSaveData.Get(nextSaved++);
        return entry->CopySavedSpawnInfo(saved.level(), saved.enchantGrade(), saved.hpRate());
    };

    for (int i = 0; i < sceneData.listSpawnLists.Count(); ++i) {
        const MapManager::SpawnList entries = sceneData.listSpawnLists[i].Map(restore);
        // A wave without spawn points gets no conditions, so it cannot hold back the waves behind
        // it.
        const Ref<MapPointGroup> pointGroup = entries.IsEmpty() ? nullptr : sceneData.listPointGroups.Get(i);
        const auto group = m_lstSpawnGroups.Add(MakeRef<SpawnGroup>(i, pointGroup, entries));
        for (int point = 0; point < entries.Count(); ++point) {
            if (const auto monster = group->GetDataBySpawnPoint(point)) {
                monster->character->SaveGuildRaidHP(entries[point]->m_fMonProb);
                monster->character->LoadGuildRaidHP();
            }
        }
    }
}

const List<Ref<SceneMonsters>>& SceneMonsters::CreateMapMonsters(const List<MapManager::SceneData>& lstSceneData,
                                                                 const List<CharacterSaveData>* lstSaveData)
{
    // Must come first: an empty list is also how the loop recognises the first scene, the one that
    // takes the saved states.
    ClearMapMonsters();
    for (const auto& scene : lstSceneData) {
        const bool isRestored = lstSaveData && s_lstSceneChars.IsEmpty();
        s_lstSceneChars.Add(isRestored ? MakeRef<SceneMonsters>(scene, *lstSaveData) : MakeRef<SceneMonsters>(scene));
    }
    return s_lstSceneChars;
}

Ref<SceneMonsters::SpawnGroup> SceneMonsters::NextGroup(int iSceneIndex, bool bIgnoreDelay)
{
    const auto scene = s_lstSceneChars.Get(iSceneIndex);
    return scene ? scene->NextGroup(bIgnoreDelay) : nullptr;
}

bool SceneMonsters::IsExistNextGroup(int iSceneIndex, bool bIgnoreDelay)
{
    const auto scene = s_lstSceneChars.Get(iSceneIndex);
    return scene && scene->IsExistNextGroup(bIgnoreDelay);
}

Ref<SceneMonsters::SpawnGroup> SceneMonsters::CurrentGroup(int iSceneIndex)
{
    const auto scene = s_lstSceneChars.Get(iSceneIndex);
    return scene ? scene->CurrentGroup() : nullptr;
}

bool SceneMonsters::IsLastMonsters(int iSceneIndex)
{
    if (iSceneIndex < 0)
        return false;
    // The current scene is searched from the wave after the current one, later scenes from wave 0.
    // With wave 1 of scene 0 released, that means wave 2 onwards, then all of scene 1. Waves
    // without monsters do not count.
    for (int i = iSceneIndex; i < s_lstSceneChars.Count(); ++i) {
        const SceneMonsters& scene = *s_lstSceneChars[i];
        if (scene.HasMonstersFrom(i == iSceneIndex ? scene.m_iCurrentGroupIndex + 1 : 0))
            return false;
    }
    return true;
}

// Includes waves that have not come yet. The ids hold no scene number, so they are distinct within
// one scene but can repeat in another.
SceneMonsters::Characters SceneMonsters::GetSceneCharacters(int iSceneIndex)
{
    Characters all;
    if (const auto scene = s_lstSceneChars.Get(iSceneIndex)) {
        for (const auto& group : scene->m_lstSpawnGroups) {
            for (const auto& [id, monster] : group->listCharacters())
                all.Set(id, monster);
        }
    }
    return all;
}

// The index moves only when a wave is handed out, so a refused call can be repeated, and after the
// last wave it stays there.
Ref<SceneMonsters::SpawnGroup> SceneMonsters::NextGroup(bool bIgnoreDelay)
{
    return IsExistNextGroup(bIgnoreDelay) ? GetGroup(++m_iCurrentGroupIndex) : nullptr;
}

bool SceneMonsters::IsExistNextGroup(bool bIgnoreDelay)
{
    const auto next = GetGroup(m_iCurrentGroupIndex + 1);
    return next && next->CheckCondition(bIgnoreDelay);
}

bool SceneMonsters::HasMonstersFrom(int firstGroup) const
{
    for (int i = firstGroup; i < m_lstSpawnGroups.Count(); ++i) {
        if (!m_lstSpawnGroups[i]->listCharacters().IsEmpty())
            return true;
    }
    return false;
}

} // namespace orvex
