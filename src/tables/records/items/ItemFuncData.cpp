/*
 * Collects one value per product kind for quick lookup.
 */
#include "tables/records/items/ItemFuncData.h"

namespace orvex {

REFLECT(ItemFuncData, TableRow)
{
    FIELDS(m_eFuncType, m_szName, m_szDesc, m_iPriceID, m_fDuration, m_fFuncValue, m_szIconPath);
}

void ItemFuncData::PostProcessAfterTables()
{
    // `TryAdd` keeps existing entries, so values from an earlier run must go first.
    s_dicValues.Clear();
    for (const auto& [id, product] : dataDictionary())
        s_dicValues.TryAdd(product->m_eFuncType, product->m_fFuncValue);
}

} // namespace orvex
