/*
 * Lists an attendance tier's threshold and two rewards for reflection.
 */
#include "tables/records/guild/GuildAttendData.h"

namespace orvex {

REFLECT(GuildAttendData, TableRow)
{
    FIELDS(m_iCutOff, m_Reward1_Type, m_Reward1_ID, m_Reward1_Count, m_Reward2_Type, m_Reward2_ID, m_Reward2_Count);
}

} // namespace orvex
