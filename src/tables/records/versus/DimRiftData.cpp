/*
 * Registers the columns of a rift season and checks its times against the server's clock.
 */
#include "tables/records/versus/DimRiftData.h"

#include "tables/records/RecordContext.h"

namespace orvex {

REFLECT(DimRiftData, TableRow)
{
    FIELDS(m_szName, m_iEnergyQuestSubType, m_lstEnergyQuestRewards, m_lstRankRewards, m_iKestrelRewardID,
           m_szRewardIconPath, m_startTime, m_endTime);
}

bool DimRiftData::IsEnd() const
{
    // Strict, so a season whose end equals the current time is still running.
    return m_endTime < RecordContext::ServerTime();
}

bool DimRiftData::IsReserved() const
{
    return m_startTime > RecordContext::ServerTime();
}

} // namespace orvex
