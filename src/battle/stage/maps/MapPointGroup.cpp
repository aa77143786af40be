/*
 * Names and reads a scene's point file, and flattens its waves into one list of possible monsters.
 */
#include "battle/stage/maps/MapPointGroup.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "tables/BinaryLoader.h"
#include "tables/TableFiles.h"
#include "tables/records/monsters/MonsterSpawnListData.h"
#include "tables/records/monsters/SpawnInfo.h"

namespace orvex {

REFLECT(MapPointGroup)
{
    FIELDS(m_iGroupID, m_lstConditions, m_lstGroupPoints);
}

// The extension is argument 2 and the difficulty argument 3, though they print the other way
// round: scene "a" at difficulty 2 gives "200_PlayData/Map/a_PointData_2.bytes".
std::string MapPointGroup::GetSaveFileName(std::string_view szSceneName, int iDifficulty)
{
    return Format("{0}{1}_PointData_{3}.{2}", s_szForder, szSceneName, s_szExt, iDifficulty);
}

List<Ref<MapPointGroup>> MapPointGroup::Load(std::string_view szSceneName, int iDifficulty)
{
    const FileBytes file = TableFiles::current().Load(GetSaveFileName(szSceneName, iDifficulty));
    if (!file)
        return {};
    return BinaryLoader::LoadNoCrypt<Ref<MapPointGroup>>(*file).value_or(List<Ref<MapPointGroup>>());
}

List<Ref<const SpawnInfo>> MapPointGroup::SpawnsOf(std::string_view szSceneName, int iDifficulty)
{
    List<Ref<const SpawnInfo>> spawns;
    for (const auto& group : Load(szSceneName, iDifficulty)) {
        for (const MapPointData& point : group->pointData()) {
            // Takes the whole spawn list, where MapManager picks a single entry: a point with
            // three candidates adds three. Repeats are kept.
            if (const auto spawnList = MonsterSpawnListData::GetTableData(point.monsterID()))
                spawns.AddRange(spawnList->m_lstSpawnInfo);
        }
    }
    spawns.Sort([](const auto& a, const auto& b) { return a->m_iBossType > b->m_iBossType; });
    return spawns;
}

} // namespace orvex
