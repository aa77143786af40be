/*
 * Registers the columns of a tower floor and looks up a floor's name by its number.
 */
#include "tables/records/stages/TowerData.h"

namespace orvex {

REFLECT(TowerData, TableRow)
{
    FIELDS(iFloor, m_szName, m_szdesc, m_szBGM, m_szPreviewImage, m_eClearType, m_fLimitTime, m_szMapFileName,
           m_szMapPointFileName, m_iUseStamina, m_iRewardType01, m_iRewardId01, m_iRewardCount01, m_iRewardType02,
           m_iRewardId02, m_iRewardCount02, m_iRouletteRewardId, m_iEntryMaxCount, m_eEntryType, m_iEntryValue01,
           m_iEntryValue02, m_iEntryValue03);
}

std::string TowerData::GetRankerStageName(int iRankerPoint)
{
    const auto floor = Find([&](const TowerData& row) { return row.iFloor == iRankerPoint; });
    // Find yields nothing for a number without a row, so the result is tested before its name is
    // read.
    return floor ? floor->m_szName : std::string();
}

} // namespace orvex
