/*
 * Links missions to their areas and finds a mission's neighbours, type, shown area number and
 * entry cost. `PostProcessAfterTables` has to run first, because `PrevMap` and `NextMap` look
 * stages up in the lists it fills.
 */
#include "tables/records/stages/MapAdventureData.h"

#include "protocol/event/EventTypes.h"
#include "tables/records/RecordContext.h"
#include "tables/records/stages/AreaInfoData.h"

namespace orvex {

REFLECT(MapAdventureData::MapDiffInfo)
{
    FIELDS(m_iOpenConditions, m_iEntryStamina, m_iEntryLimitCount, m_iRechargeList, m_iRewardUserExp,
           m_iRewardKestrelExp, m_iRewardGold, m_iRewardPack);
}

REFLECT(MapAdventureData, TableRow)
{
    FIELDS(m_iArea, m_szName, m_szdesc, m_szBGM, m_iStage, m_iSceneCount, m_szPreviewImage, m_eClearType, m_fLimitTime,
           m_iHellModeMapId, m_szHellMapPointFileName, m_iFirstClearRewardEasy, m_iFirstClearRewardNormal,
           m_iFirstClearRewardHard, m_lstMapID, m_dicDiffInfo);
}

int MapAdventureData::MapDiffInfo::GetEntryStamina(MISSIONTYPE eMissionType) const
{
    // Adventure and robot missions each have their own stamina event; other values get the stored
    // cost unchanged.
    switch (eMissionType) {
    case MISSIONTYPE::ADVENTURE:
        return RecordContext::ApplyEvent(EInGameEventType::EET_MISSION_STAMINA, m_iEntryStamina);
    case MISSIONTYPE::TITANFRAME:
        return RecordContext::ApplyEvent(EInGameEventType::EET_TITANFRAME_MISSION_STAMINA, m_iEntryStamina);
    default: return m_iEntryStamina;
    }
}

void MapAdventureData::PostProcessAfterTables()
{
    for (const auto& [id, stage] : dataDictionary()) {
        // The area rows must be loaded before this. A stage whose area is not found is skipped,
        // and so is not reachable as a neighbour.
        if (const auto area = AreaInfoData::GetMutableTableData(stage->m_iArea))
            area->AddMapData(stage->m_iStage, stage);
    }
}

int MapAdventureData::GetStageNo(int iID)
{
    const auto stage = GetTableData(iID);
    return stage ? stage->m_iStage : 0;
}

MapAdventureData::MISSIONTYPE MapAdventureData::GetMissionType(int iArea)
{
    // The border belongs to the robot missions: area 599 is an adventure, 600 is not.
    return iArea >= TITANFRAME_MISSION_AREA ? MISSIONTYPE::TITANFRAME : MISSIONTYPE::ADVENTURE;
}

Ref<const MapAdventureData> MapAdventureData::PrevMap() const
{
    const auto area = AreaInfoData::GetTableData(m_iArea);
    if (!area)
        return nullptr;
    // Stage numbers start at 1, so stage 1 asks for 0, finds nothing and falls through to the last
    // stage of the area before.
    if (const auto stage = area->listMapData().Get(m_iStage - 1))
        return stage;
    const auto previous = area->PrevArea();
    return previous ? previous->GetLastMap() : nullptr;
}

Ref<const MapAdventureData> MapAdventureData::NextMap() const
{
    const auto area = AreaInfoData::GetTableData(m_iArea);
    if (!area)
        return nullptr;
    // A number missing here is taken as the end of the area, so stage numbers must run without
    // gaps.
    if (const auto stage = area->listMapData().Get(m_iStage + 1))
        return stage;
    const auto next = area->NextArea();
    // The next area is entered at stage number 1, not at its lowest stage as `GetFirstMap` would
    // do.
    return next ? next->listMapData().Get(1) : nullptr;
}

int MapAdventureData::GetAreaNumberForStageName() const
{
    // Robot areas are shown counted from the border, so area 603 appears as 3.
    return MissionType() == MISSIONTYPE::TITANFRAME ? m_iArea - TITANFRAME_MISSION_AREA : m_iArea;
}

} // namespace orvex
