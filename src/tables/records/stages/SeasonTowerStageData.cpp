/*
 * Registers the columns of a season tower floor; those the class does not declare itself come with
 * IMapData.
 */
#include "tables/records/stages/SeasonTowerStageData.h"

namespace orvex {

REFLECT(SeasonTowerStageData, TableRow)
{
    FIELDS(m_iGroupID, m_iFloor, m_iUseStamina, m_iClearType, m_iTimeLimit, m_szName, m_szdesc, m_szStageFilename,
           m_szMapPointFilename, m_szBGM, m_eRewardType1, m_iRewardId1, m_iRewardCount1, m_eRewardType2, m_iRewardId2,
           m_iRewardCount2);
}

} // namespace orvex
