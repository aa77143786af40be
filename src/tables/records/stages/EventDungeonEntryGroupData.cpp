/*
 * Reflects the entries of a hero group and tests whether a hero is among them.
 */
#include "tables/records/stages/EventDungeonEntryGroupData.h"

#include "tables/records/heroes/KestrelData.h"

namespace orvex {

REFLECT(EventDungeonEntryData, TableRow)
{
    FIELDS(m_iEntryID, m_iKestrelID, m_iKestrelGrade, m_iKestrelLevel);
}

REFLECT(EventDungeonEntryGroupData, TableRow)
{
    FIELDS(m_lstEventDungeonMapList);
}

void EventDungeonEntryData::SetData(const KestrelData& data)
{
    m_iEntryID = 0;
    m_iKestrelID = data.TID;
    m_iKestrelGrade = 0;
    m_iKestrelLevel = 0;
}

bool EventDungeonEntryGroupData::IsContainKestrel(int iKestrelId) const
{
    // Only the hero id is compared; an entry's grade and level play no part, and an empty group
    // contains nobody.
    return m_lstEventDungeonMapList.Exists([&](const auto& entry) { return entry->m_iKestrelID == iKestrelId; });
}

} // namespace orvex
