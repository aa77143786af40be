/*
 * Describes a training room level's fields for reflection; lookups by key come from the table
 * base.
 */
#include "tables/records/heroes/TrainingRoomData.h"

namespace orvex {

REFLECT(TrainingRoomData, TableRow)
{
    FIELDS(UID, m_szLevelName, m_szLevelDesc, m_iUpgradePriceID, m_iBaseUsePriceID, m_iRewardExp1, m_iRewardExp2,
           m_iRewardExp3, m_iRewardExp4, m_iRewardExp5, m_iOpenTimeType);
}

} // namespace orvex
