/*
 * Reflects the difficulties of a dungeon and, once the tables are loaded, copies the dungeon's
 * texts into them.
 */
#include "tables/records/stages/EventDungeonMapListGroupData.h"

#include "tables/records/stages/EventDungeonData.h"

namespace orvex {

REFLECT(EventDungeonMapListGroupData, TableRow)
{
    FIELDS(m_lstEventDungeonMapList);
}

void EventDungeonMapListGroupData::PostProcessAfterTables()
{
    for (const auto& [id, group] : dataDictionary()) {
        for (const auto& entry : group->m_lstEventDungeonMapList) {
            // The dungeon rows must be loaded by now. An entry whose dungeon is not found keeps
            // the texts it has.
            if (const auto dungeon = EventDungeonData::GetTableData(entry->TID)) {
                entry->m_szName = dungeon->m_szName;
                entry->m_szdesc = dungeon->m_szDesc;
            }
        }
    }
}

} // namespace orvex
