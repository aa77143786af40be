/*
 * Looks up what a research slot costs, with -1 standing for no price.
 */
#include "tables/records/research/ResearchSlotPriceData.h"

namespace orvex {

REFLECT(ResearchSlotPriceData, TableRow)
{
    FIELDS(m_iSlotNo, m_iPrice);
}

int ResearchSlotPriceData::GetSlotPrice(int iSlotNo)
{
    constexpr int SlotCount = 5;
    // The range is checked first, so a row beyond slot 5 would still give -1.
    const auto slot = iSlotNo >= 1 && iSlotNo <= SlotCount ? GetTableData(iSlotNo) : nullptr;
    return slot ? slot->m_iPrice : -1;
}

} // namespace orvex
