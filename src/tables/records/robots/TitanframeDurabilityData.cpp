/*
 * Finds the repair terms for a robot's proportion.
 */
#include "tables/records/robots/TitanframeDurabilityData.h"

namespace orvex {

REFLECT(TitanframeDurabilityData, TableRow)
{
    FIELDS(m_iProportion, m_iRecoveryTimeSec, m_iRepairCostItemType, m_iRepairCostItemAmount);
}

Ref<const TitanframeDurabilityData> TitanframeDurabilityData::GetFromProportion(int proportion)
{
    // Row order decides: with 50 before 20, a proportion of 60 gives the 50 row; in reverse order
    // it gives 20.
    return Find([&](const TitanframeDurabilityData& row) { return row.m_iProportion <= proportion; });
}

} // namespace orvex
