/*
 * Registers the columns of a league and finds the league for a number of points.
 */
#include "tables/records/versus/DWarRankData.h"

namespace orvex {

REFLECT(DWarRankData, TableRow)
{
    FIELDS(m_szName, m_szIconPath, m_szIconSmallPath, m_iRankPoint, m_iSeasonStartPoint, m_iSeasonRewardCrystal,
           m_iWinScore, m_iLoseScore, m_iPenaltyLoseScore, m_iFirstReward1, m_iFirstReward2, m_arDailyReward);
}

Ref<const DWarRankData> DWarRankData::GetRankData(int iPoint)
{
    Ref<const DWarRankData> highest;
    for (const auto& [id, league] : dataDictionary()) {
        // The highest league is the one with the largest TID, so ids must rise with the
        // thresholds. Points below every threshold leave the result null.
        if (league->m_iRankPoint <= iPoint && (!highest || league->TID > highest->TID))
            highest = league;
    }
    return highest;
}

} // namespace orvex
