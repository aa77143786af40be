/*
 * Registers the board's one column of its own, the day-sorted rewards.
 */
#include "tables/records/quests/AttendRewardData.h"

namespace orvex {

REFLECT(AttendRewardData, TableRow)
{
    FIELDS(m_lstRewards);
}

} // namespace orvex
