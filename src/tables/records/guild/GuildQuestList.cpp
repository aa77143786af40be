/*
 * Lists a guild quest's fields for reflection, including its level range and reward points.
 */
#include "tables/records/guild/GuildQuestList.h"

namespace orvex {

REFLECT(GuildQuestList, TableRow)
{
    FIELDS(m_iId, m_iSubId, m_iLevelGroupMin, m_iLevelGroupMax, m_szQuestName, m_szQuestDesc, m_iQuestCount,
           m_iRewardQpoint, m_iKestrelId);
}

} // namespace orvex
