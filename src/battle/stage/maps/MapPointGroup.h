#pragma once

#include "battle/stage/maps/StageCondition.h"
#include "platform/runtime/List.h"
#include "tables/records/monsters/MapPointData.h"

namespace orvex {

class SpawnInfo;

/// One wave of a scene's point file: what it waits for, and which monsters stand on the spawn points.
class MapPointGroup final : public Object {
public:
    static constexpr auto s_szForder = "200_PlayData/Map/";
    static constexpr auto s_szExt = "bytes";

    static void Describe(Type<MapPointGroup>& type);

    static std::string GetSaveFileName(std::string_view szSceneName, int iDifficulty);
    /// Empty when the file is missing or unreadable.
    static List<Ref<MapPointGroup>> Load(std::string_view szSceneName, int iDifficulty);
    /// Every spawn entry of the scene's points, wave by wave, the bosses first; what a stage's screen lists as its
    /// monsters.
    static List<Ref<const SpawnInfo>> SpawnsOf(std::string_view szSceneName, int iDifficulty);

    int groupID() const { return m_iGroupID; }
    List<StageCondition>& listConditions() { return m_lstConditions; }
    const List<MapPointData>& pointData() const { return m_lstGroupPoints; }
    int Count() const { return m_lstGroupPoints.Count(); }

    /// The author's own number. Waves are counted by their place in the file.
    int m_iGroupID = 0;
    List<StageCondition> m_lstConditions;
    /// In the order of the spawn points.
    List<MapPointData> m_lstGroupPoints;
};

} // namespace orvex
