/*
 * Names the `ShopData` fields that reflection covers, on top of those of `TableRow`; a new field
 * has to be added to this list as well.
 */
#include "tables/records/shops/ShopData.h"

namespace orvex {

REFLECT(ShopData, TableRow)
{
    FIELDS(m_eShopType, m_eShopKind, m_szProductName, m_szProductDesc, m_szProductDesc2, m_szIcon, m_eBuyCount,
           m_iOpenConditionID, m_iPriceListID, m_lstRewardIDs, m_dateStartTime, m_dateEndTime, m_eResetType,
           m_iResetValue, m_iLimitCount, m_iShowOpenConditionID, m_iShowDuration, m_iShowRepeatPeriod, m_bUseProbGuide);
}

} // namespace orvex
