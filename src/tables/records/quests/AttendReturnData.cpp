/*
 * Binds the columns of an attendance day to its fields; the three rewards are flat, numbered
 * columns, not a list.
 */
#include "tables/records/quests/AttendReturnData.h"

namespace orvex {

REFLECT(AttendReturnData, TableRow)
{
    FIELDS(m_iGroupId, m_iAttendDay, m_szComment, m_eRewardType01, m_iRewardId01, m_iRewardCount01, m_eRewardType02,
           m_iRewardId02, m_iRewardCount02, m_eRewardType03, m_iRewardId03, m_iRewardCount03);
}

} // namespace orvex
