/*
 * Finds an orb kind's set bonuses by scanning rows, not by table key.
 */
#include "tables/records/items/OrbSetData.h"

namespace orvex {

REFLECT(OrbSetData, TableRow)
{
    FIELDS(m_eKind, m_lstSetBuffIDs);
}

Ref<const OrbSetData> OrbSetData::GetOrbSetInfo(OrbData::EOrbKind eKind)
{
    return Find([&](const OrbSetData& row) { return row.m_eKind == eKind; });
}

} // namespace orvex
