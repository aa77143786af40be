/*
 * Computes how long a part upgrade takes and how much of a material it uses.
 */
#include "tables/records/robots/TitanframePartsGrowData.h"

#include "platform/runtime/Math.h"

#include <cmath>

namespace orvex {

REFLECT(TitanframePartsGrowData, TableRow)
{
    FIELDS(m_iTitanframePartsId, m_iTitanframeId, m_ePartsType, m_dicNeedItem);
}

int TitanframePartsGrowData::GetPartsUpgradeNeedTime(int iLevel)
{
    const int upgrades = iLevel - 1;
    // Level 1 takes 120 seconds; level 10 takes 660 + 6 * 729 = 5034, most of it from the cubic
    // term.
    return 60 * iLevel + 60 + 6 * upgrades * upgrades * upgrades;
}

int TitanframePartsGrowData::GetPartsUpgradeNeedItemCount(int iItemId, int iPartsLevel, bool bIsOwn) const
{
    const float coefficient = m_dicNeedItem[iItemId];
    const float level = float(iPartsLevel);
    // The coefficient is the exponent for the own material and the base for others: at level 5, a
    // coefficient of 2 gives 25 or 3 + 32 = 35.
    return Math::CeilToInt(bIsOwn ? std::pow(level, coefficient) : (level - 2) + std::pow(coefficient, level));
}

} // namespace orvex
