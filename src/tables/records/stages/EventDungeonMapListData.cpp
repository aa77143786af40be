/*
 * Answers questions about the difficulties of an event dungeon. Each query fetches the dungeon's
 * list through one helper and then searches, counts or scans it.
 */
#include "tables/records/stages/EventDungeonMapListData.h"

#include "tables/records/stages/EventDungeonMapListGroupData.h"

#include <algorithm>

namespace orvex {

REFLECT(EventDungeonMapListData::NewKestrel)
{
    FIELDS(m_iKestrelID, m_iExp, m_iUpgrade, m_iGrade, m_arrEquipUpgrade);
}

REFLECT(EventDungeonMapListData, TableRow)
{
    FIELDS(m_iEntryCount, m_iDifficulty, m_iNeedUserExp, m_szStageFilename, m_szMapPointFilename, m_szBGM,
           m_iCompleteRewardID, m_iEntryMinCount, m_NewKestrel, m_szResultEffect, m_iEntryID, m_szEntryDesc, m_szName,
           m_szdesc);
}

namespace {

// An unknown dungeon yields an empty list, so the callers need no null check of their own.
List<Ref<EventDungeonMapListData>> DifficultiesOf(int dungeonID)
{
    const auto group = EventDungeonMapListGroupData::GetTableData(dungeonID);
    return group ? group->EventDungeonMapList() : List<Ref<EventDungeonMapListData>>();
}

} // namespace

Ref<const EventDungeonMapListData> EventDungeonMapListData::GetEventDungeonMapData(int dungeonID, int difficulty)
{
    return DifficultiesOf(dungeonID).Find([&](const auto& entry) { return entry->m_iDifficulty == difficulty; });
}

int EventDungeonMapListData::GetEventDungeonMapCount(int dungeonID)
{
    return DifficultiesOf(dungeonID).Count();
}

int EventDungeonMapListData::GetFirstDifficulty(int dungeonID)
{
    // Takes the table's order as it stands: for difficulties listed as 2, 1, 3 this gives 2, while
    // `GetLastDifficulty` gives 3.
    const auto first = DifficultiesOf(dungeonID).Get(0);
    return first ? first->m_iDifficulty : 0;
}

int EventDungeonMapListData::GetLastDifficulty(int dungeonID)
{
    // Starting from 0 makes 0 the answer for a dungeon without difficulties.
    int highest = 0;
    for (const auto& entry : DifficultiesOf(dungeonID))
        highest = std::max(highest, entry->m_iDifficulty);
    return highest;
}

} // namespace orvex
