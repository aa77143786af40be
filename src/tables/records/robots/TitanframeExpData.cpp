/*
 * Finds a robot level's row by level number or by experience, the latter through the shared
 * FindLevelByExp with the level cap of 100.
 */
#include "tables/records/robots/TitanframeExpData.h"

#include "tables/records/LevelLookup.h"

namespace orvex {

REFLECT(TitanframeExpData, TableRow)
{
    FIELDS(m_iLevel, m_iExpNeed, m_iExpTotal);
}

Ref<const TitanframeExpData> TitanframeExpData::GetFromLevel(int level)
{
    // Matches the level column, not the table key.
    return Find([&](const TitanframeExpData& row) { return row.m_iLevel == level; });
}

Ref<const TitanframeExpData> TitanframeExpData::GetFromExp(int exp)
{
    return FindLevelByExp<TitanframeExpData>(exp, MAX_TITANFRAME_LEVEL);
}

} // namespace orvex
