/*
 * Reflects the dungeon's row and gives the first dungeon in the table's own order, or null when
 * the table is empty.
 */
#include "tables/records/stages/EventDungeonData.h"

namespace orvex {

REFLECT(EventDungeonData, TableRow)
{
    FIELDS(m_szName, m_szDesc, m_ConStartTime, m_ConEndTime, m_eEntryCountResetType, m_szLobbyIcon,
           m_szSkeletonDataPath, m_szStageImg, m_szLobbyIconMaterial);
}

Ref<const EventDungeonData> EventDungeonData::GetFirstMapData()
{
    return dataDictionary().IsEmpty() ? nullptr : dataDictionary().At(0).value;
}

} // namespace orvex
