/*
 * Describes the fields of a piece shop slot for reflection.
 */
#include "tables/records/items/PieceChestData.h"

namespace orvex {

REFLECT(PieceChestData, TableRow)
{
    FIELDS(m_iGroupId, m_iSlotId, m_iItemId, m_iItemCount, m_iMaxSellCount, m_iBuyCost, m_iKestrelId);
}

} // namespace orvex
