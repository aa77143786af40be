/*
 * Finds a hero's level row by exact level through a scan, or by experience through the shared
 * level search, which is given 60 as its top level.
 */
#include "tables/records/heroes/KestrelExpData.h"

#include "tables/records/LevelLookup.h"

namespace orvex {

REFLECT(KestrelExpData, TableRow)
{
    FIELDS(m_iLevel, m_iExpNeed, m_iExpTotal);
}

Ref<const KestrelExpData> KestrelExpData::GetFromLevel(int level)
{
    return Find([&](const KestrelExpData& row) { return row.m_iLevel == level; });
}

Ref<const KestrelExpData> KestrelExpData::GetFromExp(int exp)
{
    return FindLevelByExp<KestrelExpData>(exp, MAX_KESTREL_LEVEL);
}

} // namespace orvex
