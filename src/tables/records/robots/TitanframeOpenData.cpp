/*
 * Compares the heroes that a robot needs for unlocking with those the player owns. The count joins
 * the robot's own row, which gives the series, with this table's needed ids and the owned heroes.
 */
#include "tables/records/robots/TitanframeOpenData.h"

#include "tables/records/RecordContext.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/robots/TitanframeData.h"

namespace orvex {

REFLECT(TitanframeOpenData, TableRow)
{
    FIELDS(m_iTitanframeId, m_iActivatePrice, m_lstNeedKestrelIds);
}

std::optional<List<int>> TitanframeOpenData::GetTitanframeOpenKestrelList(int titanframeId)
{
    const auto row = GetTableData(titanframeId);
    return row ? std::optional(row->m_lstNeedKestrelIds) : std::nullopt;
}

int TitanframeOpenData::GetUserNeedKestrelCount(int titanframeId)
{
    const auto robot = TitanframeData::GetTableData(titanframeId);
    const auto row = GetTableData(titanframeId);
    if (!robot || robot->m_iSeriesID < 0 || !row)
        return 0;
    List<int> ownedOfSeries;
    for (const auto& hero : RecordContext::OwnedHeroes()) {
        // A needed hero of another series is not counted, even when owned.
        if (hero.record->m_iSeriesID == robot->m_iSeriesID)
            ownedOfSeries.Add(hero.record->TID);
    }
    // Counting over the needed ids keeps duplicates among the owned heroes from counting twice:
    // needing 11, 12 and 13 while owning 11, 11 and 13 gives 2.
    return row->m_lstNeedKestrelIds.CountIf([&](int id) { return ownedOfSeries.Contains(id); });
}

} // namespace orvex
