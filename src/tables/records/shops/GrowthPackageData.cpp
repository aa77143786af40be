/*
 * Names the growth package fields that make up a table row.
 */
#include "tables/records/shops/GrowthPackageData.h"

namespace orvex {

REFLECT(GrowthPackageData, TableRow)
{
    FIELDS(m_iId, m_iParam, m_iGemAmount, m_szDesc);
}

} // namespace orvex
