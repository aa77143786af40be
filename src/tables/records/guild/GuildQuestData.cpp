/*
 * Finds the highest point total among a quest period's reward steps and caches it.
 */
#include "tables/records/guild/GuildQuestData.h"

#include "tables/records/guild/GuildQuestReward.h"

#include <algorithm>

namespace orvex {

REFLECT(GuildQuestData, TableRow)
{
    FIELDS(m_iId, m_iQuestRewardId, m_iQuestMaxPoint, m_iCancelPanelty1, m_iCancelPanelty2, m_iCancelPanelty3,
           m_iPlayingData, m_iConfirmData, m_iBreakData, m_iMaxTotalPoint);
}

int GuildQuestData::MaxQuestPoint() const
{
    // Takes the maximum, so the order of the steps does not matter. Without matching steps the
    // field stays 0 and the next call searches again.
    for (const auto& [key, step] : GuildQuestReward::dataDictionary()) {
        if (step->m_iId == m_iQuestRewardId)
            m_iMaxTotalPoint = std::max(m_iMaxTotalPoint, step->m_iCompletePoint);
    }
    return m_iMaxTotalPoint;
}

} // namespace orvex
