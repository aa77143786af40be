/*
 * Finds the cost row of one enchant level by computing its key.
 */
#include "tables/records/robots/TitanframeGrowData.h"

#include <algorithm>

namespace orvex {

REFLECT(TitanframeGrowData::NeedItem)
{
    FIELDS(m_iId, m_iCount);
}

REFLECT(TitanframeGrowData, TableRow)
{
    FIELDS(m_lstNeedItems, m_iTitanframeId, m_iEnchant, m_iEnchantPrice, m_iLevel, m_iEnchantGrade);
}

Ref<const TitanframeGrowData> TitanframeGrowData::GetTitanframeGrowData(int titanframeId, int enchant)
{
    // Robot 5000 at enchant 3 reads key 5003; enchant 0 reads 5001 and 45 reads 5030. Robot ids
    // must therefore lie at least 30 apart.
    return GetTableData(titanframeId + std::clamp(enchant, 1, MAX_TITANFRAME_ENCHANT));
}

} // namespace orvex
