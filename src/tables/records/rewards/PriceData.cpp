/*
 * Tests a price against the currency the player holds, and writes it out as a currency name
 * followed by a comma-grouped amount.
 */
#include "tables/records/rewards/PriceData.h"

#include "foundation/StringData.h"
#include "tables/records/RecordContext.h"

#include <optional>

namespace orvex {

REFLECT(PriceData)
{
    FIELDS(m_ePriceType, m_iAmount);
}

bool PriceData::IsEnoughCondition() const
{
    const std::optional<int> holding = RecordContext::HeldCurrency(m_ePriceType);
    // Holding exactly the price is enough: 1200 held against 1200 passes.
    return !holding || *holding >= m_iAmount;
}

std::string PriceData::ToString() const
{
    return StringData::GetTextMoneyName(m_ePriceType) + " " + StringData::FormatNumberWithCommaString(m_iAmount);
}

} // namespace orvex
