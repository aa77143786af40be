#pragma once

#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"
#include "tables/records/stages/IMapData.h"

#include <cstdint>
#include <string>

namespace orvex {

/// A mission: an adventure stage or, in the areas from 600 up, a robot stage.
class MapAdventureData final : public TableData<int, MapAdventureData, IMapData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_STAGE";
    static void Describe(Type<MapAdventureData>& type);

    using DIFFICULTY = orvex::DIFFICULTY;
    ENUM(MISSIONTYPE, ADVENTURE, TITANFRAME, MAX);

    static constexpr int MAX_SWEEP_AVAILABLE_COUNT = 3;
    static constexpr int MAX_SCENE_COUNT = 5;
    static constexpr int MISSION_AREA_ID_MIN = 0;
    static constexpr int MISSION_AREA_ID_MAX = 100;
    static constexpr int TITANFRAME_MISSION_AREA = 600;

    /// One difficulty of a mission.
    class MapDiffInfo final : public Object {
    public:
        static void Describe(Type<MapDiffInfo>& type);

        /// What an entry costs now, running events included.
        int GetEntryStamina(MISSIONTYPE eMissionType) const;

        int m_iOpenConditions = 0;
        int m_iEntryStamina = 0;
        /// Entries a day; 0 or less for no limit.
        int m_iEntryLimitCount = 0;
        /// The price list for buying the day's entries back.
        int m_iRechargeList = 0;
        int m_iRewardUserExp = 0;
        int m_iRewardKestrelExp = 0;
        int m_iRewardGold = 0;
        int m_iRewardPack = 0;
    };

    /// Enters each stage into its area.
    static void PostProcessAfterTables();

    /// The number of a stage within its area; 0 for an unknown one.
    static int GetStageNo(int iID);
    static MISSIONTYPE GetMissionType(int iArea);
    static int ToServerDifficulty(DIFFICULTY eDiff) { return int(eDiff) + 1; }
    static DIFFICULTY ToClientDifficulty(int iDiff) { return DIFFICULTY(uint8_t(iDiff - 1)); }

    Ref<const MapDiffInfo> GetMapDiffInfo(int iDiff) const { return m_dicDiffInfo.Get(iDiff); }
    Ref<const MapDiffInfo> GetMapDiffInfo(DIFFICULTY eDiff) const { return GetMapDiffInfo(int(eDiff)); }
    /// The map pack of a scene; 0 outside the list.
    int GetMapID(int iIdx) const { return m_lstMapID.Get(iIdx); }

    // The neighbouring stages, across the borders of areas.
    Ref<const MapAdventureData> PrevMap() const;
    Ref<const MapAdventureData> NextMap() const;

    bool isMissionStage() const { return m_iArea > MISSION_AREA_ID_MIN && m_iArea < MISSION_AREA_ID_MAX; }
    MISSIONTYPE MissionType() const { return GetMissionType(m_iArea); }
    /// The area number that the player sees.
    int GetAreaNumberForStageName() const;

    const List<int>& sceneList() const { return m_lstMapID; }
    const Dictionary<int, Ref<MapDiffInfo>>& dicDiffInfo() const { return m_dicDiffInfo; }

    int m_iArea = 0;
    /// From 1 within the area.
    int m_iStage = 0;
    int m_iSceneCount = 0;
    /// The map pack of the extra scene at `HELL`; 0 or less for none.
    int m_iHellModeMapId = 0;
    std::string m_szHellMapPointFileName;
    // The reward packs for `NORMAL`, `HARD` and `HELL`: each is named one step below its difficulty.
    int m_iFirstClearRewardEasy = 0;
    int m_iFirstClearRewardNormal = 0;
    int m_iFirstClearRewardHard = 0;
    /// The map packs in play order.
    List<int> m_lstMapID;
    /// By `DIFFICULTY`.
    Dictionary<int, Ref<MapDiffInfo>> m_dicDiffInfo;
};

} // namespace orvex
