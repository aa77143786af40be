/*
 * Gathers a tower's floors from the stage table by group id when they are first needed, and
 * derives the top floor from them. The const getters can do this because the cached fields are
 * mutable.
 */
#include "tables/records/stages/SeasonTowerData.h"

#include <algorithm>

namespace orvex {

REFLECT(SeasonTowerData, TableRow)
{
    FIELDS(m_iId, m_szName, m_szConditionDesc, m_szIconPath, m_iEntryTableId, m_iStageGroupId, m_iMaxStageFloor);
}

const SeasonTowerData::Floors& SeasonTowerData::StageDataList() const
{
    // An empty list stands for floors not yet gathered.
    if (m_lstStageData.IsEmpty())
        SetStageDataList();
    return m_lstStageData;
}

int SeasonTowerData::MaxStageFloor() const
{
    if (m_iMaxStageFloor == 0)
        SetStageDataList();
    return m_iMaxStageFloor;
}

Ref<const SeasonTowerStageData> SeasonTowerData::GetStageData(int iFloor) const
{
    return StageDataList().Find([&](const auto& floor) { return floor->m_iFloor == iFloor; });
}

void SeasonTowerData::SetStageDataList() const
{
    m_lstStageData = SeasonTowerStageData::FindAll([&](const auto& row) { return row.m_iGroupID == m_iStageGroupId; });
    // The order matters below, where the last element is taken as the highest floor.
    m_lstStageData.SortBy([](const auto& floor) { return floor->m_iFloor; });
    // With 0 stored and floors 1 to 30, the maximum becomes 30.
    if (!m_lstStageData.IsEmpty())
        m_iMaxStageFloor = std::max(m_iMaxStageFloor, m_lstStageData.Last()->m_iFloor);
}

} // namespace orvex
