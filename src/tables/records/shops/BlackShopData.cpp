/*
 * Collects the offers that compete for one shop slot.
 */
#include "tables/records/shops/BlackShopData.h"

namespace orvex {

REFLECT(BlackShopData, TableRow)
{
    FIELDS(m_iSlotIndex, m_iItemID, m_iCount, m_ePriceType, m_iDiscountRate, m_iPriceValue);
}

List<Ref<const BlackShopData>> BlackShopData::GetSlotItemPool(int iSlotNo)
{
    // Matches the slot column, not the row key, so one slot can give several offers or none.
    return FindAll([&](const BlackShopData& offer) { return offer.m_iSlotIndex == iSlotNo; });
}

} // namespace orvex
