/*
 * Tells whether a power ball product is inside its event period and whether the player holds
 * enough of its price item.
 */
#include "tables/records/shops/PowerBallShopData.h"

#include "tables/records/RecordContext.h"

#include <optional>

namespace orvex {

REFLECT(PowerBallShopData, TableRow)
{
    FIELDS(m_iId, m_eType, m_szName, m_szdesc, m_szdesc2, m_szIconPath, m_iPriceItemID, m_iPriceItemCount, m_iRewardId,
           m_StartTime, m_EndTime);
}

bool PowerBallShopData::IsTimeValid() const
{
    // A `PROPERTY` product gives false here whatever its times are, so a false result alone does
    // not mean that it is off sale.
    return m_eType == PowerBallType::EVENT && RecordContext::IsNowWithin(m_StartTime, m_EndTime);
}

bool PowerBallShopData::CheckEnoughItemCount() const
{
    const std::optional<int> held = RecordContext::HeldItemAmount(m_iPriceItemID);
    // Holding exactly the price is enough. When no amount is returned the answer is false, even
    // for a price of 0.
    return held && *held >= m_iPriceItemCount;
}

} // namespace orvex
