/*
 * Hands out the first and last stage of an area from a list sorted by stage number. The list is
 * not a reflected field: `MapAdventureData::PostProcessAfterTables` fills it, and until then both
 * ends are null.
 */
#include "tables/records/stages/AreaInfoData.h"

#include "tables/records/stages/MapAdventureData.h"

namespace orvex {

REFLECT(AreaInfoData, TableRow)
{
    FIELDS(m_szAreaName, m_bHellOpenCondition);
}

void AreaInfoData::AddMapData(int iStage, const Ref<const MapAdventureData>& mapData)
{
    if (!m_lstMapData.ContainsKey(iStage))
        m_lstMapData.Add(iStage, mapData);
}

Ref<const MapAdventureData> AreaInfoData::GetFirstMap() const
{
    return m_lstMapData.IsEmpty() ? nullptr : m_lstMapData.At(0).value;
}

Ref<const MapAdventureData> AreaInfoData::GetLastMap() const
{
    return m_lstMapData.IsEmpty() ? nullptr : m_lstMapData.At(m_lstMapData.Count() - 1).value;
}

} // namespace orvex
