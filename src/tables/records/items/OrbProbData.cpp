/*
 * Finds the fusion price and chances by grade and special flag together, as normal and special
 * orbs have separate rows.
 */
#include "tables/records/items/OrbProbData.h"

namespace orvex {

REFLECT(OrbProbData, TableRow)
{
    FIELDS(m_isSpecialOrb, m_iGrade, m_iPriceID, m_iProbUpgrade, m_iProbSpecialUpgrade);
}

Ref<const OrbProbData> OrbProbData::GetProbData(int iGrade, bool bIsSpecial)
{
    return Find([&](const OrbProbData& row) { return row.m_iGrade == iGrade && row.m_isSpecialOrb == bIsSpecial; });
}

} // namespace orvex
